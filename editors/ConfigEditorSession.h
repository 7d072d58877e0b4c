#pragma once
// The configuration editor without widgets: the configuration it owns while open, its pages,
// and the open, page change, save, print and close steps. The window (editors/forms/
// Edit_Config.h) shows the pages and hands its events here; it answers the questions through
// TConfigEditorPrompts. The main window is reached through TEditorHost.

#include <memory>

#include "editors/ConfigGridPages.h"
#include "editors/ConfigPages.h"
#include "editors/SystemsPage.h"
#include "model/ScannerConfig.h"
#include "platform/core/GridModel.h"

// The pages in tab order; the Window menu's items carry page + 1 as their tag.
enum TConfigPage {
    kPageGeneral,
    kPageBroadcast,
    kPageLockouts,
    kPageCloseCall,
    kPageService,
    kPageCustom,
    kPageWeather,
    kPageToneOut,
    kPageQuickKeys,
    kPageSystems,
    kPageMisc,
    kConfigPageCount
};

class TConfigEditorPrompts {
public:
    virtual ~TConfigEditorPrompts() = default;
    virtual void Message(const AnsiString& text) = 0;
    virtual TRangeAnswer AskYesNoCancel(const AnsiString& text) = 0;
    // Makes the page the active one (without the page-change work).
    virtual void ShowPage(int page) = 0;
};

// The grids of the pages; owned by the window's grid views (or by a test).
struct TConfigGrids {
    TGridModel& BroadcastBands;
    TGridModel& Service;
    TGridModel& Custom;
    TGridModel& Weather;
    TGridModel& ToneOut;
    TGridModel& SystemKeys;
    TGridModel& GroupKeys;
};

struct TConfigEditorPages {
    explicit TConfigEditorPages(const TConfigGrids& grids);

    // In the order of the editor's open.
    void LoadAll(const TKALD_config& config, const TStringList& databaseSystems);
    // Every page back into the configuration.
    void SaveAll(TKALD_config& config, int& modified);

    TGeneralSearchPage General;
    TBroadcastScreenPage Broadcast;
    TLockoutPage Lockout;
    TCloseCallPage CloseCall;
    TServiceSearchPage Service;
    TCustomSearchPage Custom;
    TWeatherPage Weather;
    TToneOutPage ToneOut;
    TQuickKeysPage QuickKeys;
    TSystemsPage Systems;
    TMiscPage Misc;
};

// A deep copy of every setting and list (the attached systems are not copied, only their names).
void CopyConfig(const TKALD_config& from, TKALD_config& to);

class TConfigEditorSession {
public:
    TConfigEditorSession(const TConfigGrids& grids, TConfigEditorPrompts& prompts);

    // Reads the lines (defaults fill the rest) or starts from the defaults, and loads the pages.
    void Open(const AnsiString& name, const TStringList* lines);
    void New(const AnsiString& name);
    bool IsOpen() const { return Config != nullptr; }

    void SavePages();
    bool CheckCustomRanges();
    // The checks before leaving a page: the custom ranges and the Systems page's save. False
    // keeps the page.
    bool BeforePageChange(int leaving);
    // The work after a page became the active one.
    void PageEntered(int page);

    // Hands the pages to the main window; true when it wrote the file (Modified is then 0).
    bool Save();
    // The report of the edited pages; Config itself is not changed.
    void ReportLines(TStringList& lines);
    void Print();
    // The close after the focused field was accepted: true when the editor may hide.
    bool Close();

    // The system files of the database (display names).
    TStringList DatabaseSystems() const;
    void RefreshSystemLists();

    AnsiString ConfigName;
    std::unique_ptr<TKALD_config> Config;
    int Modified = 0;
    int InputValid = 1;
    TConfigEditorPages Pages;

private:
    void Start(const AnsiString& name);
    TConfigEditorPrompts& prompts_;
};

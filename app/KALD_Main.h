#pragma once
// The main window: it owns the program's settings (KaldSettings) and its log, shows the
// scanner pages, and decides when the program may close.

#include <memory>
#include <string_view>

#include "app/Log.h"
#include "app/ScannerControlColumn.h"
#include "app/ScannerStatus.h"
#include "app/ScannerViewPage.h"
#include "app/Settings.h"
#include "editors/EditorHost.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"

class TDatabaseFolder;
class TKALD_config;
class TKALD_system;

class TFrm_KALD : public TForm, public KaldSettings, public TEditorHost {
public:
    explicit TFrm_KALD(TComponent* owner);
    ~TFrm_KALD() override;

    // Appends a time-stamped line to the log (and, when logging is "Frequent", to the log
    // file). Never throws: a log file that cannot be written is reported once.
    void AddLog(std::string_view text) override;

    void KALD_create(TObject* sender);
    void KALD_destroy(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void HookWindowProc();
    void SessionEndWndProc();
    void Timer2Timer(TObject* sender);
    void Btn_ExitClick(TObject* sender);
    void M_F_ExitClick(TObject* sender);
    void M_F_PrintClick(TObject* sender);
    void M_S_OptionsClick(TObject* sender);
    void M_H_ContentsClick(TObject* sender);
    void M_H_About_KALDClick(TObject* sender);
    void TormackClick(TObject* sender);

    // The "Data Base" page (KALD_Database.cpp): the configuration and system lists.
    void ListDatabaseFiles(std::string_view mask, TStrings* list);
    void RefreshDatabaseLists();
    void RefreshDatabaseListsIfShown();
    bool CommitInlineRename();
    // The five Action items are on while the "Data Base" page shows and no editor is open.
    void UpdateActionMenu();
    void TabSheet2Show(TObject* sender);
    void Btn_Del_ConClick(TObject* sender);
    void Btn_Del_SysClick(TObject* sender);
    void Btn_Rn_ConClick(TObject* sender);
    void Btn_Cp_ConClick(TObject* sender);
    void Btn_Cp_SysClick(TObject* sender);
    void Edit1Exit(TObject* sender);
    void Edit2Exit(TObject* sender);
    void Edit1KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit2KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void EditKeyPress(TObject* sender, char& key);
    void ListBox2DblClick(TObject* sender);
    void ListBox3DblClick(TObject* sender);
    void ListBox2Enter(TObject* sender);
    void ListBox3Enter(TObject* sender);
    void ListBox2KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ListBox3KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ListBox2KeyPress(TObject* sender, char& key);
    void ListBox3KeyPress(TObject* sender, char& key);
    void M_A_NewClick(TObject* sender);
    void M_A_EditClick(TObject* sender);
    void M_A_DeleteClick(TObject* sender);
    void M_A_CopyClick(TObject* sender);
    void M_A_RenameClick(TObject* sender);
    void M_F_ImportClick(TObject* sender);

    // Editor hand-off and save questions (KALD_Editors.cpp). The editors call these with their
    // own name (a "Save as ..." answer replaces it) and object, which stays theirs.
    bool AskSaveConfig(AnsiString& name, TKALD_config* config) override;
    bool CloseConfigEditor(AnsiString& name, TKALD_config* config, bool modified) override;
    bool AskSaveSystem(AnsiString& name, TKALD_system* system) override;
    bool CloseSystemEditor(AnsiString& name, TKALD_system* system, bool modified) override;
    TDatabaseFolder ConfigDatabaseFolder() const override;
    TDatabaseFolder SystemDatabaseFolder() const override;
    void PrintLines(const TStringList& lines) override;
    void ShowHelp() override;
    void ShowAbout() override;
    void NewConfig(const AnsiString& name);
    void NewSystem(const AnsiString& name, const AnsiString& typeCode);
    // Write the entry file; false (the writer's text shown) when it could not be written.
    bool SaveConfig(const AnsiString& name, TKALD_config* config);
    bool SaveSystem(const AnsiString& name, TKALD_system* system);
    void Btn_Edit_ConClick(TObject* sender);
    void Btn_Edit_SysClick(TObject* sender);
    void Btn_New_ConClick(TObject* sender);
    void Btn_New_SysClick(TObject* sender);

    // The scanner status display and its hand-offs (app/ScannerStatus.h).
    void ShowScannerStatus(AnsiString code);
    void ConnectForWrite();
    void RestoreControlsAfterWrite();
    // Hands the write window's own configuration to its serial start; true when it started.
    bool StartWrite(TKALD_config* config);
    void Btn_WtScnClick(TObject* sender);
    void Btn_ConClick(TObject* sender);
    void Btn_DisClick(TObject* sender);
    void Btn_OnlineClick(TObject* sender);
    void Btn_SaveClick(TObject* sender);
    void M_F_Con_ScanClick(TObject* sender);
    void M_F_Dis_ScanClick(TObject* sender);
    void M_F_On_ConClick(TObject* sender);
    void M_F_SaveClick(TObject* sender);
    void PageControl1Change(TObject* sender);
    void M_W_ScannerConfigurationClick(TObject* sender);
    void M_W_SystemDataBaseClick(TObject* sender);

    // The log, empty at start; other parts of the program add lines directly.
    std::unique_ptr<TStringList> LogLines;
    int TickCount = 0;
    AnsiString RenamePath;
    bool ReadDone = false;
    int OpenEditorCount = 0;
    bool ConnectingForWrite = false;

    TImage* Image2;
    TLabel* Label1;
    TButton* Btn_Exit;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TMainMenu* MainMenu1;
    TMenuItem* M_File;
    TMenuItem* M_F_Con_Scan;
    TMenuItem* M_F_Dis_Scan;
    TMenuItem* M_F_On_Con;
    TMenuItem* M_F_Print;
    TMenuItem* M_F_Save;
    TMenuItem* M_F_Exit;
    TMenuItem* M_Setup;
    TMenuItem* M_S_Options;
    TMenuItem* M_Window;
    TMenuItem* M_W_ScannerConfiguration;
    TMenuItem* M_W_SystemDataBase;
    TMenuItem* M_Help;
    TMenuItem* M_H_Contents;
    TMenuItem* M_H_About_KALD;
    TTimer Timer2;
    // The left column's "Scanner Control" box, the "Scanner View" page, and the status display
    // over both.
    std::unique_ptr<TScannerControlColumn> ScannerControl;
    std::unique_ptr<TScannerViewPage> ScannerViewPage;
    std::unique_ptr<TScannerStatus> ScannerStatus;

    TGroupBox* GroupBox2;
    TListBox* ListBox2;
    TEdit* Edit1;
    TButton* Btn_New_Con;
    TButton* Btn_Edit_Con;
    TButton* Btn_Del_Con;
    TButton* Btn_Cp_Con;
    TButton* Btn_Rn_Con;
    TGroupBox* GroupBox3;
    TListBox* ListBox3;
    TEdit* Edit2;
    TButton* Btn_New_Sys;
    TButton* Btn_Edit_Sys;
    TButton* Btn_Del_Sys;
    TButton* Btn_Cp_Sys;
    TMenuItem* M_F_Import;
    TMenuItem* M_Action;
    TMenuItem* M_A_Undo;
    TMenuItem* M_A_New;
    TMenuItem* M_A_Edit;
    TMenuItem* M_A_Delete;
    TMenuItem* M_A_Copy;
    TMenuItem* M_A_Rename;
    // "Write to Scanner" on the "Data Base" page and in the Action menu.
    TButton* Btn_WtScn;
    TMenuItem* M_A_WritetoScanner;

private:
    // KALD_Database.cpp
    void CreateDatabasePage();
    void CreateActionMenu();
    void DeleteEntry(TListBox* list, const TDatabaseFolder& database, const char* emptySelectionText);
    void CopyEntry(TListBox* list, TEdit* edit, const TDatabaseFolder& database,
                   const char* emptySelectionText);
    void OpenInlineEditor(TListBox* list, TEdit* edit, int index);
    void CommitInlineEditor(TListBox* list, TEdit* edit, const TDatabaseFolder& database);
    void CloseInlineEditor(TListBox* list, TEdit* edit);
    void InlineEditorKey(TListBox* list, TEdit* edit, WORD key);
    using TNotifyMethod = void (TFrm_KALD::*)(TObject*);
    void RunAction(TNotifyMethod configHandler, TNotifyMethod systemHandler);
    // KALD_Editors.cpp
    void LockConfigControls(bool locked);
    void LockSystemControls(bool locked);
    void EditorClosed(TListBox* list, const AnsiString& name);

    void CreateScannerParts();
    void ReportFileError(bool& reported, const AnsiString& what, const std::string& error);
    void SaveLog(bool onlyNewLines);

    std::unique_ptr<LogFileWriter> logFile_;
    bool logErrorReported_ = false;
    bool settingsErrorReported_ = false;
};

extern TFrm_KALD* Frm_KALD;

// The maker's pages that the About box and the header picture open.
extern const char* const kMakerHomePage;
extern const char* const kMakerScannerPage;

#pragma once
// The scanner configuration editor: eleven pages over the TKALD_config that it owns from
// OpenConfig or NewConfig until the main window lets it close. The logic is the session
// (editors/ConfigEditorSession.h); this window shows the pages (ConfigPageViews.h), wires their
// handlers and asks the questions. Saving and closing go through the main window.

#include <array>
#include <memory>

#include "editors/ConfigEditorSession.h"
#include "editors/ConfigGridCells.h"
#include "editors/forms/GridCellEditor.h"
#include "editors/forms/ConfigPageViews.h"
#include "platform/core/GridModel.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"
#include "platform/qt/Menus.h"

class TFrm_Edit_Config : public TForm, private TConfigEditorPrompts {
public:
    explicit TFrm_Edit_Config(TComponent* owner);
    ~TFrm_Edit_Config() override;

    // Reads the lines of a configuration file (kept by the caller) into a configuration of
    // its own, defaults filling what is missing; unchanged. Always true.
    bool OpenConfig(const AnsiString& name, const TStringList* lines);
    // A configuration of the defaults only, counted as changed. Always true.
    bool NewConfig(const AnsiString& name);

    void FormShow(TObject* sender);
    // The page control and the database list follow the window's size.
    void FormResize(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);
    void PageControl1Changing(TObject* sender, bool& allowChange);
    void PageControl1Change(TObject* sender);
    void M_SaveClick(TObject* sender);
    void M_PrintClick(TObject* sender);
    void M_ExitClick(TObject* sender);
    void M_W_WindowMenuClick(int tag);
    void M_H_ContentsClick(TObject* sender);
    void M_H_AboutKALDClick(TObject* sender);
    // The Systems page and its Edit menu twins.
    void Button10Click(TObject* sender);
    void Btn_RMVClick(TObject* sender);
    void Button13Click(TObject* sender);
    void ListBox3Enter(TObject* sender);
    // The hidden rename of a configuration entry ("Edit", "Edit System") and its edit.
    void Button11Click(TObject* sender);
    void Edit6KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit6Exit(TObject* sender);
    void ListBox1Enter(TObject* sender);
    // Close call.
    void Chk_c_1Click(TObject* sender);
    void RB_1Click(TObject* sender);
    void RB_2Click(TObject* sender);
    // Broadcast screen.
    void Button3Click(TObject* sender);
    void Btn_SelectAllClick(TObject* sender);
    void Btn_ClearAllClick(TObject* sender);
    void CLB_BCSbandClick(TObject* sender);
    void CLB_BCSbandEnter(TObject* sender);
    void CLB_BCSbandExit(TObject* sender);
    void CLB_KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void SG_BCSbandRowMoved(TObject* sender, int from, int to);
    // The band list and both lock-out lists: typed characters do not jump between items.
    void CLB_KeyPress(TObject* sender, char& key);
    // Search lockouts.
    void Btn_NewFreqClick(TObject* sender);
    void Btn_NewTGIDClick(TObject* sender);
    void CB_LOSysSelect(TObject* sender);
    void Btn_SelAllFreqClick(TObject* sender);
    void Btn_DeselAllFreqClick(TObject* sender);
    void Btn_DelSelFreqClick(TObject* sender);
    void Btn_SelAllTGIDClick(TObject* sender);
    void Btn_DeselAllTGIDClick(TObject* sender);
    void Btn_DelSelTGIDClick(TObject* sender);
    void CLB_Enter(TObject* sender);
    void CLB_Exit(TObject* sender);
    void CLB_LOKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ED_LOKeyPress(TObject* sender, char& key);
    void ED_LOExit(TObject* sender);
    // The chosen system's entries of the configuration := the TGIDs listed.
    void StoreLockoutTgids();
    // The plain fields: entry values, Enter and Esc, and the exit checks.
    void ED_Enter(TObject* sender);
    void ED_KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ED_KeyPress(TObject* sender, char& key);
    void ED_maxstoreExit(TObject* sender);
    void ED_OMSGExit(TObject* sender);
    void ED_OAC_freqExit(TObject* sender);
    void CB_Enter(TObject* sender);
    void CB_KeyPress(TObject* sender, char& key);
    void CB_Exit(TObject* sender);
    // Check boxes and the close-call radio buttons: Enter moves on.
    void CX_KeyPress(TObject* sender, char& key);
    // What every grid shares.
    void SG_KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void StringGridTitleClicked(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void SG_Enter(TObject* sender);
    void SG_PopEnter(TObject* sender);
    void SG_Exit(TObject* sender);
    void PM_SelAllClick(TObject* sender);
    void PM_CopyClick(TObject* sender);
    void PM_CutClick(TObject* sender);
    void PM_PasteClick(TObject* sender);
    void PM_DelClick(TObject* sender);
    // In-place editing of the broadcast band, service search, custom search, weather and
    // tone-out grids: a double click (or F2, or Space) opens the column's editor or toggles the
    // cell, a printable key opens the column's edit box with that character. Each grid and
    // editor has its handler; they share the work below.
    void SG_DblClick(TObject* sender);  // the broadcast band grid
    void SG_SSDblClick(TObject* sender);
    void SG_CUSDblClick(TObject* sender);
    void SG_WXSDblClick(TObject* sender);
    void SG_TODblClick(TObject* sender);
    void SG_BCSbandKeyPress(TObject* sender, char& key);
    void SG_SSKeyPress(TObject* sender, char& key);
    void SG_CUSKeyPress(TObject* sender, char& key);
    void SG_WXSKeyPress(TObject* sender, char& key);
    void SG_TOKeyPress(TObject* sender, char& key);
    void SG_BCSbandExit(TObject* sender);
    void SG_DrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state);
    void SG_EDKeyPress(TObject* sender, char& key);
    void SG_CB_Enter(TObject* sender);
    void SG_CB_KeyPress(TObject* sender, char& key);
    void ED_CUSChange(TObject* sender);  // the 16-character rule of the name columns
    void ED_TOChange(TObject* sender);
    void ED_BCSExit(TObject* sender);
    void ED_CUSExit(TObject* sender);
    void ED_WXSExit(TObject* sender);
    void ED_TOExit(TObject* sender);
    void CB_CUSExit(TObject* sender);
    void CB_TOExit(TObject* sender);
    void SG_CB_SSExit(TObject* sender);
    // Quick keys: a double click or Space marks a key (Space whatever the last press hit);
    // choosing a system shows its group keys, which go back into the configuration when their
    // grid loses the focus.
    void SG_QKDblClick(TObject* sender);
    void SG_QKKeyPress(TObject* sender, char& key);
    void CB_GQKsysSelect(TObject* sender);
    void SG_GQKExit(TObject* sender);
    // The Edit menu's row clipboard on the custom search and weather grids.
    void M_E_CutClick(TObject* sender);
    void M_E_CopyClick(TObject* sender);
    void M_E_PasteClick(TObject* sender);

    TConfigEditorSession& Session() { return session_; }

private:
    TGridModel bandGrid_, serviceGrid_, customGrid_, weatherGrid_, toneGrid_, systemKeyGrid_, groupKeyGrid_;
    TConfigEditorSession session_;

public:
    AnsiString& ConfigName;
    std::unique_ptr<TKALD_config>& Config;
    int& Modified;
    int& InputValid;
    AnsiString EntryText;
    int EntryIndex = -1;
    int HeaderClicked = 0;
    TStringList RowClipboard;

    TMainMenu* MainMenu1;
    TMenuItem *M_File, *M_Save, *M_SaveAs, *M_Print, *M_Exit;
    TMenuItem *M_Edit, *M_E_Undo, *M_E_Cut, *M_E_Copy, *M_E_Paste, *M_E_AS, *M_E_ES, *M_E_RS, *M_E_CS;
    TMenuItem* M_Window;
    std::array<TMenuItem*, kConfigPageCount> M_W_Pages{};
    TMenuItem *M_Help, *M_H_Contents, *M_H_AboutKALD;
    TPageControl* PageControl1;
    TTabSheet *TS_GSR, *TS_BS, *TS_LO, *TS_CCS, *TS_SS, *TS_CUS, *TS_WXS, *TS_TO, *TS_QK, *TS_SYS, *TS_MISC;
    std::unique_ptr<TGeneralSearchView> General;
    std::unique_ptr<TBroadcastScreenView> Broadcast;
    std::unique_ptr<TLockoutView> Lockout;
    std::unique_ptr<TCloseCallView> CloseCall;
    std::unique_ptr<TGridPageView> Service;
    std::unique_ptr<TCustomSearchView> Custom;
    std::unique_ptr<TWeatherView> Weather;
    std::unique_ptr<TGridPageView> ToneOut;
    std::unique_ptr<TQuickKeysView> QuickKeys;
    std::unique_ptr<TSystemsView> Systems;
    std::unique_ptr<TMiscView> Misc;
    TStringGrid *SG_BCSband, *SG_SS, *SG_CUS, *SG_WXS, *SG_TO, *SG_SQK, *SG_GQK;
    TPopupMenu* PM_Grid;
    TMenuItem *PM_SelAll, *PM_Copy, *PM_Cut, *PM_Paste, *PM_Del;
    TEdit *ED_BCS, *ED_CUS, *ED_WXS, *ED_TO;
    TComboBox *CB_CUS, *CB_TO, *CB_SS;
    TGridCellEditor CellEditor;
    int TabItemIndex = -1;

private:
    void BuildMenus();
    void BuildPages();
    void BuildGrids();
    TStringGrid* AddGrid(TWinControl* parent, TGridModel& model, int left, int top, int height);
    // The group grid and its labels as the quick-key page says.
    void ShowGroupKeys();
    void BuildCellEditors();
    void BuildQuickKeyGrids();
    // Which of the edited grids a grid is, and its editors (none where it has none).
    bool GridKindOf(const TStringGrid* grid, TConfigGrid& kind) const;
    TEdit* EditOf(TConfigGrid kind) const;
    TComboBox* ComboOf(TConfigGrid kind) const;
    void OpenCell(TStringGrid* grid, TConfigGrid kind, int col, int row, const TCellOpening& opening);
    // A double click's work without the header test: the current cell's editor or toggle.
    void OpenCurrentCell(TObject* sender);
    // The work the grids' and editors' handlers share.
    void CellDblClick(TObject* sender);
    void CellKeyPress(TObject* sender, char& key);
    void NameChange(TObject* sender);
    void CellEditExit(TObject* sender);
    void CellListExit(TObject* sender);
    void EndCellEdit(bool moveOn);
    // The grid of the row clipboard on the shown page; none on other pages.
    TStringGrid* RowClipboardGrid() const;
    bool settingEditor_ = false;
    int pageMinWidth_ = 0;  // the widest page's grid with its margins
    char listKey_ = 0;      // the key that ended a settings list's edit
    void WireHandlers();
    void WireListHandlers();
    // Shows the lock-out page after a button, with the step's message, focus and scrolling.
    void ShowLockoutStep(const TLockoutStep& step, TCheckListBox* list);
    void FocusLockout(TLockoutFocus focus);
    void Opened();
    void PushPages();
    void PullPages();
    void SetCaptionName();
    void SetSystemItems(bool enabled);
    // Save, Print and Close first commit the field that has the focus.
    bool CommitField();
    bool Close_();

    void Message(const AnsiString& text) override;
    TRangeAnswer AskYesNoCancel(const AnsiString& text) override;
    void ShowPage(int page) override;
};

extern TFrm_Edit_Config* Frm_Edit_Config;

/*
 * Drives the window of the configuration editor: it builds menus, pages and grids, wires their
 * events and passes the work on to the session, which holds the configuration and the page
 * records. Most actions follow one path: commit the focused field, pull the controls into the
 * records, let the session act, and push the result back. InputValid is shared by the field checks
 * and the page logic; a refused field sets it to 0, which blocks page changes, saving, printing
 * and the menu's Close until a check passes. Grid contents do not take this path, as the session
 * works on the grid models directly.
 */
#include "editors/forms/Edit_Config.h"

#include "editors/ConfigEditorLayout.h"
#include "editors/ConfigFieldChecks.h"
#include "editors/EditorHost.h"
#include "model/ModelTables.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

// Null while there is no window; the destructor resets it if it still points to the window being
// destroyed.
TFrm_Edit_Config* Frm_Edit_Config = nullptr;

namespace {

constexpr const char* kCaption = "Scanner Configuration Editor";

// In the order of the kPage constants, since the same index picks the caption, the sheet and the
// Window menu entry. Inserting a page means changing both in step.
const char* const kPageCaptions[kConfigPageCount] = {
    "General Search Options", "Broadcast Screen", "Search Lockouts", "Close Call Search",
    "Service Search", "Custom Search", "Weather Search", "      Tone Out      ",
    "Quick Keys", "Systems", "Miscellaneous",
};

// Without a handler the item does nothing when clicked; "Edit System" is made this way and gets
// its handler in WireHandlers.
TMenuItem* AddItem(TMenuItem* parent, const char* caption, TNotifyEvent onClick = {})
{
    auto* item = new TMenuItem(parent, caption);
    item->OnClick = std::move(onClick);
    return item;
}

// Expects an upper-case letter, whose character code is also the code of its key: 'S' is 0x53. A
// lower-case 's' is 0x73, which is the code of F4.
TShortCut Ctrl(char key) { return ShortCut(static_cast<WORD>(key), TShiftState{false, false, true}); }

}  // namespace

// The session is built first and the members after it are initialised from it, so it has to be
// declared before them. The build steps depend on each other as well: the wiring reaches into the
// menus and views, and the closing call of FormResize needs the page control and the Systems page.
TFrm_Edit_Config::TFrm_Edit_Config(TComponent* owner)
    : TForm(owner),
      session_({bandGrid_, serviceGrid_, customGrid_, weatherGrid_, toneGrid_, systemKeyGrid_, groupKeyGrid_}, *this),
      ConfigName(session_.ConfigName),
      Config(session_.Config),
      Modified(session_.Modified),
      InputValid(session_.InputValid)
{
    SetCaption(kCaption);
    SetBounds(Left(), Top(), 800, 553);
    BuildMenus();
    BuildPages();
    BuildGrids();
    WireHandlers();
    WireListHandlers();
    OnShow = Handler(this, &TFrm_Edit_Config::FormShow);
    OnResize = Handler(this, &TFrm_Edit_Config::FormResize);
    FormResize(this);
    OnClose = Handler(this, &TFrm_Edit_Config::FormClose);
    OnDestroy = Handler(this, &TFrm_Edit_Config::FormDestroy);
}

TFrm_Edit_Config::~TFrm_Edit_Config()
{
    if (Frm_Edit_Config == this) Frm_Edit_Config = nullptr;
    // The grids show models of this form: they go while the models are still there.
    DestroyComponents();
}

void TFrm_Edit_Config::BuildMenus()
{
    MainMenu1 = new TMainMenu(this);
    M_File = new TMenuItem(MainMenu1, "&File");
    M_Save = AddItem(M_File, "Save", Handler(this, &TFrm_Edit_Config::M_SaveClick));
    M_Save->SetShortCut(Ctrl('S'));
    M_SaveAs = AddItem(M_File, "Save As...");
    M_SaveAs->SetVisible(false);
    M_Print = AddItem(M_File, "Print", Handler(this, &TFrm_Edit_Config::M_PrintClick));
    M_Print->SetShortCut(Ctrl('P'));
    M_Exit = AddItem(M_File, "Close", Handler(this, &TFrm_Edit_Config::M_ExitClick));

    M_Edit = new TMenuItem(MainMenu1, "&Edit");
    M_E_Undo = AddItem(M_Edit, "Undo");
    M_E_Undo->SetVisible(false);
    M_E_Undo->SetEnabled(false);
    M_E_Cut = AddItem(M_Edit, "Cut Row", Handler(this, &TFrm_Edit_Config::M_E_CutClick));
    M_E_Copy = AddItem(M_Edit, "Copy Row", Handler(this, &TFrm_Edit_Config::M_E_CopyClick));
    M_E_Paste = AddItem(M_Edit, "Paste Row", Handler(this, &TFrm_Edit_Config::M_E_PasteClick));
    // Off until a grid row can be the target; a page change switches them off again.
    for (TMenuItem* item : {M_E_Cut, M_E_Copy, M_E_Paste}) item->SetEnabled(false);
    M_E_AS = AddItem(M_Edit, "Add from Data Base", Handler(this, &TFrm_Edit_Config::Button10Click));
    M_E_ES = AddItem(M_Edit, "Edit System");
    M_E_ES->SetVisible(false);
    M_E_RS = AddItem(M_Edit, "Delete from Configuration", Handler(this, &TFrm_Edit_Config::Btn_RMVClick));
    M_E_CS = AddItem(M_Edit, "Delete non-existent", Handler(this, &TFrm_Edit_Config::Button13Click));

    M_Window = new TMenuItem(MainMenu1, "&Window");
    for (int page = 0; page < kConfigPageCount; ++page) {
        // Page 7, whose tab caption is padded with spaces, becomes "8 Tone Out". The menu counts
        // from 1, so the click passes page + 1 and the handler takes the 1 off again. The lambda
        // holds its own copy of page, as the loop variable is gone by the time of the click.
        const AnsiString caption = IntToStr(page + 1) + " " + Trim(kPageCaptions[page]);
        M_W_Pages[static_cast<size_t>(page)] = AddItem(M_Window, caption.c_str(), [this, page](TObject*) {
            M_W_WindowMenuClick(page + 1);
        });
    }

    M_Help = new TMenuItem(MainMenu1, "&Help");
    M_H_Contents = AddItem(M_Help, "Contents", Handler(this, &TFrm_Edit_Config::M_H_ContentsClick));
    M_H_AboutKALD = AddItem(M_Help, "About", Handler(this, &TFrm_Edit_Config::M_H_AboutKALDClick));
}

void TFrm_Edit_Config::BuildPages()
{
    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(0, 16, 792, 490);
    PageControl1->SetMultiLine(true);
    std::array<TTabSheet*, kConfigPageCount> sheets{};
    for (int page = 0; page < kConfigPageCount; ++page) {
        // Sheets are created in page order, which makes the tab index equal to the kPage constant.
        // The page handlers compare ActivePageIndex with these constants.
        auto* sheet = new TTabSheet(PageControl1);
        sheet->SetCaption(kPageCaptions[page]);
        sheets[static_cast<size_t>(page)] = sheet;
    }
    TS_GSR = sheets[kPageGeneral];
    TS_BS = sheets[kPageBroadcast];
    TS_LO = sheets[kPageLockouts];
    TS_CCS = sheets[kPageCloseCall];
    TS_SS = sheets[kPageService];
    TS_CUS = sheets[kPageCustom];
    TS_WXS = sheets[kPageWeather];
    TS_TO = sheets[kPageToneOut];
    TS_QK = sheets[kPageQuickKeys];
    TS_SYS = sheets[kPageSystems];
    TS_MISC = sheets[kPageMisc];
    // The views come after the whole set of sheets, and before BuildGrids and WireHandlers, which
    // need them.
    General = std::make_unique<TGeneralSearchView>(TS_GSR);
    Broadcast = std::make_unique<TBroadcastScreenView>(TS_BS);
    Lockout = std::make_unique<TLockoutView>(TS_LO);
    CloseCall = std::make_unique<TCloseCallView>(TS_CCS);
    Service = std::make_unique<TGridPageView>(TS_SS);
    Custom = std::make_unique<TCustomSearchView>(TS_CUS);
    Weather = std::make_unique<TWeatherView>(TS_WXS);
    ToneOut = std::make_unique<TGridPageView>(TS_TO);
    QuickKeys = std::make_unique<TQuickKeysView>(TS_QK);
    Systems = std::make_unique<TSystemsView>(TS_SYS);
    Misc = std::make_unique<TMiscView>(TS_MISC);
}

void TFrm_Edit_Config::WireHandlers()
{
    PageControl1->OnChanging = [this](TObject* sender, bool& allow) { PageControl1Changing(sender, allow); };
    PageControl1->OnChange = Handler(this, &TFrm_Edit_Config::PageControl1Change);

    // The buttons of the Systems page and the matching entries of the Edit menu run the same
    // handlers.
    Systems->Button10->OnClick = Handler(this, &TFrm_Edit_Config::Button10Click);
    Systems->Btn_RMV->OnClick = Handler(this, &TFrm_Edit_Config::Btn_RMVClick);
    Systems->Button13->OnClick = Handler(this, &TFrm_Edit_Config::Button13Click);
    Systems->ListBox3->OnEnter = Handler(this, &TFrm_Edit_Config::ListBox3Enter);
    Systems->Button11->OnClick = Handler(this, &TFrm_Edit_Config::Button11Click);
    M_E_ES->OnClick = Handler(this, &TFrm_Edit_Config::Button11Click);
    Systems->Edit6->OnKeyDown = Handler(this, &TFrm_Edit_Config::Edit6KeyDown);
    Systems->Edit6->OnExit = Handler(this, &TFrm_Edit_Config::Edit6Exit);
    Systems->ListBox1->OnEnter = Handler(this, &TFrm_Edit_Config::ListBox1Enter);

    CloseCall->Chk_c_1->OnClick = Handler(this, &TFrm_Edit_Config::Chk_c_1Click);
    CloseCall->RB_1->OnClick = Handler(this, &TFrm_Edit_Config::RB_1Click);
    CloseCall->RB_2->OnClick = Handler(this, &TFrm_Edit_Config::RB_2Click);

    General->Button3->OnClick = Handler(this, &TFrm_Edit_Config::Button3Click);
    Broadcast->Btn_SelectAll->OnClick = Handler(this, &TFrm_Edit_Config::Btn_SelectAllClick);
    Broadcast->Btn_ClearAll->OnClick = Handler(this, &TFrm_Edit_Config::Btn_ClearAllClick);

    // These fields share the handlers for entry and keys. Their exit handlers differ, because each
    // kind of field has its own check.
    std::vector<TEdit*> edits{General->ED_maxstore, Misc->ED_OAC_freq};
    for (TEdit* line : Misc->ED_OMSG) edits.push_back(line);
    for (TEdit* edit : edits) {
        edit->OnEnter = Handler(this, &TFrm_Edit_Config::ED_Enter);
        edit->OnKeyDown = Handler(this, &TFrm_Edit_Config::ED_KeyDown);
        edit->OnKeyPress = Handler(this, &TFrm_Edit_Config::ED_KeyPress);
    }
    General->ED_maxstore->OnExit = Handler(this, &TFrm_Edit_Config::ED_maxstoreExit);
    for (TEdit* line : Misc->ED_OMSG) line->OnExit = Handler(this, &TFrm_Edit_Config::ED_OMSGExit);
    Misc->ED_OAC_freq->OnExit = Handler(this, &TFrm_Edit_Config::ED_OAC_freqExit);

    // A combo missing from this list would not restore its value on Escape or move on with Enter
    // and Tab. CB_KeyPress and CB_Exit rely on CB_Enter having run for the same combo.
    for (TComboBox* combo : {General->CB_P25, General->CB_mod, General->CB_dly, General->CB_step, CloseCall->Cmb_1,
                             CloseCall->CB_beep_pat, CloseCall->CB_beep_lev, CloseCall->CB_pause, Weather->CB_WXdly,
                             Lockout->CB_LOSys, QuickKeys->CB_GQKsys, Misc->CB_squelch, Misc->CB_pri, Misc->CB_volume,
                             Misc->CB_keybeep, Misc->CB_blt, Misc->CB_contrast, Misc->CB_OAC_mod}) {
        combo->OnEnter = Handler(this, &TFrm_Edit_Config::CB_Enter);
        combo->OnKeyPress = Handler(this, &TFrm_Edit_Config::CB_KeyPress);
        combo->OnExit = Handler(this, &TFrm_Edit_Config::CB_Exit);
        // An open list would keep Tab for itself.
        combo->SetWantsTab(true);
    }
    for (TCheckBox* box : {General->CX_codesrch, General->CX_repfind, General->CX_skp, General->CX_att,
                           CloseCall->Chk_c_1, CloseCall->Chk_c_2, CloseCall->ChkB_VL, CloseCall->Chk_B_3,
                           CloseCall->ChkB_VH, CloseCall->Chk_B_4, CloseCall->ChkB_U2, CloseCall->Chk_B_5,
                           CloseCall->Chk_B_1, CloseCall->ChkB_VL2, CloseCall->Chk_B_2, CloseCall->ChkB_VH2,
                           Weather->Chk_WXPri, Weather->Chk_WXatt, Misc->CX_BarAntenna, Misc->CX_AGC_a,
                           Misc->CX_AGC_d, Misc->CX_bsv})
        box->OnKeyPress = Handler(this, &TFrm_Edit_Config::CX_KeyPress);
    for (TRadioButton* button : {CloseCall->RB_1, CloseCall->RB_2})
        button->OnKeyPress = Handler(this, &TFrm_Edit_Config::CX_KeyPress);
}

void TFrm_Edit_Config::SetCaptionName() { SetCaption(AnsiString(kCaption) + " - " + ConfigName); }

// Shows the session's records in the controls and overwrites what they held. The Service and Tone
// Out pages are absent and so is Custom Search, since they consist of grids.
void TFrm_Edit_Config::PushPages()
{
    TConfigEditorPages& p = session_.Pages;
    General->Push(p.General);
    Broadcast->Push(p.Broadcast);
    Lockout->Push(p.Lockout);
    CloseCall->Push(p.CloseCall);
    Weather->Push(p.Weather);
    QuickKeys->Push(p.QuickKeys);
    // Follows the push of the quick keys page, as it builds on the record just shown there.
    ShowGroupKeys();
    Systems->Push(p.Systems);
    Misc->Push(p.Misc);
}

// The counterpart of PushPages, except for ShowGroupKeys, which has nothing to read back. It
// writes into the session's own records through the reference.
void TFrm_Edit_Config::PullPages()
{
    TConfigEditorPages& p = session_.Pages;
    General->Pull(p.General);
    Broadcast->Pull(p.Broadcast);
    Lockout->Pull(p.Lockout);
    CloseCall->Pull(p.CloseCall);
    Weather->Pull(p.Weather);
    QuickKeys->Pull(p.QuickKeys);
    Systems->Pull(p.Systems);
    Misc->Pull(p.Misc);
}

// The push has to come before PageControl1Change. That call begins by pulling the controls, so
// without the push the contents of the previous configuration would overwrite the records just
// loaded.
void TFrm_Edit_Config::Opened()
{
    SetCaptionName();
    PageControl1->SetActivePageIndex(kPageGeneral);
    PushPages();
    PageControl1Change(nullptr);
}

bool TFrm_Edit_Config::OpenConfig(const AnsiString& name, const TStringList* lines)
{
    session_.Open(name, lines);
    Opened();
    return true;
}

bool TFrm_Edit_Config::NewConfig(const AnsiString& name)
{
    session_.New(name);
    Opened();
    return true;
}

// Clears a refusal left from an earlier showing, which would otherwise block the first page
// change.
void TFrm_Edit_Config::FormShow(TObject*)
{
    InputValid = 1;
    PageControl1->SetActivePageIndex(kPageGeneral);
    M_H_AboutKALD->SetCaption("About " + ModelName() + "_KALD");
}

// Collects the measures, lets LayOutConfigEditor do the arithmetic and applies the result. The
// database list changes width and column count but keeps its height.
void TFrm_Edit_Config::FormResize(TObject*)
{
    TConfigLayoutInput in;
    in.ClientWidth = ClientWidth();
    in.ClientHeight = ClientHeight();
    in.PageLeft = PageControl1->Left();
    in.PageTop = PageControl1->Top();
    in.PageMinWidth = pageMinWidth_;
    in.SheetLeft = TS_SYS->Left();
    in.ListLeft = Systems->ListBox1->Left();
    const TConfigLayout out = LayOutConfigEditor(in);
    PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), out.PageWidth, out.PageHeight);
    SetScrollRange(pageMinWidth_, out.ScrollHeight);
    TListBox* list = Systems->ListBox1;
    list->SetBounds(list->Left(), list->Top(), out.ListWidth, list->Height());
    list->SetColumns(out.ListColumns);
    // An open cell editor is a control of its own above the grid, so it has to be moved along
    // after the layout has changed.
    CellEditorRelocate(CellEditor);
}

// Runs before the page is left. The session judges the pulled records and may refuse, in which
// case the old page stays.
void TFrm_Edit_Config::PageControl1Changing(TObject*, bool& allowChange)
{
    PullPages();
    allowChange = session_.BeforePageChange(PageControl1->ActivePageIndex());
    // Shows the Systems record again, so that changes the session made to it are not undone by the
    // next pull.
    Systems->Push(session_.Pages.Systems);
}

void TFrm_Edit_Config::SetSystemItems(bool enabled)
{
    for (TMenuItem* item : {M_E_AS, M_E_ES, M_E_RS, M_E_CS}) item->SetEnabled(enabled);
}

// Prepares the page that has become active. After a refused field it does nothing, so the refused
// text stays on screen. Otherwise the records are pulled, the session enters the page and the
// outcome is pushed; without the pull, input from the page just left would be overwritten by older
// values.
void TFrm_Edit_Config::PageControl1Change(TObject*)
{
    if (InputValid == 0) return;
    // A copied row belongs to the grid of its page and must not be pasted into a grid with other
    // columns.
    RowClipboard.Clear();
    PageControl1->SetFocus();
    for (TMenuItem* item : {M_E_Cut, M_E_Copy, M_E_Paste, M_E_Undo}) item->SetEnabled(false);
    const int page = PageControl1->ActivePageIndex();
    SetSystemItems(page == kPageSystems);
    PullPages();
    session_.PageEntered(page);
    PushPages();
}

void TFrm_Edit_Config::M_W_WindowMenuClick(int tag)
{
    // The same checks as a click on the tab: a refused field or range keeps the page.
    if (PageControl1->ActivePageIndex() == tag - 1) {
        // The page is already open, so there is no change to trigger the handler. It is called
        // directly, which enters the page afresh.
        PageControl1Change(nullptr);
        return;
    }
    PageControl1->SelectPage(tag - 1);
}

// Needs both answers: the commit itself can fail, or it can succeed while the field's exit check
// has set InputValid to 0.
bool TFrm_Edit_Config::CommitField()
{
    if (!CommitFocusedControl()) return false;
    return InputValid == 1;
}

void TFrm_Edit_Config::M_SaveClick(TObject*)
{
    // The commit comes before the pull, because the exit checks may replace the text with its
    // accepted form, and the saved value has to be that one.
    if (!Config || !CommitField()) return;
    PullPages();
    // The caption is rebuilt after a successful save, so it shows the name the session then holds.
    if (session_.Save()) SetCaptionName();
}

void TFrm_Edit_Config::M_PrintClick(TObject*)
{
    if (!Config || !CommitField()) return;
    PullPages();
    session_.Print();
}

// Returns true if the window may go: at once without a configuration, otherwise when the field is
// accepted and the session agrees. The push afterwards happens in both outcomes, so the controls
// match the records even if the user stays.
bool TFrm_Edit_Config::Close_()
{
    if (!Config) return true;
    if (!CommitField()) return false;
    PullPages();
    const bool closed = session_.Close();
    PushPages();
    return closed;
}

void TFrm_Edit_Config::M_ExitClick(TObject*)
{
    if (Close_()) Hide();
}

void TFrm_Edit_Config::FormClose(TObject*, TCloseAction& action)
{
    // Starts with "stay open" and allows hiding only after Close_ agrees. The window is hidden and
    // not destroyed, so it can be shown again with another configuration.
    action = TCloseAction::caNone;
    // Drops an earlier refusal; the commit in Close_ judges the current field anew.
    InputValid = 1;
    if (Close_()) action = TCloseAction::caHide;
}

void TFrm_Edit_Config::FormDestroy(TObject*) { Config.reset(); }

void TFrm_Edit_Config::M_H_ContentsClick(TObject*)
{
    if (TEditorHost* host = CurrentEditorHost()) host->ShowHelp();
}

void TFrm_Edit_Config::M_H_AboutKALDClick(TObject*)
{
    if (TEditorHost* host = CurrentEditorHost()) host->ShowAbout();
}

// The pattern for this page's buttons: pull the selection, change the record, push the lists.
// Skipping the pull would act on an old selection, and skipping the push would leave the change
// unseen until the next push.
void TFrm_Edit_Config::Button10Click(TObject*)
{
    Systems->Pull(session_.Pages.Systems);
    session_.Pages.Systems.AddFromDatabase(Modified, [this](const AnsiString& text) { Message(text); });
    Systems->Push(session_.Pages.Systems);
}

void TFrm_Edit_Config::Btn_RMVClick(TObject*)
{
    Systems->Pull(session_.Pages.Systems);
    session_.Pages.Systems.RemoveSelected(Modified, [this](const AnsiString& text) { Message(text); });
    Systems->Push(session_.Pages.Systems);
}

void TFrm_Edit_Config::Button13Click(TObject*)
{
    Systems->Pull(session_.Pages.Systems);
    session_.Pages.Systems.DeleteNonExistent(Modified);
    Systems->Push(session_.Pages.Systems);
}

// Reaching a list with mouse or keyboard tells the record which of the two lists is in use; the
// push then shows what that changed.
void TFrm_Edit_Config::ListBox3Enter(TObject*)
{
    Systems->Pull(session_.Pages.Systems);
    session_.Pages.Systems.EnterConfigList();
    Systems->Push(session_.Pages.Systems);
}

void TFrm_Edit_Config::ListBox1Enter(TObject*)
{
    Systems->Pull(session_.Pages.Systems);
    session_.Pages.Systems.EnterDatabaseList();
    Systems->Push(session_.Pages.Systems);
}

void TFrm_Edit_Config::Chk_c_1Click(TObject*) { CloseCall->ApplyEnabling(); }

// Pulls first, so that the other Close Call fields keep what the user has just set. ApplyEnabling
// is not called here because Push ends with it.
void TFrm_Edit_Config::RB_1Click(TObject*)
{
    CloseCall->Pull(session_.Pages.CloseCall);
    session_.Pages.CloseCall.SelectAll();
    CloseCall->Push(session_.Pages.CloseCall);
}

// "Custom" frees the band boxes and leaves their ticks as they are, as the starting point for a
// choice.
void TFrm_Edit_Config::RB_2Click(TObject*) { CloseCall->ApplyEnabling(); }

// Goes through SelectPage, so leaving the page is checked as with a click on the tab.
void TFrm_Edit_Config::Button3Click(TObject*) { PageControl1->SelectPage(kPageBroadcast); }

void TFrm_Edit_Config::Btn_SelectAllClick(TObject*)
{
    TCheckListBox* list = Broadcast->CLB_BCSband;
    // Disabled entries are skipped and keep their state: with five entries and one disabled, four
    // are ticked. The record learns of it with the next pull.
    for (int i = 0; i < list->Items().Count(); ++i)
        if (list->ItemEnabled(i)) list->SetChecked(i, true);
}

void TFrm_Edit_Config::Btn_ClearAllClick(TObject*)
{
    TCheckListBox* list = Broadcast->CLB_BCSband;
    for (int i = 0; i < list->Items().Count(); ++i)
        if (list->ItemEnabled(i)) list->SetChecked(i, false);
}

// One stored text serves these fields, since just one of them has the focus at a time.
void TFrm_Edit_Config::ED_Enter(TObject* sender)
{
    if (auto* edit = dynamic_cast<TEdit*>(sender)) EntryText = edit->Text();
}

void TFrm_Edit_Config::ED_KeyDown(TObject* sender, WORD& key, TShiftState)
{
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (!edit) return;
    // Escape brings back the text from when the field was entered. Return moves the focus on, and
    // losing the focus is what runs the field's check. Setting key to 0 keeps the key from being
    // handled further.
    if (key == VK_ESCAPE) {
        edit->SetText(EntryText);
        key = 0;
    } else if (key == VK_RETURN) {
        key = 0;
        SelectNextControl(*edit);
    }
}

// Return and Escape also arrive as characters, 13 and 27, after the key-down handler. They are
// swallowed here, unless the field has just been refused.
void TFrm_Edit_Config::ED_KeyPress(TObject*, char& key)
{
    if ((key == '\r' || key == 27) && InputValid == 1) key = 0;
}

namespace {

// A refused field keeps the focus and its text.
void Refuse(TControl* control, int& inputValid, const AnsiString& message)
{
    // Set before the message appears, so that handlers running while it is open already see the
    // refusal. The parameter is a reference, so the caller's flag changes.
    inputValid = 0;
    ShowMessage(message);
    control->SetFocus();
}

}  // namespace

void TFrm_Edit_Config::ED_maxstoreExit(TObject*)
{
    // Starts from "valid", so correcting the field is enough to lift an earlier refusal.
    InputValid = 1;
    TEdit* edit = General->ED_maxstore;
    AnsiString accepted;
    const AnsiString error = CheckMaxAutoStore(edit->Text(), accepted);
    // Shows the text the check hands back, before the error is looked at; the clone frequency
    // below is replaced only when it is accepted.
    edit->SetText(accepted);
    if (!error.empty()) Refuse(edit, InputValid, error);
}

void TFrm_Edit_Config::ED_OMSGExit(TObject* sender)
{
    InputValid = 1;
    Modified = 1;
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (!edit) return;
    const AnsiString error = CheckOpeningLine(edit->Text());
    if (!error.empty()) Refuse(edit, InputValid, error);
}

void TFrm_Edit_Config::ED_OAC_freqExit(TObject*)
{
    InputValid = 1;
    TEdit* edit = Misc->ED_OAC_freq;
    AnsiString accepted;
    const AnsiString error = CheckCloneFrequency(edit->Text(), accepted);
    if (!error.empty()) {
        // Returns before the text is replaced, so the user finds the refused frequency unchanged
        // and can correct it.
        Refuse(edit, InputValid, error);
        return;
    }
    edit->SetText(accepted);
}

// Remembers the selection for Escape and forgets the last key, which may stem from another list.
void TFrm_Edit_Config::CB_Enter(TObject* sender)
{
    listKey_ = 0;
    if (auto* combo = dynamic_cast<TComboBox*>(sender)) EntryIndex = combo->ItemIndex();
}

void TFrm_Edit_Config::CB_KeyPress(TObject* sender, char& key)
{
    auto* combo = dynamic_cast<TComboBox*>(sender);
    if (!combo) return;
    if (key == 27) {
        // Every list recorded its own entry value when it got the focus.
        listKey_ = key;
        combo->SetItemIndex(EntryIndex);
        key = 0;
    } else if (key == '\r') {
        listKey_ = key;
        key = 0;
        SelectNextControl(*combo);
    } else if (key == '\t') {
        listKey_ = key;
        // Noted for CB_Exit, which sets it once more in case losing the focus changes the
        // selection. With the list closed, the key is left alone and moves the focus in the usual
        // way.
        TabItemIndex = combo->ItemIndex();
        if (!combo->DroppedDown()) return;
        // Tab in the open list keeps the highlighted entry and moves on. A list that shows
        // what its entry chooses (the systems of the quick keys and of the locked-out TGIDs)
        // is told, as when the user picks the entry.
        key = 0;
        const int chosen = TabItemIndex;
        combo->SetDroppedDown(false);
        // Compared after closing and before the entry is set again. If entry 2 was selected, 5
        // highlighted and closing puts 2 back, this is true and the locked-out list is reloaded;
        // if 5 is still selected, it is false.
        const bool changed = combo->ItemIndex() != chosen;
        combo->SetItemIndex(chosen);
        if (combo == QuickKeys->CB_GQKsys)
            CB_GQKsysSelect(combo);
        else if (changed && combo == Lockout->CB_LOSys)
            CB_LOSysSelect(combo);
        SelectNextControl(*combo);
        listKey_ = 0;
    }
}

// Runs for each way of leaving a list. After Tab it restores the entry noted at the key press;
// after other keys or a mouse click the selection stands. The key is cleared so that it cannot
// affect the next exit.
void TFrm_Edit_Config::CB_Exit(TObject* sender)
{
    auto* combo = dynamic_cast<TComboBox*>(sender);
    if (!combo) return;
    if (listKey_ == '\t') combo->SetItemIndex(TabItemIndex);
    listKey_ = 0;
    combo->SetDroppedDown(false);
}

// Enter moves on as in the other fields and does not toggle the box; other keys pass through.
void TFrm_Edit_Config::CX_KeyPress(TObject* sender, char& key)
{
    auto* control = dynamic_cast<TControl*>(sender);
    if (!control || key != '\r') return;
    key = 0;
    SelectNextControl(*control);
}

void TFrm_Edit_Config::Message(const AnsiString& text) { ShowMessage(text); }

// Closing the box without choosing a button counts as Cancel, the answer that decides nothing.
TRangeAnswer TFrm_Edit_Config::AskYesNoCancel(const AnsiString& text)
{
    switch (MessageDlg(text, TMsgDlgType::mtWarning, mbYesNoCancel)) {
    case mrYes: return TRangeAnswer::Yes;
    case mrNo: return TRangeAnswer::No;
    default: return TRangeAnswer::Cancel;
    }
}

// Sets the page directly, as Opened does, instead of using SelectPage with its checks. The session
// can thus bring up a page even while a field is refused.
void TFrm_Edit_Config::ShowPage(int page) { PageControl1->SetActivePageIndex(page); }

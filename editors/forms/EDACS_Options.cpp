/*
 * Runs the options form for an EDACS system: LoadSystem copies the system into the grid and
 * controls, the user edits there, and OK copies the values back and reports the end. IsScat, set
 * from the system type on loading, decides between the free frequency list and the LCN table, and
 * with it which buttons and option groups are visible and what OK stores. The grid logic and the
 * reporting come from the base form. Until OK has passed its checks the system keeps its old
 * values, so Cancel needs nothing undone.
 */
#include "editors/forms/EDACS_Options.h"

#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/StringList.h"
#include "platform/qt/Dialogs.h"

// Points to the form in use; the destructor clears it, so it does not outlive the form.
TFrm_EDACS* Frm_EDACS = nullptr;

// Laid out for its smallest size: the grid on the left, the options in a column beside it.
TFrm_EDACS::TFrm_EDACS(TComponent* owner) : TTrunkOptionsForm(owner)
{
    SetCaption("EDACS Options");
    SetClientSize(404, 420);
    SetMinimumSize(404, 335);
    const auto onKey = Handler(this, &TFrm_EDACS::CB_KeyPress);

    Label1 = new TLabel(this);
    Label1->SetCaption("EDACS System Options");
    Label1->SetBounds(8, 6, 300, 22);
    // Has to come before the first use of SG_sysfreq, Edit1 and Grid below.
    MakeGrid(9, false);
    SG_sysfreq->SetCell(0, 0, "LCN");
    SG_sysfreq->OnKeyPress = Handler(this, &TFrm_EDACS::SG_KeyPress);
    SG_sysfreq->OnMouseDown = Handler(this, &TFrm_EDACS::SG_MouseDown);
    SG_sysfreq->OnRowMoved = Handler(this, &TFrm_EDACS::SG_RowMoved);
    Edit1->OnKeyPress = Handler(this, &TFrm_EDACS::SG_ED_KeyPress);
    const int gridWidth = Grid->GridWidth();
    SG_sysfreq->SetBounds(8, 32, gridWidth, 330);
    Btn_NFreq = new TButton(this);
    Btn_NFreq->SetCaption("New");
    // The pair splits the grid's width with a gap of 8. For a grid 216 wide each button gets 104:
    // New covers 8 to 112 and Delete 120 to 224, level with the grid's right edge.
    Btn_NFreq->SetBounds(8, 372, (gridWidth - 8) / 2, 32);
    Btn_NFreq->OnClick = Handler(this, &TFrm_EDACS::Btn_NFreqClick);
    Btn_DFreq = new TButton(this);
    Btn_DFreq->SetCaption("Delete");
    Btn_DFreq->SetBounds(8 + gridWidth - (gridWidth - 8) / 2, 372, (gridWidth - 8) / 2, 32);
    Btn_DFreq->OnClick = Handler(this, &TFrm_EDACS::Btn_DFreqClick);
    Btn_DelFreq = new TButton(this);
    Btn_DelFreq->SetCaption("Delete Frequency");
    Btn_DelFreq->SetBounds(8, 372, gridWidth, 32);
    Btn_DelFreq->OnClick = Handler(this, &TFrm_EDACS::Btn_DFreqClick);
    // New and Delete share the place of Delete Frequency; LoadSystem shows the pair for "EDS".
    Btn_NFreq->Hide();
    Btn_DFreq->Hide();

    constexpr int left = 240;
    constexpr int width = 156;
    CheckBox2 = new TCheckBox(this);
    CheckBox2->SetCaption("Attenuator");
    CheckBox2->SetBounds(left, 32, width, 24);
    CheckBox2->OnKeyPress = onKey;
    RG_talkgroup = new TGroupBox(this);
    RG_talkgroup->SetCaption(" Talk Group Mode ");
    RG_talkgroup->SetBounds(left, 62, width, 82);
    RB_AFS = new TRadioButton(RG_talkgroup);
    RB_AFS->SetCaption("AFS");
    RB_AFS->SetBounds(12, 22, width - 24, 24);
    RB_Decimal = new TRadioButton(RG_talkgroup);
    RB_Decimal->SetCaption("Decimal");
    RB_Decimal->SetBounds(12, 50, width - 24, 24);
    // Radio buttons get a key-down handler instead of the key-press handler that the boxes and
    // lists share; both let Enter move on to the next control.
    for (TRadioButton* button : {RB_AFS, RB_Decimal}) button->OnKeyDown = Handler(this, &TFrm_EDACS::RB_KeyDown);
    Panel1 = new TPanel(this);
    Panel1->SetBounds(left, 150, width, 34);
    auto* iCall = new TLabel(Panel1);
    iCall->SetCaption("I-Call");
    iCall->SetBounds(4, 6, 52, 22);
    CB_I_Call = new TComboBox(Panel1);
    FillItems(*CB_I_Call, {"OFF", "ON", "ONLY"});
    CB_I_Call->SetBounds(60, 2, width - 64, 28);
    CB_I_Call->OnKeyPress = onKey;
    // The modulation is kept as loaded: the list is never shown.
    CB_mod = new TComboBox(this);
    FillItems(*CB_mod, {"Auto", "FM", "NFM"});
    CB_mod->Hide();

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetCaption(" Emergency Alert ");
    GroupBox1->SetBounds(left, 192, width, 96);
    auto* tone = new TLabel(GroupBox1);
    tone->SetCaption("Tone");
    tone->SetBounds(10, 26, 48, 22);
    CB_alert_mode = new TComboBox(GroupBox1);
    // The order matters: OK passes the index of the chosen entry on as a number, with "OFF" at 0
    // and pattern "1" at 1. An entry put in front would shift the patterns.
    FillItems(*CB_alert_mode, {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    CB_alert_mode->SetBounds(62, 22, width - 72, 28);
    auto* level = new TLabel(GroupBox1);
    level->SetCaption("Level");
    level->SetBounds(10, 60, 48, 22);
    CB_alert_level = new TComboBox(GroupBox1);
    FillItems(*CB_alert_level, {"Auto", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"});
    CB_alert_level->SetBounds(62, 56, width - 72, 28);
    for (TComboBox* box : {CB_alert_mode, CB_alert_level}) box->OnKeyPress = onKey;
    Chk_emg = new TCheckBox(this);
    Chk_emg->SetCaption("Ignore Emergency Alert");
    // Lies over the area of the Emergency Alert group, which covers 192 to 288. The two are shown
    // in turn, depending on the model.
    Chk_emg->SetBounds(left, 200, width, 24);
    Chk_emg->OnKeyPress = onKey;

    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(left, 372, 74, 32);
    Btn_OK->OnClick = Handler(this, &TFrm_EDACS::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetBounds(left + width - 74, 372, 74, 32);

    // Sets a sensible state before a system is loaded. LoadSystem decides again, because the
    // system type counts there too.
    const bool series582 = ModelHasFeature("582series");
    GroupBox1->SetVisible(series582);
    Chk_emg->SetVisible(!series582);
    WireEnd(Btn_Cancel);
    OnShow = Handler(this, &TFrm_EDACS::FormShow);
    OnResize = Handler(this, &TFrm_EDACS::FormResize);
    // Called directly so that the controls are in place before the first resize event.
    FormResize(this);
}

void TFrm_EDACS::FormShow(TObject*) { Grid->Logic().ShowHeaders(); }

void TFrm_EDACS::FormResize(TObject*)
{
    // The buttons are passed along so that they keep their place under the grid as the window
    // grows. The test covers a resize that arrives while there is no grid.
    if (Grid) Grid->FollowBottom(ClientHeight(), 120, {Btn_NFreq, Btn_DFreq, Btn_DelFreq, Btn_OK, Btn_Cancel});
}

void TFrm_EDACS::SG_KeyPress(TObject*, char& key) { Grid->KeyPress(key); }

void TFrm_EDACS::SG_MouseDown(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    Grid->MouseDown(button, x, y);
}

// A dragged LCN keeps its number, so only the free list is packed.
void TFrm_EDACS::SG_RowMoved(TObject*, int, int)
{
    if (IsScat) Grid->Logic().PackRows();
}

void TFrm_EDACS::SG_ED_KeyPress(TObject*, char& key) { Grid->EditorKeyPress(key); }
void TFrm_EDACS::CB_KeyPress(TObject* sender, char& key) { EnterMovesOn(sender, key); }

void TFrm_EDACS::RB_KeyDown(TObject* sender, WORD& key, TShiftState) { EnterKeyMovesOn(sender, key); }

TFrm_EDACS::~TFrm_EDACS()
{
    // Compared first, so that destroying one form does not clear the pointer to another.
    if (Frm_EDACS == this) Frm_EDACS = nullptr;
    // The grid's model lives in Grid, so the controls go first.
    Grid->Detach();
    DestroyComponents();
}

// Keeps the pointer and writes to the system on OK, so the system has to live as long as the form
// is open. The callback is stored before the null test; with a null system the controls stay as
// they were and OK does nothing.
void TFrm_EDACS::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    System = system;
    SetClosed(std::move(closed));
    if (!System) return;
    IsScat = System->Type == "EDS";
    const bool series582 = ModelHasFeature("582series");
    GroupBox1->SetVisible(!IsScat && series582);
    Chk_emg->SetVisible(!IsScat && !series582);
    Panel1->SetVisible(!IsScat);
    RG_talkgroup->SetVisible(!IsScat);
    Btn_NFreq->SetVisible(IsScat);
    Btn_DFreq->SetVisible(IsScat);
    Btn_DelFreq->SetVisible(!IsScat);
    // The layout follows the type, and the load returns the frequencies it could not show. They
    // are reported at the very end, when the rest of the form is filled.
    const std::vector<AnsiString> unshown =
        Grid->Load(*System, IsScat ? TLcnLayout::ScatList : TLcnLayout::EdacsTable);
    RB_AFS->SetChecked(System->AfsFormat == "AFS");
    // Whatever is not "AFS" counts as decimal, an empty format included, so one of the buttons is
    // on after loading.
    RB_Decimal->SetChecked(System->AfsFormat != "AFS");
    CheckBox2->SetChecked(System->Attenuator == "ON");
    SelectItemText(*CB_I_Call, System->ICall);
    // The converters take 'E' for the text shown in the editor and 'T' for the text stored in the
    // system; OK uses the second direction.
    SelectItemText(*CB_mod, ConvModulationAFN('E', System->Modulation));
    const AnsiString alert = ConvEmergencyAlertMode('E', System->EmergencyAlert);
    SelectItemText(*CB_alert_mode, alert);
    // The list and the check box are both filled, although at most one of them is visible.
    Chk_emg->SetChecked(alert == "OFF");
    SelectItemText(*CB_alert_level, ConvAlertLevel('E', System->EmergencyAlertLevel));
    ShowUnshownFrequencies(unshown);
}

void TFrm_EDACS::Btn_NFreqClick(TObject*)
{
    // Rows can be added in the free list only; the table has a fixed set of rows. The cell being
    // edited is committed first, or its text could end up in the wrong row.
    if (!System || !IsScat || !CommitFocusedControl()) return;
    const int row = Grid->Logic().NewScatRow(System->Type);
    SG_sysfreq->Model().SetCurrentCell(1, row);
}

// Serves both Delete buttons, of which the layout shows one.
void TFrm_EDACS::Btn_DFreqClick(TObject*)
{
    if (!CommitFocusedControl()) return;
    Grid->Logic().DeleteSelected();
}

void TFrm_EDACS::Btn_OKClick(TObject*)
{
    if (!System || !CommitFocusedControl()) return;
    // The last point at which OK can stop. Everything after it writes to the system, so a refused
    // frequency leaves the system untouched.
    if (!CheckFrequencies()) return;
    Grid->Logic().Store(*System, System->Type);
    // The free list has no talk group mode, so an "EDS" system gets an empty format. Otherwise the
    // text is "AFS" or "DECIMAL".
    System->AfsFormat = IsScat ? AnsiString() : AnsiString(RB_AFS->Checked() ? "AFS" : "DECIMAL");
    System->Attenuator = CheckBox2->Checked() ? "ON" : "OFF";
    System->ICall = SelectedItemText(*CB_I_Call);
    const AnsiString modulation = SelectedItemText(*CB_mod);
    // No selection in the hidden list is stored as an empty text and is not sent through the
    // converter.
    System->Modulation = modulation.empty() ? AnsiString() : ConvModulationAFN('T', modulation);
    System->EmergencyAlert = ConvAlertPattern('T', SelectedItemText(*CB_alert_mode));
    System->EmergencyAlertLevel = ConvAlertLevel('T', SelectedItemText(*CB_alert_level));
    // Refines the value stored two steps above, so it has to follow it. The visible control
    // decides: the check box if it is shown, otherwise the list, which includes "EDS" systems
    // where both are hidden. An index of -1 for no selection is raised to 0, the place of "OFF".
    System->EmergencyAlert = Chk_emg->Visible()
                                 ? AlertRuleWithCheckBox(System->EmergencyAlert, Chk_emg->Checked())
                                 : AlertRuleWithList(System->EmergencyAlert, std::max(CB_alert_mode->ItemIndex(), 0));
    // Comes last, since the callback may read the system at once.
    Finish(true);
}

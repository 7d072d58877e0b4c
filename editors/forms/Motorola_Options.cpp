/*
 * Edits the frequencies and options of a Motorola system and leads to the fleet map and band plan
 * windows. LoadSystem fills the controls and gives both child windows the same system, so their
 * copies start from the same record. While a child is open OpenChildCount is above zero and OK and
 * CANCEL are disabled; ChildClosed enables them again when the count is back at zero. OK commits,
 * checks the child windows and the frequencies, and only then writes to the system, with the
 * children's copies first and Finish last.
 */
#include "editors/forms/Motorola_Options.h"

#include "editors/GridEditing.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/qt/Dialogs.h"

TFrm_MOT* Frm_MOT = nullptr;

// Laid out for its smallest size: the list on the left, the options in a column beside it.
TFrm_MOT::TFrm_MOT(TComponent* owner) : TTrunkOptionsForm(owner)
{
    SetCaption("Motorola Options");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetClientSize(407, 470);
    SetMinimumSize(407, 470);
    const auto onKey = Handler(this, &TFrm_MOT::CBKeyPress);

    Label1 = new TLabel(this);
    Label1->SetCaption("Motorola System Options");
    Label1->SetBounds(8, 6, 300, 22);
    MakeGrid(9, true);
    SG_sysfreq->OnKeyPress = Handler(this, &TFrm_MOT::SG_KeyPress);
    SG_sysfreq->OnMouseDown = Handler(this, &TFrm_MOT::SG_MouseDown1);
    SG_sysfreq->OnRowMoved = Handler(this, &TFrm_MOT::SG_RowMoved);
    Edit1->OnKeyPress = Handler(this, &TFrm_MOT::SG_ED_KeyPress);
    SG_sysfreq->SetDefaultRowHeight(24);
    const int gridWidth = Grid->GridWidth();
    SG_sysfreq->SetBounds(8, 32, gridWidth, 380);
    // Pasted rows get a further pass by the grid logic, which the LTR dialog does not ask for.
    Grid->AfterPaste = [this]() { Grid->Logic().AfterMotorolaPaste(); };
    Btn_Nfreq = new TButton(this);
    Btn_Nfreq->SetCaption("New");
    Btn_Nfreq->SetBounds(8, 424, (gridWidth - 8) / 2, 32);
    Btn_Nfreq->OnClick = Handler(this, &TFrm_MOT::Btn_NfreqClick);
    Btn_DFreq = new TButton(this);
    Btn_DFreq->SetCaption("Delete");
    // The two buttons share the grid's width with a gap of 8: for a width of 200 each is 96 wide,
    // at 8 and at 112, and the second ends at 208 with the grid.
    Btn_DFreq->SetBounds(8 + gridWidth - (gridWidth - 8) / 2, 424, (gridWidth - 8) / 2, 32);
    Btn_DFreq->OnClick = Handler(this, &TFrm_MOT::Btn_DFreqClick);

    constexpr int left = 240;
    constexpr int width = 159;
    Panel1 = new TPanel(this);
    Panel1->SetBounds(left - 4, 32, width + 4, 88);
    // Positions are relative to the parent. Panel1 starts at left - 4, so x = 4 inside it lines up
    // with x = left on the form itself.
    const auto check = [&](TWinControl* parent, const char* caption, int x, int top) {
        auto* box = new TCheckBox(parent);
        box->SetCaption(caption);
        box->SetBounds(x, top, width, 24);
        box->OnKeyPress = onKey;
        return box;
    };
    CheckBox4 = check(Panel1, "Control Channel Only", 4, 2);
    CheckBox1 = check(Panel1, "Ignore Status Bit", 4, 30);
    CheckBox2 = check(Panel1, "Ignore End Code", 4, 58);
    CheckBox5 = check(this, "Attenuator", left, 124);
    auto* iCall = new TLabel(this);
    iCall->SetCaption("I-Call");
    iCall->SetBounds(left, 158, 60, 22);
    ComboBox1 = new TComboBox(this);
    // The order is fixed by the index use in FillFromSystem and Btn_OKClick: 0 is OFF, 1 is ON and
    // 2 is ONLY.
    FillItems(*ComboBox1, {"OFF", "ON", "ONLY"});
    ComboBox1->SetBounds(left + 72, 154, width - 72, 28);
    ComboBox1->OnKeyPress = onKey;

    Panel2 = new TPanel(this);
    Panel2->SetBounds(left - 4, 188, width + 4, 140);
    auto* modulation = new TLabel(Panel2);
    modulation->SetCaption("Modulation");
    modulation->SetBounds(4, 6, 72, 22);
    CB_mod = new TComboBox(Panel2);
    FillItems(*CB_mod, {"Auto", "FM", "NFM"});
    CB_mod->SetBounds(76, 2, width - 72, 28);
    GroupBox1 = new TGroupBox(Panel2);
    GroupBox1->SetCaption(" Emergency Alert ");
    GroupBox1->SetBounds(0, 36, width + 4, 96);
    auto* tone = new TLabel(GroupBox1);
    tone->SetCaption("Tone");
    tone->SetBounds(10, 26, 52, 22);
    CB_alert_mode = new TComboBox(GroupBox1);
    // The index doubles as the stored digit on OK, so each tone has to stay at the position of its
    // own number.
    FillItems(*CB_alert_mode, {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    CB_alert_mode->SetBounds(68, 22, width - 72, 28);
    auto* level = new TLabel(GroupBox1);
    level->SetCaption("Level");
    level->SetBounds(10, 60, 52, 22);
    CB_alert_level = new TComboBox(GroupBox1);
    FillItems(*CB_alert_level, {"Auto", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"});
    CB_alert_level->SetBounds(68, 56, width - 72, 28);
    for (TComboBox* box : {CB_mod, CB_alert_mode, CB_alert_level}) box->OnKeyPress = onKey;
    // This box lies in the area of Panel2. The two never show together, because their visibility
    // is set to opposite values below.
    CX_emg = check(this, "Ignore Emergency Alert", left, 196);
    // The MFID is kept as loaded: the list is never shown.
    CB_MFID = new TComboBox(this);
    FillItems(*CB_MFID, {"Default", "Mode1", "Mode2"});
    CB_MFID->Hide();

    Btn_MOT_Fleet = new TButton(this);
    Btn_MOT_Fleet->SetCaption("Set Fleet Map");
    Btn_MOT_Fleet->SetBounds(left, 336, width, 30);
    Btn_MOT_Fleet->OnClick = Handler(this, &TFrm_MOT::Btn_MOT_FleetClick);
    Btn_MOT_Band = new TButton(this);
    Btn_MOT_Band->SetCaption("Set Band Plan");
    Btn_MOT_Band->SetBounds(left, 372, width, 30);
    Btn_MOT_Band->OnClick = Handler(this, &TFrm_MOT::Btn_MOT_BandClick);
    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(left, 424, 76, 32);
    Btn_OK->OnClick = Handler(this, &TFrm_MOT::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetBounds(left + width - 76, 424, 76, 32);

    const bool series582 = ModelHasFeature("582series");
    Panel2->SetVisible(series582);
    CX_emg->SetVisible(!series582);
    WireEnd(Btn_Cancel);
    OnResize = Handler(this, &TFrm_MOT::FormResize);
    // Places the grid and the bottom buttons once for the initial size, without waiting for a
    // resize event.
    FormResize(this);
}

void TFrm_MOT::FormResize(TObject*)
{
    if (Grid) Grid->FollowBottom(ClientHeight(), 120, {Btn_Nfreq, Btn_DFreq, Btn_OK, Btn_Cancel});
}

void TFrm_MOT::SG_KeyPress(TObject*, char& key) { Grid->KeyPress(key); }

void TFrm_MOT::SG_MouseDown1(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    Grid->MouseDown(button, x, y);
}

// After a row was dragged to another place the rows are packed again.
void TFrm_MOT::SG_RowMoved(TObject*, int, int) { Grid->Logic().PackRows(); }
void TFrm_MOT::SG_ED_KeyPress(TObject*, char& key) { Grid->EditorKeyPress(key); }
void TFrm_MOT::CBKeyPress(TObject* sender, char& key) { EnterMovesOn(sender, key); }

TFrm_MOT::~TFrm_MOT()
{
    if (Frm_MOT == this) Frm_MOT = nullptr;
    // The grid's model lives in Grid, so the controls go first.
    Grid->Detach();
    DestroyComponents();
}

void TFrm_MOT::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    System = system;
    SetClosed(std::move(closed));
    // An earlier use may have ended with a child still counted and the buttons disabled, so each
    // load starts from zero with both enabled.
    OpenChildCount = 0;
    Btn_OK->SetEnabled(true);
    Btn_Cancel->SetEnabled(true);
    FillFromSystem();
}

void TFrm_MOT::FillFromSystem()
{
    if (!System) return;
    Grid->Load(*System, TLcnLayout::MotorolaList);
    Panel1->SetVisible(System->Type != "MP25");
    // The box says "ignore" while the record stores the state of the feature, so checked stands
    // for "Disabled". Any other text loads as unchecked and is stored as "Enabled".
    CheckBox1->SetChecked(System->StatusBit == "Disabled");
    CheckBox2->SetChecked(System->EndCode == "Disabled");
    CheckBox4->SetChecked(System->ControlChannelOnly == "ON");
    CheckBox5->SetChecked(System->Attenuator == "ON");
    // An unknown or empty text selects OFF, and OK then stores "OFF".
    ComboBox1->SetItemIndex(System->ICall == "ON" ? 1 : System->ICall == "ONLY" ? 2 : 0);
    SelectItemText(*CB_mod, ConvModulationAFN('E', System->Modulation));
    SelectItemText(*CB_MFID, ConvDefaultMode('E', System->Mfid));
    loadedMfidIndex_ = CB_MFID->ItemIndex();
    const AnsiString alert = ConvEmergencyAlertMode('E', System->EmergencyAlert);
    SelectItemText(*CB_alert_mode, alert);
    // Kept so that OK can tell a tone the user picked from one that was merely loaded.
    loadedToneIndex_ = CB_alert_mode->ItemIndex();
    SelectItemText(*CB_alert_level, ConvAlertLevel('E', System->EmergencyAlertLevel));
    // Both the tone list and this box are filled, whichever of them the model shows; OK reads the
    // visible one.
    CX_emg->SetChecked(alert == "OFF");
    // A search from the end limited to position 0 tests the start of the text: "M82" matches,
    // "XM8" does not. No type can pass this test and the next one, so at most one of the two child
    // windows is available for a system.
    FleetMapAllowed = System->Type.rfind("M8", 0) == 0;
    BandPlanAllowed = System->Type == "MU2" || System->Type == "MV2";
    Btn_MOT_Fleet->SetEnabled(FleetMapAllowed);
    Btn_MOT_Band->SetEnabled(BandPlanAllowed);
    // The child windows may not exist. An existing one gets the system even when the type does not
    // allow its button, which replaces any copy left from the system edited before.
    if (Frm_MOT_Fleet) {
        Frm_MOT_Fleet->OnChildClosed = [this]() { ChildClosed(); };
        Frm_MOT_Fleet->LoadFromSystem(System);
    }
    if (Frm_MOT_Band) {
        Frm_MOT_Band->OnChildClosed = [this]() { ChildClosed(); };
        Frm_MOT_Band->LoadFromSystem(System);
    }
}

// Called by a child window from its Leave, after OK as well as Cancel. The buttons return to what
// the system type allows, not simply to enabled.
void TFrm_MOT::ChildClosed()
{
    Btn_MOT_Fleet->SetEnabled(FleetMapAllowed);
    Btn_MOT_Band->SetEnabled(BandPlanAllowed);
    // A report that arrives after the count was reset must not take it below zero, or the next
    // child opened would be counted wrongly.
    if (OpenChildCount <= 0) return;
    if (--OpenChildCount == 0) {
        Btn_OK->SetEnabled(true);
        Btn_Cancel->SetEnabled(true);
    }
}

void TFrm_MOT::Btn_MOT_FleetClick(TObject*)
{
    if (!System || !Frm_MOT_Fleet) return;
    // The dialog cannot be ended while the child is open, so the child's copy is settled before OK
    // stores it.
    ++OpenChildCount;
    Btn_OK->SetEnabled(false);
    Btn_Cancel->SetEnabled(false);
    Frm_MOT_Fleet->Show();
    // The call without an argument is the form's own and shows the window; this one fills its
    // controls from the copy.
    Frm_MOT_Fleet->Show(System);
    Btn_MOT_Fleet->SetEnabled(false);
}

void TFrm_MOT::Btn_MOT_BandClick(TObject*)
{
    if (!System || !Frm_MOT_Band) return;
    ++OpenChildCount;
    Btn_OK->SetEnabled(false);
    Btn_Cancel->SetEnabled(false);
    Frm_MOT_Band->Show();
    // Unlike the fleet map window, this one also takes the system as the source for its Cancel.
    Frm_MOT_Band->Show(System);
    Btn_MOT_Band->SetEnabled(false);
}

void TFrm_MOT::Btn_NfreqClick(TObject*)
{
    if (!CommitFocusedControl()) return;
    const int row = Grid->Logic().NewMotorolaRow();
    TGridModel& model = SG_sysfreq->Model();
    const int visible = model.VisibleRowCount();
    // Scrolls so that the new row is the last visible one: row 20 with 15 visible rows gives a top
    // row of 20 - 15 + 1 = 6. A row number below the visible count leaves the scroll position
    // alone.
    if (visible > 0 && row >= visible) model.SetTopRow(std::max(row - visible + 1, 1));
    GridSelectCell(TTrunkFrequencyGrid::kFrequencyCol, row, *SG_sysfreq);
}

void TFrm_MOT::Btn_DFreqClick(TObject*)
{
    if (!CommitFocusedControl()) return;
    if (!Grid->Logic().DeleteSelected()) ShowMessage("Please select a frequency");
}

// Each test returns before the first write, so a refused OK leaves the record as it was and the
// dialog open.
void TFrm_MOT::Btn_OKClick(TObject*)
{
    if (!System || !CommitFocusedControl()) return;
    // OK is disabled while a child is open, and this test covers a child that is visible all the
    // same. The first one found is restored and brought to the front, and the user has to close it
    // before trying again.
    for (auto [child, text] : {std::pair<TForm*, const char*>{Frm_MOT_Fleet, "Please close Fleet Map window"},
                               std::pair<TForm*, const char*>{Frm_MOT_Band, "Please close Band Plan window"}}) {
        if (!child || !child->Visible()) continue;
        child->SetWindowState(TWindowState::wsNormal);
        child->BringToFront();
        ShowMessage(text);
        return;
    }
    if (!CheckFrequencies()) return;
    // For a type without a fleet map the copy is not written, so the map in the record stays
    // untouched; the band plan is treated the same way.
    if (FleetMapAllowed && Frm_MOT_Fleet) Frm_MOT_Fleet->StoreToSystem(System);
    if (BandPlanAllowed && Frm_MOT_Band) Frm_MOT_Band->StoreToSystem(System);
    Grid->Logic().Store(*System, System->Type);
    System->StatusBit = CheckBox1->Checked() ? "Disabled" : "Enabled";
    System->EndCode = CheckBox2->Checked() ? "Disabled" : "Enabled";
    System->ControlChannelOnly = CheckBox4->Checked() ? "ON" : "OFF";
    System->Attenuator = CheckBox5->Checked() ? "ON" : "OFF";
    const int iCall = ComboBox1->ItemIndex();
    System->ICall = iCall == 1 ? "ON" : iCall == 2 ? "ONLY" : "OFF";
    const AnsiString modulation = SelectedItemText(*CB_mod);
    System->Modulation = modulation.empty() ? AnsiString() : ConvModulationAFN('T', modulation);
    // An MFID the list shows but was never changed stays as it was loaded, an empty one too.
    if (CB_MFID->ItemIndex() != loadedMfidIndex_ && CB_MFID->ItemIndex() >= 0)
        System->Mfid = AnsiString(1, static_cast<char>('0' + CB_MFID->ItemIndex()));
    // No selection has index -1 and is treated as 0, OFF.
    const int tone = std::max(CB_alert_mode->ItemIndex(), 0);
    // On models with the check box, the box decides. Otherwise a newly picked tone is stored as
    // its digit, so index 3 after a loaded 0 gives "3". An unchanged tone or OFF goes to
    // AlertRuleWithList together with the old text, so that text can still be taken into account.
    if (CX_emg->Visible())
        System->EmergencyAlert = AlertRuleWithCheckBox(System->EmergencyAlert, CX_emg->Checked());
    else if (tone > 0 && tone != loadedToneIndex_)
        System->EmergencyAlert = AnsiString(1, static_cast<char>('0' + tone));
    else
        System->EmergencyAlert = AlertRuleWithList(System->EmergencyAlert, tone);
    System->EmergencyAlertLevel = ConvAlertLevel('T', SelectedItemText(*CB_alert_level));
    Finish(true);
}

// Hides the child windows without their Leave, so ChildClosed is not called; the count and the two
// buttons are therefore reset here. The children's copies are not reloaded.
void TFrm_MOT::CloseChildren()
{
    for (TForm* child : {static_cast<TForm*>(Frm_MOT_Fleet), static_cast<TForm*>(Frm_MOT_Band)})
        if (child && child->Visible()) child->Hide();
    OpenChildCount = 0;
    Btn_OK->SetEnabled(true);
    Btn_Cancel->SetEnabled(true);
}

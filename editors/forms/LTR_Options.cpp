/*
 * Fills the LCN grid and the option controls from a radio system and writes them back once OK has
 * passed its checks. Key and mouse events of the grid and its cell editor go straight on to Grid,
 * which does the editing. LoadSystem takes the closing callback before it fills the controls.
 * Delete and OK both commit the focused control first, so they work on the text the user sees.
 */
#include "editors/forms/LTR_Options.h"

#include "model/ModelTables.h"
#include "model/ValueText.h"
#include "platform/qt/Dialogs.h"

TFrm_LTR* Frm_LTR = nullptr;

// Laid out for its smallest size: the grid on the left, the options beside it.
TFrm_LTR::TFrm_LTR(TComponent* owner) : TTrunkOptionsForm(owner)
{
    SetCaption("LTR Options");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetClientSize(395, 360);
    SetMinimumSize(395, 200);

    Label1 = new TLabel(this);
    Label1->SetCaption("LTR System Options");
    Label1->SetBounds(8, 6, 300, 22);
    // Grid, SG_sysfreq and Edit1 are used from here on, so this call has to stay ahead of the
    // handler and size settings below.
    MakeGrid(0, false);
    SG_sysfreq->SetCell(0, 0, "LCN");
    SG_sysfreq->OnKeyPress = Handler(this, &TFrm_LTR::SG_sysfreqKeyPress);
    SG_sysfreq->OnMouseDown = Handler(this, &TFrm_LTR::SG_MouseDown);
    Edit1->OnKeyPress = Handler(this, &TFrm_LTR::Edit1KeyPress);
    SG_sysfreq->SetOptions(SG_sysfreq->Model().Options() | goColSizing);
    SG_sysfreq->SetBounds(8, 32, Grid->GridWidth(), 270);
    Btn_DFreq = new TButton(this);
    Btn_DFreq->SetCaption("Delete Frequency");
    Btn_DFreq->SetBounds(8, 312, Grid->GridWidth(), 32);
    Btn_DFreq->OnClick = Handler(this, &TFrm_LTR::Btn_DFreqClick);

    // The option column runs from 240 to 240 + 147 = 387, which leaves 8 pixels to the right edge
    // of the 395 wide form.
    constexpr int left = 240;
    constexpr int width = 147;
    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetCaption("Attenuator");
    CheckBox1->SetBounds(left, 32, width, 24);
    CheckBox1->OnKeyPress = Handler(this, &TFrm_LTR::CB_KeyPress);
    Panel1 = new TPanel(this);
    Panel1->SetBounds(left, 64, width, 34);
    auto* modulation = new TLabel(Panel1);
    modulation->SetCaption("Modulation");
    modulation->SetBounds(4, 6, 70, 22);
    CB_mod = new TComboBox(Panel1);
    FillItems(*CB_mod, {"Auto", "FM", "NFM"});
    CB_mod->SetBounds(76, 2, width - 78, 28);
    CB_mod->OnKeyPress = Handler(this, &TFrm_LTR::CB_KeyPress);

    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(left, 312, 70, 32);
    Btn_OK->OnClick = Handler(this, &TFrm_LTR::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetBounds(left + width - 70, 312, 70, 32);
    WireEnd(Btn_Cancel);
    OnResize = Handler(this, &TFrm_LTR::FormResize);
    FormResize(this);
}

void TFrm_LTR::FormResize(TObject*)
{
    if (Grid) Grid->FollowBottom(ClientHeight(), 100, {Btn_DFreq, Btn_OK, Btn_Cancel});
}

void TFrm_LTR::SG_sysfreqKeyPress(TObject*, char& key) { Grid->KeyPress(key); }

void TFrm_LTR::SG_MouseDown(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    Grid->MouseDown(button, x, y);
}

void TFrm_LTR::Edit1KeyPress(TObject*, char& key) { Grid->EditorKeyPress(key); }
void TFrm_LTR::CB_KeyPress(TObject* sender, char& key) { EnterMovesOn(sender, key); }

TFrm_LTR::~TFrm_LTR()
{
    if (Frm_LTR == this) Frm_LTR = nullptr;
    // The grid's model lives in Grid, so the controls go first.
    Grid->Detach();
    DestroyComponents();
}

void TFrm_LTR::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    SetClosed(std::move(closed));
    FillFromSystem(system);
}

void TFrm_LTR::FillFromSystem(TKALD_system* system)
{
    System = system;
    // Without a system the controls keep their contents, and OK then does nothing because it tests
    // System first.
    if (!System) return;
    // Hiding the panel affects the view alone: its modulation list is still filled below and read
    // back on OK.
    Panel1->SetVisible(ModelHasFeature("582series"));
    const std::vector<AnsiString> unshown = Grid->Load(*System, TLcnLayout::LtrTable);
    // Any text other than "ON", an empty one included, shows as unchecked and is stored as "OFF"
    // on OK.
    CheckBox1->SetChecked(System->Attenuator == "ON");
    SelectItemText(*CB_mod, ConvModulationAFN('E', System->Modulation));
    ShowUnshownFrequencies(unshown);
}

void TFrm_LTR::Btn_DFreqClick(TObject*)
{
    if (!CommitFocusedControl()) return;
    Grid->Logic().DeleteSelected();
}

void TFrm_LTR::Btn_OKClick(TObject*)
{
    if (!System || !CommitFocusedControl()) return;
    if (!CheckFrequencies()) return;
    Grid->Logic().Store(*System, System->Type);
    System->Attenuator = CheckBox1->Checked() ? "ON" : "OFF";
    // An empty selection is stored as an empty modulation and does not go through the converter.
    const AnsiString modulation = SelectedItemText(*CB_mod);
    System->Modulation = modulation.empty() ? AnsiString() : ConvModulationAFN('T', modulation);
    Finish(true);
}

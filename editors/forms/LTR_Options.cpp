#include "editors/forms/LTR_Options.h"

#include "model/ModelTables.h"
#include "model/ValueText.h"
#include "platform/qt/Dialogs.h"

TFrm_LTR* Frm_LTR = nullptr;

TFrm_LTR::TFrm_LTR(TComponent* owner) : TTrunkOptionsForm(owner)
{
    SetCaption("LTR Options");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetClientSize(440, 360);
    const auto onKey = [](TObject* sender, char& key) { EnterMovesOn(sender, key); };

    Label1 = new TLabel(this);
    Label1->SetCaption("LTR System Options");
    Label1->SetBounds(8, 6, 300, 22);
    Grid = std::make_unique<TTrunkGridEditor>(this, 0, false);
    SG_sysfreq = Grid->SG_sysfreq;
    SG_sysfreq->SetOptions(SG_sysfreq->Model().Options() | goColSizing);
    SG_sysfreq->SetBounds(8, 32, 240, 270);
    Btn_DFreq = new TButton(this);
    Btn_DFreq->SetCaption("Delete Frequency");
    Btn_DFreq->SetBounds(8, 312, 240, 32);
    Btn_DFreq->OnClick = Handler(this, &TFrm_LTR::Btn_DFreqClick);

    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetCaption("Attenuator");
    CheckBox1->SetBounds(264, 32, 160, 24);
    CheckBox1->OnKeyPress = onKey;
    Panel1 = new TPanel(this);
    Panel1->SetBounds(264, 64, 166, 34);
    auto* modulation = new TLabel(Panel1);
    modulation->SetCaption("Modulation");
    modulation->SetBounds(4, 6, 80, 22);
    CB_mod = new TComboBox(Panel1);
    FillItems(*CB_mod, {"Auto", "FM", "NFM"});
    CB_mod->SetBounds(88, 2, 76, 28);
    CB_mod->OnKeyPress = onKey;

    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(264, 312, 78, 32);
    Btn_OK->OnClick = Handler(this, &TFrm_LTR::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetBounds(350, 312, 80, 32);
    WireEnd(Btn_Cancel);
    OnResize = Handler(this, &TFrm_LTR::FormResize);
    FormResize(this);
}

void TFrm_LTR::FormResize(TObject*)
{
    if (Grid) Grid->FollowBottom(ClientHeight(), 100, {Btn_DFreq, Btn_OK, Btn_Cancel});
}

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
    if (!System) return;
    Panel1->SetVisible(ModelHasFeature("582series"));
    const std::vector<AnsiString> unshown = Grid->Load(*System, TLcnLayout::LtrTable);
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
    const AnsiString modulation = SelectedItemText(*CB_mod);
    System->Modulation = modulation.empty() ? AnsiString() : ConvModulationAFN('T', modulation);
    Finish(true);
}

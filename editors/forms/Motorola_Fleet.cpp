/*
 * Edits a fleet map in the member Copy through one preset list and a size list for each block. A
 * choice in a list goes to Copy at once, and ShowValues then sets all the lists again from Copy,
 * since one choice can affect the others. The flag showing_ keeps that refresh from being taken
 * for a user's choice. LoadFromSystem fills Copy before Show displays it, and both buttons end in
 * Leave, which hides the window and calls OnChildClosed.
 */
#include "editors/forms/Motorola_Fleet.h"

#include "editors/forms/TrunkGridEditor.h"

TFrm_MOT_Fleet* Frm_MOT_Fleet = nullptr;

TFrm_MOT_Fleet::TFrm_MOT_Fleet(TComponent* owner) : TForm(owner)
{
    SetCaption("Motorola Fleet Map");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons::None());
    SetClientSize(330, 430);
    const auto onKey = Handler(this, &TFrm_MOT_Fleet::ComboBoxKeyPress);

    auto* label = new TLabel(this);
    label->SetCaption("Fleet Map Selection");
    label->SetBounds(12, 10, 150, 24);
    ComboBox1 = new TComboBox(this);
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    ComboBox1->Items().Add("None");
    ComboBox1->Items().Add("Custom");
    // The list index is what Copy works with: 0 is "None", 1 is "Custom" and preset n sits at n +
    // 1, so "Preset 16" has index 17. Reordering the items would change what a choice means.
    for (int n = 1; n <= 16; ++n) ComboBox1->Items().Add("Preset " + std::to_string(n));
    ComboBox1->SetBounds(170, 8, 148, 28);
    ComboBox1->OnChange = Handler(this, &TFrm_MOT_Fleet::ComboBox1Change);
    ComboBox1->OnEnter = Handler(this, &TFrm_MOT_Fleet::ComboBox1Enter);
    ComboBox1->OnKeyPress = onKey;

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetBounds(8, 44, 314, 330);
    for (int b = 0; b < TFleetMapCopy::kBlocks; ++b) {
        auto* blockLabel = new TLabel(GroupBox1);
        blockLabel->SetCaption("Block " + std::to_string(b));
        blockLabel->SetBounds(14, 20 + 38 * b, 80, 24);
        blockLabel->SetEnabled(false);
        BlockLabels[static_cast<size_t>(b)] = blockLabel;
        auto* list = new TComboBox(GroupBox1);
        list->SetStyle(TComboBoxStyle::csDropDownList);
        // The item texts depend on the block as well as on the code, so each list is filled
        // separately; the position in the list is the code.
        for (int code = 0; code < TFleetMapCopy::kCodes; ++code) list->Items().Add(TFleetMapCopy::ItemText(b, code));
        list->SetBounds(120, 18 + 38 * b, 180, 28);
        list->OnKeyPress = onKey;
        SizeLists[static_cast<size_t>(b)] = list;
    }
    const std::array<void (TFrm_MOT_Fleet::*)(TObject*), TFleetMapCopy::kBlocks> selects{
        &TFrm_MOT_Fleet::ComboBox2Select, &TFrm_MOT_Fleet::ComboBox3Select, &TFrm_MOT_Fleet::ComboBox4Select,
        &TFrm_MOT_Fleet::ComboBox5Select, &TFrm_MOT_Fleet::ComboBox6Select, &TFrm_MOT_Fleet::ComboBox7Select,
        &TFrm_MOT_Fleet::ComboBox8Select, &TFrm_MOT_Fleet::ComboBox9Select};
    // Block b is served by the list numbered b + 2, because ComboBox1 is the preset list.
    for (size_t b = 0; b < selects.size(); ++b) SizeLists[b]->OnChange = Handler(this, selects[b]);
    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(60, 386, 96, 32);
    Btn_OK->OnClick = Handler(this, &TFrm_MOT_Fleet::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetBounds(174, 386, 96, 32);
    Btn_Cancel->OnClick = Handler(this, &TFrm_MOT_Fleet::Btn_CancelClick);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

TFrm_MOT_Fleet::~TFrm_MOT_Fleet()
{
    if (Frm_MOT_Fleet == this) Frm_MOT_Fleet = nullptr;
}

void TFrm_MOT_Fleet::LoadFromSystem(TKALD_system* system)
{
    EditedSystem = system;
    if (system) Copy.LoadFromSystem(*system);
}

// The argument is not used: the values come from the copy, and Cancel goes back to the system
// given to LoadFromSystem.
void TFrm_MOT_Fleet::Show(TKALD_system*)
{
    Copy.Show();
    ShowValues();
}

void TFrm_MOT_Fleet::StoreToSystem(TKALD_system* system)
{
    if (system) Copy.StoreToSystem(*system);
}

void TFrm_MOT_Fleet::ShowValues()
{
    // Setting an index can raise OnChange. With the flag set the change handlers return at once,
    // so the refresh neither writes to the copy nor starts itself again.
    showing_ = true;
    ComboBox1->SetEnabled(true);
    ComboBox1->SetItemIndex(Copy.PresetIndex());
    for (int b = 0; b < TFleetMapCopy::kBlocks; ++b) {
        TComboBox* list = SizeLists[static_cast<size_t>(b)];
        list->SetItemIndex(Copy.BlockIndex(b));
        list->SetEnabled(Copy.BlockEnabled(b));
    }
    showing_ = false;
}

void TFrm_MOT_Fleet::ComboBox1Enter(TObject*) { Copy.EnterPresetList(); }

void TFrm_MOT_Fleet::ComboBox1Change(TObject*)
{
    if (showing_) return;
    Copy.ChoosePreset(ComboBox1->ItemIndex());
    // The whole window is refreshed, as the sizes and the enabled states of the blocks are read
    // from the copy along with the preset.
    ShowValues();
}

void TFrm_MOT_Fleet::BlockSelect(int block)
{
    if (showing_) return;
    Copy.ChooseBlockSize(block, SizeLists[static_cast<size_t>(block)]->ItemIndex());
    // The preset list is refreshed too, because the copy decides which preset goes with the new
    // size.
    ShowValues();
}

void TFrm_MOT_Fleet::ComboBox2Select(TObject*) { BlockSelect(0); }
void TFrm_MOT_Fleet::ComboBox3Select(TObject*) { BlockSelect(1); }
void TFrm_MOT_Fleet::ComboBox4Select(TObject*) { BlockSelect(2); }
void TFrm_MOT_Fleet::ComboBox5Select(TObject*) { BlockSelect(3); }
void TFrm_MOT_Fleet::ComboBox6Select(TObject*) { BlockSelect(4); }
void TFrm_MOT_Fleet::ComboBox7Select(TObject*) { BlockSelect(5); }
void TFrm_MOT_Fleet::ComboBox8Select(TObject*) { BlockSelect(6); }
void TFrm_MOT_Fleet::ComboBox9Select(TObject*) { BlockSelect(7); }

// Enter moves on as Tab does; any other key typed into the preset list only opens it.
void TFrm_MOT_Fleet::ComboBoxKeyPress(TObject* sender, char& key)
{
    if (key == '\r') {
        EnterMovesOn(sender, key);
        return;
    }
    // The block lists keep their normal handling of typed characters.
    if (sender != ComboBox1) return;
    // The character is dropped so that typing cannot switch the preset; the user has to pick from
    // the opened list.
    key = 0;
    ComboBox1->SetDroppedDown(true);
}

void TFrm_MOT_Fleet::Leave()
{
    TForm::Hide();
    if (OnChildClosed) {
        // A local copy keeps the callback alive while it runs, even if OnChildClosed is assigned
        // anew meanwhile.
        auto closed = OnChildClosed;
        closed();
    }
}

void TFrm_MOT_Fleet::Btn_OKClick(TObject*)
{
    // No commit of the focused control is needed here, since the lists pass on their choice when
    // it changes.
    Copy.Ok();
    Leave();
}

void TFrm_MOT_Fleet::Btn_CancelClick(TObject*)
{
    // Reloading the copy drops the choices made since it was last loaded, including those an
    // earlier OK had kept.
    LoadFromSystem(EditedSystem);
    Leave();
}

void TFrm_MOT_Fleet::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::caNone; }

#include "editors/forms/Motorola_Band.h"

#include "editors/forms/EditorControls.h"
#include "editors/forms/TrunkGridEditor.h"
#include "model/SystemValues.h"
#include "platform/qt/Dialogs.h"

TFrm_MOT_Band* Frm_MOT_Band = nullptr;

TFrm_MOT_Band::TFrm_MOT_Band(TComponent* owner) : TForm(owner)
{
    SetCaption("Motorola Band Plan");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons::None());
    SetClientSize(560, 200);
    for (int k = 0; k < TBandPlanCopy::kPlans; ++k) {
        const auto at = static_cast<size_t>(k);
        auto* group = new TGroupBox(this);
        group->SetCaption("Band Plan" + std::to_string(k + 1));
        group->SetBounds(8 + 184 * k, 8, 176, 140);
        Groups[at] = group;
        const auto label = [group](const char* caption, int top) {
            auto* text = new TLabel(group);
            text->SetCaption(caption);
            text->SetBounds(10, top, 156, 18);
        };
        label("Base Frequency", 20);
        auto* base = new TEdit(group);
        base->SetMaxLength(10);
        base->SetBounds(10, 38, 100, 26);
        base->OnExit = [this, k](TObject*) { BaseExit(k); };
        BaseEdits[at] = base;
        label("Step", 68);
        auto* step = new TComboBox(group);
        step->SetStyle(TComboBoxStyle::csDropDownList);
        for (int i = 0; i < TBandPlanCopy::kSteps; ++i) step->Items().Add(BandPlanStepText(i));
        step->SetBounds(50, 64, 116, 28);
        step->OnExit = [this, k](TObject*) { StepExit(k); };
        step->OnChange = [this, k](TObject*) { StepExit(k); };
        step->OnKeyPress = [](TObject* sender, char& key) { EnterMovesOn(sender, key); };
        StepLists[at] = step;
        label("Offset(380-759)", 100);
        auto* offset = new TEdit(group);
        offset->SetMaxLength(3);
        offset->SetBounds(124, 96, 42, 26);
        offset->OnExit = [this, k](TObject*) { OffsetExit(k); };
        OffsetEdits[at] = offset;
        for (bool isOffset : {false, true}) {
            TEdit* edit = isOffset ? offset : base;
            edit->OnKeyPress = [this, k, isOffset](TObject*, char& key) {
                WORD code = static_cast<unsigned char>(key);
                EditKeyDown(k, isOffset, code);
                if (code == 0) key = 0;
            };
        }
    }
    Button2 = new TButton(this);
    Button2->SetCaption("OK");
    Button2->SetBounds(180, 158, 96, 32);
    Button2->OnClick = Handler(this, &TFrm_MOT_Band::Button2Click);
    Button1 = new TButton(this);
    Button1->SetCaption("Cancel");
    Button1->SetBounds(284, 158, 96, 32);
    Button1->OnClick = Handler(this, &TFrm_MOT_Band::Button1Click);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

TFrm_MOT_Band::~TFrm_MOT_Band()
{
    if (Frm_MOT_Band == this) Frm_MOT_Band = nullptr;
}

void TFrm_MOT_Band::LoadFromSystem(TKALD_system* system)
{
    EditedSystem = system;
    if (system) Copy.LoadFromSystem(*system);
}

void TFrm_MOT_Band::Show(TKALD_system* system)
{
    if (system) EditedSystem = system;
    Copy.Show();
    ShowPlans();
}

void TFrm_MOT_Band::StoreToSystem(TKALD_system* system)
{
    if (system) Copy.StoreToSystem(*system);
}

void TFrm_MOT_Band::ShowPlans()
{
    for (int k = 0; k < TBandPlanCopy::kPlans; ++k) {
        const auto at = static_cast<size_t>(k);
        BaseEdits[at]->SetText(Copy.Base(k));
        BaseEdits[at]->SetEnabled(Copy.BaseEnabled(k));
        StepLists[at]->SetItemIndex(Copy.StepIndex(k));
        StepLists[at]->SetEnabled(Copy.StepEnabled(k));
        OffsetEdits[at]->SetText(Copy.Offset(k));
        OffsetEdits[at]->SetEnabled(Copy.OffsetEnabled(k));
    }
}

void TFrm_MOT_Band::BaseExit(int plan)
{
    TEdit* edit = BaseEdits[static_cast<size_t>(plan)];
    AnsiString error;
    CheckPassed = Copy.CheckBase(plan, edit->Text(), error);
    if (!error.empty()) {
        ShowMessage(error);
        edit->SetFocus();
        return;
    }
    ShowPlans();
}

void TFrm_MOT_Band::OffsetExit(int plan)
{
    TEdit* edit = OffsetEdits[static_cast<size_t>(plan)];
    CheckPassed = Copy.CheckOffset(plan, edit->Text());
    if (CheckPassed) return;
    ShowMessage("Invalid Offset");
    edit->SetFocus();
}

void TFrm_MOT_Band::StepExit(int plan) { Copy.SetStepIndex(plan, StepLists[static_cast<size_t>(plan)]->ItemIndex()); }

void TFrm_MOT_Band::EditKeyDown(int plan, bool offset, WORD& key)
{
    const auto at = static_cast<size_t>(plan);
    TEdit* edit = offset ? OffsetEdits[at] : BaseEdits[at];
    if (key == VK_ESCAPE) {
        key = 0;
        edit->SetText(offset ? Copy.Offset(plan) : Copy.BaseAtEntry(plan));
    } else if (key == VK_RETURN) {
        key = 0;
        if (offset)
            OffsetExit(plan);
        else
            BaseExit(plan);
        if (CheckPassed) FocusNextControl(edit);
    }
}

void TFrm_MOT_Band::Leave()
{
    TForm::Hide();
    if (OnChildClosed) {
        auto closed = OnChildClosed;
        closed();
    }
}

// The edit that has the focus is checked first, so OK never keeps an unchecked text.
void TFrm_MOT_Band::Button2Click(TObject*)
{
    if (!CommitFocusedControl()) return;
    Copy.Ok();
    Leave();
}

void TFrm_MOT_Band::Button1Click(TObject*)
{
    LoadFromSystem(EditedSystem);
    Leave();
}

void TFrm_MOT_Band::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::caNone; }

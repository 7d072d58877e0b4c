/*
 * Edits three band plans in the member Copy, which stands between the controls and the system
 * record. Leaving an edit or changing a step passes the value to Copy, and ShowPlans writes Copy's
 * values and enabled states back into the controls. LoadFromSystem has to run before Show, which
 * displays what Copy holds and does not read the system again. Both buttons end in Leave, which
 * hides the window and reports to OnChildClosed. CheckPassed carries the result of the latest base
 * or offset check to the Enter key handling.
 */
#include "editors/forms/Motorola_Band.h"

#include "editors/forms/TrunkGridEditor.h"
#include "model/SystemValues.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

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
        // The three boxes start at 8, 192 and 376; the last one ends at 376 + 176 = 552, 8 pixels
        // short of the client width.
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
        BaseEdits[at] = base;
        label("Step", 68);
        auto* step = new TComboBox(group);
        step->SetStyle(TComboBoxStyle::csDropDownList);
        for (int i = 0; i < TBandPlanCopy::kSteps; ++i) step->Items().Add(BandPlanStepText(i));
        step->SetBounds(50, 64, 116, 28);
        step->OnKeyDown = Handler(this, &TFrm_MOT_Band::ComboBoxKeyDown);
        StepLists[at] = step;
        label("Offset(380-759)", 100);
        auto* offset = new TEdit(group);
        offset->SetMaxLength(3);
        offset->SetBounds(124, 96, 42, 26);
        OffsetEdits[at] = offset;
        for (TEdit* edit : {base, offset}) edit->OnKeyPress = Handler(this, &TFrm_MOT_Band::EditKeyPress);
    }
    using Notify = void (TFrm_MOT_Band::*)(TObject*);
    using KeyDown = void (TFrm_MOT_Band::*)(TObject*, WORD&, TShiftState);
    // The position in each of these tables is the plan number, so their order must match the plan
    // the handler passes on: entry 1 here is Edit3Exit, which calls BaseExit(1).
    const std::array<Notify, TBandPlanCopy::kPlans> baseExits{&TFrm_MOT_Band::Edit1Exit, &TFrm_MOT_Band::Edit3Exit,
                                                              &TFrm_MOT_Band::Edit5Exit};
    const std::array<Notify, TBandPlanCopy::kPlans> offsetExits{&TFrm_MOT_Band::Edit2Exit, &TFrm_MOT_Band::Edit4Exit,
                                                                &TFrm_MOT_Band::Edit6Exit};
    const std::array<Notify, TBandPlanCopy::kPlans> stepExits{
        &TFrm_MOT_Band::ComboBox1Exit, &TFrm_MOT_Band::ComboBox2Exit, &TFrm_MOT_Band::ComboBox3Exit};
    const std::array<KeyDown, TBandPlanCopy::kPlans> baseKeys{&TFrm_MOT_Band::Edit1KeyDown, &TFrm_MOT_Band::Edit3KeyDown,
                                                              &TFrm_MOT_Band::Edit5KeyDown};
    const std::array<KeyDown, TBandPlanCopy::kPlans> offsetKeys{
        &TFrm_MOT_Band::Edit2KeyDown, &TFrm_MOT_Band::Edit4KeyDown, &TFrm_MOT_Band::Edit6KeyDown};
    for (size_t k = 0; k < TBandPlanCopy::kPlans; ++k) {
        BaseEdits[k]->OnExit = Handler(this, baseExits[k]);
        BaseEdits[k]->OnKeyDown = Handler(this, baseKeys[k]);
        OffsetEdits[k]->OnExit = Handler(this, offsetExits[k]);
        OffsetEdits[k]->OnKeyDown = Handler(this, offsetKeys[k]);
        StepLists[k]->OnExit = Handler(this, stepExits[k]);
        // A step picked from the list counts at once, not only when the list is left.
        StepLists[k]->OnChange = Handler(this, stepExits[k]);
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
    // The global is cleared only if it points to this instance, so deleting another instance
    // leaves it valid.
    if (Frm_MOT_Band == this) Frm_MOT_Band = nullptr;
}

void TFrm_MOT_Band::LoadFromSystem(TKALD_system* system)
{
    // The system is remembered because Cancel loads the copy from it again. A null system is
    // remembered too, but leaves the copy as it is.
    EditedSystem = system;
    if (system) Copy.LoadFromSystem(*system);
}

void TFrm_MOT_Band::Show(TKALD_system* system)
{
    // A null argument keeps the system set by LoadFromSystem, so Cancel still has its source.
    if (system) EditedSystem = system;
    Copy.Show();
    ShowPlans();
}

void TFrm_MOT_Band::StoreToSystem(TKALD_system* system)
{
    if (system) Copy.StoreToSystem(*system);
}

// Refreshes all three plans from the copy, including which fields can be edited, and so replaces
// any text in the edits that the copy has not taken over.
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

// Checks the base text of one plan. On an error the refresh is skipped, so the rejected text stays
// in the edit for correction; otherwise ShowPlans shows the copy's text and the enabled states
// that go with it.
void TFrm_MOT_Band::BaseExit(int plan)
{
    TEdit* edit = BaseEdits[static_cast<size_t>(plan)];
    AnsiString error;
    // Two results come back: the error text decides about the message, while CheckPassed decides
    // whether Enter may move on.
    CheckPassed = Copy.CheckBase(plan, edit->Text(), error);
    if (!error.empty()) {
        ShowMessage(error);
        edit->SetFocus();
        return;
    }
    ShowPlans();
}

// Unlike a base, an accepted offset needs no refresh here: the edit keeps the text as typed.
void TFrm_MOT_Band::OffsetExit(int plan)
{
    TEdit* edit = OffsetEdits[static_cast<size_t>(plan)];
    CheckPassed = Copy.CheckOffset(plan, edit->Text());
    if (CheckPassed) return;
    ShowMessage("Invalid Offset");
    edit->SetFocus();
}

void TFrm_MOT_Band::Edit1Exit(TObject*) { BaseExit(0); }
void TFrm_MOT_Band::Edit3Exit(TObject*) { BaseExit(1); }
void TFrm_MOT_Band::Edit5Exit(TObject*) { BaseExit(2); }
void TFrm_MOT_Band::Edit2Exit(TObject*) { OffsetExit(0); }
void TFrm_MOT_Band::Edit4Exit(TObject*) { OffsetExit(1); }
void TFrm_MOT_Band::Edit6Exit(TObject*) { OffsetExit(2); }
void TFrm_MOT_Band::ComboBox1Exit(TObject*) { StepExit(0); }
void TFrm_MOT_Band::ComboBox2Exit(TObject*) { StepExit(1); }
void TFrm_MOT_Band::ComboBox3Exit(TObject*) { StepExit(2); }
void TFrm_MOT_Band::Edit1KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(0, false, key); }
void TFrm_MOT_Band::Edit2KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(0, true, key); }
void TFrm_MOT_Band::Edit3KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(1, false, key); }
void TFrm_MOT_Band::Edit4KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(1, true, key); }
void TFrm_MOT_Band::Edit5KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(2, false, key); }
void TFrm_MOT_Band::Edit6KeyDown(TObject*, WORD& key, TShiftState) { EditKeyDown(2, true, key); }

void TFrm_MOT_Band::ComboBoxKeyDown(TObject* sender, WORD& key, TShiftState) { EnterKeyMovesOn(sender, key); }

// The Enter and Esc characters are the key-down handlers' alone.
void TFrm_MOT_Band::EditKeyPress(TObject*, char& key)
{
    // 27 is the Esc character. Key-down and key-press are separate events, so clearing the key in
    // EditKeyDown is not relied on to stop the character.
    if (key == '\r' || key == 27) key = 0;
}

// Wired to both OnChange and OnExit, so a picked step may be handed over twice with the same
// index.
void TFrm_MOT_Band::StepExit(int plan) { Copy.SetStepIndex(plan, StepLists[static_cast<size_t>(plan)]->ItemIndex()); }

// The plan and the flag pick the edit: Edit4 passes plan 1 and true, which gives OffsetEdits[1].
// Esc and Enter are consumed by setting key to 0; other keys pass through unchanged.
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
        // After a failed check the focus has to stay in this edit, where the user corrects the
        // text.
        if (CheckPassed) SelectNextControl(*edit);
    }
}

void TFrm_MOT_Band::Leave()
{
    TForm::Hide();
    if (OnChildClosed) {
        // The callback is called through a local copy, so it stays alive even if the call replaces
        // OnChildClosed. The window is hidden before that, so the receiver already finds it
        // closed.
        auto closed = OnChildClosed;
        closed();
    }
}

// The edit that has the focus is checked first, so OK never keeps an unchecked text.
void TFrm_MOT_Band::Button2Click(TObject*)
{
    // If the focused edit does not pass, the window stays open and the copy is not confirmed.
    if (!CommitFocusedControl()) return;
    Copy.Ok();
    Leave();
}

void TFrm_MOT_Band::Button1Click(TObject*)
{
    LoadFromSystem(EditedSystem);
    Leave();
}

// A close request is refused, because closing that way would bypass Leave and its report.
void TFrm_MOT_Band::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::caNone; }

#pragma once
// "Motorola Band Plan": edits a copy of the three band plans of the system the Motorola options
// dialog has loaded (editors/BandPlan.h). OK keeps the edited copy, Cancel takes it from the
// system again; the copy reaches the system only through StoreToSystem on the Motorola
// dialog's OK.

#include <array>
#include <functional>

#include "editors/BandPlan.h"
#include "model/RadioSystem.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"

class TFrm_MOT_Band : public TForm {
public:
    explicit TFrm_MOT_Band(TComponent* owner);
    ~TFrm_MOT_Band() override;

    void LoadFromSystem(TKALD_system* system);
    void Show(TKALD_system* system);
    void StoreToSystem(TKALD_system* system);
    using TForm::Show;

    void Button2Click(TObject* sender);  // OK
    void Button1Click(TObject* sender);  // Cancel
    // Plan 1 to 3: base Edit1, Edit3, Edit5; step ComboBox1 to ComboBox3; offset Edit2, Edit4,
    // Edit6. Each handler hands its plan (0 to 2) to the shared checks below.
    void Edit1Exit(TObject* sender);
    void Edit3Exit(TObject* sender);
    void Edit5Exit(TObject* sender);
    void Edit2Exit(TObject* sender);
    void Edit4Exit(TObject* sender);
    void Edit6Exit(TObject* sender);
    void ComboBox1Exit(TObject* sender);
    void ComboBox2Exit(TObject* sender);
    void ComboBox3Exit(TObject* sender);
    void Edit1KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit2KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit3KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit4KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit5KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit6KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ComboBoxKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void EditKeyPress(TObject* sender, char& key);
    void FormClose(TObject* sender, TCloseAction& action);

    void BaseExit(int plan);
    void OffsetExit(int plan);
    void StepExit(int plan);
    // Esc restores the edit's last accepted text; Enter checks it and moves on when it passed.
    void EditKeyDown(int plan, bool offset, WORD& key);

    std::function<void()> OnChildClosed;

    TKALD_system* EditedSystem = nullptr;
    TBandPlanCopy Copy;
    bool CheckPassed = true;
    std::array<TGroupBox*, TBandPlanCopy::kPlans> Groups{};
    std::array<TEdit*, TBandPlanCopy::kPlans> BaseEdits{};   // Edit1, Edit3, Edit5
    std::array<TComboBox*, TBandPlanCopy::kPlans> StepLists{};  // ComboBox1 to ComboBox3
    std::array<TEdit*, TBandPlanCopy::kPlans> OffsetEdits{};  // Edit2, Edit4, Edit6
    TButton* Button2;
    TButton* Button1;

private:
    void ShowPlans();
    void Leave();
};

extern TFrm_MOT_Band* Frm_MOT_Band;

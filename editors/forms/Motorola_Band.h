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
    void BaseExit(int plan);
    void OffsetExit(int plan);
    void StepExit(int plan);
    void EditKeyDown(int plan, bool offset, WORD& key);
    void FormClose(TObject* sender, TCloseAction& action);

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

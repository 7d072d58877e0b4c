#pragma once
// The copy of a Motorola VHF/UHF band plan that the band plan dialog edits: three plans of a
// base frequency, a step and an offset (380 to 759), with the defaults that keep plan 1 always
// set and a later plan editable only behind a set one, and the checks of bases and offsets.

#include <array>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"

class TBandPlanCopy {
public:
    static constexpr int kPlans = 3;
    static constexpr int kSteps = 32;
    static constexpr int kDefaultStepIndex = 15;  // "50.0 kHz"
    static constexpr const char* kDefaultOffset = "380";

    void LoadFromSystem(const TKALD_system& system);
    // The copy into the plans' controls, with the defaults applied.
    void Show();

    // Plan k is 0, 1 or 2.
    const AnsiString& Base(int k) const { return base_[static_cast<size_t>(k)]; }
    int StepIndex(int k) const { return stepIndex_[static_cast<size_t>(k)]; }
    const AnsiString& Offset(int k) const { return offset_[static_cast<size_t>(k)]; }
    const AnsiString& BaseAtEntry(int k) const { return baseAtEntry_[static_cast<size_t>(k)]; }
    bool BaseEnabled(int k) const { return baseEnabled_[static_cast<size_t>(k)]; }
    bool StepEnabled(int k) const { return stepEnabled_[static_cast<size_t>(k)]; }
    bool OffsetEnabled(int k) const { return offsetEnabled_[static_cast<size_t>(k)]; }

    // Leaving a base edit: true when the text passed. `error` is the message to show (empty for
    // an empty or zero base, which turns the plan off).
    bool CheckBase(int k, const AnsiString& typed, AnsiString& error);
    // Leaving an offset edit: false ("Invalid Offset") unless an integer from 380 to 759.
    bool CheckOffset(int k, const AnsiString& typed);
    void SetStepIndex(int k, int index);

    // The dialog's OK: the plans into the copy.
    void Ok();
    const std::array<AnsiString, kBandPlanTexts>& Values() const { return values_; }
    void StoreToSystem(TKALD_system& system) const { system.BandPlan = values_; }

private:
    void ApplyDefaults();

    AnsiString type_;
    std::array<AnsiString, kBandPlanTexts> values_;
    std::array<AnsiString, kPlans> base_;
    std::array<AnsiString, kPlans> baseAtEntry_;
    std::array<int, kPlans> stepIndex_{kDefaultStepIndex, kDefaultStepIndex, kDefaultStepIndex};
    std::array<AnsiString, kPlans> offset_;
    std::array<bool, kPlans> baseEnabled_{};
    std::array<bool, kPlans> stepEnabled_{};
    std::array<bool, kPlans> offsetEnabled_{};
};

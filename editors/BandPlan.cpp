/*
 * Holds the three plans in two forms: values_, a flat row of base, step and offset texts per plan,
 * and separate arrays that mirror the dialog's controls. LoadFromSystem fills the row, Show
 * unpacks it into the arrays, the checks and SetStepIndex change only the arrays, and Ok packs
 * them back for StoreToSystem. Show must therefore follow LoadFromSystem, and an edit without a
 * later Ok does not reach the system.
 */
#include "editors/BandPlan.h"

#include <charconv>
#include <cstdlib>

#include "model/FrequencyCheck.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// Empty, or a text that reads as the number 0.
bool IsZero(const AnsiString& text)
{
    const AnsiString trimmed = Trim(text);
    if (trimmed.empty()) return true;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The whole text has to be consumed, so "0.000" counts as zero while "0x" or "0 5" does not
    // and goes on to the real frequency check.
    return end == trimmed.c_str() + trimmed.size() && value == 0.0;
}

}  // namespace

void TBandPlanCopy::LoadFromSystem(const TKALD_system& system)
{
    type_ = system.Type;
    values_ = system.BandPlan;
}

void TBandPlanCopy::Show()
{
    for (int k = 0; k < kPlans; ++k) {
        const auto at = static_cast<size_t>(k);
        const AnsiString& base = values_[3 * at];
        base_[at] = Trim(base).empty() ? AnsiString() : ConvFrequency('E', base);
        stepIndex_[at] = BandPlanStepIndex(values_[3 * at + 1]);
        // A step text that gives no usable index falls back to the default, which keeps later
        // lookups by index in range.
        if (stepIndex_[at] < 0 || stepIndex_[at] >= kSteps) stepIndex_[at] = kDefaultStepIndex;
        const AnsiString& offset = values_[3 * at + 2];
        offset_[at] = offset.empty() ? AnsiString(kDefaultOffset) : offset;
    }
    ApplyDefaults();
}

// Works from plan 1 to plan 3 because each unset plan clears the base of the next. With an empty
// first base, plan 1 gets its default, base 2 is cleared and so becomes "0.0000", and base 3 is
// cleared and follows. Another order would leave a later plan set behind an unset one.
void TBandPlanCopy::ApplyDefaults()
{
    if (IsZero(base_[0])) {
        base_[0] = ConvFrequency('E', type_ == "MV2" ? "136." : "406.");
        base_[1].clear();
        stepIndex_[0] = kDefaultStepIndex;
        offset_[0] = kDefaultOffset;
    }
    baseEnabled_[0] = stepEnabled_[0] = offsetEnabled_[0] = true;
    stepEnabled_[1] = true;

    if (IsZero(base_[1])) {
        base_[1] = "0.0000";
        stepEnabled_[1] = false;
        base_[2].clear();
        stepIndex_[1] = kDefaultStepIndex;
        offset_[1] = kDefaultOffset;
    }
    baseEnabled_[1] = true;
    offsetEnabled_[1] = stepEnabled_[1];
    baseEnabled_[2] = offsetEnabled_[1];
    stepEnabled_[2] = true;

    if (IsZero(base_[2])) {
        base_[2] = "0.0000";
        stepEnabled_[2] = false;
        stepIndex_[2] = kDefaultStepIndex;
        offset_[2] = kDefaultOffset;
    }
    offsetEnabled_[2] = stepEnabled_[2];
    // Taken after the defaults, so it matches the bases as they are now shown.
    baseAtEntry_ = base_;
}

bool TBandPlanCopy::CheckBase(int k, const AnsiString& typed, AnsiString& error)
{
    error.clear();
    if (k < 0 || k >= kPlans) return false;
    const auto at = static_cast<size_t>(k);
    const AnsiString text = Trim(typed);
    if (IsZero(text)) {
        // For plan 1 this zero does not last: ApplyDefaults replaces it with the default base. For
        // a later plan it stays and switches off the step and offset.
        base_[at] = "0.0000";
        ApplyDefaults();
        return false;
    }
    const AnsiString checked = CheckFrequency(type_, text, error, -2);
    if (checked.empty()) {
        if (error.empty()) error = "Invalid frequency";
        return false;
    }
    base_[at] = checked;
    ApplyDefaults();
    return true;
}

bool TBandPlanCopy::CheckOffset(int k, const AnsiString& typed)
{
    if (k < 0 || k >= kPlans) return false;
    const AnsiString text = Trim(typed);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole trimmed text, so "400.5" and "+400" are refused; "0400"
    // passes and is stored as "400".
    if (text.empty() || ec != std::errc() || ptr != end || value < 380 || value > 759) return false;
    offset_[static_cast<size_t>(k)] = std::to_string(value);
    return true;
}

void TBandPlanCopy::SetStepIndex(int k, int index)
{
    if (k < 0 || k >= kPlans || index < 0 || index >= kSteps) return;
    stepIndex_[static_cast<size_t>(k)] = index;
}

void TBandPlanCopy::Ok()
{
    for (size_t k = 0; k < kPlans; ++k) {
        values_[3 * k] = base_[k];
        values_[3 * k + 1] = BandPlanStepText(stepIndex_[k]);
        values_[3 * k + 2] = offset_[k];
    }
}

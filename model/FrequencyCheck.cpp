/*
 * Turns a typed frequency into the display text of a channel on the raster in force. The public
 * checks share FrequencyCheckCore, which picks the type's range list, parses the text, finds the
 * range, then either detects a step or rounds to a given one, and may go on to the next channel.
 * Frequencies, bounds and steps are integers in units of 10 Hz, so a raster test is an exact
 * remainder. The current model decides which raster rules apply, so the same text can give another
 * result after a model change.
 */
#include "model/FrequencyCheck.h"

#include <array>
#include <cstdlib>

#include "model/ModelTables.h"
#include "model/ValueText.h"

namespace {

// Used by "CNV", "MP25", the EDACS types, "LTR", "RACE" and any text that is no type.
constexpr FrequencyRange kMainRanges[] = {
    {10000, 53000, 500},          {53000, 170500, 1000},        {170500, 2800000, 500},
    {2800000, 2970000, 2000},     {2970000, 5000000, 1000},     {5000000, 5400000, 2000},
    {5400000, 7200000, 5000},     {7200000, 7600000, 500},      {7600000, 8800000, 5000},
    {8800000, 10800000, 10000},   {10800000, 13700000, 2500},   {13700000, 14400000, 1250},
    {14400000, 14800000, 500},    {14800000, 15080000, 1250},   {15080000, 16200000, 500},
    {16200000, 17400000, 1250},   {17400000, 21600000, 5000},   {21600000, 22500000, 2000},
    {22500000, 38000000, 2500},   {38000000, 40000000, 1250},   {40000000, 51200000, 1250},
    {51200000, 76400000, 5000},   {76400000, 77600000, 1250},   {77600000, 79400000, 5000},
    {79400000, 82398750, 1250},   {84901250, 86898750, 1250},   {89401250, 95602500, 1250},
    {95602500, 130000000, 2500},
};
constexpr FrequencyRange k800Standard[] = {{85101250, 86998750, 2500}};
constexpr FrequencyRange k800Splinter[] = {{85100000, 86997500, 2500}};
constexpr FrequencyRange k900[] = {{93501250, 93998750, 1250}};
constexpr FrequencyRange kVhf[] = {{13600000, 17400000, 500}};
constexpr FrequencyRange kUhf[] = {{40600000, 51200000, 1250}};

// By system type index: CNV M82S M82P M92 MV2 MU2 M81S M81P MP25 EDN EDW EDS LTR RACE.
const std::array<FrequencyRangeList, kSystemTypeCount> kBandRangeTable = {
    kMainRanges,  k800Standard, k800Splinter, k900,        kVhf,        kUhf,        k800Standard,
    k800Splinter, kMainRanges,  kMainRanges,  kMainRanges, kMainRanges, kMainRanges, kMainRanges,
};

// Index 1 is the first entry, so index 4 gives 833.
constexpr int kStepIndexTable[12] = {500, 625, 750, 833, 900, 1000, 1250, 1500, 2000, 2500, 5000, 10000};

// With this cap the largest parsed value is 9999 x 100000 + 99999 = 999999999, which still fits a
// 32-bit int.
constexpr int kMaxWholeMHz = 9999;
constexpr int kPerMHz = 100000;
constexpr int kStep833 = 833;
constexpr int kBlock25k = 2500;

// The two oldest models know neither the 8.33 kHz raster nor the 9 kHz test.
bool OldRasterRules() { return ModelIndex() == 0 || ModelIndex() == 1; }

bool IsConventional(std::string_view type) { return SystemTypeIndex(type) == 0; }

int RoundDown(int f, int multiple) { return f / multiple * multiple; }
int RoundUpFrom(int bound, int multiple) { return (bound + multiple - 1) / multiple * multiple; }
// For an offset between -step and 0 the division truncates to zero, so a frequency just below the
// first raster point goes up to it.
int PlainNearest(int d, int step) { return step * ((d + step / 2) / step); }

// 85101250 splits into 851 and 1250. Padding makes them " 851" and "01250", and cutting the last
// digit gives " 851.0125"; without the zeros the fraction would read as .1250.
AnsiString ResultText(int f)
{
    AnsiString whole = std::to_string(f / kPerMHz);
    if (whole.size() < 4) whole.insert(0, 4 - whole.size(), ' ');
    AnsiString fraction = std::to_string(f % kPerMHz);
    fraction.insert(0, 5 - fraction.size(), '0');
    return whole + "." + fraction.substr(0, 4);
}

// Parses the trimmed text into a count of 10 Hz; on failure sets the error text.
bool ParseFrequency(std::string_view s, int& f, AnsiString& error)
{
    // The text's size stands for "no point seen", so a second point falls through to the invalid
    // case.
    size_t point = s.size();
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && point == s.size()) {
            point = i;
        } else if (c < '0' || c > '9') {
            error = "Invalid frequency";
            return false;
        }
    }
    // Stop reading as soon as the whole MHz are too many: a long digit string is out of range,
    // never an overflow.
    int whole = 0;
    // Empty text or a lone point passes and gives 0, which the range search then refuses because
    // it lies below the lowest bound.
    for (size_t i = 0; i < point; ++i) {
        whole = whole * 10 + (s[i] - '0');
        if (whole > kMaxWholeMHz) {
            error = "Frequency out of range";
            return false;
        }
    }
    int fraction = 0;
    int digits = 0;
    for (size_t i = point + 1; i < s.size() && digits < 5; ++i, ++digits)
        fraction = fraction * 10 + (s[i] - '0');
    // Missing places count as zeros: "851.0125" has read 125 after four digits and becomes 1250
    // here, so f is 85101250. Digits past the fifth were checked above but do not change the
    // value.
    for (; digits < 5; ++digits) fraction *= 10;
    f = whole * kPerMHz + fraction;
    return true;
}

int StepForIndex(FrequencyRangeList ranges, int range, int stepIndex)
{
    if (stepIndex < 0) return 1;
    const int step = StepOfIndex(stepIndex);
    return step > 0 ? step : ranges[static_cast<size_t>(range)].DefaultStep;
}

bool IsMultiple(int f, int step) { return f % step == 0; }

// The 7.5 kHz raster starts at 150.815 MHz between 150.815 and 154.625 MHz.
bool On750Raster(int f)
{
    if (f >= 15081500 && f <= 15462500) return IsMultiple(f - 15081500, 750);
    return IsMultiple(f, 750);
}

bool On833Raster(int f)
{
    // These are the 830 and 1660 offsets of the four 25 kHz blocks in 100 kHz. The block starts
    // are left out because they are multiples of 500 and have matched before this test runs.
    switch (f % 10000) {
    case 830: case 1660: case 3330: case 4160: case 5830: case 6660: case 8330: case 9160:
        return true;
    default:
        return false;
    }
}

// The raster tests in the order they are tried; the first that holds names the step, 0 none.
int FirstRasterStep(int f, int defaultStep, bool oldRules)
{
    // The order decides the step when several rasters hold. 17402500 misses its range's default of
    // 5000; the old rules then name 1250, the newer ones 500, although it is a multiple of both.
    if (IsMultiple(f, defaultStep)) return defaultStep;
    if (oldRules) {
        if (IsMultiple(f, 1250)) return 1250;
        if (IsMultiple(f, 625)) return 625;
        if (On750Raster(f)) return 750;
        if (IsMultiple(f, 500)) return 500;
        return 0;
    }
    if (IsMultiple(f, 900)) return 900;
    if (IsMultiple(f, 500)) return 500;
    if (IsMultiple(f, 1250)) return 1250;
    if (IsMultiple(f, 625)) return 625;
    if (On750Raster(f)) return 750;
    if (On833Raster(f)) return kStep833;
    return 0;
}

}  // namespace

FrequencyRangeList BandRangesForType(std::string_view type)
{
    return kBandRangeTable[static_cast<size_t>(SystemTypeIndex(type))];
}

int StepOfIndex(int stepIndex)
{
    if (stepIndex < 1 || stepIndex > 12) return 0;
    return kStepIndexTable[stepIndex - 1];
}

AnsiString CheckFrequency(std::string_view type, std::string_view frequency, AnsiString& error,
                          int stepIndex)
{
    return FrequencyCheckCore(type, frequency, error, stepIndex, false);
}

AnsiString CheckFrequencyStep(std::string_view type, std::string_view frequency, AnsiString& error,
                              int stepIndex)
{
    return FrequencyCheckCore(type, frequency, error, stepIndex, false);
}

AnsiString NextFrequency(std::string_view type, std::string_view frequency, AnsiString& error,
                         int stepIndex)
{
    return FrequencyCheckCore(type, frequency, error, stepIndex, true);
}

AnsiString FrequencyCheckCore(std::string_view type, std::string_view frequency,
                              AnsiString& error, int stepIndex, bool next)
{
    const FrequencyRangeList ranges = BandRangesForType(type);
    int range = 0;
    int f = 0;
    if (next && frequency.empty()) {
        // The range stays 0 here, which matches the bound taken from the first entry.
        f = ranges[0].Lower;
    } else {
        if (!ParseFrequency(Trim(frequency), f, error)) return {};
        if (!FindFrequencyRange(ranges, f, range)) {
            error = "Frequency out of range";
            return {};
        }
    }

    int step = 1;
    if (stepIndex == -2) {
        f = DetectStep(ranges, f, range, step);
    } else {
        step = StepForIndex(ranges, range, stepIndex);
        f = RoundToStep(ranges, type, f, range, step);
    }

    if (next) {
        // A shared bound belongs to the lower range, so stepping past it can land on the next
        // range's Lower, the same frequency again. The loop then takes one more step, so the
        // caller does not get its starting point back. The step found for the starting range is
        // kept in later ranges.
        const int f0 = f;
        do {
            f += step;
            if (f > ranges[static_cast<size_t>(range)].Upper) {
                if (++range >= static_cast<int>(ranges.size())) return {};
                f = RoundToStep(ranges, type, ranges[static_cast<size_t>(range)].Lower, range, step);
            }
        } while (f == f0);
    }
    return ResultText(f);
}

bool FindFrequencyRange(FrequencyRangeList ranges, int f, int& range)
{
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].Lower <= f && f <= ranges[i].Upper) {
            range = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

int RoundToStep(FrequencyRangeList ranges, std::string_view type, int f, int range, int step)
{
    const FrequencyRange& r = ranges[static_cast<size_t>(range)];
    const bool plain833 = OldRasterRules();
    int base = r.Lower;
    // Conventional rasters count from zero, so the base is the first multiple of the step in the
    // range; the 15 kHz raster restarts at each 100 kHz instead. 15012000 has base 15010000 and
    // offset 2000, which rounds to 1500 and gives 15011500. Other types count from the range's own
    // lower bound.
    if (IsConventional(type)) base = step == 1500 ? RoundDown(f, 10000) : RoundUpFrom(r.Lower, step);
    if (step == kStep833 && !plain833) base = RoundDown(f, kBlock25k);

    const int d = f - base;
    int result = base + (plain833 ? PlainNearest(d, step) : RoundStepNearest(d, step));
    // Goes back by as many whole steps as it takes to return below Upper, so the result stays on
    // the raster. In the 85101250 to 86998750 range with step 5000, the upper bound rounds to
    // 87001250, which is 2500 too high, and becomes 86996250.
    if (result > r.Upper) result -= (result - r.Upper + step - 1) / step * step;
    // A base rounded down can lie below the range: conventional 170600 with step 1500 first gives
    // 170000, under the bound 170500, and moves up to 171500.
    if (result < r.Lower) result += (r.Lower - result + step - 1) / step * step;
    return result;
}

int RoundStepNearest(int offset, int step)
{
    if (step != kStep833) return PlainNearest(offset, step);
    // Offsets of 2084 and more go to 2500, the start of the next 25 kHz block.
    if (offset < 414) return 0;
    if (offset < 1244) return 830;
    if (offset < 2084) return 1660;
    return 2500;
}

int DetectStep(FrequencyRangeList ranges, int f, int range, int& step)
{
    const FrequencyRange& r = ranges[static_cast<size_t>(range)];
    if (const int found = FirstRasterStep(f, r.DefaultStep, OldRasterRules())) {
        step = found;
        return f;
    }

    // On no raster: the nearer of the 5 kHz and 6.25 kHz points, counted from the range's
    // lower bound. A point that falls in no range does not count.
    const int b5 = RoundUpFrom(r.Lower, 500);
    // For 40600600 the 5 kHz point is 40600500, 100 away, and the 6.25 kHz point is 40600625, 25
    // away, so the latter is returned with step 625.
    const int c5 = b5 + 500 * ((f - b5 + 250) / 500);
    const int b6 = RoundUpFrom(r.Lower, 625);
    const int c6 = b6 + 625 * ((f - b6 + 312) / 625);
    int unused = 0;
    const bool c5Valid = FindFrequencyRange(ranges, c5, unused);
    const bool c6Valid = FindFrequencyRange(ranges, c6, unused);
    if (!c5Valid && !c6Valid) {
        // Cannot happen with the tables above (every list ends on a 6.25 kHz point); keep f.
        step = 1;
        return f;
    }
    // For a point outside the ranges, f + 1 exceeds the distance of the other one, which is at
    // most 624, so the valid point wins. A tie goes to 5 kHz.
    const long long d5 = c5Valid ? std::llabs(static_cast<long long>(c5) - f) : f + 1LL;
    const long long d6 = c6Valid ? std::llabs(static_cast<long long>(c6) - f) : f + 1LL;
    if (d5 <= d6) {
        step = 500;
        return c5;
    }
    step = 625;
    return c6;
}

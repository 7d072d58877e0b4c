#pragma once
// The check of a typed frequency: find the coverage range of the system type that holds it, move
// it onto that range's channel raster (or keep it when it already lies on a raster the scanner
// uses) and give it back as display text; and the next channel above a frequency.
//
// Frequencies here are counts of 10 Hz (MHz x 100000). The result text is the whole MHz
// right-aligned in 4 characters, ".", and 4 fraction digits (the 10 Hz digit is cut off); the
// empty text means failure.
//
// Step index: -2 find the step from the frequency; any other negative value no raster (10 Hz);
// 0 the default step of the range; 1..12 the steps "5k" to "100k" of ConvStep (an index above
// 12 is taken as 0).
//
// Rounding and step detection follow the current model (ModelIndex): indexes 0 and 1 know no
// 8.33 kHz raster and no 9 kHz test.

#include <span>
#include <string_view>

#include "platform/core/AnsiString.h"

struct FrequencyRange {
    int Lower;  // inclusive
    int Upper;  // inclusive; a frequency on a shared bound belongs to the lower range
    int DefaultStep;
};

// The ranges of one system type, ascending.
using FrequencyRangeList = std::span<const FrequencyRange>;

// The range list of a system type code or name; a text that is neither takes that of "CNV".
FrequencyRangeList BandRangesForType(std::string_view type);

// The step of step index 1..12 (500 ... 10000); 0 outside.
int StepOfIndex(int stepIndex);

// On success the rounded frequency text, `error` untouched; on failure the empty text and
// `error` becomes "Invalid frequency" or "Frequency out of range".
AnsiString CheckFrequency(std::string_view type, std::string_view frequency, AnsiString& error,
                          int stepIndex);
// The same check; the configuration editor passes the step of a custom search range.
AnsiString CheckFrequencyStep(std::string_view type, std::string_view frequency, AnsiString& error,
                              int stepIndex);
// The first channel above `frequency` (from the empty text: above the lowest bound); empty with
// `error` untouched when there is none below the top of the type's last range.
AnsiString NextFrequency(std::string_view type, std::string_view frequency, AnsiString& error,
                         int stepIndex);
AnsiString FrequencyCheckCore(std::string_view type, std::string_view frequency,
                              AnsiString& error, int stepIndex, bool next);

// True and the position of the first range with Lower <= f <= Upper.
bool FindFrequencyRange(FrequencyRangeList ranges, int f, int& range);
// f moved onto the raster of `step` within range `range` of the type's list.
int RoundToStep(FrequencyRangeList ranges, std::string_view type, int f, int range, int step);
// The multiple of `step` nearest to `offset` (a half step rounds up); for step 833 the 8.33 kHz
// channel offset (0, 830, 1660, 2500) of an offset within a 25 kHz block.
int RoundStepNearest(int offset, int step);
// The step on whose raster f lies, and f; or, when none fits, f moved to the nearer 5 kHz or
// 6.25 kHz raster point, with that step.
int DetectStep(FrequencyRangeList ranges, int f, int range, int& step);

#pragma once
// The text report of a scanner configuration: a header, then ten sections of lines "label, tab,
// value" in report form.

#include <array>

#include "model/ScannerConfig.h"
#include "platform/core/StringList.h"

// Element 0 receives the number of sections (10); element 11 + s the index in the lines of the
// title line of section s (0 to 9). Elements 1 to 10 belong to the caller.
using ConfigSectionIndexes = std::array<int, 21>;

constexpr int kConfigSectionCount = 10;
constexpr int kFirstSectionElement = 11;

// Appends the report to lines (which it does not clear) and records where each section begins;
// an element whose section is left out keeps its value, except that of the "Locked Out TGID"
// section, which becomes 0.
void BuildConfigReport(const TKALD_config& config, TStringList& lines, ConfigSectionIndexes& sections);

#pragma once
// What the service search knows of the scanner's coverage: the service bands offered for a
// search, the step the scanner uses in each band (AUTO), the gaps it cannot tune, and where the
// next step band or covered band begins. Frequencies are whole hertz, so a scan that adds a
// step thousands of times lands exactly on the scanner's grid.

#include <cstdint>

#include "platform/core/AnsiString.h"

using Hz = int64_t;

constexpr Hz MHz(double mhz) { return static_cast<Hz>(mhz * 1000000.0 + (mhz >= 0 ? 0.5 : -0.5)); }

struct TServiceBand {
    Hz Lower;
    Hz Upper;
    const char* Name;
};

constexpr int kServiceBandCount = 105;
// Band n (from 1), as ServiceRange lists it after "Manual".
const TServiceBand& ServiceBand(int n);
// "1240.0000  - 1300.0000  Amateur 23 centimeters"
AnsiString ServiceBandText(int n);

// The scanner's own step at f; 0 outside every step band. tol widens each band at both ends.
Hz AutoStep(Hz f, Hz tol);
// Strictly inside a gap of the scanner's coverage.
bool InCoverageGap(Hz f);
// Where the covered band above a gap frequency begins (0 below 25 MHz).
Hz NextSerFreq(Hz f);
// The lower edge of the step band that holds f (edges read tol lower).
Hz NextSerStep(Hz f, Hz tol);

// f as the scanner's eight digits of 100 Hz, rounded half up.
AnsiString CommandDigits(Hz f);
// f in MHz with four decimals, rounded half up ("154.6275").
AnsiString FormatMHz(Hz f);

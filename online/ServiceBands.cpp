/*
 * Answers the service search's questions about a frequency from fixed tables: which band a number
 * names, which step applies, whether the frequency lies in a gap and where to go on. The tables
 * are independent of each other and treat their edges differently, so a change of coverage has to
 * be carried through kStepRows, kGaps, kStepBands and the literal edges in NextSerFreq. Values are
 * whole hertz throughout, and the two formatters at the end round to 100 Hz for commands and
 * display.
 */
#include "online/ServiceBands.h"

#include <cstdio>

namespace {
// A row's place is its band number less one, so inserting or moving a row renumbers the bands
// after it. kServiceBandCount must follow the rows: too many do not compile, while too few leave
// zeroed entries whose Name is null.
const TServiceBand kBands[kServiceBandCount] = {
    {MHz(26.9650), MHz(27.4050), "Citizen's Band Radio"},
    {MHz(27.4100), MHz(27.5400), "Land Mobile Service"},
    {MHz(27.5400), MHz(28.0000), "Government"},
    {MHz(28.0000), MHz(29.7000), "Amateur 10 Meters"},
    {MHz(29.7000), MHz(35.1800), "Business"},
    {MHz(35.2200), MHz(35.9800), "Industrial Business"},
    {MHz(36.0000), MHz(37.0000), "Government"},
    {MHz(37.0200), MHz(37.4400), "Fire/Police/Local Gov"},
    {MHz(37.4500), MHz(37.8600), "Power"},
    {MHz(37.9000), MHz(37.9800), "Highway/Special Emergency"},
    {MHz(38.0000), MHz(42.0000), "Government"},
    {MHz(42.0200), MHz(42.9400), "State Police"},
    {MHz(42.9600), MHz(44.6000), "Industrial-Trucks-Business"},
    {MHz(44.6200), MHz(45.0600), "State Police/Forestry"},
    {MHz(45.0800), MHz(45.6600), "Police"},
    {MHz(45.6800), MHz(46.0400), "Police/Highway/Special Emerg."},
    {MHz(46.0600), MHz(46.5000), "Fire"},
    {MHz(46.5200), MHz(46.5800), "Police/Local Gov"},
    {MHz(47.0200), MHz(47.4000), "State Highways"},
    {MHz(47.4200), MHz(47.4390), "Red Cross"},
    {MHz(47.4400), MHz(47.6800), "Special Emerg./Industry"},
    {MHz(47.7000), MHz(48.5400), "Power"},
    {MHz(48.5600), MHz(49.5800), "Local Gov/Petroleum"},
    {MHz(49.6000), MHz(50.0000), "Government"},
    {MHz(51.4000), MHz(54.0000), "Amateur 6 meters"},
    {MHz(108.0000), MHz(135.9750), "Aviation Navigation"},
    {MHz(136.0000), MHz(144.0000), "Government"},
    {MHz(144.6000), MHz(148.0000), "Amateur 2 meters"},
    {MHz(148.1550), MHz(148.2000), "Military"},
    {MHz(148.2900), MHz(150.7500), "United States Navy"},
    {MHz(150.8150), MHz(151.9550), "Business"},
    {MHz(152.2700), MHz(152.4500), "Taxi"},
    {MHz(152.8700), MHz(153.0200), "Motion Picture/Industrial"},
    {MHz(153.0500), MHz(153.4400), "Petroleum/Forestry"},
    {MHz(153.4700), MHz(153.7100), "Power"},
    {MHz(153.7400), MHz(154.4450), "Fire"},
    {MHz(154.4500), MHz(154.6000), "Industrial/Business"},
    {MHz(154.6550), MHz(155.1450), "Police/Local Gov"},
    {MHz(155.1600), MHz(155.4000), "Special Emergency/Police"},
    {MHz(156.0450), MHz(156.2400), "Police/Highway/Local Gov"},
    {MHz(156.2500), MHz(157.4250), "Marine Band"},
    {MHz(157.4560), MHz(157.5000), "Auto Emergency"},
    {MHz(157.5300), MHz(157.7100), "Taxi"},
    {MHz(158.1300), MHz(158.4600), "Power/Forestry"},
    {MHz(158.7300), MHz(158.9700), "Police/Local Gov"},
    {MHz(158.9850), MHz(159.2100), "Police/Highway"},
    {MHz(159.2250), MHz(159.4650), "Forestry/Conservation"},
    {MHz(159.5100), MHz(160.2000), "Trucks"},
    {MHz(160.2150), MHz(161.5650), "Railroads"},
    {MHz(161.6000), MHz(162.0000), "Marine"},
    {MHz(162.0260), MHz(162.1750), "Bureau of Reclamation"},
    {MHz(163.3880), MHz(163.5380), "Military"},
    {MHz(163.8250), MHz(164.0750), "US Coastal-Geodetic Survey"},
    {MHz(164.1750), MHz(165.1880), "National Parks/Gov Ag"},
    {MHz(169.4500), MHz(169.7250), "National Parks/Industrial"},
    {MHz(170.1500), MHz(170.1990), "Fire/Broadcast Remote"},
    {MHz(170.2000), MHz(170.2200), "US Coastal and Geodetic"},
    {MHz(170.2250), MHz(170.3250), "Industrial/Land Trans"},
    {MHz(170.4250), MHz(170.5750), "Forestry/Conservation"},
    {MHz(170.9750), MHz(171.2500), "Gov/Industrial/Land Trans"},
    {MHz(171.3880), MHz(172.7250), "Forestry/Conservation/Ind"},
    {MHz(173.2040), MHz(173.3750), "Press Relay/Movie/Petro"},
    {MHz(216.0000), MHz(220.0000), "Maritime Mobile"},
    {MHz(220.0000), MHz(222.0000), "Land Mobile Radio-UPS"},
    {MHz(222.0000), MHz(223.9100), "Ham Radio"},
    {MHz(406.0000), MHz(420.0000), "Gov't (Pagers/Talkies)"},
    {MHz(420.0000), MHz(450.0000), "Amateur 70 centimeters"},
    {MHz(450.5000), MHz(450.9500), "Broadcast Remote"},
    {MHz(451.0000), MHz(451.1500), "Utilities"},
    {MHz(451.1750), MHz(451.7500), "Forestry/Petro"},
    {MHz(451.7750), MHz(451.9750), "Industrial"},
    {MHz(452.0000), MHz(452.5000), "Taxi/Motor Carrier/Railroad"},
    {MHz(452.5250), MHz(452.6000), "Auto Club"},
    {MHz(452.6250), MHz(452.9750), "Bur. Recl/Rail/Motor Car"},
    {MHz(453.0000), MHz(453.9750), "Police/Fire/Local Gov"},
    {MHz(455.0000), MHz(455.9750), "Broadcast Remote"},
    {MHz(456.0000), MHz(458.9750), "Police/Fire/Industrial"},
    {MHz(460.0000), MHz(460.6250), "Police/Fire"},
    {MHz(460.6500), MHz(462.1750), "Business"},
    {MHz(462.2000), MHz(462.4500), "Taxi"},
    {MHz(462.7500), MHz(462.9750), "Business"},
    {MHz(463.0000), MHz(463.1750), "Medical"},
    {MHz(463.2000), MHz(464.9750), "Business"},
    {MHz(465.0000), MHz(467.5000), "Police/Fire/Indst/Land Trans"},
    {MHz(467.7375), MHz(467.9250), "Pub Safety/Indst/Land Trans"},
    {MHz(471.2500), MHz(512.0000), "UHF TV-channels 14-69"},
    {MHz(806.0000), MHz(816.0000), "Domestic public (mobile)"},
    {MHz(816.0000), MHz(821.0000), "Trunked Systems-mobile"},
    {MHz(821.0000), MHz(823.9875), "Land Mob. Sat Serv (Mob. Input)"},
    {MHz(850.0000), MHz(851.0000), "Unallocated"},
    {MHz(851.0000), MHz(861.0000), "Domestic public (base)"},
    {MHz(861.0000), MHz(866.0000), "Trunked Systems-base"},
    {MHz(866.0000), MHz(868.9875), "Land Mobile Sat Service"},
    {MHz(895.0000), MHz(902.0000), "Land Mobile Radio (Mob. Input)"},
    {MHz(902.0000), MHz(928.0000), "Amateur 33 centimeters-E-A-G-T"},
    {MHz(928.0000), MHz(930.0000), "Multi-Address Paging"},
    {MHz(930.0000), MHz(931.0000), "Advanced Technology Paging"},
    {MHz(931.0000), MHz(932.0000), "Common Carrier Paging"},
    {MHz(932.0000), MHz(935.0000), "Government/Private Shared"},
    {MHz(935.0000), MHz(941.0000), "Land Mobile Radio (Base Out)"},
    {MHz(941.0000), MHz(944.0000), "Government/Private Shared"},
    {MHz(944.0000), MHz(947.0000), "Brdcast STL Studio To Trans Link"},
    {MHz(947.0000), MHz(952.0000), "Broadcast Radio Services"},
    {MHz(952.0000), MHz(956.0000), "Microwave Relay and Paging"},
    {MHz(1240.0000), MHz(1300.0000), "Amateur 23 centimeters"},
};

// The ends mean what the reader of the table makes of them: AutoStep takes From as inside and To
// as outside before tol is applied, while InCoverageGap leaves both ends out.
struct Range {
    Hz From;
    Hz To;
};
struct StepRow {
    Hz Step;
    Range Ranges[5];
    // How many of the five slots are used. Without it the zeroed spare slots would match
    // frequencies within tol of 0.
    int Count;
};
const StepRow kStepRows[] = {
    {MHz(0.005), {{MHz(25), MHz(27.999)}, {MHz(144), MHz(147.999)}, {MHz(150.8), MHz(161.999)}}, 3},
    {MHz(0.01), {{MHz(29.7), MHz(49.999)}}, 1},
    {MHz(0.0125),
     {{MHz(137), MHz(143.999)}, {MHz(148), MHz(150.799)}, {MHz(162), MHz(174)}, {MHz(400), MHz(868.99)},
      {MHz(894.0125), MHz(956)}},
     5},
    {MHz(0.02), {{MHz(28), MHz(29.699)}, {MHz(50), MHz(54)}, {MHz(216), MHz(224.999)}}, 3},
    {MHz(0.025), {{MHz(108), MHz(136.999)}, {MHz(1240), MHz(1300)}}, 2},
};

// The ends themselves are not in the gap, so 25 and 108 MHz count as covered. Where the lower
// neighbour's last frequency is covered too, the gap starts 100 Hz above it, as with 54.0001.
// Nothing is listed above 1300 MHz.
const Range kGaps[] = {{MHz(0), MHz(25)},           {MHz(54.0001), MHz(108)},
                       {MHz(174), MHz(216)},        {MHz(224.995), MHz(400)},
                       {MHz(512.0001), MHz(806)},   {MHz(823.9876), MHz(849.0125)},
                       {MHz(868.9876), MHz(894.0125)}, {MHz(956.0001), MHz(1240)}};

// Lower edges of the step bands; a band ending inclusively is marked so. The rows between
// 849 and 1300 begin exclusively at their edge.
struct StepBand {
    Hz From;
    Hz To;
    bool FromExclusive;
    bool ToInclusive;
};
// Where two rows meet, one ends before the edge and the next begins on it, so a frequency falls in
// exactly one of them. Neighbours may share a step and still be separate rows: 400, 450 and 470
// MHz all lie in one range of kStepRows, yet each is returned as an edge of its own.
const StepBand kStepBands[] = {
    {MHz(25), MHz(28), false, false},     {MHz(28), MHz(29.7), false, false},
    {MHz(29.7), MHz(50), false, false},   {MHz(50), MHz(54), false, false},
    {MHz(108), MHz(137), false, false},   {MHz(137), MHz(144), false, false},
    {MHz(144), MHz(148), false, false},   {MHz(148), MHz(150.8), false, false},
    {MHz(150.8), MHz(162), false, false}, {MHz(162), MHz(174), false, true},
    {MHz(216), MHz(225), false, false},   {MHz(400), MHz(450), false, false},
    {MHz(450), MHz(470), false, false},   {MHz(470), MHz(512), false, false},
    {MHz(806), MHz(824), false, false},   {MHz(849), MHz(869), true, true},
    {MHz(894), MHz(956), true, true},     {MHz(1240), MHz(1300), true, true},
};
}  // namespace

// Numbers out of range are clamped rather than refused: 0 gives the first band and 200 the last,
// so the index stays inside the table.
const TServiceBand& ServiceBand(int n) { return kBands[n < 1 ? 0 : n > kServiceBandCount ? kServiceBandCount - 1 : n - 1]; }

AnsiString ServiceBandText(int n)
{
    const TServiceBand& band = ServiceBand(n);
    return FormatMHz(band.Lower) + "  - " + FormatMHz(band.Upper) + "  " + band.Name;
}

// The first matching row wins, which matters once tol makes neighbours overlap. At 27.9995 MHz
// with a tol of 1000 Hz both the 5 kHz range ending at 27.999 and the 20 kHz range starting at 28
// match, and 5 kHz is returned. With a tol of 0 neither matches and the result is 0; an upper end
// such as 174 MHz also needs a tol above 0 to get a step.
Hz AutoStep(Hz f, Hz tol)
{
    for (const StepRow& row : kStepRows)
        for (int i = 0; i < row.Count; ++i)
            if (row.Ranges[i].From - tol <= f && f < row.Ranges[i].To + tol) return row.Step;
    return 0;
}

bool InCoverageGap(Hz f)
{
    for (const Range& gap : kGaps)
        if (gap.From < f && f < gap.To) return true;
    return false;
}

// A frequency outside these gaps comes back unchanged, as does one above 1300 MHz, so a caller can
// tell a jump by comparing. For example, 60 MHz gives 108 MHz and 830 MHz gives 849.0125 MHz.
Hz NextSerFreq(Hz f)
{
    if (f > MHz(54) && f < MHz(108)) return MHz(108);
    if (f > MHz(174) && f < MHz(216)) return MHz(216);
    if (f > MHz(224.995) && f < MHz(400)) return MHz(400);
    // Here the lower edge jumps too: 512 MHz itself gives 806 MHz, while 54 and 174 MHz stay where
    // they are.
    if (f >= MHz(512) && f < MHz(806)) return MHz(806);
    if (f > MHz(823.9875) && f <= MHz(849.0125)) return MHz(849.0125);
    if (f > MHz(868.9875) && f <= MHz(894.0125)) return MHz(894.0125);
    if (f > MHz(956) && f < MHz(1240)) return MHz(1240);
    if (f < MHz(25)) return 0;
    return f;
}

// Returns the start of the band f is in, not of the one after it; 0 means that no band holds f.
// Both edges move down by tol, so a frequency just short of an edge already counts as the next
// band: with a tol of 1000 Hz, 27.9995 MHz gives 28 MHz, not 25.
Hz NextSerStep(Hz f, Hz tol)
{
    for (const StepBand& band : kStepBands) {
        const Hz from = band.From - tol;
        const Hz to = band.To - tol;
        // An exclusive start matters when tol is 0: 849 MHz is then outside its row, while with a
        // tol of 1000 Hz it is inside.
        const bool above = band.FromExclusive ? f > from : f >= from;
        const bool below = band.ToInclusive ? f <= to : f < to;
        if (above && below) return band.From;
    }
    // Takes over exactly where the last row stops, at 1300 MHz less tol, and returns a value
    // beyond that band's end instead of 0.
    if (f > MHz(1300) - tol) return MHz(1300.0125);
    return 0;
}

AnsiString CommandDigits(Hz f)
{
    char text[24];
    // 154627500 Hz becomes 1546275 units and so "01546275". Eight is a minimum width, so 10 GHz
    // and above would give nine digits.
    std::snprintf(text, sizeof text, "%08lld", static_cast<long long>((f + 50) / 100));
    return text;
}

AnsiString FormatMHz(Hz f)
{
    // Rounding comes before the split so that a carry reaches the whole megahertz: 27999960 Hz
    // gives 280000 units and "28.0000". f must not be negative, or the remainder would bring a
    // minus sign into the decimals.
    const long long units = (f + 50) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%04lld", units / 10000, units % 10000);
    return text;
}

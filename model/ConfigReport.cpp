/*
 * Turns a TKALD_config into a readable text report, with lines of label, tab and value, and notes
 * the line at which each numbered section begins. BuildConfigReport takes the sections in order.
 * Parts with a fixed set of lines come from Row tables run through AddRows, while lists and
 * model-dependent layouts have Add functions of their own. Coded values become display text
 * through the converters in mode 'V'. Rows are chosen by the program's current model, but the TGID
 * section by the model named in the configuration. Mark reads the current line count, so it must
 * run directly before a section's title is added.
 */
#include "model/ConfigReport.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

// When a row is produced, by the program's model.
enum class When { Always, Series582, P25, Series582Model3 };

// Asks the model functions afresh at each call, so the rows follow whatever model the program has
// set when the report is built. The model named in the configuration plays no part here.
bool Holds(When when)
{
    switch (when) {
    case When::Always: return true;
    case When::Series582: return ModelHasFeature("582series");
    case When::P25: return ModelHasFeature("P25");
    case When::Series582Model3: return ModelHasFeature("582series") && ModelIndex() == 3;
    }
    // Reached only by a value outside the enumerators, which then hides the row. As the switch has
    // no default label, a compiler can warn when a new condition is added without its case.
    return false;
}

// One value line of a record R: label (ending in the tab) and how the value is shown. A row
// without a value function is an empty line.
template <class R>
struct Row {
    const char* label;
    // A plain function pointer, so the lambdas in the tables cannot capture anything: what a row
    // shows must come from the record or from global functions. This also lets the tables be
    // constexpr.
    AnsiString (*value)(const R&);
    When when = When::Always;
};

// Writes the rows in table order. A row whose condition fails adds no line at all, so a blank
// separator row needs the same condition as the row it sets apart, or its gap would stay behind on
// other models.
template <class R, size_t N>
void AddRows(TStringList& lines, const Row<R> (&rows)[N], const R& record)
{
    for (const Row<R>& row : rows) {
        if (!Holds(row.when)) continue;
        // The null test must come before the call. For a row without a function the label is
        // ignored and an empty line is added.
        lines.Add(row.value ? row.label + row.value(record) : AnsiString());
    }
}

// Fixes the mode to 'V' so that a table row names only the converter and the field. Converters
// that take a further argument, such as ConvToneOutFrequency, do not fit this signature and are
// called directly.
AnsiString V(AnsiString (*conv)(ConvMode, std::string_view), std::string_view text)
{
    return conv('V', text);
}

// Trimming first leaves exactly one space between number and unit. The unit is added whatever the
// converter returns, so an empty result still shows as " MHz".
AnsiString FrequencyValue(std::string_view text) { return Trim(ConvFrequency('V', text)) + " MHz"; }

AnsiString ToneValue(std::string_view text)
{
    return Trim(ConvToneOutFrequency('V', text, "")) + " Hz";
}

// The level matters only in manual mode, so it is left out for the other modes. With level "8" and
// the label " Level=", manual mode gives "MANUAL Level=8". The test is made on the converted text,
// so it depends on ConvP25Mode spelling that mode exactly "MANUAL".
AnsiString P25Threshold(const AnsiString& mode, const AnsiString& level, const char* levelLabel)
{
    AnsiString text = V(ConvP25Mode, mode);
    if (text == "MANUAL") text += levelLabel + level;
    return text;
}

// Tests the result of mode 'C' against "1" and so does not depend on the wording shown to the
// user, unlike the joined bands in AddCloseCall, which compare display text.
bool IsOn(std::string_view text) { return ConvOnOff('C', text) == "1"; }

// ---- Header ----------------------------------------------------------------------------------

AnsiString MemoryUsedValue(std::string_view text)
{
    // The parsed number is printed, not the stored text. Text that does not parse as an integer
    // gives "N/A" without a percent sign.
    int percent = 0;
    return TryStrToInt(text, percent) ? IntToStr(percent) + "%" : AnsiString("N/A");
}

// These seven rows have no condition, so section 0 begins at index 7 when the report is built into
// an empty list. They belong to no section.
constexpr Row<TKALD_config> kHeaderRows[] = {
    {"Model Name \t", [](const TKALD_config& c) { return c.Model; }},
    {"", nullptr},
    {"Firmware Version \t", [](const TKALD_config& c) { return c.FirmwareVersion; }},
    {"", nullptr},
    {"Memory Used          \t", [](const TKALD_config& c) { return MemoryUsedValue(c.MemoryUsed); }},
    {"Unused Memory Blocks \t",
     [](const TKALD_config& c) { return c.UnusedMemoryBlocks.empty() ? AnsiString("N/A") : c.UnusedMemoryBlocks; }},
    {"", nullptr},
};

// ---- Section 0: general search and broadcast screen --------------------------------------------

constexpr Row<GeneralSearchSettings> kGeneralSearchRows[] = {
    {"     Step\t", [](const GeneralSearchSettings& g) { return V(ConvStep, g.Step); }},
    {"     Modulation\t", [](const GeneralSearchSettings& g) { return V(ConvModulation, g.Modulation); }},
    {"     Attenuator\t", [](const GeneralSearchSettings& g) { return V(ConvOnOff, g.Attenuator); }},
    {"     Delay Time\t", [](const GeneralSearchSettings& g) { return V(ConvDelayTime, g.DelayTime); }},
    {"     Data Skip\t", [](const GeneralSearchSettings& g) { return V(ConvOnOff, g.DataSkip); }},
    {"     CTCSS/DCS Search\t", [](const GeneralSearchSettings& g) { return V(ConvOnOff, g.CtcssDcsSearch); }},
    {"     Repeater Find\t", [](const GeneralSearchSettings& g) { return V(ConvOnOff, g.RepeaterFind); }},
    {"     Max. Auto Store\t", [](const GeneralSearchSettings& g) { return g.MaxAutoStore; }},
    {"     P25 Threshold\t",
     [](const GeneralSearchSettings& g) { return P25Threshold(g.P25ThresholdMode, g.P25ThresholdLevel, " Level="); },
     When::P25},
};

constexpr const char* kBroadcastScreenLabel = "     Broadcast Screen\t";
constexpr const char* kBroadcastBandsOn = "The following bands are \"ON\" :";
constexpr const char* kBroadcastBandsOff = "All bands OFF";
// Stands in for the label on the lines below the first, so that the band names line up in the
// value column after the tab.
constexpr const char* kBroadcastBandLine = "                     \t   ";
constexpr const char* kBandDefinitionTitle = "     Broadcast Screen Band Definition";

// Index "0" is shown as "10", since the digit 0 stands for the tenth band. An empty index never
// gets here, because AddBroadcastScreen passes on only bands that have one.
constexpr Row<BandDef> kBandDefinitionRows[] = {
    {"           Index\t", [](const BandDef& b) { return b.Index == "0" ? AnsiString("10") : b.Index; }},
    {"           Lower Limit Frequency\t", [](const BandDef& b) { return FrequencyValue(b.LowerLimit); }},
    {"           Upper Limit Frequency\t", [](const BandDef& b) { return FrequencyValue(b.UpperLimit); }},
    {"", nullptr},
};

constexpr Row<TKALD_config> kBaseScreenRows[] = {
    {"     Pager  Screen\t", [](const TKALD_config& c) { return V(ConvOnOff, c.BroadcastScreen1[0]); }},
    {"     UHF-TV Screen\t", [](const TKALD_config& c) { return V(ConvOnOff, c.BroadcastScreen1[2]); }},
};

void AddBroadcastScreen(const TKALD_config& c, TStringList& lines)
{
    // Outside the 582 series only elements 0 and 2 of the first screen array are reported, each
    // with its own ON or OFF line, and no band definitions follow.
    if (!ModelHasFeature("582series")) {
        AddRows(lines, kBaseScreenRows, c);
        return;
    }
    // Gathers the names first, because the heading line depends on whether there are any. Both
    // arrays are indexed from 0 but take their names from different functions: element 0 of the
    // first is BroadcastBandName(0), element 0 of the second is BandCaption(0).
    std::vector<AnsiString> on;
    for (size_t i = 0; i < c.BroadcastScreen1.size(); ++i)
        if (IsOn(c.BroadcastScreen1[i])) on.push_back(BroadcastBandName(static_cast<int>(i)));
    for (size_t i = 0; i < c.BroadcastScreen2.size(); ++i)
        if (IsOn(c.BroadcastScreen2[i])) on.push_back(BandCaption(static_cast<int>(i)));
    if (on.empty()) {
        lines.Add(AnsiString(kBroadcastScreenLabel) + kBroadcastBandsOff);
    } else {
        lines.Add(AnsiString(kBroadcastScreenLabel) + kBroadcastBandsOn);
        for (const AnsiString& name : on) lines.Add(kBroadcastBandLine + name);
    }

    // A band with an empty index counts as not defined. This pass looks for at least one defined
    // band, so that the title is not written above an empty list.
    bool anyBand = false;
    for (const BandDef& band : c.BroadcastBands) anyBand = anyBand || !band.Index.empty();
    if (!anyBand) return;
    lines.Add("");
    lines.Add(kBandDefinitionTitle);
    for (const BandDef& band : c.BroadcastBands)
        if (!band.Index.empty()) AddRows(lines, kBandDefinitionRows, band);
}

// ---- Section 1: close call -------------------------------------------------------------------

constexpr Row<CloseCallSettings> kCloseCallRows[] = {
    {"     Close Call\t", [](const CloseCallSettings& c) { return V(ConvOnOff, c.Enabled); }},
    {"     Override\t", [](const CloseCallSettings& c) { return V(ConvOnOff, c.Override); }},
    {"     Alert Mode\t", [](const CloseCallSettings& c) { return V(ConvAlertOverride, c.AlertMode); }},
    {"     Beep Pattern\t", [](const CloseCallSettings& c) { return V(ConvAlertPattern, c.BeepPattern); }, When::Series582},
    {"     Beep Level\t", [](const CloseCallSettings& c) { return V(ConvAlertLevel, c.BeepLevel); }, When::Series582},
    {"     Pause\t", [](const CloseCallSettings& c) { return V(ConvPause, c.Pause); }, When::Series582},
};

constexpr const char* kBandsTitle = "     Bands";

// A band line shows one stored band (numbered 1 to 8), or two that it joins: "OFF" only when
// both are off.
struct BandLine {
    const char* label;
    // Counted from 1, as AddCloseCall subtracts 1 to reach the array element. A 0 here would wrap
    // round to a huge index.
    int band;
    // 0 means that no second band is joined. It cannot clash with a real band, since those start
    // at 1.
    int joined = 0;
};

// Uses all eight stored bands on six lines: 1 with 2 and 4 with 5 share a line, the others stand
// alone.
constexpr BandLine kBandsModel3[] = {
    {"       VHF LOW   \t", 1, 2}, {"       AIR BAND  \t", 3}, {"       VHF HIGH  \t", 4, 5},
    {"       UHF1      \t", 6},    {"       UHF2      \t", 7}, {"       800MHz+   \t", 8},
};
// Shows bands 1 and 2, and 4 and 5, on separate lines. Stored band 7 is not reported for this
// model.
constexpr BandLine kBandsModel2[] = {
    {"       VHF LOW1  \t", 1}, {"       VHF LOW2  \t", 2}, {"       AIR BAND  \t", 3},
    {"       VHF HIGH1 \t", 4}, {"       VHF HIGH2 \t", 5}, {"       UHF       \t", 6},
    {"       800MHz+   \t", 8},
};
// Leaves out stored bands 2, 5 and 7, so the line position is not the band number: the third line,
// VHF HIGH, reads band 4.
constexpr BandLine kBandsModel01[] = {
    {"       VHF LOW   \t", 1}, {"       AIR BAND  \t", 3}, {"       VHF HIGH  \t", 4},
    {"       UHF       \t", 6}, {"       800MHz+   \t", 8},
};

// The span points into the constant tables above, which live as long as the program, so it may be
// returned freely. An unknown model index gives an empty span, and AddCloseCall then writes the
// "Bands" title with no lines below it.
std::span<const BandLine> BandLinesOfModel()
{
    switch (ModelIndex()) {
    case 0:
    case 1: return kBandsModel01;
    case 2: return kBandsModel2;
    case 3: return kBandsModel3;
    default: return {};
    }
}

void AddCloseCall(const CloseCallSettings& c, TStringList& lines)
{
    AddRows(lines, kCloseCallRows, c);
    lines.Add(kBandsTitle);
    const auto band = [&c](int number) { return V(ConvOnOff, c.Bands[static_cast<size_t>(number - 1)]); };
    for (const BandLine& line : BandLinesOfModel()) {
        AnsiString value = band(line.band);
        // The joined result is always a plain "ON" or "OFF". With band 1 off and band 2 on, the
        // VHF LOW line of model 3 shows "ON". Any text other than "OFF" counts as on, so the test
        // depends on the exact wording from ConvOnOff.
        if (line.joined) value = value == "OFF" && band(line.joined) == "OFF" ? "OFF" : "ON";
        lines.Add(line.label + value);
    }
}

// ---- Section 2: custom search ----------------------------------------------------------------

struct CustomSearchItem {
    // Joins a range with its status, which the configuration keeps in a separate array, because a
    // row function receives only one record. Both members are references into the configuration,
    // so an item must not outlive it; BuildConfigReport makes one for a single AddRows call.
    const CustomSearchRange& range;
    const AnsiString& status;
};

constexpr Row<CustomSearchItem> kCustomSearchRows[] = {
    {"     Search Index\t", [](const CustomSearchItem& i) { return i.range.Index; }},
    {"     Status\t", [](const CustomSearchItem& i) { return i.status; }},
    {"     Name\t", [](const CustomSearchItem& i) { return i.range.Name; }},
    {"       Lower Limit\t", [](const CustomSearchItem& i) { return FrequencyValue(i.range.LowerLimit); }},
    {"       Upper Limit\t", [](const CustomSearchItem& i) { return FrequencyValue(i.range.UpperLimit); }},
    {"       Step\t", [](const CustomSearchItem& i) { return V(ConvStep, i.range.Step); }},
    {"       Modulation\t", [](const CustomSearchItem& i) { return V(ConvModulation, i.range.Modulation); }},
    {"       Attenuator\t", [](const CustomSearchItem& i) { return V(ConvOnOff, i.range.Attenuator); }},
    {"       Delay Time\t", [](const CustomSearchItem& i) { return V(ConvDelayTime, i.range.DelayTime); }},
    {"       Data Skip\t", [](const CustomSearchItem& i) { return V(ConvOnOff, i.range.DataSkip); }},
    {"       Search with Scan\t", [](const CustomSearchItem& i) { return V(ConvLockout, i.range.SearchWithScan); },
     When::Series582},
    {"       Hold Time\t", [](const CustomSearchItem& i) { return i.range.HoldTime + " sec"; }, When::Series582},
    {"       C-Ch Only\t", [](const CustomSearchItem& i) { return V(ConvOnOff, i.range.CChannelOnly); }, When::Series582},
    {"       P25 Threshold\t",
     [](const CustomSearchItem& i) {
         // The label has two spaces here but one in the general search table, so the two sections
         // differ slightly in their text.
         return P25Threshold(i.range.P25ThresholdMode, i.range.P25ThresholdLevel, "  Level=");
     },
     When::P25},
    {"", nullptr},
};

// ---- Sections 3 and 4: service search and tone out --------------------------------------------

constexpr Row<SvcSrch> kServiceSearchRows[] = {
    {"     Name        \t", [](const SvcSrch& s) { return s.Name; }},
    {"       Lockout   \t", [](const SvcSrch& s) { return V(ConvLockout, s.Lockout); }},
    {"       Hold Time \t", [](const SvcSrch& s) { return V(ConvHoldTime, s.HoldTime); }},
    {"       Delay     \t", [](const SvcSrch& s) { return V(ConvDelayTime, s.DelayTime); }},
    {"       Attenuator\t", [](const SvcSrch& s) { return V(ConvOnOff, s.Attenuator); }},
    {"", nullptr},
};

// The number of report rows to try, not of stored services. ServiceSlotForModel turns each row
// into a slot, and rows without a usable slot are skipped.
constexpr int kServiceRows = 13;

// Modulation and delay use ConvModulationAFN and ConvDelayInfinite, not the converters of the
// search tables, so rows cannot simply be copied from one table to another.
constexpr Row<ToneOut> kToneOutRows[] = {
    {"     Name           \t", [](const ToneOut& t) { return t.Name; }},
    {"       Index        \t", [](const ToneOut& t) { return t.Index; }},
    {"       Frequency    \t", [](const ToneOut& t) { return FrequencyValue(t.Frequency); }},
    {"       Modulation   \t", [](const ToneOut& t) { return V(ConvModulationAFN, t.Modulation); }},
    {"       Attenuator   \t", [](const ToneOut& t) { return V(ConvOnOff, t.Attenuator); }},
    {"       Delay        \t", [](const ToneOut& t) { return V(ConvDelayInfinite, t.DelayTime); }},
    {"       Beep Pattern \t", [](const ToneOut& t) { return V(ConvAlertPattern, t.BeepPattern); }},
    {"       Beep Level   \t", [](const ToneOut& t) { return V(ConvAlertLevel, t.BeepLevel); }},
    {"       Tone-A       \t", [](const ToneOut& t) { return ToneValue(t.ToneA); }},
    {"       Tone-B       \t", [](const ToneOut& t) { return ToneValue(t.ToneB); }},
    {"", nullptr},
};

// ---- Section 5: weather ----------------------------------------------------------------------

constexpr Row<WeatherSettings> kWeatherRows[] = {
    {"     Priority  \t", [](const WeatherSettings& w) { return V(ConvOnOff, w.Priority); }},
    {"     Delay     \t", [](const WeatherSettings& w) { return V(ConvDelayTime, w.DelayTime); }, When::Series582},
    {"     Attenuator\t", [](const WeatherSettings& w) { return V(ConvOnOff, w.Attenuator); }, When::Series582},
    {"", nullptr},
};

// Indexed in step with the codes of a group. If kFipsPerGroup is raised, labels must be added too,
// because the array elements without an initializer would be null pointers.
constexpr const char* kFipsLabels[kFipsPerGroup] = {
    "        FIPS1  \t", "        FIPS2  \t", "        FIPS3  \t", "        FIPS4  \t",
    "        FIPS5  \t", "        FIPS6  \t", "        FIPS7  \t", "        FIPS8  \t",
};

void AddSameGroup(const SameGroup& g, TStringList& lines)
{
    lines.Add("     SAME Index\t" + g.Index);
    lines.Add("     Name      \t" + g.Name);
    // Empty codes are written as well, so each group takes the same number of lines.
    for (size_t f = 0; f < g.Fips.size(); ++f) lines.Add(kFipsLabels[f] + g.Fips[f]);
    lines.Add("");
}

// ---- Section 6: miscellaneous ----------------------------------------------------------------

constexpr Row<TKALD_config> kMiscRows[] = {
    {"", nullptr},
    {"  Opening Message\t", [](const TKALD_config& c) { return c.OpeningMessage[0]; }},
    {"\t", [](const TKALD_config& c) { return c.OpeningMessage[1]; }},
    {"\t", [](const TKALD_config& c) { return c.OpeningMessage[2]; }, When::Series582},
    {"\t", [](const TKALD_config& c) { return c.OpeningMessage[3]; }, When::Series582},
    {"", nullptr},
    {"  Priority Mode \t", [](const TKALD_config& c) { return V(ConvPriorityMode, c.PriorityMode); }},
    {"", nullptr},
    {"  Backlight     \t", [](const TKALD_config& c) { return V(ConvBacklight, c.Backlight); }},
    {"", nullptr, When::Series582},
    {"  Contrast      \t", [](const TKALD_config& c) { return c.Contrast; }, When::Series582},
    {"", nullptr, When::Series582},
    {"  Volume        \t", [](const TKALD_config& c) { return V(ConvVolume, c.Volume); }, When::Series582},
    {"", nullptr, When::Series582},
    {"  Squelch       \t", [](const TKALD_config& c) { return V(ConvSquelch, c.Squelch); }, When::Series582},
    {"", nullptr, When::Series582Model3},
    {"  Bar Antenna   \t", [](const TKALD_config& c) { return V(ConvOnOff, c.BarAntenna); }, When::Series582Model3},
    {"", nullptr, When::Series582},
    {"  AGC  Analog   \t", [](const TKALD_config& c) { return V(ConvOnOff, c.Agc.Analog); }, When::Series582},
    {"       Digital  \t", [](const TKALD_config& c) { return V(ConvOnOff, c.Agc.Digital); }, When::P25},
    {"", nullptr},
    {"  Key Beep\t",
     [](const TKALD_config& c) {
         // The row appears for all models, but the converter differs by series, so the choice is
         // made inside the value function and not through the row's condition.
         return ModelHasFeature("582series") ? V(ConvKeyBeep, c.KeyBeep) : V(ConvOnOffValue, c.KeyBeep);
     }},
    {"", nullptr},
    {"  Battery Save\t", [](const TKALD_config& c) { return c.BatterySave; }},
    {"", nullptr},
    {"  On-Air Programming\t", [](const TKALD_config&) { return AnsiString(); }, When::Series582},
    {"         Frequency  \t", [](const TKALD_config& c) { return FrequencyValue(c.OnAirCloneFrequency); },
     When::Series582},
    {"         Modulation \t", [](const TKALD_config& c) { return V(ConvModulation, c.OnAirCloneModulation); },
     When::Series582},
    {"", nullptr},
};

// ---- Sections 7 to 9: lock-outs and quick keys ------------------------------------------------

constexpr const char* kListIndent = "          \t";
// Used by both the TGID list and the group quick keys, so a change of wording shows in two
// sections.
constexpr const char* kSystemFileLabel = "          System File = \t";
constexpr const char* kActiveKeysLabel = "          Active Keys = \t";

// The two items of a "system,value" entry; an entry without a comma is a system name alone.
std::pair<AnsiString, AnsiString> SplitEntry(std::string_view entry)
{
    std::vector<AnsiString> items = SplitCommaText(entry);
    // Pads a missing second item with empty text and drops items after the second, so that both
    // accesses below are valid whatever the entry holds.
    items.resize(2);
    return {items[0], items[1]};
}

void AddLockedOutFrequencies(const TKALD_config& c, TStringList& lines)
{
    // Either branch begins with the section title, so the index marked for section 7 points at it
    // even when the list is empty.
    if (c.LockedOutFrequencies.Empty()) {
        lines.Add("Locked Out Frequencies\tNone");
        return;
    }
    lines.Add("Locked Out Frequencies");
    for (const AnsiString& frequency : c.LockedOutFrequencies) lines.Add(kListIndent + FrequencyValue(frequency));
}

// Groups only neighbouring entries: the system heading is written whenever the name differs from
// that of the entry before. Entries A, A, B give two headings, but A, B, A gives three, so the
// list should arrive ordered by system.
void AddLockedOutTgids(const TKALD_config& c, TStringList& lines)
{
    if (c.LockedOutTgids.Empty()) {
        lines.Add("Locked Out TGID \tNone");
        return;
    }
    lines.Add("Locked Out TGID list");
    AnsiString previous;
    bool first = true;
    for (const AnsiString& entry : c.LockedOutTgids) {
        const auto [system, id] = SplitEntry(entry);
        // Without the test on first, a leading entry with an empty system name would equal the
        // initial previous and get no heading.
        if (first || system != previous) {
            if (!first) lines.Add("");
            lines.Add(kSystemFileLabel + system);
        }
        first = false;
        previous = system;
        lines.Add(kListIndent + id);
    }
}

bool HoldsMoreThanBlanks(std::string_view line) { return !Trim(line).empty(); }

// Lists the keys in numeric order, although the text stores key 0 of each ten last. Key 0 is read
// from position 10, key 1 from position 1, key 10 from position 20 and key 11 from position 11. At
// least one line results, as empty text gives "None", so section 9 has its title.
void AddSystemQuickKeys(const AnsiString& keys, TStringList& lines)
{
    AnsiString line = "Active System Quick Keys =\t";
    bool any = false;
    for (size_t n = 0; n < keys.size(); ++n) {
        // Each group of ten holds keys 10g+1 .. 10g+9 and then key 10g.
        const size_t position = n % 10 == 0 ? n + 10 : n;
        // Positions count from 1, hence the subtraction. The upper bound is needed because the
        // step of ten can pass the end: key 10 looks at position 20, which a text of 15 characters
        // does not have.
        if (position < 1 || position > keys.size() || keys[position - 1] != '1') continue;
        any = true;
        line += IntToStr(static_cast<long long>(n)) + ", ";
        // Wraps once the line reaches 40 characters, after cutting the last comma and space. The
        // title takes 27 characters, so keys 1 to 5 bring it to 42 and end the first line. On
        // later lines, which start with a tab, ten two-digit keys make 41.
        if (line.size() >= 40) {
            lines.Add(line.substr(0, line.size() - 2));
            line = '\t';
        }
    }
    // The two trailing spaces are there to be cut off by the next statement, which otherwise
    // removes the last comma and space.
    if (!any) line += "None  ";
    // When the last active key has just filled a line, only the tab is left, and this test keeps
    // it from becoming a blank line.
    if (HoldsMoreThanBlanks(line)) lines.Add(line.substr(0, line.size() - 2));
}

// The first digit stands for key 1 and the tenth for key 0: "1000000001" gives "1, 0". Digits
// after the tenth are ignored, and a text without a '1' gives "None".
AnsiString ActiveGroupKeys(std::string_view digits)
{
    AnsiString keys;
    for (size_t p = 0; p < digits.size() && p < 10; ++p) {
        if (digits[p] != '1') continue;
        if (!keys.empty()) keys += ", ";
        keys += IntToStr(static_cast<long long>((p + 1) % 10));
    }
    return keys.empty() ? AnsiString("None") : keys;
}

void AddGroupQuickKeys(const TKALD_config& c, TStringList& lines)
{
    // An empty list writes nothing, not even a heading, unlike the system quick keys, which then
    // show "None". These lines belong to section 9 and have no index of their own.
    if (c.GroupQuickKeys.Empty()) return;
    lines.Add("Active Group Quick Keys");
    for (const AnsiString& entry : c.GroupQuickKeys) {
        const auto [system, digits] = SplitEntry(entry);
        lines.Add(kSystemFileLabel + system);
        lines.Add(kActiveKeysLabel + ActiveGroupKeys(digits));
        lines.Add("");
    }
}

// The title of section s begins at the next line.
void Mark(ConfigSectionIndexes& sections, int section, const TStringList& lines)
{
    // The count equals the zero-based index that the next added line will get. A separating blank
    // line must therefore be added before this call, not after it, or the index would point at the
    // blank line.
    sections[static_cast<size_t>(kFirstSectionElement + section)] = lines.Count();
}

}  // namespace

// Appends to lines without clearing them, and the section indexes count from the start of the
// list, including lines already there. The program's model must be set beforehand, since it
// decides the rows.
void BuildConfigReport(const TKALD_config& config, TStringList& lines, ConfigSectionIndexes& sections)
{
    const bool series582 = ModelHasFeature("582series");
    AddRows(lines, kHeaderRows, config);

    Mark(sections, 0, lines);
    lines.Add("General Search Settings");
    AddRows(lines, kGeneralSearchRows, config.GeneralSearch);
    AddBroadcastScreen(config, lines);
    lines.Add("");

    Mark(sections, 1, lines);
    lines.Add("Close Call");
    AddCloseCall(config.CloseCall, lines);
    lines.Add("");

    Mark(sections, 2, lines);
    lines.Add("Custom Search");
    for (size_t k = 0; k < config.CustomSearches.size(); ++k)
        AddRows(lines, kCustomSearchRows, CustomSearchItem{config.CustomSearches[k], config.CustomSearchStatus[k]});

    // Only the 582 series gets sections 3 and 4. The section numbers are fixed, so weather remains
    // section 5 when these two are left out.
    if (series582) {
        lines.Add("");
        Mark(sections, 3, lines);
        lines.Add("Service Search");
        for (int row = 0; row < kServiceRows; ++row) {
            const int slot = ServiceSlotForModel(row);
            // The lower bound must be tested before the cast, which would turn a negative slot
            // into a huge index.
            if (slot >= 0 && slot < kServiceSearchCount)
                AddRows(lines, kServiceSearchRows, config.ServiceSearches[static_cast<size_t>(slot)]);
        }
        lines.Add("");
        Mark(sections, 4, lines);
        lines.Add("Tone Out");
        for (const ToneOut& tone : config.ToneOuts) AddRows(lines, kToneOutRows, tone);
    }

    lines.Add("");
    Mark(sections, 5, lines);
    lines.Add("Weather Search");
    AddRows(lines, kWeatherRows, config.Weather);
    for (const SameGroup& group : config.SameGroups) AddSameGroup(group, lines);

    lines.Add("");
    Mark(sections, 6, lines);
    lines.Add("Miscellaneous Settings");
    AddRows(lines, kMiscRows, config);

    // No blank line is added first, because the miscellaneous table already ends with one.
    Mark(sections, 7, lines);
    AddLockedOutFrequencies(config, lines);

    // Asks about the model stored in the configuration, not the program's model that governs the
    // other sections, so the two can give different answers for the same feature.
    if (ConfigModelHasFeature("TGID", config.Model)) {
        lines.Add("");
        Mark(sections, 8, lines);
        AddLockedOutTgids(config, lines);
    } else {
        // Records that there is no TGID section. 0 cannot be mistaken for a real start, because
        // the header lines always come before the first section.
        sections[kFirstSectionElement + 8] = 0;
    }

    lines.Add("");
    Mark(sections, 9, lines);
    AddSystemQuickKeys(config.SystemQuickKeys, lines);
    lines.Add("");
    AddGroupQuickKeys(config, lines);
    for (int i = 0; i < 3; ++i) lines.Add("");
    // Element 0 holds the number of sections and the starts follow from kFirstSectionElement on.
    // The count is the same for every model, so it includes sections that were left out.
    sections[0] = kConfigSectionCount;
}

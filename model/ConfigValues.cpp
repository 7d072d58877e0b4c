#include "model/ConfigValues.h"

#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueParse.h"
#include "model/ValueText.h"
#include "model/ValueTable.h"

using value_parse::CutSeconds;
using value_parse::IntInRange;

namespace {

// --- Tables -------------------------------------------------------------------------------

constexpr const char* kQuickKeyStates[] = {
    "Disable", " ", "Disable",       // 'E'
    "0", "1", "2",                   // 'C', 'D', 'T'
    "Disable", "Enable", "Disable",  // others
};
const ValueTable kQuickKeyStateTable{kQuickKeyStates, 3};

constexpr const char* kPriorityModes[] = {"OFF", "ON", "PLUS ON", "0", "1", "2"};
const ValueTable kPriorityModeTable{kPriorityModes, 3};

constexpr const char* kBacklights[] = {
    "10 sec", "30 sec", "KEY PRESS", "SQUELCH", "INFINITE",  // 'V'
    "10", "30", "KY", "SQ", "IF",                            // others
};
const ValueTable kBacklightTable{kBacklights, 5};

constexpr const char* kAlertOverrides[] = {"NONE", "BEEP", "LIGHT", "BEEP+LIGHT",
                                           "N",    "B",    "L",     "A"};
const ValueTable kAlertOverrideTable{kAlertOverrides, 4};

// Lists ended by an empty entry; the lookups stop there.
constexpr const char* kPauseCodes[] = {"3", "5", "10", "15", "30", "45", "60", "INF", ""};
constexpr const char* kPauseTexts[] = {"3 sec",  "5 sec",  "10 sec", "15 sec",   "30 sec",
                                       "45 sec", "60 sec", "Infinite", ""};

constexpr const char* kServiceNames[] = {
    "Public Safety", "News",         "HAM Radio",    "Marine",       "Railroad",
    "Air",           "CB Radio",     "FRS/GMRS",     "Racing",       "TV Broadcast",
    "FM Broadcast",  "Special",      "AM Broadcast", "UHF CB Radio", "Police",
    "",
};
constexpr int kServiceSlotOfName[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0};
// "UHF CB Radio" (slot 13) shares the search number of "Special" (slot 11).
constexpr const char* kServiceNumbers[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                           "9", "10", "11", "12", "13", "12", ""};

constexpr int kServiceRows = 13;
constexpr int kServiceSlotsModels0To3[kServiceRows] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kServiceSlotsModel4[kServiceRows] = {0, 3, 4, 5, 6, 8, 9, 10, 13, 0, 0, 0, 0};

constexpr const char* kKeyBeepWords[] = {"AUTO", "OFF", ""};
constexpr int kKeyBeepWordValues[] = {0, 99, 0};

constexpr const char* kBroadcastBandNames[] = {"Pager",   "FM",      "UHF TV",
                                               "VHF TV",  "NOAA WX", "AM"};

// The position of text in a list ended by an empty entry, or -1.
template <size_t N>
int EndListIndex(const char* const (&list)[N], std::string_view text)
{
    for (size_t i = 0; i + 1 < N && list[i][0] != '\0'; ++i)
        if (text == list[i]) return static_cast<int>(i);
    return -1;
}

// The entry at index of a list ended by an empty entry, or the empty text outside it.
template <size_t N>
AnsiString EndListEntry(const char* const (&list)[N], int index)
{
    if (index < 0 || static_cast<size_t>(index) + 1 >= N) return {};
    return list[index];
}

// An integer text (untrimmed) in range, else 0, as "zeroWord" for 0 unless mode is 'C'.
AnsiString LevelWithWord(ConvMode mode, std::string_view text, int maximum, const char* zeroWord)
{
    const int value = IntInRange(text, 0, maximum).value_or(0);
    if (mode == 'C' || value != 0) return IntToStr(value);
    return zeroWord;
}

}  // namespace

// --- Quick keys ---------------------------------------------------------------------------

AnsiString ConvQuickKeyState(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int block = mode == 'E' ? 0 : (mode == 'C' || mode == 'D' || mode == 'T') ? 1 : 2;
    return kQuickKeyStateTable.Entry(block, kQuickKeyStateTable.IndexOf(text));
}

namespace {

// Positions first..first+9 of text; a missing position gives "0", which mode 'C' leaves alone.
AnsiString QuickKeyGroup(ConvMode mode, std::string_view text, size_t first)
{
    AnsiString group;
    for (size_t i = first; i < first + 10; ++i) {
        if (i >= text.size()) {
            group += '0';
        } else {
            const char state = text[i];
            group += (mode == 'C' && state == '0') ? '2' : state;
        }
    }
    return group;
}

}  // namespace

AnsiString ConvGroupQuickKeys(ConvMode mode, std::string_view text)
{
    return QuickKeyGroup(mode, text, 0);
}

AnsiString ConvSystemQuickKeys(ConvMode mode, std::string_view text)
{
    AnsiString keys;
    for (size_t group = 0; group < 10; ++group) {
        if (group > 0) keys += ',';
        keys += QuickKeyGroup(mode, text, group * 10);
    }
    return keys;
}

// --- Switches and choices -----------------------------------------------------------------

AnsiString ConvPriorityMode(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int index = kPriorityModeTable.IndexOf(text);
    if (mode == 'D') return '"' + kPriorityModeTable.Entry(0, index) + '"';
    return kPriorityModeTable.Entry(IsEditorOrReport(mode) ? 0 : 1, index);
}

int PriorityModeIndex(std::string_view text) { return kPriorityModeTable.IndexOf(text); }

AnsiString ConvBacklight(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    return kBacklightTable.Entry(mode == 'V' ? 0 : 1, kBacklightTable.IndexOf(text));
}

int BacklightIndex(std::string_view text) { return kBacklightTable.IndexOf(text); }

// A negative index wraps like any other (the engine takes it modulo the values).
AnsiString BacklightCode(int index) { return kBacklightTable.Entry(1, index); }

AnsiString ConvAlertOverride(ConvMode mode, std::string_view text)
{
    return kAlertOverrideTable.Entry(mode == 'C' ? 1 : 0, kAlertOverrideTable.IndexOf(text));
}

int AlertOverrideIndex(std::string_view text) { return kAlertOverrideTable.IndexOf(text); }

AnsiString AlertOverrideText(int index) { return kAlertOverrideTable.Entry(0, index); }

// --- Pause and delays ---------------------------------------------------------------------

AnsiString ConvPause(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const AnsiString trimmed = Trim(text);
    int value = 0;
    for (int i = 0; kPauseCodes[i][0] != '\0'; ++i) {
        if (trimmed == kPauseCodes[i] || trimmed == kPauseTexts[i]) {
            value = i;
            break;
        }
    }
    const bool code = mode == 'C' || mode == 'D' || mode == 'T';
    return code ? kPauseCodes[value] : kPauseTexts[value];
}

void FillPauseList(TStringList& list)
{
    list.Clear();
    for (int i = 0; kPauseTexts[i][0] != '\0'; ++i) list.Add(kPauseTexts[i]);
}

int DelayInfiniteValue(std::string_view text)
{
    const AnsiString value = CutSeconds(text);
    if (value == "OFF") return 0;
    if (value == "INFINITE" || value == "INF") return 6;
    return IntInRange(value, 0, 5).value_or(2);
}

AnsiString ConvDelayInfinite(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int value = DelayInfiniteValue(text);
    if (IsEditorOrReport(mode) || mode == 'S') {
        if (value == 0) return "OFF";
        if (value == 6) return "INFINITE";
        return mode == 'S' ? IntToStr(value) : IntToStr(value) + " sec";
    }
    return value == 6 ? "INF" : IntToStr(value);
}

AnsiString DelayInfinitePickList(ConvMode mode)
{
    return DelayTimePickList(mode) + ",\"INFINITE\"";
}

AnsiString ConvSeconds255(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int value = IntInRange(CutSeconds(text), 0, 255).value_or(2);
    return IsEditorOrReport(mode) ? IntToStr(value) + " sec" : IntToStr(value);
}

// --- Levels -------------------------------------------------------------------------------

AnsiString ConvLevel9Off(ConvMode mode, std::string_view text)
{
    return LevelWithWord(mode, text, 9, "OFF");
}

AnsiString ConvLevel15Auto(ConvMode mode, std::string_view text)
{
    return LevelWithWord(mode, text, 15, "AUTO");
}

AnsiString ConvKeyBeep(ConvMode mode, std::string_view text)
{
    int value = 0;
    if (const auto parsed = ParseStrictInt(text)) {
        value = *parsed;
    } else {
        const int word = EndListIndex(kKeyBeepWords, Trim(text));
        value = word < 0 ? 0 : kKeyBeepWordValues[word];
    }
    if ((value >= 1 && value <= 15) || mode == 'C') return IntToStr(value);
    return value == 99 ? "OFF" : "AUTO";
}

AnsiString ConvSquelch(ConvMode mode, std::string_view text)
{
    const AnsiString trimmed = Trim(text);
    int value = 8;
    if (const auto parsed = ParseStrictInt(trimmed))
        value = *parsed;
    else if (trimmed == "CLOSED")
        value = 15;
    else if (trimmed == "OPEN")
        value = 0;
    if (value < 0 || value > 15) value = 8;
    if (mode == 'C') return IntToStr(value);
    if (value == 0) return "OPEN";
    if (value == 15) return "CLOSED";
    return IntToStr(value);
}

AnsiString ConvVolume(ConvMode mode, std::string_view text)
{
    const AnsiString trimmed = Trim(text);
    int value = 4;
    if (const auto parsed = ParseStrictInt(trimmed))
        value = *parsed;
    else if (trimmed == "OFF")
        value = 0;
    if (value < 0 || value > 15) value = 4;
    if (mode != 'C' && value == 0) return "OFF";
    return IntToStr(value);
}

AnsiString ClampIntText(ConvMode, std::string_view text, int minimum, int maximum, int defaultValue)
{
    return IntToStr(IntInRange(Trim(text), minimum, maximum).value_or(defaultValue));
}

// --- Tone-out frequencies -----------------------------------------------------------------

AnsiString ToneOutFrequency(ConvMode mode, std::string_view text, AnsiString& errorText)
{
    mode = CanonicalMode(mode);
    errorText.clear();
    AnsiString value = Trim(text);
    if (value.size() >= 2 && value.compare(value.size() - 2, 2, "Hz") == 0)
        value = Trim(std::string_view(value).substr(0, value.size() - 2));

    // Without a point the text counts tenths of a hertz: the stored 10000 is 1000.0 Hz.
    AnsiString whole, tenths;
    if (const size_t point = value.find('.'); point != AnsiString::npos) {
        whole = '0' + value.substr(0, point);
        tenths = value.substr(point + 1) + "0";
    } else if (value.size() < 2) {
        whole = "0";
        tenths = value;
    } else {
        whole = value.substr(0, value.size() - 1);
        tenths = value.substr(value.size() - 1);
    }

    const auto hertz = ParseStrictInt(whole);
    // Only the first digit of the tenths is kept, so it must be a digit: a sign, a blank or a
    // hexadecimal prefix there would put a non-digit into the stored form.
    if (!hertz || !ParseStrictInt(tenths) || tenths[0] < '0' || tenths[0] > '9') {
        errorText = "Invalid number";
        return {};
    }
    if (*hertz != 0 && (*hertz < 250 || *hertz > 3500)) {
        errorText = "Tone frequency out of range";
        return {};
    }
    if (IsEditorOrReport(mode)) return FormatRight(*hertz, 4) + "." + tenths[0];
    AnsiString digits = IntToStr(*hertz);
    digits.insert(0, 4 - digits.size(), '0');
    return digits + tenths[0];
}

AnsiString ConvToneOutFrequency(ConvMode mode, std::string_view text, std::string_view fallback)
{
    AnsiString errorText;
    AnsiString result = ToneOutFrequency(mode, text, errorText);
    return errorText.empty() ? result : AnsiString(fallback);
}

// --- Service searches and broadcast bands -------------------------------------------------

int ServiceTypeValue(std::string_view name)
{
    const int position = EndListIndex(kServiceNames, Trim(name));
    return position < 0 ? -1 : kServiceSlotOfName[position];
}

AnsiString ServiceTypeName(int slot)
{
    if (slot == 0 && ModelIndex() == 4) return "Police";
    return EndListEntry(kServiceNames, slot);
}

AnsiString ServiceNumberText(int slot) { return EndListEntry(kServiceNumbers, slot); }

int ServiceIndexForModel(int index)
{
    return (ModelIndex() == 4 && index == 11) ? 13 : index;
}

int ServiceSlotForModel(int row)
{
    // Rows outside the table give slot 0, which every model has.
    if (row < 0 || row >= kServiceRows) return 0;
    return ModelIndex() == 4 ? kServiceSlotsModel4[row] : kServiceSlotsModels0To3[row];
}

AnsiString BroadcastBandName(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kBroadcastBandNames))) return {};
    return kBroadcastBandNames[index];
}

AnsiString BandCaption(int index) { return "Band " + IntToStr(index + 1); }

#include "model/SystemValues.h"

#include <array>
#include <vector>

#include "model/ModelTables.h"
#include "model/ValueParse.h"
#include "model/ValueText.h"

using value_parse::CutSeconds;
using value_parse::IntInRange;

namespace {

// --- Quick keys ---------------------------------------------------------------------------

constexpr const char* kGroupQuickKeys[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "None",  // 'E', 'V'
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".",     // others
};
const ValueTable kGroupQuickKeyTable{kGroupQuickKeys, 11};
constexpr int kNoGroupQuickKey = 10;

// --- P25 threshold ------------------------------------------------------------------------

constexpr const char* kP25Modes[] = {
    "AUTO", "MANUAL", "DEFAULT", "NONE",  // 'E', 'S', 'V'
    "AUTO", "MAN", "DFLT", "NONE",        // 'C', 'D', 'T'
};
const ValueTable kP25ModeTable{kP25Modes, 4};
constexpr int kP25LevelDefault = 8;
constexpr int kP25LevelMax = 20;

// --- Trunking options ---------------------------------------------------------------------

constexpr const char* kIdScanSearch[] = {
    "SCAN", "SEARCH",        // 'T', 'D', 'E', 'S'
    "0", "1",                // 'C'
    "ID SCAN", "ID SEARCH",  // 'V'
};
const ValueTable kIdScanSearchTable{kIdScanSearch, 2};

constexpr const char* kTalkGroupFormats[] = {"DECIMAL", "AFS", "0", "1"};
const ValueTable kTalkGroupFormatTable{kTalkGroupFormats, 2};

constexpr const char* kICalls[] = {"OFF", "ON", "ONLY", "0", "1", "2"};
const ValueTable kICallTable{kICalls, 3};

constexpr const char* kDefaultModes[] = {
    "DEFAULT", "MODE1", "MODE2",  // 'D', 'E', 'V'
    "0", "1", "2",                // 'T', 'C', 'S'
};
const ValueTable kDefaultModeTable{kDefaultModes, 3};

// --- Fleet map ----------------------------------------------------------------------------

// The stored block comes before the command block, so "0" to "15" read as presets 1 to 16 and
// "16" as custom.
constexpr const char* kFleetMapPresets[] = {
    // 'E', 'S', 'V'
    "", "Custom", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 6",
    "Preset 7", "Preset 8", "Preset 9", "Preset 10", "Preset 11", "Preset 12", "Preset 13",
    "Preset 14", "Preset 15", "Preset 16",
    // 'T', 'D'
    "", "Custom", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
    "15",
    // 'C'
    "", "16", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
    "15",
};
const ValueTable kFleetMapPresetTable{kFleetMapPresets, 18};

constexpr const char* kSizeCodes[] = {
    // 'E', 'S', 'V'
    "Size Code 0", "Size Code 1", "Size Code 2", "Size Code 3", "Size Code 4", "Size Code 5",
    "Size Code 6", "Size Code 7", "Size Code 8", "Size Code 9", "Size Code 10", "Size Code 11",
    "Size Code 12", "Size Code 13", "Size Code 14",
    // 'T', 'D'
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
    // 'C': one hexadecimal digit
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E",
};
const ValueTable kSizeCodeTable{kSizeCodes, 15};

// --- Band plan ----------------------------------------------------------------------------

// Multiples of 5 kHz and 6.25 kHz from 5 to 100 kHz; every text is exactly 8 characters.
constexpr const char* kBandPlanSteps[] = {
    // 'E', 'V'
    " 5.0 kHz", " 6.25kHz", "10.0 kHz", "12.5 kHz", "15.0 kHz", "18.75kHz", "20.0 kHz",
    "25.0 kHz", "30.0 kHz", "31.25kHz", "35.0 kHz", "37.5 kHz", "40.0 kHz", "43.75kHz",
    "45.0 kHz", "50.0 kHz", "55.0 kHz", "56.25kHz", "60.0 kHz", "62.5 kHz", "65.0 kHz",
    "68.75kHz", "70.0 kHz", "75.0 kHz", "80.0 kHz", "81.25kHz", "85.0 kHz", "87.5 kHz",
    "90.0 kHz", "93.75kHz", "95.0 kHz", "100.0kHz",
    // others: the step in units of 10 Hz
    "500", "625", "1000", "1250", "1500", "1875", "2000", "2500", "3000", "3125", "3500", "3750",
    "4000", "4375", "4500", "5000", "5500", "5625", "6000", "6250", "6500", "6875", "7000",
    "7500", "8000", "8125", "8500", "8750", "9000", "9375", "9500", "10000",
};
const ValueTable kBandPlanStepTable{kBandPlanSteps, 32};
constexpr int kBandPlanStepDefault = 15;  // 50.0 kHz

// --- Tones --------------------------------------------------------------------------------

constexpr std::array<const char*, 50> kCtcssTones = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

constexpr std::array<const char*, 104> kDcsCodes = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

constexpr int kFirstCtcssIndex = 2;
constexpr int kFirstDcsIndex = kFirstCtcssIndex + static_cast<int>(kCtcssTones.size());
constexpr int kToneCount = kFirstDcsIndex + static_cast<int>(kDcsCodes.size());
enum ToneBlock { kToneShort = 0, kToneCommand = 1, kToneEditor = 2 };

// The tone table: the texts own their bytes, the engine sees pointers into them.
struct ToneTableData {
    std::vector<std::string> texts;
    std::vector<const char*> entries;
    ValueTable table{};

    ToneTableData()
    {
        std::array<std::vector<std::string>, 3> blocks;
        auto add = [&](std::string shortText, int command, std::string editorText) {
            blocks[kToneShort].push_back(std::move(shortText));
            blocks[kToneCommand].push_back(IntToStr(command));
            blocks[kToneEditor].push_back(std::move(editorText));
        };
        add("NONE", 0, "None");
        add("SEARCH", 127, "Search");
        for (size_t i = 0; i < kCtcssTones.size(); ++i) {
            std::string tenths = kCtcssTones[i];
            tenths.erase(tenths.find('.'), 1);
            add("C" + tenths, 62 + kFirstCtcssIndex + static_cast<int>(i),
                std::string("CTCSS ") + kCtcssTones[i] + "Hz");
        }
        for (size_t i = 0; i < kDcsCodes.size(); ++i)
            add(std::string("D") + kDcsCodes[i], 76 + kFirstDcsIndex + static_cast<int>(i),
                std::string("DCS ") + kDcsCodes[i]);

        for (auto& block : blocks)
            for (auto& text : block) texts.push_back(std::move(text));
        entries.reserve(texts.size());
        for (const auto& text : texts) entries.push_back(text.c_str());
        table = ValueTable{entries, kToneCount};
    }
};

// --- Alert pattern and level --------------------------------------------------------------

// The trimmed input as an integer, or 1 for onWord and 0 for any other word; values above
// maximum become 0, negative values pass.
int AlertValue(std::string_view text, int maximum)
{
    const AnsiString trimmed = Trim(text);
    const auto parsed = ParseStrictInt(trimmed);
    int value = parsed ? *parsed : (trimmed == "ON" ? 1 : 0);
    return value > maximum ? 0 : value;
}

AnsiString AlertText(ConvMode mode, int value, const char* zeroWord)
{
    mode = CanonicalMode(mode);
    if (mode == 'C' || mode == 'T' || value != 0) return IntToStr(value);
    return zeroWord;
}

AnsiString NumberList(const char* first, int last)
{
    AnsiString list = first;
    for (int i = 1; i <= last; ++i) {
        list += ',';
        list += IntToStr(i);
    }
    return list;
}

}  // namespace

// --- Quick keys ---------------------------------------------------------------------------

AnsiString ConvSystemQuickKey(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    if (const auto key = IntInRange(Trim(text), GetMinQuickKey(), GetMaxQuickKey()))
        return IntToStr(*key);
    return IsEditorOrReport(mode) ? "None" : ".";
}

AnsiString ConvGroupQuickKey(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int index = kGroupQuickKeyTable.IndexOf(text, kNoGroupQuickKey);
    return kGroupQuickKeyTable.Entry(IsEditorOrReport(mode) ? 0 : 1, index);
}

// --- Times --------------------------------------------------------------------------------

int HoldTimeValue(std::string_view text)
{
    const AnsiString value = CutSeconds(text);
    if (value == "OFF") return 0;
    return IntInRange(value, 0, 255).value_or(5);
}

AnsiString ConvHoldTime(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const AnsiString right = FormatRight(HoldTimeValue(text), 3);
    switch (mode) {
    case 'E': return right + " sec";
    case 'V': return Trim(right) + " sec";
    case 'S': return right;
    default: return Trim(right);
    }
}

AnsiString HoldTimePickList(ConvMode mode)
{
    mode = CanonicalMode(mode);
    AnsiString list;
    for (int v = 0; v <= 255; ++v) {
        list += ",\"" + IntToStr(v);
        if (mode == 'E') list += " sec";
        list += '"';
    }
    return list;
}

int DelayTimeValue(std::string_view text)
{
    const AnsiString value = CutSeconds(text);
    if (value == "OFF") return 0;
    return IntInRange(value, 0, 5).value_or(2);
}

AnsiString ConvDelayTime(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int value = DelayTimeValue(text);
    if (IsEditorOrReport(mode)) return value == 0 ? "OFF" : IntToStr(value) + " sec";
    if (mode == 'S') return value == 0 ? "OFF" : IntToStr(value);
    return IntToStr(value);
}

AnsiString DelayTimePickList(ConvMode mode)
{
    mode = CanonicalMode(mode);
    AnsiString list = "\"OFF\"";
    for (int v = 1; v <= 5; ++v) {
        list += ",\"" + IntToStr(v);
        if (mode == 'E') list += " sec";
        list += '"';
    }
    return list;
}

// --- Emergency alert ----------------------------------------------------------------------

AnsiString ConvEmergencyAlertMode(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const AnsiString trimmed = Trim(text);
    const auto parsed = ParseStrictInt(trimmed);
    int value = parsed ? *parsed : (trimmed == "Enabled" ? 1 : 0);
    if (value < 0 || value > 9) value = 0;
    if (value == 0) return IsEditorOrReport(mode) ? "OFF" : "0";
    return IntToStr(value);
}

AnsiString ConvEmergencyAlertLevel(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int value = IntInRange(Trim(text), 1, 15).value_or(0);
    if (value == 0) return IsEditorOrReport(mode) ? "AUTO" : "0";
    return IntToStr(value);
}

// --- P25 threshold ------------------------------------------------------------------------

AnsiString ConvP25Mode(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int index = kP25ModeTable.IndexOf(UpperCase(text));
    const bool shortForm = mode == 'C' || mode == 'D' || mode == 'T';
    return kP25ModeTable.Entry(shortForm ? 1 : 0, index);
}

int Level20Value(std::string_view text)
{
    return IntInRange(text, 0, kP25LevelMax).value_or(kP25LevelDefault);
}

AnsiString ConvLevel20(ConvMode, std::string_view text) { return IntToStr(Level20Value(text)); }

void FillP25LevelList(TStringList& list)
{
    list.Clear();
    list.Add("AUTO");
    list.Add("DEFAULT");
    for (int level = 0; level <= kP25LevelMax; ++level) list.Add(IntToStr(level));
}

AnsiString P25LevelList()
{
    TStringList list;
    FillP25LevelList(list);
    return list.CommaText();
}

int P25LevelIndex(std::string_view modeText, std::string_view levelText)
{
    if (modeText == "AUTO") return 0;
    if (modeText == "DFLT") return 1;
    return Level20Value(levelText) + 2;
}

AnsiString P25LevelText(std::string_view modeText, std::string_view levelText)
{
    if (modeText == "AUTO") return "AUTO";
    if (modeText == "DFLT") return "DEFAULT";
    return IntToStr(Level20Value(levelText));
}

int P25LevelIndexOfText(std::string_view itemText)
{
    if (itemText == "AUTO") return 0;
    if (itemText == "DEFAULT") return 1;
    return Level20Value(itemText) + 2;
}

void P25LevelFromIndex(ConvMode mode, int index, AnsiString& modeText, AnsiString& levelText)
{
    modeText = ConvP25Mode(mode, " ");
    if (index < 0) return;
    if (index == 0) {
        modeText = ConvP25Mode(mode, "AUTO");
    } else if (index == 1) {
        modeText = ConvP25Mode(mode, "DEFAULT");
    } else {
        modeText = ConvP25Mode(mode, "MANUAL");
        levelText = IntToStr(index - 2);
    }
}

void SplitP25Level(ConvMode mode, std::string_view itemText, AnsiString& modeText,
                   AnsiString& levelText)
{
    modeText = ConvP25Mode(mode, "AUTO");
    if (itemText == "AUTO") return;
    if (itemText == "DEFAULT") {
        modeText = ConvP25Mode(mode, "DEFAULT");
        return;
    }
    const auto level = ParseStrictInt(itemText);
    if (level && *level >= 0) {
        modeText = ConvP25Mode(mode, "MANUAL");
        levelText = IntToStr(*level);
    }
}

// --- Trunking options ---------------------------------------------------------------------

AnsiString ConvIdScanSearch(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int block = mode == 'C' ? 1 : mode == 'V' ? 2 : 0;
    return kIdScanSearchTable.Entry(block, kIdScanSearchTable.IndexOf(text));
}

AnsiString ConvTalkGroupFormat(ConvMode mode, std::string_view text)
{
    return kTalkGroupFormatTable.Entry(mode == 'C' ? 1 : 0, kTalkGroupFormatTable.IndexOf(text));
}

AnsiString ConvICall(ConvMode mode, std::string_view text)
{
    return kICallTable.Entry(mode == 'C' ? 1 : 0, kICallTable.IndexOf(text));
}

AnsiString ConvDefaultMode(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    if (mode == 'C' && text.empty()) return {};
    const bool word = mode == 'D' || mode == 'E' || mode == 'V';
    return kDefaultModeTable.Entry(word ? 0 : 1, kDefaultModeTable.IndexOf(text));
}

// --- Fleet map ----------------------------------------------------------------------------

AnsiString ConvFleetMapPreset(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int block = (mode == 'E' || mode == 'S' || mode == 'V') ? 0 : mode == 'C' ? 2 : 1;
    return kFleetMapPresetTable.Entry(block, kFleetMapPresetTable.IndexOf(text));
}

AnsiString ConvSizeCode(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const int block = (mode == 'E' || mode == 'S' || mode == 'V') ? 0 : mode == 'C' ? 2 : 1;
    return kSizeCodeTable.Entry(block, kSizeCodeTable.IndexOf(text));
}

// --- Band plan ----------------------------------------------------------------------------

AnsiString ConvBandPlanStep(ConvMode mode, std::string_view text, std::string_view /*systemType*/)
{
    mode = CanonicalMode(mode);
    if (text.empty()) return {};
    return kBandPlanStepTable.Entry(IsEditorOrReport(mode) ? 0 : 1,
                                    kBandPlanStepTable.IndexOf(text));
}

int BandPlanStepIndex(std::string_view text)
{
    return kBandPlanStepTable.IndexOf(text, kBandPlanStepDefault);
}

AnsiString BandPlanStepText(int index)
{
    // Callers pass indexes from 0 up; a negative one is treated like one past the table.
    if (index < 0 || index >= 64) return {};
    return kBandPlanStepTable.Entry(0, index);
}

// --- Tones --------------------------------------------------------------------------------

const ValueTable& ToneTable()
{
    static const ToneTableData data;
    return data.table;
}

AnsiString ConvTone(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const ValueTable& table = ToneTable();
    const int block = mode == 'C' ? kToneCommand : IsEditorOrReport(mode) ? kToneEditor : kToneShort;
    return table.Entry(block, table.IndexOf(text));
}

AnsiString TonePickList(std::string_view kind)
{
    AnsiString list;
    auto append = [&list](const std::string& item) {
        if (!list.empty()) list += ',';
        list += item;
    };
    if (kind == "CTCSS")
        for (const char* tone : kCtcssTones) append(std::string(tone) + "Hz");
    else if (kind == "DCS")
        for (const char* code : kDcsCodes) append(code);
    return list;
}

// --- Alert pattern and level --------------------------------------------------------------

AnsiString ConvAlertPattern(ConvMode mode, std::string_view text)
{
    return AlertText(mode, AlertValue(text, 9), "OFF");
}

AnsiString ConvAlertLevel(ConvMode mode, std::string_view text)
{
    return AlertText(mode, AlertValue(text, 15), "AUTO");
}

AnsiString AlertPatternList() { return NumberList("OFF", 9); }

AnsiString AlertLevelList() { return NumberList("AUTO", 15); }

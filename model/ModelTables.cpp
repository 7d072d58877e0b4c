/*
 * Answers questions about scanner models from constant tables, mostly for one current model held
 * as shared state. SetCurrentModel turns a code into a row index and copies that row's limits; the
 * limit getters read the copy, while the other row lookups go through the index. The name is kept
 * beside the index and decides the quick-key digits and the baud rate lookup.
 * ConfigModelHasFeature stands apart: it takes its model code from the caller and ignores the
 * current model.
 */
#include "model/ModelTables.h"

#include "model/ValueText.h"
#include "platform/core/StringList.h"

// The first five codes must stay in the order of the rows in kModels and of the flags in
// kModelFeatureTable, because a code's position here is the index used there.
const std::array<const char*, 10> ModelCodes = {
    "ZT418N", "RV615", "KLM582P", "QM740C", "XKLM582P",
    "VN204H", "VN207H", "VN209H", "VN211H", "VM471H",
};

namespace {

struct ModelRow {
    int minQuickKey;
    int maxQuickKey;
    // Speeds ascend within each row, and GetMaxBaudRate relies on that by taking the last one that
    // is not 0.
    std::array<int, 8> baudRates;  // the list ends at the first 0
    int maxSystems;
    int maxGroups;
    int maxTgids;
    int maxCars;
    int maxChannelEntries;
    int recordVariant;
    int memorySize;
    bool onAir;
    std::array<bool, kSystemTypeCount> systemTypes;  // by system type index
    std::array<const char*, 4> openingLines;
    std::array<bool, 10> configSections;
};

// Type order: CNV M82S M82P M92 MV2 MU2 M81S M81P MP25 EDN EDW EDS LTR RACE.
const std::array<ModelRow, kModelCount> kModels = {{
    {0, 9, {9600, 19200, 38400, 57600}, 200, 20, 200, 1110, 2500, 0, 3349, false,
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0},
     {"ZT418N Trunking ", "Dynamic Scanning", "", ""},
     {1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
    {1, 9, {9600, 19200, 38400, 57600}, 200, 20, 200, 1110, 2500, 0, 3349, true,
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
     {"RV615 Racing    ", "Dynamic Scanning", "", ""},
     {1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
    {0, 99, {9600, 19200, 38400, 57600, 115200}, 400, 20, 200, 1110, 6000, 1, 7599, true,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
     {"Halvex Tormack  ", "KLM582P Trunking", "Dynamic Scanning", "   APCO P25     "},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {1, 99, {9600, 19200, 38400, 57600, 115200}, 200, 20, 200, 1110, 2500, 1, 3749, true,
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1},
     {"Halvex Tormack  ", "QM740C Trunking ", "Dynamic Scanning", "Racing Operation"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {0, 99, {9600, 19200, 38400, 57600, 115200}, 400, 20, 200, 1110, 6000, 1, 7599, true,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
     {"Halvex Tormack  ", "XKLM582P Trunked", "Dynamic Scanning", "   APCO P25     "},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

struct FeatureRow {
    const char* tag;
    std::array<bool, kModelCount> flags;
};

// The flag columns follow the model index, so "P25" holds for indexes 2 and 4 only.
const FeatureRow kModelFeatureTable[] = {
    {"P25", {0, 0, 1, 0, 1}},
    {"BroadcastScreen", {0, 0, 1, 1, 1}},
    {"ServiceSearch", {0, 0, 1, 1, 1}},
    {"ToneOut", {0, 0, 1, 1, 1}},
    {"WXOpt", {0, 0, 1, 1, 1}},
    {"Pause", {0, 0, 1, 1, 1}},
    {"582series", {0, 0, 1, 1, 1}},
};

// The position is the section number and must match the configSections flags of each row.
constexpr const char* kConfigSectionTitles[10] = {
    "General Search", "Close Call Search",      "Custom Search",
    "Service Search", "Tone Out",               "Weather Search",
    "Miscellaneous Settings", "Locked Out Frequencies", "Locked Out TGID",
    "Active Quick Keys",
};

// Features answered by a configuration's own model code.
constexpr const char* kConfigFeatureModels[] = {"ZT418N", "RV615", "KLM582P", "QM740C"};
struct ConfigFeatureRow {
    const char* tag;
    std::array<bool, 4> flags;
};
// These columns follow kConfigFeatureModels, which has four codes, and not the five model rows.
const ConfigFeatureRow kConfigFeatureTable[] = {
    {"TGID", {1, 0, 1, 1}},
};

constexpr int kCarTableSize = 1110;

struct Limits {
    int maxSystemsPerConfig = 0;
    int maxGroupsPerSystem = 0;
    int maxTgids = 0;
    int maxCars = 0;
    int carTableSize = 0;
    int maxChannelEntries = 0;
    int recordVariant = 0;
};

Limits LimitsOf(int index)
{
    const ModelRow& row = kModels[static_cast<size_t>(index)];
    return {row.maxSystems, row.maxGroups, row.maxTgids, row.maxCars,
            kCarTableSize, row.maxChannelEntries, row.recordVariant};
}

// The program-wide model, set up as the QM740C.
struct CurrentModelState {
    AnsiString name = "QM740C";
    int index = kQM740CModelIndex;
    Limits limits = LimitsOf(kQM740CModelIndex);
};

// The state is built on the first call, so it already holds the QM740C values for a caller that
// has set no model.
CurrentModelState& Current()
{
    static CurrentModelState state;
    return state;
}

// The index needs no check: it is only set from the QM740C constant or from ModelIndexOf, which
// returns 0 to 4.
const ModelRow& Row() { return kModels[static_cast<size_t>(Current().index)]; }

}  // namespace

const AnsiString& ModelName() { return Current().name; }
int ModelIndex() { return Current().index; }

// The index must be set before the limits are loaded, since LoadModelLimits reads it. An unknown
// code is kept as the name but works with row 0.
void SetCurrentModel(std::string_view code)
{
    Current().name = AnsiString(code);
    Current().index = ModelIndexOf(code);
    LoadModelLimits();
}

// The name is copied before the switch; a reference to it would show the new model by the time the
// destructor runs.
ScopedCurrentModel::ScopedCurrentModel(std::string_view code) : previous_(ModelName())
{
    SetCurrentModel(code);
}

// Setting the old name again also recomputes its index and limits, so nested scopes unwind in
// order.
ScopedCurrentModel::~ScopedCurrentModel() { SetCurrentModel(previous_); }

int MaxSystemsPerConfig() { return Current().limits.maxSystemsPerConfig; }
int MaxGroupsPerSystem() { return Current().limits.maxGroupsPerSystem; }
int MaxTgids() { return Current().limits.maxTgids; }
int MaxCars() { return Current().limits.maxCars; }
int CarTableSize() { return Current().limits.carTableSize; }
int MaxChannelEntries() { return Current().limits.maxChannelEntries; }
int ModelRecordVariant() { return Current().limits.recordVariant; }

void LoadModelLimits() { Current().limits = LimitsOf(Current().index); }

// The last five codes of ModelCodes are not searched: "VN204H" gives 0, the same as "ZT418N", so 0
// alone does not prove a match.
int ModelIndexOf(std::string_view code)
{
    for (int i = 0; i < kModelCount; ++i)
        if (code == ModelCodes[static_cast<size_t>(i)]) return i;
    return 0;
}

int GetMinQuickKey() { return Row().minQuickKey; }
int GetMaxQuickKey() { return Row().maxQuickKey; }

AnsiString QuickKeyDigits() { return ModelName() == "RV615" ? "123456789." : "1234567890."; }

// Positions differ by model. Indexes 0 and 1 put "None" last, after the digits; indexes 2 and 4
// put it first, so key 0 is at position 1; index 3 has no key 0, so each key's position equals its
// number.
void FillQuickKeyChoices(TStringList& items)
{
    items.Clear();
    switch (ModelIndex()) {
    case 0:
    case 1:
        for (char digit : QuickKeyDigits())
            items.Add(digit == '.' ? AnsiString("None") : AnsiString(1, digit));
        break;
    case 2:
    case 4:
        items.Add("None");
        for (int key = 0; key <= 99; ++key) items.Add(std::to_string(key));
        break;
    case 3:
        items.Add("None");
        for (int key = 1; key <= 99; ++key) items.Add(std::to_string(key));
        break;
    default:
        break;
    }
}

AnsiString GetDefaultOpeningLine(int line)
{
    if (line < 0 || line >= 4) return {};
    return Row().openingLines[static_cast<size_t>(line)];
}

int GetDefaultSystemHoldTime() { return 2; }

// Entries are appended without clearing the list, and a null list only looks up the position. For
// the ZT418N, 38400 gives 2, while 115200 is not offered and gives 3, the position of 57600.
int FillBaudRateList(int rate, TStringList* list)
{
    int match = -1;
    int last = -1;
    const auto& rates = Row().baudRates;
    for (size_t i = 0; i < rates.size() && rates[i] != 0; ++i) {
        if (list) list->Add(std::to_string(rates[i]) + " bps");
        last = static_cast<int>(i);
        if (rates[i] == rate) match = last;
    }
    return match >= 0 ? match : last;
}

int GetBaudRate(int position)
{
    const auto& rates = kModels[static_cast<size_t>(ModelIndexOf(ModelName()))].baudRates;
    // A position inside the array but past the last speed reads a filler 0, so position 4 of the
    // ZT418N also gives 0.
    if (position < 0 || position >= static_cast<int>(rates.size())) return 0;
    return rates[static_cast<size_t>(position)];
}

int GetMaxBaudRate()
{
    const auto& rates = Row().baudRates;
    // The decrement sits in the test because the index is unsigned and could not go below 0 to end
    // the loop.
    for (size_t i = rates.size(); i-- > 0;)
        if (rates[i] != 0) return rates[i];
    return 0;
}

int GetModelMemorySize() { return Row().memorySize; }

bool IsSystemTypeSupported(std::string_view type)
{
    return Row().systemTypes[static_cast<size_t>(SystemTypeIndex(type))];
}

bool HasOnAirProgramming() { return Row().onAir; }

bool ModelHasFeature(std::string_view tag)
{
    for (const FeatureRow& row : kModelFeatureTable)
        if (tag == row.tag) return row.flags[static_cast<size_t>(ModelIndex())];
    return false;
}

bool GetConfigSectionTitle(int section, AnsiString& title)
{
    if (section < 0 || section >= 10) return false;
    // A hidden section still returns true with an empty title, so a caller that walks the sections
    // can tell it from the end of the list.
    title = Row().configSections[static_cast<size_t>(section)] ? kConfigSectionTitles[section] : "";
    return true;
}

bool ConfigModelHasFeature(std::string_view tag, std::string_view configModel)
{
    for (const ConfigFeatureRow& row : kConfigFeatureTable) {
        if (tag != row.tag) continue;
        for (size_t m = 0; m < std::size(kConfigFeatureModels); ++m)
            if (configModel == kConfigFeatureModels[m]) return row.flags[m];
        // The tag is known but the code is not among the four, so "XKLM582P" gets true for "TGID",
        // while "RV615" gets its false flag.
        return true;
    }
    return false;
}

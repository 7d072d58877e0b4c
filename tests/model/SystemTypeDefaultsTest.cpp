/*
 * Checks what TKALD_system::ApplyTypeDefaults does to a system of a given type. One table starts
 * from a new system and lists the values that must be filled in; the other starts with the text
 * fields set and lists those that must be emptied. Both build an expected system and compare the
 * two through DumpSystem, so an unlisted change to a dumped field fails as well. The single tests
 * after them cover fleet map, band plan, quick key and model rules that depend on what is already
 * present.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SystemDump.h"
#include "model/ModelTables.h"
#include "model/RadioSystem.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The single text fields that the defaults may touch, by name.
const std::map<std::string, AnsiString TKALD_system::*> kTextFields = {
    {"QuickKey", &TKALD_system::QuickKey},
    {"HoldTime", &TKALD_system::HoldTime},
    {"Lockout", &TKALD_system::Lockout},
    {"Attenuator", &TKALD_system::Attenuator},
    {"DelayTime", &TKALD_system::DelayTime},
    {"DataSkip", &TKALD_system::DataSkip},
    {"EmergencyAlert", &TKALD_system::EmergencyAlert},
    {"EmergencyAlertLevel", &TKALD_system::EmergencyAlertLevel},
    {"P25Mode", &TKALD_system::P25Mode},
    {"P25Level", &TKALD_system::P25Level},
    {"IdSearch", &TKALD_system::IdSearch},
    {"StatusBit", &TKALD_system::StatusBit},
    {"EndCode", &TKALD_system::EndCode},
    {"AfsFormat", &TKALD_system::AfsFormat},
    {"ICall", &TKALD_system::ICall},
    {"ControlChannelOnly", &TKALD_system::ControlChannelOnly},
    {"Modulation", &TKALD_system::Modulation},
    {"Mfid", &TKALD_system::Mfid},
    {"FleetMapPreset", &TKALD_system::FleetMapPreset},
};

// Sends each name to its member: "Block3" goes to FleetMapBlock[3], "Plan0" to BandPlan[0], the
// rest through kTextFields. No name in kTextFields begins with Block or Plan, and a new one that
// did would be taken for an array index. A misspelt name makes at() throw instead of being passed
// over.
void Set(TKALD_system& s, const Fields& fields)
{
    for (const auto& [name, value] : fields) {
        if (name.rfind("Block", 0) == 0) s.FleetMapBlock[std::stoul(name.substr(5))] = value;
        else if (name.rfind("Plan", 0) == 0) s.BandPlan[std::stoul(name.substr(4))] = value;
        else s.*kTextFields.at(name) = value;
    }
}

Fields WithBlocks(Fields fields, const char* value)
{
    for (int i = 0; i < kFleetMapBlocks; ++i) fields["Block" + std::to_string(i)] = value;
    return fields;
}

// Must stand before kMotorola2 and kEdacs: they are built at start-up by Common, which reads this
// map, and globals in one source file are initialised in order of definition.
const Fields kCommon = {{"QuickKey", "."}, {"Lockout", "UNLOCKED"}, {"HoldTime", "2"}, {"DelayTime", "2"}};

Fields Common(Fields more)
{
    // insert leaves keys that already exist, so a value given in more wins over the common one.
    more.insert(kCommon.begin(), kCommon.end());
    return more;
}

// ICall is absent, so a new system of these types must leave it empty, although the second table
// keeps an ICall that is already set for M82S.
const Fields kMotorola2 = Common({{"Attenuator", "OFF"},
                                  {"EmergencyAlert", "0"},
                                  {"EmergencyAlertLevel", "0"},
                                  {"P25Mode", "AUTO"},
                                  {"P25Level", "8"},
                                  {"IdSearch", "SEARCH"},
                                  {"StatusBit", "Disabled"},
                                  {"EndCode", "Enabled"},
                                  {"ControlChannelOnly", "ON"},
                                  {"Modulation", "AUTO"}});

Fields Plus(Fields fields, const Fields& more)
{
    // Assignment, unlike the insert in Common, overwrites a key that both maps hold.
    for (const auto& [name, value] : more) fields[name] = value;
    return fields;
}

const Fields kEdacs = Common({{"Attenuator", "OFF"},
                              {"EmergencyAlert", "0"},
                              {"EmergencyAlertLevel", "0"},
                              {"IdSearch", "SEARCH"},
                              {"AfsFormat", "AFS"},
                              {"ICall", "OFF"}});

struct NewSystemCase {
    const char* name;
    const char* type;
    Fields expected;  // every field not named here ends empty
};

class NewSystemDefaults : public ::testing::TestWithParam<NewSystemCase> {};

TEST_P(NewSystemDefaults, FillTheFieldsThatTheTypeUses)
{
    TKALD_system s;
    s.Type = GetParam().type;
    // Gives each case an LCN, so that its removal for CNV and its survival elsewhere are both
    // tested.
    s.AddLcn();
    s.ApplyTypeDefaults();

    TKALD_system expected;
    expected.Type = GetParam().type;
    Set(expected, GetParam().expected);
    if (expected.Type != "CNV") expected.AddLcn();  // only a conventional system loses them
    EXPECT_EQ(DumpSystem(s), DumpSystem(expected));
}

// M99 and XYZ pin the fallbacks: the first takes the Type 2 values, the second gets kCommon alone.
// MV2 and MU2 differ only in Plan0, and both fill just the first of the three band plans.
INSTANTIATE_TEST_SUITE_P(
    Types, NewSystemDefaults,
    ::testing::Values(
        NewSystemCase{"CNV", "CNV", Common({{"DataSkip", "OFF"}, {"P25Mode", "AUTO"}, {"P25Level", "8"}})},
        NewSystemCase{"M81S", "M81S",
                      WithBlocks(Plus(kMotorola2, {{"FleetMapPreset", "0"}}), "11")},
        NewSystemCase{"M81P", "M81P",
                      WithBlocks(Plus(kMotorola2, {{"FleetMapPreset", "0"}}), "11")},
        NewSystemCase{"MP25", "MP25",
                      Common({{"Attenuator", "OFF"},
                              {"EmergencyAlert", "0"},
                              {"EmergencyAlertLevel", "0"},
                              {"P25Mode", "AUTO"},
                              {"P25Level", "8"},
                              {"IdSearch", "SEARCH"},
                              {"Modulation", "AUTO"},
                              {"Mfid", "0"}})},
        NewSystemCase{"M82S", "M82S", kMotorola2}, NewSystemCase{"M82P", "M82P", kMotorola2},
        NewSystemCase{"M92", "M92", kMotorola2},
        NewSystemCase{"MV2", "MV2", Plus(kMotorola2, {{"Plan0", "01360000"}, {"Plan1", "5000"}, {"Plan2", "380"}})},
        NewSystemCase{"MU2", "MU2", Plus(kMotorola2, {{"Plan0", "04060000"}, {"Plan1", "5000"}, {"Plan2", "380"}})},
        NewSystemCase{"UnknownMotorolaTakesTheType2Column", "M99", kMotorola2},
        NewSystemCase{"EDN", "EDN", kEdacs}, NewSystemCase{"EDW", "EDW", kEdacs},
        NewSystemCase{"EDS", "EDS",
                      Common({{"Attenuator", "OFF"},
                              {"EmergencyAlert", "0"},
                              {"EmergencyAlertLevel", "0"},
                              {"ICall", "OFF"}})},
        NewSystemCase{"LTR", "LTR", Common({{"Attenuator", "OFF"}, {"IdSearch", "SEARCH"}, {"Modulation", "AUTO"}})},
        NewSystemCase{"RACE", "RACE", Common({{"DataSkip", "OFF"}, {"P25Mode", "AUTO"}, {"P25Level", "8"}})},
        NewSystemCase{"UnknownTypeGetsTheCommonStepOnly", "XYZ", kCommon}),
    [](const auto& info) { return std::string(info.param.name); });

struct SetSystemCase {
    const char* name;
    const char* type;
    std::set<std::string> cleared;  // "FleetMap" and "BandPlan" stand for all their texts
    bool lcnsFreed = false;
};

class SetSystemDefaults : public ::testing::TestWithParam<SetSystemCase> {};

// Every field set: what a type uses is kept, only what it does not use is emptied.
TEST_P(SetSystemDefaults, KeepEverySetFieldThatTheTypeUses)
{
    TKALD_system s;
    s.Type = GetParam().type;
    // Where the type uses a field, "X" must survive as it is, which shows that defaults go into
    // empty fields and do not replace set ones.
    for (const auto& [name, member] : kTextFields) s.*member = "X";
    for (auto& block : s.FleetMapBlock) block = "X";
    for (auto& text : s.BandPlan) text = "X";
    s.AddLcn();
    s.AddChannelGroup();
    s.AddTalkGroup();

    TKALD_system expected;
    // Taken after the filling and before ApplyTypeDefaults, so expected starts from the same set
    // fields and loses just what the case lists.
    expected.Assign(s);
    const auto& cleared = GetParam().cleared;
    for (const auto& name : cleared) {
        if (name == "FleetMap") {
            expected.FleetMapPreset.clear();
            for (auto& block : expected.FleetMapBlock) block.clear();
        } else if (name == "BandPlan") {
            for (auto& text : expected.BandPlan) text.clear();
        } else {
            (expected.*kTextFields.at(name)).clear();
        }
    }
    if (GetParam().lcnsFreed) expected.Lcns.clear();

    s.ApplyTypeDefaults();
    EXPECT_EQ(DumpSystem(s), DumpSystem(expected));
}

// Serves EDN and EDS alike. A new EDS gets neither IdSearch nor AfsFormat, yet both are kept here
// when set: having no default is not the same as being unused.
const std::set<std::string> kUnusedByEdacs = {"P25Mode", "P25Level", "StatusBit", "EndCode", "ControlChannelOnly",
                                              "Modulation", "Mfid", "FleetMap", "BandPlan"};

// DataSkip is in none of these lists, so a set value stays for the trunked types too, although
// only CNV and RACE give it a default. In the M81S case the preset "X" counts as set, which
// protects fleet map and band plan; the test with an empty preset below shows the other outcome.
INSTANTIATE_TEST_SUITE_P(
    Types, SetSystemDefaults,
    ::testing::Values(
        SetSystemCase{"CNV", "CNV",
                      {"Attenuator", "EmergencyAlert", "EmergencyAlertLevel", "IdSearch", "StatusBit", "EndCode",
                       "AfsFormat", "ICall", "ControlChannelOnly", "Modulation", "Mfid", "FleetMap", "BandPlan"},
                      true},
        SetSystemCase{"M81SWithAPresetKeepsFleetMapAndBandPlan", "M81S", {"AfsFormat", "Mfid"}},
        SetSystemCase{"MP25", "MP25",
                      {"StatusBit", "EndCode", "AfsFormat", "ControlChannelOnly", "FleetMap", "BandPlan"}},
        SetSystemCase{"M82S", "M82S", {"AfsFormat", "Mfid", "FleetMap", "BandPlan"}},
        SetSystemCase{"MV2KeepsASetBandPlan", "MV2", {"AfsFormat", "Mfid", "FleetMap"}},
        SetSystemCase{"EDN", "EDN", kUnusedByEdacs}, SetSystemCase{"EDS", "EDS", kUnusedByEdacs},
        SetSystemCase{"LTR", "LTR",
                      {"EmergencyAlert", "EmergencyAlertLevel", "P25Mode", "P25Level", "StatusBit", "EndCode",
                       "AfsFormat", "ICall", "ControlChannelOnly", "Mfid", "FleetMap", "BandPlan"}},
        SetSystemCase{"RACE", "RACE",
                      {"Attenuator", "EmergencyAlert", "EmergencyAlertLevel", "IdSearch", "StatusBit", "EndCode",
                       "AfsFormat", "ICall", "ControlChannelOnly", "Modulation", "Mfid", "FleetMap", "BandPlan"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemTypeDefaults, WithoutATypeNothingChanges)
{
    TKALD_system s;
    s.AddLcn();
    const std::string before = DumpSystem(s);
    s.ApplyTypeDefaults();
    EXPECT_EQ(DumpSystem(s), before);
}

// An empty preset means that no fleet map is set: the preset becomes "0", all blocks become "11",
// and texts 0 to 2, the first plan's base, step and offset, are emptied even though they held "X".
// Texts 3 to 8 stay.
TEST(SystemTypeDefaults, Type1WithoutFleetMapGetsThePresetAndLosesTheFirstBandPlan)
{
    TKALD_system s;
    s.Type = "M81P";
    for (auto& text : s.BandPlan) text = "X";
    s.ApplyTypeDefaults();
    EXPECT_EQ(s.FleetMapPreset, "0");
    for (const auto& block : s.FleetMapBlock) EXPECT_EQ(block, "11");
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(s.BandPlan[i], i < 3 ? "" : "X") << i;
}

TEST(SystemTypeDefaults, Type1WithACustomFleetMapKeepsItsBlocks)
{
    TKALD_system s;
    s.Type = "M81S";
    s.FleetMapPreset = "Custom";
    // Block 3 must stay empty: with a preset present, "11" is not filled in.
    s.FleetMapBlock = {"1", "2", "3", "", "5", "6", "7", "8"};
    s.BandPlan[0] = "01360000";
    s.ApplyTypeDefaults();
    EXPECT_EQ(s.FleetMapPreset, "Custom");
    EXPECT_EQ(s.FleetMapBlock[3], "");
    EXPECT_EQ(s.FleetMapBlock[7], "8");
    EXPECT_EQ(s.BandPlan[0], "01360000");
}

TEST(SystemTypeDefaults, Type2BandPlansWithoutABaseLoseTheirStepAndOffset)
{
    TKALD_system s;
    s.Type = "MU2";
    // Nine texts are three plans of base, step and offset. Index 3, the second base, is empty, so
    // indexes 4 and 5 ("500" and "7") are emptied with it; the other two plans have a base and
    // stay. The first base being set also keeps the MU2 default out.
    s.BandPlan = {"04500000", "625", "12", "", "500", "7", "04600000", "1250", "9"};
    s.ApplyTypeDefaults();
    EXPECT_EQ(s.BandPlan, (std::array<AnsiString, 9>{"04500000", "625", "12", "", "", "", "04600000", "1250", "9"}));
}

TEST(SystemTypeDefaults, RacingQuickKeyZeroMeansNone)
{
    TKALD_system s;
    s.Type = "RACE";
    // For RACE "0" ends as empty text, not as the "." that a new system gets in the first table;
    // for CNV "0" is an ordinary key and stays.
    s.QuickKey = "0";
    s.ApplyTypeDefaults();
    EXPECT_EQ(s.QuickKey, "");

    TKALD_system c;
    c.Type = "CNV";
    c.QuickKey = "0";
    c.ApplyTypeDefaults();
    EXPECT_EQ(c.QuickKey, "0");
}

TEST(SystemTypeDefaults, ControlChannelOnlyFollowsThe582SeriesFeature)
{
    // The M82S entry in the first table expects ON; under this model the same new system must get
    // OFF.
    ScopedCurrentModel model("ZT418N");
    TKALD_system s;
    s.Type = "M82S";
    s.ApplyTypeDefaults();
    EXPECT_EQ(s.ControlChannelOnly, "OFF");
}

}  // namespace

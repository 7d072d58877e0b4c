/*
 * Checks what TWriteSession makes of a configuration: which systems end up checked and enabled,
 * which messages are listed, and whether the configuration's own settings may be written. The
 * fixture saves system files to a temporary folder that the recorder's services use, feeds
 * configuration lines to the session and then reads its public state. Both links are fakes. Two of
 * the tests go on to start a serial write, because the command list shows whether something
 * refused at load still gets through.
 */
#include "link/WriteSession.h"
#include "tests/link/WriteFakes.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

class WriteLoad : public testing::Test {
protected:
    // The body runs after session has already taken recorder.Services(), so the services work here
    // only if they look up the folder when they are called.
    WriteLoad() { recorder.folder = folder.Path(); }

    // For configurations that load without an error text. Trouble with a single system goes to
    // Messages() instead, so tests with a missing or broken system file use this too.
    void Load(const TStringList& lines)
    {
        session.Reset();
        // The start value shows that LoadConfiguration clears the error itself; starting from an
        // empty text, the check would pass even if it were never assigned.
        AnsiString error = "untouched";
        session.LoadConfiguration(lines, error);
        EXPECT_EQ(error, "");
    }

    // Each car is one channel group. The system's name is "Race" whatever file it is saved to,
    // which lets a test tell a message quoting the name from one quoting the file.
    std::unique_ptr<TKALD_system> Racing(int cars)
    {
        auto system = std::make_unique<TKALD_system>();
        system->Type = "RACE";
        system->Name = "Race";
        system->ApplyTypeDefaults();
        for (int i = 0; i < cars; ++i) system->AddChannelGroup().Name = "001 Driver";
        return system;
    }

    TempFolder folder;
    WriteRecorder recorder;
    FakeSerialLink serial;
    FakeOnAirLink onAir;
    TWriteSession session{serial, onAir, recorder.Services()};
};

TEST_F(WriteLoad, MissingSystemFileExcludesOnlyThatSystem)
{
    SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 1, 1));
    Load(ConfigLines({"Gone", "Here"}));
    EXPECT_EQ(session.Messages(),
              (Strings{"Error : System file \"Gone\" not found in Data Base.",
                       "1 system(s) excluded from  configuration because of error.",
                       "-------------------------"}));
    // The excluded system keeps its row, so the rows stay in step with the configuration's list:
    // index 1 is "Here" in both.
    ASSERT_EQ(session.Systems.size(), 2u);
    EXPECT_FALSE(session.Systems[0].Checked);
    EXPECT_FALSE(session.Systems[0].Enabled);
    EXPECT_TRUE(session.Systems[1].Checked);
    EXPECT_TRUE(session.Systems[1].Enabled);
    ASSERT_NE(session.Configuration()->Systems.Objects(1), nullptr);
    EXPECT_EQ(session.Configuration()->Systems.Objects(1)->Name, "Here");
}

struct LimitCase {
    const char* name;
    int kind;  // 0 conventional groups, 1 racing cars
    int count;
    const char* message;  // empty: accepted
};

// Gives the loading fixture a parameter; each case gets a fresh session and folder.
class WriteLoadLimits : public WriteLoad, public testing::WithParamInterface<LimitCase> {};

TEST_P(WriteLoadLimits, ExcludeAboveTheModelsLimit)
{
    const LimitCase& p = GetParam();
    // Both kinds are saved as "Sys", but the racing message is expected to say "Race": the limit
    // messages quote the name held in the system, not the file name.
    auto system = p.kind == 0 ? MakeConventional("Sys", p.count, 0) : Racing(p.count);
    SaveSystem(folder.Path(), "Sys", *system);
    Load(ConfigLines({"Sys"}));
    if (std::string(p.message).empty()) {
        EXPECT_TRUE(session.Messages().empty());
        EXPECT_TRUE(session.Systems[0].Enabled);
    } else {
        // Only the first message is compared, as the count of exclusions and the separator follow
        // it.
        EXPECT_EQ(session.Messages().front(), p.message);
        EXPECT_FALSE(session.Systems[0].Enabled);
    }
}

// Each limit is tried on both sides: 20 groups pass and 21 fail, 1110 cars pass and 1111 fail. As
// cars are channel groups too, the 1110 case also shows that the limit of 20 does not apply to
// racing systems.
INSTANTIATE_TEST_SUITE_P(
    Limits, WriteLoadLimits,
    testing::Values(
        LimitCase{"TwentyGroups", 0, 20, ""},
        LimitCase{"TwentyOneGroups", 0, 21, "Error : Too many groups (21) in system \"Sys\". "},
        LimitCase{"ManyCarsAreFine", 1, 1110, ""},
        LimitCase{"TooManyCars", 1, 1111, "Error : Too many cars (1111) in system \"Race\". "}),
    [](const auto& info) { return std::string(info.param.name); });

// The checks do not stop at the first failure: 21 groups and 201 TGIDs give a message each. Every
// failed check adds one to the total, so this single system counts as 2.
TEST_F(WriteLoad, OneSystemCanFailTwoChecks)
{
    auto system = MakeTrunked("M82S", "Big", 21, 9, 1);
    system->TalkGroups[0]->AddTgid().Name = "Extra";  // 21 * 9 + 1 = 190
    for (int i = 0; i < 11; ++i) system->TalkGroups[1]->AddTgid().Name = "More";  // 201
    SaveSystem(folder.Path(), "Big", *system);
    Load(ConfigLines({"Big"}));
    EXPECT_EQ(session.Messages(),
              (Strings{"Error : Too many groups (21) in system \"Big\". ",
                       "Error : Too many TGID (201) in system \"Big\". ",
                       "2 system(s) excluded from  configuration because of error.",
                       "-------------------------"}));
}

TEST_F(WriteLoad, UnsupportedTypeIsExcluded)
{
    SaveSystem(folder.Path(), "P25", *MakeTrunked("MP25", "P25", 1, 1, 1));
    Load(ConfigLines({"P25"}));
    EXPECT_EQ(session.Messages().front(),
              "Error : System type not supported by Scanner. System file name=\"P25\" .");
    EXPECT_FALSE(session.Systems[0].Enabled);
}

// A file with one unreadable record among good ones is refused as a whole; the readable part is
// not offered for writing.
TEST_F(WriteLoad, SystemFileNotReadWholeIsNotWritten)
{
    TStringList lines;
    AnsiString error;
    WriteSystemFile(*MakeConventional("Cut", 2, 2), lines, error);
    lines.Insert(3, "GARBAGE,1,2");
    lines.SaveToFile(folder.Path() + "Cut.kls");
    Load(ConfigLines({"Cut"}));
    ASSERT_FALSE(session.Messages().empty());
    // Searching with rfind from position 0 can match only at the start, so this tests the
    // beginning of the message and leaves the detail after it open.
    EXPECT_EQ(session.Messages().front().rfind("Error : System file \"Cut\" could not be read whole.", 0), 0u)
        << session.Messages().front();
    EXPECT_FALSE(session.Systems[0].Enabled);
    EXPECT_FALSE(session.Systems[0].Checked);
}

struct TypelessCase {
    const char* label;
    std::vector<std::string> lines;  // the system file
};

class WriteLoadTypeless : public WriteLoad, public testing::WithParamInterface<TypelessCase> {};

// Such a file went out as a default system, "CSY,CNV", and was then handled as trunked.
TEST_P(WriteLoadTypeless, ASystemFileWithoutItsSystemRecordIsNotWritten)
{
    SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 1, 1));
    TStringList file;
    for (const auto& line : GetParam().lines) file.Add(line);
    file.SaveToFile(folder.Path() + "Bare.kls");
    // The bad file comes first, so the checks on "Here" also show that a refusal does not stop the
    // systems after it from loading.
    Load(ConfigLines({"Bare", "Here"}));
    ASSERT_GE(session.Messages().size(), 2u);
    EXPECT_EQ(session.Messages()[0],
              "Error : System file \"Bare\" could not be read whole. It holds no system record.");
    EXPECT_EQ(session.Messages()[1], "1 system(s) excluded from  configuration because of error.");
    EXPECT_FALSE(session.Systems[0].Enabled);
    EXPECT_FALSE(session.Systems[0].Checked);
    EXPECT_TRUE(session.Systems[1].Checked);

    // With the configuration's settings left out, the command list holds nothing but what the
    // systems contribute.
    session.WriteConfiguration = false;
    // StartSerialWrite is called directly instead of through StartWrite, so the running state, 3,
    // is set by hand.
    session.SetWriteState(3);
    ASSERT_TRUE(session.StartSerialWrite(*session.Configuration()));
    const Strings list(session.CommandList->begin(), session.CommandList->end());
    // There is one CSY, that of "Here"; had the refused file been written as well, its commands
    // would stand here too. The entries carry no scanner indexes yet: AGC is bare, while a line as
    // sent has one, as in "AGC,12".
    EXPECT_EQ(list, (Strings{"MEM", "//sys=\"Here\"", "CSY,CNV", "SIN,Here", "AGC", "GIN,Group 1", "ACC",
                             "CIN,Ch1,01550000", "MEM"}));
}

// One file has no lines at all; the other has a readable group and channel but nothing that says
// which system they belong to.
INSTANTIATE_TEST_SUITE_P(Files, WriteLoadTypeless,
                         testing::Values(TypelessCase{"Empty", {}},
                                         TypelessCase{"OnlyAGroup", {"CGroup,\"Group 1\"", "Channel,Ch1,01550000"}}),
                         [](const auto& info) { return std::string(info.param.label); });

struct CutConfigCase {
    const char* label;
    int keep;  // lines kept from the start; negative: lines dropped from the end
    const char* missing;
};

class WriteLoadCutConfig : public WriteLoad, public testing::WithParamInterface<CutConfigCase> {};

// A configuration file cut short is refused with a message, and nothing is loaded to write.
TEST_P(WriteLoadCutConfig, IsRefusedWithAMessage)
{
    SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 1, 1));
    const TStringList whole = ConfigLines({"Here", "Here"});
    // A negative value counts back from the end: -2 on a list of 40 lines would keep 38. That cut
    // stays near the end even if the number of lines before it changes.
    const int keep = GetParam().keep >= 0 ? GetParam().keep : whole.Count() + GetParam().keep;
    TStringList lines;
    for (int i = 0; i < keep; ++i) lines.Add(whole[i]);
    // Load() is not used because it expects an empty error, and here the error is the result under
    // test.
    session.Reset();
    AnsiString error;
    session.LoadConfiguration(lines, error);
    EXPECT_EQ(error, "Configuration file could not be read whole (no " + std::string(GetParam().missing) +
                         " record). Nothing is written to the scanner.");
    EXPECT_FALSE(session.HasConfiguration());
    EXPECT_TRUE(session.Systems.empty());
}

// The message names one record even when several are absent: the empty file lacks all three of
// these and is reported for MDL. Each longer cut gets past the records named before it.
INSTANTIATE_TEST_SUITE_P(Files, WriteLoadCutConfig,
                         testing::Values(CutConfigCase{"Empty", 0, "MDL"},
                                         CutConfigCase{"HeaderOnly", 1, "MDL"},
                                         CutConfigCase{"CutInTheBands", 12, "CLOSECALL"},
                                         CutConfigCase{"CutAmongTheSystems", -2, "BARANTENNA"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WriteLoad, ConfigurationNotReadWholeKeepsTheScannersSettings)
{
    SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 1, 1));
    TStringList lines = ConfigLines({"Here"});
    lines.Add("WeatherSearch,1,County,12AB");  // no FIPS code
    // Load() also checks that the error stays empty: one unreadable record is reported in
    // Messages() and blocks only the settings, whereas a file cut short is refused altogether.
    Load(lines);
    ASSERT_FALSE(session.Messages().empty());
    EXPECT_EQ(session.Messages().front().rfind(
                  "Error : Configuration file not read whole, its settings are not written.", 0),
              0u)
        << session.Messages().front();
    EXPECT_FALSE(session.ConfigurationWritable);
    EXPECT_FALSE(session.WriteConfiguration);
    EXPECT_TRUE(session.Systems[0].Checked);

    // Even asked to, the write sends none of the configuration's own commands.
    session.WriteConfiguration = true;
    session.SetWriteState(3);
    ASSERT_TRUE(session.StartSerialWrite(*session.Configuration()));
    const Strings list(session.CommandList->begin(), session.CommandList->end());
    // The system's commands follow the first MEM directly. Any of the configuration's settings
    // would show up as further entries in this list.
    EXPECT_EQ(list, (Strings{"MEM", "//sys=\"Here\"", "CSY,CNV", "SIN,Here", "AGC",
                             "GIN,Group 1", "ACC", "CIN,Ch1,01550000", "MEM"}));
}

TEST_F(WriteLoad, SelectAllNeverChecksAnExcludedSystem)
{
    SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 1, 1));
    Load(ConfigLines({"Gone", "Here"}));
    // Everything is cleared first, so that the check mark on "Here" afterwards can only come from
    // SetAllChecked(true).
    session.SetAllChecked(false);
    EXPECT_FALSE(session.Systems[1].Checked);
    session.SetAllChecked(true);
    EXPECT_FALSE(session.Systems[0].Checked);
    EXPECT_TRUE(session.Systems[1].Checked);
}

TEST_F(WriteLoad, EstimatesKeepTheLoadMessagesOnly)
{
    // The missing file makes the load leave messages of its own. With none, the test could not
    // tell keeping the load messages from clearing the whole list.
    Load(ConfigLines({"Gone"}));
    const size_t loaded = session.Messages().size();
    session.AddMessage("Error : Too many systems in configuration.", MsgError);
    session.UpdateEstimates();
    EXPECT_EQ(session.Messages().size(), loaded);
}

// Each option is moved off its default before the Reset. Other tests depend on this: an option set
// before a load is lost, so it has to be set afterwards.
TEST_F(WriteLoad, ResetEmptiesListsAndRestoresOptions)
{
    Load(ConfigLines({"Gone"}));
    session.EraseMemory = false;
    session.OnAir = true;
    session.ErrorsOnly = true;
    session.Reset();
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_TRUE(session.Systems.empty());
    EXPECT_TRUE(session.EraseMemory && session.WriteConfiguration && session.WriteSystems);
    EXPECT_FALSE(session.OnAir || session.ErrorsOnly);
    EXPECT_EQ(session.WriteState(), 2);
}

}  // namespace

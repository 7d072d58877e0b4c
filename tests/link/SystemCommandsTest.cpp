/*
 * Checks the command lines that BuildSystemCommands makes from a radio system for the scanner.
 * Complete systems from the fixtures are compared with files of expected lines, and smaller cases
 * change one thing in a fixture and look at the line it affects. The line layout depends on the
 * current model, which the file comparisons set for their own duration. Lines are added to the
 * caller's list, and an optional callback is told of names that had to be changed.
 */
#include "link/SystemCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LinkTestSupport.h"
#include "SystemFixtures.h"
#include "model/ModelTables.h"

namespace {

using link_test::DataLines;
using link_test::Lines;

// One fixture, the model it is sent to and the file with the lines expected for that pair.
struct GoldenCase {
    const char* name;
    // A function and not a finished system, so each case builds its own.
    std::function<std::unique_ptr<TKALD_system>()> make;
    const char* model;
    const char* expected;
};

class SystemCommandsGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SystemCommandsGolden, LinesMatchTheExpectedFile)
{
    // Must be set before the commands are built, since the layout follows the current model.
    const ScopedCurrentModel model(GetParam().model);
    const auto system = GetParam().make();
    TStringList commands;
    BuildSystemCommands(*system, commands);
    const auto expected = DataLines(GetParam().expected);
    // Stops here if the file gave no lines, so that an empty result cannot pass by matching an
    // empty expectation.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Lines(commands), expected);
}

// The Conventional and MotorolaType1 fixtures appear twice, with different models and files, so
// both layouts are checked against the same data.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SystemCommandsGolden,
    ::testing::Values(
        GoldenCase{"Conventional", fixtures::Conventional, "QM740C", "system_conventional.txt"},
        GoldenCase{"Racing", fixtures::Racing, "QM740C", "system_racing.txt"},
        GoldenCase{"Edacs", fixtures::Edacs, "QM740C", "system_edacs.txt"},
        GoldenCase{"Ltr", fixtures::Ltr, "QM740C", "system_ltr.txt"},
        GoldenCase{"MotorolaType1", fixtures::MotorolaType1, "QM740C",
                   "system_motorola_type1.txt"},
        GoldenCase{"MotorolaType2", fixtures::MotorolaType2, "QM740C",
                   "system_motorola_type2.txt"},
        GoldenCase{"ConventionalBaseLayout", fixtures::Conventional, "ZT418N",
                   "system_conventional_base.txt"},
        GoldenCase{"MotorolaType1BaseLayout", fixtures::MotorolaType1, "ZT418N",
                   "system_motorola_type1_base.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A conventional system with one group of one channel.
TEST(SystemCommands, OneGroupOfOneChannelGivesSixLines)
{
    auto system = fixtures::Conventional();
    system->ChannelGroups.pop_back();
    TStringList commands;
    BuildSystemCommands(*system, commands);
    // The words of the fixture become numbers. After FM, the CIN line of Main has tone NONE as 0,
    // tone lockout OFF as 0, UNLOCKED as 0, priority ON as 1, attenuator OFF as 0, then alert mode
    // 0 and level 1. Values that the system does not set, as in the SIN line, stay empty between
    // their commas.
    EXPECT_EQ(Lines(commands),
              (std::vector<std::string>{"CSY,CNV", "SIN,Fire Dept,3,2,0,2,0,,,AUTO,8", "AGC",
                                        "GIN,Dispatch,.,0", "ACC",
                                        "CIN,Main,01542800,FM,0,0,0,1,0,0,1"}));
}

TEST(SystemCommands, ConventionalSystemWithoutGroupsGivesTwoLines)
{
    auto system = fixtures::Conventional();
    system->ChannelGroups.clear();
    TStringList commands;
    BuildSystemCommands(*system, commands);
    // Only the lines of the system itself remain; AGC, GIN, ACC and CIN come with groups and
    // channels.
    ASSERT_EQ(commands.Count(), 2);
    EXPECT_EQ(commands[0], "CSY,CNV");
}

TEST(SystemCommands, TrunkedSystemWithoutListsStillSendsItsTrunkLine)
{
    auto system = fixtures::Ltr();
    system->Lcns.clear();
    system->TalkGroups.clear();
    TStringList commands;
    BuildSystemCommands(*system, commands);
    // Asserted before the list is indexed. The trunk line comes last here and follows a bare SIN.
    ASSERT_EQ(commands.Count(), 4);
    EXPECT_EQ(commands[2], "SIN");
    EXPECT_EQ(commands[3].substr(0, 4), "TRN,");
}

TEST(SystemCommands, LinesAlreadyInTheListStayInFront)
{
    const auto system = fixtures::Ltr();
    TStringList once;
    BuildSystemCommands(*system, once);
    TStringList twice;
    twice.Add("//Metro LTR");
    BuildSystemCommands(*system, twice);
    BuildSystemCommands(*system, twice);
    // The heading plus two full copies: building appends and neither clears the list nor skips
    // lines that are already there.
    ASSERT_EQ(twice.Count(), 1 + 2 * once.Count());
    EXPECT_EQ(twice[0], "//Metro LTR");
    for (int i = 0; i < once.Count(); ++i) {
        EXPECT_EQ(twice[1 + i], once[i]);
        EXPECT_EQ(twice[1 + once.Count() + i], once[i]);
    }
}

TEST(SystemCommands, OnlyEdacsNarrowAndWideSendTheTalkGroupFormat)
{
    for (const char* type : {"EDN", "EDW", "EDS", "LTR", "M82S"}) {
        auto system = fixtures::Edacs();
        // Only the type changes. The fixture's AfsFormat stays "AFS" throughout, so the empty
        // field for the other types comes from the type and not from missing data.
        system->Type = type;
        TStringList commands;
        BuildSystemCommands(*system, commands);
        // Wrapped so that == compares the characters; on plain char pointers it would compare
        // addresses.
        const std::string_view t = type;
        const std::string expected = t == "EDN" || t == "EDW" ? "TRN,1,0,0,1," : "TRN,1,0,0,,";
        EXPECT_EQ(commands[3].substr(0, expected.size()), expected) << type;
    }
}

TEST(SystemCommands, OnlyMotorolaType1SendsTheFleetMap)
{
    for (const char* type : {"M81S", "M81P", "M82S", "M92"}) {
        auto system = fixtures::MotorolaType1();
        system->Type = type;
        system->FleetMapPreset = "5";
        TStringList commands;
        BuildSystemCommands(*system, commands);
        // The third character tells the types apart: "M81S" and "M81P" have '1' there, "M82S" and
        // "M92" have '2'. For the latter the preset 5 is left out, but its comma stays so that the
        // fields keep their places.
        const bool type1 = type[2] == '1';
        EXPECT_EQ(commands[3], type1 ? "TRN,1,0,1,,0,1,0,0,5,,,,,,,,,,,"
                                     : "TRN,1,0,1,,0,1,0,0,,,,,,,,,,,,")
            << type;
    }
}

// A comma would add a field and a line break would end the line early (and start a command of
// its own), so neither reaches the scanner; the change is logged.
struct UnsafeNameCase {
    const char* name;
    const char* channelName;
    const char* sent;
};

class SystemCommandsUnsafeName : public ::testing::TestWithParam<UnsafeNameCase> {};

TEST_P(SystemCommandsUnsafeName, StaysOneFieldAndIsLogged)
{
    auto system = fixtures::Conventional();
    system->ChannelGroups.pop_back();
    system->ChannelGroups[0]->Channels[0]->Name = GetParam().channelName;
    TStringList commands;
    std::vector<AnsiString> log;
    BuildSystemCommands(*system, commands, [&](const AnsiString& line) { log.push_back(line); });
    // With one group of one channel the CIN line is the sixth, at index 5.
    EXPECT_EQ(commands[5], std::string("CIN,") + GetParam().sent + ",01542800,FM,0,0,0,1,0,0,1");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("CIN"), std::string::npos);
    // The log entry must not carry the line break over either, or it would fall into two lines.
    EXPECT_EQ(log[0].find_first_of("\r\n"), std::string::npos);
}

// Each bad character becomes one space, so CR LF leaves two spaces and a lone line feed leaves
// one.
INSTANTIATE_TEST_SUITE_P(
    Names, SystemCommandsUnsafeName,
    ::testing::Values(UnsafeNameCase{"Comma", "North,South", "North South"},
                      UnsafeNameCase{"LineBreak", "North\r\nSouth", "North  South"},
                      UnsafeNameCase{"LoneLineFeed", "North\nSouth", "North South"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemCommands, SafeNamesLogNothing)
{
    // This fixture has names with braces and a dot, which count as harmless and pass without a log
    // line.
    const auto system = fixtures::Conventional();
    TStringList commands;
    int logged = 0;
    BuildSystemCommands(*system, commands, [&](const AnsiString&) { ++logged; });
    EXPECT_EQ(logged, 0);
}

}  // namespace

/*
 * Turns configurations into the list of command lines for the scanner and compares that list with
 * expected files or with lines written out in the tests. The tests get their lines through one
 * helper, which runs the builder on a fresh list and can also collect what the builder logs.
 * Several tests pick a line by its index, so the order of the commands is part of what they check.
 * The layout depends on the current model, which the base layout tests switch before they build.
 */
#include "link/ConfigCommands.h"

#include <gtest/gtest.h>

#include "ConfigFixtures.h"
#include "LinkTestSupport.h"
#include "model/ModelTables.h"

namespace {

using link_test::DataLines;
using link_test::Lines;

// Without a log the builder's messages are dropped, so a test that cares about them has to pass
// one.
std::vector<std::string> Build(const TKALD_config& config, std::vector<AnsiString>* log = nullptr)
{
    TStringList commands;
    BuildConfigCommands(config, commands, [&](const AnsiString& line) {
        if (log) log->push_back(line);
    });
    return Lines(commands);
}

TEST(ConfigCommands, DefaultConfigurationMatchesTheExpectedFile)
{
    const auto config = fixtures::DefaultConfig();
    EXPECT_EQ(Build(*config), DataLines("config_default.txt"));
}

TEST(ConfigCommands, FilledConfigurationMatchesTheExpectedFile)
{
    const auto config = fixtures::FilledConfig();
    std::vector<AnsiString> log;
    EXPECT_EQ(Build(*config, &log), DataLines("config_filled.txt"));
    // The custom search name with a comma and the opening line with a line break.
    ASSERT_EQ(log.size(), 2u);
    // The messages come in the order of the commands: the custom search named "Air, civil" is
    // built before the opening message that starts with "Line\r\nOne".
    EXPECT_EQ(log[0].substr(0, 4), "CSP:");
    EXPECT_EQ(log[1].substr(0, 4), "OMS:");
}

TEST(ConfigCommands, EveryConfigurationSendsTheFixedCommandsInOrder)
{
    // ApplyDefaults is not called here, so the records are blank and no CSP or SGP line appears;
    // what remains is sent for any configuration of this model.
    TKALD_config empty;
    std::vector<std::string> words;
    for (const auto& line : Build(empty)) words.push_back(line.substr(0, 3));
    EXPECT_EQ(words, (std::vector<std::string>{"SCO", "CLC", "CSG", "WXS", "OMS", "PRI", "BLT",
                                               "KBP", "CNT", "AGV", "BSV", "VOL", "SQL", "BAR",
                                               "AIR"}));
}

// A configuration loaded without defaults must not shift the switches: every digit field keeps
// its width, the empty switches taking their defaults.
TEST(ConfigCommands, DigitFieldsOfAnEmptyConfigurationAreFullWidth)
{
    TKALD_config empty;
    const auto lines = Build(empty);
    // The sixteen digits are six for BroadcastScreen1 and ten for BroadcastScreen2. Only the first
    // switch is on when empty.
    EXPECT_EQ(lines[0], "SCO,,,,2,,,1000000000000000,,AUTO,8,");
    EXPECT_EQ(lines[1], "CLC,,,N,0,0,3,0111111");
    // A 0 means the search is on, so ten empty switches give ten zeros.
    EXPECT_EQ(lines[2], "CSG,0000000000");
}

struct CloseCallBandsCase {
    const char* name;
    // A case must list all eight bands, since an entry left out would be a null pointer and not an
    // empty string.
    std::array<const char*, 8> bands;
    const char* field;
};

class ConfigCommandsCloseCallBands : public ::testing::TestWithParam<CloseCallBandsCase> {};

// Eight bands go into seven digits: the first digit stays 0, the second is 1 when either of the
// first two bands is on, and the fourth covers bands 3 and 4 in the same way. Only the exact text
// "OFF" turns a band off, so "off" in band 0 gives 0100000.
TEST_P(ConfigCommandsCloseCallBands, GiveTheSevenDigitField)
{
    auto config = fixtures::DefaultConfig();
    for (size_t k = 0; k < 8; ++k) config->CloseCall.Bands[k] = GetParam().bands[k];
    const auto lines = Build(*config);
    const std::string& clc = lines[11];
    // With the defaults CLC is the twelfth line, while the empty configuration has it second. The
    // assertion ends the test if the order changes, before digits of another command are compared.
    ASSERT_EQ(clc.substr(0, 4), "CLC,");
    EXPECT_EQ(clc.substr(clc.rfind(',') + 1), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ConfigCommandsCloseCallBands,
    ::testing::Values(
        CloseCallBandsCase{"AllOff", {"OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"},
                           "0000000"},
        CloseCallBandsCase{"VhfLow2Alone", {"OFF", "ON", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"},
                           "0100000"},
        CloseCallBandsCase{"VhfHigh1Alone", {"OFF", "OFF", "OFF", "ON", "OFF", "OFF", "OFF", "OFF"},
                           "0001000"},
        CloseCallBandsCase{"EmptyCountsOn", {"", "OFF", "", "OFF", "", "", "", ""}, "0111111"},
        CloseCallBandsCase{"LowerCaseOffIsNotOff", {"off", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF",
                                                    "OFF"},
                           "0100000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigCommands, BaseLayoutLeavesOutTheExtendedCommands)
{
    // The object needs a name to live until the end of the test; a temporary would be gone before
    // Build runs.
    const ScopedCurrentModel model("ZT418N");
    auto config = fixtures::DefaultConfig();
    config->Weather.Priority = "ON";
    std::vector<std::string> words;
    const auto lines = Build(*config);
    for (const auto& line : lines) words.push_back(line.substr(0, 3));
    std::vector<std::string> expected{"SCO", "CLC"};
    expected.insert(expected.end(), 10, "CSP");
    expected.insert(expected.end(), {"CSG", "SGP", "SGP", "SGP", "SGP", "SGP", "WPR", "OMS", "PRI",
                                     "BLT", "KBP", "BSV"});
    EXPECT_EQ(words, expected);
    EXPECT_EQ(lines[2], "CSP,1,Custom 1,00250000,00279950,AUTO,AUTO,0,2,0");
    // Index 18 follows from the list above: SCO, CLC, ten CSP, CSG and five SGP take 0 to 17. It
    // holds only because Priority was set, as WPR is otherwise left out and the later lines move
    // up by one.
    EXPECT_EQ(lines[18], "WPR,1");
    EXPECT_EQ(lines[19], "OMS,ZT418N Trunking ,Dynamic Scanning");
    EXPECT_EQ(lines[21], "BLT,10");
    EXPECT_EQ(lines[22], "KBP,1");  // "AUTO" is on for a plain key beep switch
}

TEST(ConfigCommands, BaseLayoutSendsNoWeatherPriorityWhenItIsNotSet)
{
    const ScopedCurrentModel model("ZT418N");
    TKALD_config empty;
    for (const auto& line : Build(empty)) EXPECT_NE(line.substr(0, 3), "WPR");
}

TEST(ConfigCommands, JoinWithCommas)
{
    TStringList items;
    EXPECT_EQ(JoinWithCommas(items), "");
    items.Add("one");
    EXPECT_EQ(JoinWithCommas(items), "one");
    // An empty item keeps its comma, because the scanner tells fields apart by position.
    items.Add("");
    items.Add("three");
    EXPECT_EQ(JoinWithCommas(items), "one,,three");
}

}  // namespace

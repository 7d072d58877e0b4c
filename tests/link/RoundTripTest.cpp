// Build the commands of a fixture, let the simulated scanner store them, read them back with the
// reading's queries, parse, and compare with the fixture.
//
// What the scanner holds is what the commands carry, so the comparison is made in command form:
// the commands built from what was read must equal the commands built from the fixture. Names
// are compared as well, captions included.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RoundTrip.h"
#include "SystemFixtures.h"

namespace {

using link_test::Lines;
using link_test::Reply;
using namespace round_trip;

std::vector<std::string> Names(const TKALD_system& system)
{
    std::vector<std::string> names{system.Name};
    for (const auto& g : system.ChannelGroups) {
        names.push_back(g->Name);
        for (const auto& c : g->Channels) names.push_back(c->Name);
    }
    for (const auto& g : system.TalkGroups) {
        names.push_back(g->Name);
        for (const auto& t : g->Tgids) names.push_back(t->Name);
    }
    return names;
}

// The names read back: an unnamed item comes back under a caption in braces, and a caption
// stored in braces comes back as it was.
void ExpectNames(const TKALD_system& read, const TKALD_system& fixture)
{
    const auto got = Names(read);
    const auto want = Names(fixture);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (want[i].empty())
            EXPECT_EQ(got[i].substr(0, 1), "{") << i;
        else
            EXPECT_EQ(got[i], want[i]) << i;
    }
}

struct SystemCase {
    const char* type;
    std::function<std::unique_ptr<TKALD_system>()> make;
};

class SystemRoundTrip : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemRoundTrip, ReadsBackWhatWasWritten)
{
    auto fixture = GetParam().make();
    fixture->Type = GetParam().type;
    FillSwitchesSentEmpty(*fixture);
    ScannerMemory scanner;
    TStringList commands;
    BuildSystemCommands(*fixture, commands);
    Write(Direct(scanner), commands);
    const auto read = SystemReader(Direct(scanner)).ReadAll();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Commands(*read[0]), Lines(commands));
    const bool conventional = fixture->Type == "CNV" || fixture->Type == "RACE";
    // A trunked system also reports the group that holds its system frequencies.
    if (!conventional) read[0]->ChannelGroups.clear();
    ExpectNames(*read[0], *fixture);
    EXPECT_EQ(read[0]->ScannerName, fixture->Name);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, SystemRoundTrip,
    ::testing::Values(SystemCase{"CNV", fixtures::Conventional}, SystemCase{"RACE", fixtures::Racing},
                      SystemCase{"M82S", fixtures::MotorolaType2},
                      SystemCase{"M82P", fixtures::MotorolaType2},
                      SystemCase{"M92", fixtures::MotorolaType2},
                      SystemCase{"MV2", fixtures::MotorolaType2},
                      SystemCase{"MU2", fixtures::MotorolaType2},
                      SystemCase{"M81S", fixtures::MotorolaType1},
                      SystemCase{"M81P", fixtures::MotorolaType1},
                      SystemCase{"EDN", fixtures::Edacs}, SystemCase{"EDW", fixtures::Edacs},
                      SystemCase{"EDS", fixtures::Edacs}, SystemCase{"LTR", fixtures::Ltr}),
    [](const auto& info) { return std::string(info.param.type); });

TEST(SystemRoundTrip, SeveralSystemsComeBackInOrder)
{
    std::vector<std::unique_ptr<TKALD_system>> fixtures;
    fixtures.push_back(fixtures::Conventional());
    fixtures.push_back(fixtures::Edacs());
    fixtures.push_back(fixtures::Racing());
    fixtures.push_back(fixtures::MotorolaType1());
    fixtures.back()->Name = "";  // reported under the scanner's caption
    ScannerMemory scanner;
    for (const auto& fixture : fixtures) {
        FillSwitchesSentEmpty(*fixture);
        TStringList commands;
        commands.Add("//" + fixture->Name);
        BuildSystemCommands(*fixture, commands);
        Write(Direct(scanner), commands);
    }
    const auto read = SystemReader(Direct(scanner)).ReadAll();
    ASSERT_EQ(read.size(), fixtures.size());
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(Commands(*read[i]), Commands(*fixtures[i])) << i;
    EXPECT_EQ(read[3]->ScannerName, "System 4       M");
    EXPECT_EQ(read[3]->Name, "{System 4       M}");
}


struct ConfigCase {
    const char* name;
    std::function<std::unique_ptr<TKALD_config>()> make;
};


class ConfigRoundTrip : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigRoundTrip, ReadsBackWhatWasWritten)
{
    const auto fixture = GetParam().make();
    ScannerMemory scanner;
    TStringList commands;
    BuildConfigCommands(*fixture, commands);
    Write(Direct(scanner), commands);
    const auto read = ReadConfig(Direct(scanner));
    EXPECT_EQ(Commands(*read), Lines(commands));
    EXPECT_EQ(read->LockedOutFrequencies, fixture->LockedOutFrequencies);
}

INSTANTIATE_TEST_SUITE_P(Configurations, ConfigRoundTrip,
                         ::testing::Values(ConfigCase{"Defaults", fixtures::DefaultConfig},
                                           ConfigCase{"Filled", FullConfig}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigRoundTrip, QuickKeysOfTheReading)
{
    ScannerMemory scanner;
    auto config = std::make_unique<TKALD_config>();
    ReadCounters counters;
    counters.CurrentSystemName = "Fire Dept";
    AnsiString error;
    for (const char* query : {"QSL", "QGL,1"})
        ParseConfigReply(*config, Reply(scanner.Answer(query)), error, counters);
    EXPECT_EQ(config->SystemQuickKeys, std::string(100, '1'));
    EXPECT_EQ(Lines(config->GroupQuickKeys),
              (std::vector<std::string>{"\"Fire Dept\",0000000000"}));
    EXPECT_EQ(error, "");
}

}  // namespace

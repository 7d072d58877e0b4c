// Build the commands of a fixture, let the simulated scanner store them, read them back with the
// reading's queries, parse, and compare with the fixture.
//
// What the scanner holds is what the commands carry, so the comparison is made in command form:
// the commands built from what was read must equal the commands built from the fixture. Names
// are compared as well, captions included.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/ScannerMemory.h"
#include "ConfigFixtures.h"
#include "LinkTestSupport.h"
#include "SystemFixtures.h"
#include "link/ConfigCommands.h"
#include "link/ConfigReply.h"
#include "link/ReplyFields.h"
#include "link/SystemCommands.h"
#include "link/SystemReply.h"

namespace {

using link_test::Lines;
using link_test::Reply;

constexpr int kChainLimit = 10000;  // no chain of the scanner is longer

// One command out, its reply back.
using Exchange = std::function<std::string(const std::string& command)>;

Exchange Direct(ScannerMemory& scanner)
{
    return [&scanner](const std::string& command) { return scanner.Answer(command); };
}

std::string Field(const std::string& reply, int n)
{
    const ReplyFields fields(reply);
    return fields.Has(n) ? std::string(fields[n]) : "-1";
}

// Sends the lines as the write engine does: "," and the index the scanner handed out go in after
// each command word. Markers ("//") are not sent.
void Write(const Exchange& scanner, const TStringList& commands)
{
    std::string system, group, channel, tgid;
    for (const AnsiString& line : commands) {
        if (line.rfind("//", 0) == 0) continue;
        const std::string word = line.substr(0, 3);
        const auto with = [&](const std::string& index) { return word + "," + index + line.substr(3); };
        std::string sent = line;
        if (word == "SIN" || word == "TRN" || word == "AGC" || word == "AGT")
            sent = with(system);
        else if (word == "GIN" || word == "ACC" || word == "ACT")
            sent = with(group);
        else if (word == "CIN" || word == "TFQ")
            sent = with(channel);
        else if (word == "TIN")
            sent = with(tgid);
        const std::string reply = scanner(sent);
        const std::string body = reply.size() > 4 ? reply.substr(4) : "";
        ASSERT_NE(body, "ERR") << sent;
        ASSERT_NE(body, "NG") << sent;
        ASSERT_NE(body, "-1") << sent;
        if (word == "CSY") system = body;
        if (word == "AGC" || word == "AGT") group = body;
        if (word == "ACC") channel = body;
        if (word == "ACT") tgid = body;
        // The bare system query names the group that takes the system frequencies.
        if (line == "SIN") group = Field(reply, 14);
    }
}

class SystemReader {
public:
    explicit SystemReader(const Exchange& scanner) : scanner_(scanner) {}

    std::vector<std::unique_ptr<TKALD_system>> ReadAll()
    {
        std::vector<std::unique_ptr<TKALD_system>> systems;
        std::string index = scanner_("SIH").substr(4);
        for (int n = 0; index != "-1" && n < kChainLimit; ++n) {
            std::string next;
            systems.push_back(Read(index, next));
            index = next;
        }
        return systems;
    }

private:
    std::string Ask(TKALD_system& system, const std::string& query)
    {
        const std::string reply = scanner_(query);
        ParseSystemReply(system, Reply(reply));
        return reply;
    }

    std::unique_ptr<TKALD_system> Read(const std::string& index, std::string& nextSystem)
    {
        auto system = std::make_unique<TKALD_system>();
        const std::string sin = Ask(*system, "SIN," + index);
        const int count = ReplyFields(sin).Count();
        nextSystem = count > 14 ? Field(sin, 13) : "-1";
        const std::string head = count > 14 ? Field(sin, 14) : "-1";
        if (system->Type == "CNV" || system->Type == "RACE") {
            ReadGroups(*system, head, "CIN", 12, 13);
            return system;
        }
        const std::string trn = Ask(*system, "TRN," + index);
        ReadGroups(*system, Field(trn, 21), "TIN", 8, 10);
        if (head != "-1") {
            const std::string gin = Ask(*system, "GIN," + head);
            ReadItems(*system, Field(gin, 8), "TFQ", 5, 7);
        }
        return system;
    }

    void ReadGroups(TKALD_system& system, std::string group, const char* item, int nextField,
                    int minFields)
    {
        for (int n = 0; group != "-1" && n < kChainLimit; ++n) {
            const std::string gin = Ask(system, "GIN," + group);
            ReadItems(system, Field(gin, 8), item, nextField, minFields);
            group = Field(gin, 6);
        }
    }

    void ReadItems(TKALD_system& system, std::string index, const char* item, int nextField,
                   int minFields)
    {
        for (int n = 0; index != "-1" && n < kChainLimit; ++n) {
            const std::string reply = Ask(system, std::string(item) + "," + index);
            index = ReplyFields(reply).Count() >= minFields ? Field(reply, nextField) : "-1";
        }
    }

    const Exchange& scanner_;
};

std::vector<std::string> Commands(const TKALD_system& system)
{
    TStringList commands;
    BuildSystemCommands(system, commands);
    return Lines(commands);
}

// A switch sent empty comes back as the scanner's own setting; the fixtures leave a few of them
// empty, as the example of a conventional system does.
void FillSwitchesSentEmpty(TKALD_system& s)
{
    if (s.Attenuator.empty()) s.Attenuator = "OFF";
    if (s.ControlChannelOnly.empty()) s.ControlChannelOnly = "OFF";
    if (s.Mfid.empty()) s.Mfid = "0";
}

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

// The reading's queries of the global settings, each reply parsed with the counters the reading
// sets for it.
std::unique_ptr<TKALD_config> ReadConfig(const Exchange& scanner)
{
    auto config = std::make_unique<TKALD_config>();
    ReadCounters counters;
    const auto ask = [&](const std::string& query) {
        const std::string reply = scanner(query);
        AnsiString error;
        ParseConfigReply(*config, Reply(reply), error, counters);
        EXPECT_EQ(error, "") << query;
        return reply;
    };
    ask("SCO");
    for (counters.BroadcastBandIndex = 0; counters.BroadcastBandIndex <= 9;
         ++counters.BroadcastBandIndex)
        ask("BBS," + std::to_string(counters.BroadcastBandIndex));
    ask("CLC");
    ask("CSG");
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        counters.CustomSearchIndex = k;
        ask("CSP," + std::to_string(k));
    }
    for (counters.SearchGroupIndex = 1; counters.SearchGroupIndex <= 5; ++counters.SearchGroupIndex)
        ask("SGP," + std::to_string(counters.SearchGroupIndex));
    ask("WXS");
    for (int n = 1; n <= 13; ++n) ask("SSP," + std::to_string(n));
    for (int n = 0; n <= 9; ++n) ask("TON," + std::to_string(n));
    for (const char* query : {"OMS", "PRI", "BLT", "KBP", "AGV", "BSV", "VOL", "SQL", "BAR", "CNT",
                              "AIR", "QSL"})
        ask(query);
    for (int n = 0; n < kChainLimit; ++n) {
        const std::string reply = scanner("GLF");
        if (reply.size() > 4 && reply[4] == '-') break;
        AnsiString error;
        ParseConfigReply(*config, Reply(reply), error, counters);
    }
    return config;
}

std::vector<std::string> Commands(const TKALD_config& config)
{
    TStringList commands;
    BuildConfigCommands(config, commands);
    return Lines(commands);
}

struct ConfigCase {
    const char* name;
    std::function<std::unique_ptr<TKALD_config>()> make;
};

// Every numbered record set, so that the scanner holds none that the fixture lacks.
std::unique_ptr<TKALD_config> FullConfig()
{
    auto config = fixtures::FilledConfig();
    config->BroadcastBands[3].Index = "4";
    config->CustomSearches[2].Index = "3";
    config->SameGroups[4].Index = "5";
    config->ServiceSearches[3].Name = "Marine";
    config->ToneOuts[1].Frequency = "138.0000";
    return config;
}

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

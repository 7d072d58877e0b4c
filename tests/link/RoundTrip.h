#pragma once
// The writer and reader of the round-trip tests: the write engine's index insertion and the
// reading's queries, written from the scanner's protocol, over any exchange of command and reply.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixtures.h"
#include "LinkTestSupport.h"
#include "link/ConfigCommands.h"
#include "link/ConfigReply.h"
#include "link/ReplyFields.h"
#include "link/SystemCommands.h"
#include "link/SystemReply.h"
#include "tests/support/ScannerMemory.h"

#include <gtest/gtest.h>

namespace round_trip {

using link_test::Lines;
using link_test::Reply;

inline constexpr int kChainLimit = 10000;  // no chain of the scanner is longer

// One command out, its reply back.
using Exchange = std::function<std::string(const std::string& command)>;

inline Exchange Direct(ScannerMemory& scanner)
{
    return [&scanner](const std::string& command) { return scanner.Answer(command); };
}

inline std::string Field(const std::string& reply, int n)
{
    const ReplyFields fields(reply);
    return fields.Has(n) ? std::string(fields[n]) : "-1";
}

// Sends the lines as the write engine does: "," and the index the scanner handed out go in after
// each command word (the system's for its quick keys and lock-outs too). Markers ("//") are not
// sent.
inline void Write(const Exchange& scanner, const TStringList& commands)
{
    std::string system, group, channel, tgid;
    for (const AnsiString& line : commands) {
        if (line.rfind("//", 0) == 0) continue;
        const std::string word = line.substr(0, 3);
        const auto with = [&](const std::string& index) { return word + "," + index + line.substr(3); };
        std::string sent = line;
        if (word == "SIN" || word == "TRN" || word == "AGC" || word == "AGT" || word == "QGL" ||
            word == "LOI")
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

inline std::vector<std::string> Commands(const TKALD_system& system)
{
    TStringList commands;
    BuildSystemCommands(system, commands);
    return Lines(commands);
}

// A switch sent empty comes back as the scanner's own setting; the fixtures leave a few of them
// empty, as the conventional fixture does.
inline void FillSwitchesSentEmpty(TKALD_system& s)
{
    if (s.Attenuator.empty()) s.Attenuator = "OFF";
    if (s.ControlChannelOnly.empty()) s.ControlChannelOnly = "OFF";
    if (s.Mfid.empty()) s.Mfid = "0";
}

// The reading's queries of the global settings, each reply parsed with the counters the reading
// sets for it.
inline std::unique_ptr<TKALD_config> ReadConfig(const Exchange& scanner)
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

inline std::vector<std::string> Commands(const TKALD_config& config)
{
    TStringList commands;
    BuildConfigCommands(config, commands);
    return Lines(commands);
}

// Every numbered record set, so that the scanner holds none that the fixture lacks.
inline std::unique_ptr<TKALD_config> FullConfig()
{
    auto config = fixtures::FilledConfig();
    config->BroadcastBands[3].Index = "4";
    config->CustomSearches[2].Index = "3";
    config->SameGroups[4].Index = "5";
    config->ServiceSearches[3].Name = "Marine";
    config->ToneOuts[1].Frequency = "138.0000";
    return config;
}

}  // namespace round_trip

// The scanner reading against the simulated scanner, over the in-memory port and over a real
// pseudo-terminal: a full read of every kind of system, each error path, and the read from a
// simulated-reply file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <tuple>
#include <memory>
#include <unistd.h>

#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "model/ModelTables.h"
#include "tests/link/ConfigFixtures.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/link/ReadRig.h"
#include "tests/link/RoundTrip.h"
#include "tests/link/SystemFixtures.h"

namespace {

// Puts the counts in one fixed order, so that a test compares them with a single nine-number
// literal and a failure prints both lists whole. The literals in the tests follow this order; a
// count added or moved here has to be added or moved there too.
std::vector<int> CountList(const TScannerCounts& c)
{
    return {c.Systems,          c.Groups,         c.Channels,
            c.Lcns,             c.NamedItems,     c.FreeMemoryBlocks,
            c.ConventionalSystems, c.TrunkedSystems, c.Tgids};
}

using Lines = std::vector<std::string>;

// In this file Lines is the vector type, so the function of that name in link_test is reached
// through this wrapper.
Lines ListLines(const TStringList& list) { return link_test::Lines(list); }

using round_trip::Commands;
using round_trip::FillSwitchesSentEmpty;
using round_trip::FullConfig;

// One system to program, with the two things that ProgramScanner sends as extra commands after
// those built from the system itself.
struct Stored {
    std::unique_ptr<TKALD_system> system;
    std::string quickKeys;              // "" for none written
    std::vector<std::string> lockouts;  // locked-out IDs
};

// What the scanner of the full read holds, in its order: every type group, two systems that
// share a name with a third in other letters, a system under the scanner's caption, a system
// without groups and one whose only group is empty.
std::vector<Stored> ScannerContents()
{
    // The order counts: the full read test checks names, quick keys and counts by position in this
    // list, and the hang-up and loop tests rely on the first system being conventional and having
    // channels in its first group.
    std::vector<Stored> v;
    v.push_back({fixtures::Conventional(), "0101000000", {}});
    v.back().system->Name = "Fire";
    v.push_back({fixtures::Racing(), "", {}});
    v.push_back({fixtures::Edacs(), "1000000000", {"02-041", "02-042"}});
    v.back().system->Name = "Fire";
    v.push_back({fixtures::Ltr(), "", {"100101"}});
    v.push_back({fixtures::MotorolaType1(), "", {}});
    v.back().system->Name = "";
    v.push_back({fixtures::MotorolaType2(), "0000000001", {"48"}});
    v.back().system->Name = "FIRE";
    auto empty = std::make_unique<TKALD_system>();
    empty->Type = "CNV";
    empty->Name = "No groups";
    empty->ApplyTypeDefaults();
    v.push_back({std::move(empty), "", {}});
    auto quiet = fixtures::Conventional();
    quiet->Name = "Quiet";
    // Keeps the first group and empties it, so the system has a group chain of one link whose
    // channel chain ends at once.
    quiet->ChannelGroups.resize(1);
    quiet->ChannelGroups[0]->Channels.clear();
    v.push_back({std::move(quiet), "", {}});
    // Without this the commands built from a read system would differ from those of the fixture,
    // and the comparisons by Commands() would fail on the switches.
    for (auto& s : v) FillSwitchesSentEmpty(*s.system);
    return v;
}

// Writes the settings, then the systems in list order, straight into the simulated memory; these
// commands do not go through the link and are not among those that Received() returns. Write keeps
// the current system index in a local variable, so the quick keys and lock-outs must follow in the
// same call as the system's own commands: "QGL,0101000000" goes out as "QGL,<index>,0101000000".
// An ASSERT that fails inside Write leaves Write alone, and programming goes on with the next
// system.
void ProgramScanner(ScannerMemory& memory, const TKALD_config& config,
                    const std::vector<Stored>& contents)
{
    TStringList configCommands;
    BuildConfigCommands(config, configCommands);
    round_trip::Write(round_trip::Direct(memory), configCommands);
    for (const auto& s : contents) {
        TStringList commands;
        BuildSystemCommands(*s.system, commands);
        if (!s.quickKeys.empty()) commands.Add("QGL," + s.quickKeys);
        for (const auto& id : s.lockouts) commands.Add("LOI," + id);
        round_trip::Write(round_trip::Direct(memory), commands);
    }
}

// Runs its tests once for each kind of port. Tests program h.memory, set faults or altered replies
// on h.rig->scanner, run the read, and then look at the result and at what was recorded on the
// way.
class ScannerReadingTest : public ::testing::TestWithParam<ReadRigKind> {
protected:
    ScannerReadingTest() : h(GetParam().make())
    {
        // The state is sampled at the moment of the warning, since a check after the read could
        // not tell whether the clean-up came before or after it.
        h.readRec.onWarning = [this] {
            cleanAtWarning.push_back(h.reading.Config == nullptr && !h.link.IsOpen());
        };
    }

    // The state after a read that failed or never started: no partial configuration, no system in
    // progress, no stored replies, and a closed port.
    void ExpectNothingHeld()
    {
        EXPECT_FALSE(h.reading.ReadComplete);
        EXPECT_EQ(h.reading.Config, nullptr);
        EXPECT_EQ(h.reading.CurrentSystem, nullptr);
        EXPECT_EQ(h.reading.SinReplies, nullptr);
        EXPECT_FALSE(h.link.IsOpen());
        EXPECT_FALSE(h.reading.Reading());
    }

    // Checks the end of a failed read. The log text is given without its leading "4711", so it
    // starts with a blank. Warnings and samples are compared as whole lists, which demands exactly
    // one warning; a test that fails several reads has to clear both lists in between. Log and
    // statuses are judged by their last entry, so earlier entries do no harm.
    void ExpectFailure(const std::string& logLine, const std::string& message,
                       const std::string& status)
    {
        // Guards the back() below, which is undefined on an empty vector. A failure here returns
        // from this helper, not from the test that called it.
        ASSERT_FALSE(h.readRec.log.empty());
        EXPECT_EQ(h.readRec.log.back(), "4711" + logLine);
        EXPECT_EQ(h.readRec.warnings, Lines{message});
        // The port is closed and the data are gone before the box waits on the user.
        EXPECT_EQ(cleanAtWarning, std::vector<bool>{true});
        ASSERT_FALSE(h.readRec.statuses.empty());
        EXPECT_EQ(h.readRec.statuses.back(), status);
        ExpectNothingHeld();
    }

    ReadHarness h;
    std::vector<bool> cleanAtWarning;
};

TEST_P(ScannerReadingTest, AFullReadHoldsWhatTheScannerHolds)
{
    const auto config = FullConfig();
    const auto contents = ScannerContents();
    ProgramScanner(h.memory, *config, contents);
    // Taken after programming, when the blocks in use are settled, for comparison with the free
    // blocks in the counts at the end.
    const std::string freeBlocks = h.memory.Answer("RMB").substr(4);

    // True here does not mean that the read succeeded: the tests of failing reads expect it as
    // well. ReadComplete tells the outcome.
    ASSERT_TRUE(h.Read());

    ASSERT_TRUE(h.reading.ReadComplete);
    ASSERT_NE(h.reading.Config, nullptr);
    const TKALD_config& read = *h.reading.Config;
    EXPECT_EQ(read.Model, "QM740C");
    EXPECT_EQ(Commands(read), Commands(*config));
    EXPECT_EQ(read.LockedOutFrequencies, config->LockedOutFrequencies);

    ASSERT_EQ(read.Systems.Count(), static_cast<int>(contents.size()));
    // Expected list names by position. A name already taken in any letter case gets a number and
    // keeps its own spelling, so the third "fire" becomes "FIRE#2". The empty entry stands for the
    // system under the scanner's caption, which is checked after the loop.
    const Lines names{"Fire", "Daytona", "Fire#1", "Metro LTR", "", "FIRE#2", "No groups", "Quiet"};
    for (int i = 0; i < read.Systems.Count(); ++i) {
        const TKALD_system* system = read.Systems.Objects(i);
        ASSERT_NE(system, nullptr);
        // The fixture's commands were built with the plain name "Fire", so equality also shows
        // that the "#1" of the list does not get into the commands.
        EXPECT_EQ(Commands(*system), Commands(*contents[i].system)) << i;
        if (!names[i].empty()) {
            EXPECT_EQ(read.Systems[i], names[i]);
            EXPECT_EQ(system->ScannerName, names[i]);
        }
    }
    EXPECT_EQ(read.Systems[4].substr(0, 9), "System 5 ");
    // The list holds the bare caption, while the system's own name has it in braces, which marks
    // it as unnamed.
    EXPECT_EQ(read.Systems.Objects(4)->Name, "{" + read.Systems[4] + "}");

    // Quick keys and locked-out IDs are filed under the names the systems are stored under.
    const Lines quickKeys = ListLines(read.GroupQuickKeys);
    // Daytona had no quick keys written, yet a line of ten zeros is expected for it: the scanner
    // reports the keys of a system whether or not they were set. Hence one line per system below.
    for (const char* line : {"Fire,0101000000", "Fire#1,1000000000", "FIRE#2,0000000001",
                             "Daytona,0000000000"})
        EXPECT_NE(std::find(quickKeys.begin(), quickKeys.end(), line), quickKeys.end()) << line;
    EXPECT_EQ(quickKeys.size(), contents.size());
    // The expected order is by byte value, not by the scanner's chain: the quotation mark comes
    // before "F", and "FIRE" before "Fire". The name with a space in it is quoted.
    EXPECT_EQ(ListLines(read.LockedOutTgids),
              (Lines{"\"Metro LTR\",100101", "FIRE#2,48", "Fire#1,02-041", "Fire#1,02-042"}));
    ASSERT_EQ(read.ScannerLockouts.Count(), 4);
    // In this list the IDs stand in reading order, so the first one belongs to the Edacs system,
    // the first trunked one in the chain. The text before the comma is left unchecked.
    EXPECT_EQ(read.ScannerLockouts[0].substr(read.ScannerLockouts[0].find(',')), ",02-041");

    // Only the trunked systems are asked for locked-out IDs, each until the scanner says "-1".
    const auto sent = h.rig->scanner.Received();
    const auto sli = std::count_if(sent.begin(), sent.end(),
                                   [](const std::string& c) { return c.rfind("SLI,", 0) == 0; });
    // Four queries return the IDs (2 + 1 + 0 + 1) and four more return the "-1" that ends the list
    // of each trunked system. The Type 1 system has no IDs and so gets one query.
    EXPECT_EQ(sli, 4 + 4);

    Lines statuses{"MDL", "CFG", "SYS"};
    statuses.insert(statuses.end(), contents.size(), "SYSNAM");
    statuses.push_back("END");
    EXPECT_EQ(h.readRec.statuses, statuses);
    EXPECT_TRUE(h.readRec.warnings.empty());
    EXPECT_FALSE(h.link.IsOpen());
    EXPECT_EQ(sent.back(), "EPG");

    TScannerCounts counts;
    ASSERT_TRUE(h.reading.GetScannerCounts(counts));
    // Systems; groups (a trunked system also reports the group of its system frequencies);
    // channels; system frequencies; named items; free blocks; conventional; trunked; IDs.
    const int trunked = 4;
    // 9 groups from the fixtures and 4 for system frequencies make 13. The system without groups
    // adds the 0.
    const int groups = (2 + 2 + 1 + 1 + 1 + 1 + 0 + 1) + trunked;
    const int channels = 3 + 2 + 0 + 0;
    const int lcns = 2 + 2 + 2 + 1;
    const int tgids = 2 + 1 + 2 + 1;
    // Named: systems 7 (one caption); groups Dispatch, 24 Gordon, 3 Earnhardt, Fire, Buses,
    // Police, DOT, Dispatch; channels Main, Tac {2}, Pit; IDs Dispatch, Route 5, Patrol, Plows.
    const int named = 7 + 8 + 3 + 4;
    // With the sums worked out: 8 systems, 13 groups, 5 channels, 7 system frequencies and 6 IDs.
    // 22 items are named; of the 13 groups 5 are not, namely the four that hold system frequencies
    // and one of the fixtures.
    EXPECT_EQ(CountList(counts),
              (std::vector<int>{8, groups, channels, lcns, named, std::stoi(freeBlocks), 4, trunked,
                                tgids}));
}

// With nothing programmed the system chain ends at once, so no "SYSNAM" status appears, and the
// read still counts as complete.
TEST_P(ScannerReadingTest, AScannerWithoutSystems)
{
    ASSERT_TRUE(h.Read());
    EXPECT_EQ(h.readRec.statuses, (Lines{"MDL", "CFG", "SYS", "END"}));
    ASSERT_TRUE(h.reading.ReadComplete);
    EXPECT_EQ(h.reading.Config->Systems.Count(), 0);
    TScannerCounts counts;
    ASSERT_TRUE(h.reading.GetScannerCounts(counts));
    EXPECT_EQ(CountList(counts), (std::vector<int>{0, 0, 0, 0, 0, 3749, 0, 0, 0}));
}

// Compares the complete list of commands, so a query that is missing, repeated or out of place
// fails. With no systems held, "SIH" is followed directly by "EPG".
TEST_P(ScannerReadingTest, TheQueriesOfTheGlobalSettingsGoOutInOrder)
{
    ASSERT_TRUE(h.Read());
    Lines want{"MDL", "QSH,00250000,,,,,,,,", "PRG", "VER", "MEM", "RMB", "SCO"};
    for (int k = 0; k <= 9; ++k) want.push_back("BBS," + std::to_string(k));
    want.insert(want.end(), {"CLC", "CSG"});
    // Custom searches are asked from 1 to 9 with 0 last, unlike the broadcast bands and tone-outs,
    // which start at 0.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) want.push_back("CSP," + std::to_string(k));
    for (int k = 1; k <= 5; ++k) want.push_back("SGP," + std::to_string(k));
    want.push_back("WXS");
    for (int k = 1; k <= 13; ++k) want.push_back("SSP," + std::to_string(k));
    for (int k = 0; k <= 9; ++k) want.push_back("TON," + std::to_string(k));
    want.insert(want.end(), {"OMS", "PRI", "BLT", "KBP", "AGV", "BSV", "VOL", "SQL", "BAR", "CNT",
                             "AIR", "QSL", "GLF", "SIH", "EPG"});
    EXPECT_EQ(h.rig->scanner.Received(), want);
}

// Since "MEM" stays the last command, no "EPG" is sent to a scanner that has stopped answering.
// Compare the next test, where the scanner does answer.
TEST_P(ScannerReadingTest, NoReply)
{
    h.rig->scanner.AddFault(Fault(SimFault::DropReply, "MEM", 0, 100));
    ASSERT_TRUE(h.Read());
    EXPECT_EQ(h.rig->scanner.Received().back(), "MEM");
    ExpectFailure(" COMERR - Connect to Scan",
                  "Communication Error! Please Check Scanner Remote Setting.", "CER");
}

TEST_P(ScannerReadingTest, ErrAfterTheResends)
{
    h.rig->scanner.AddFault(Fault(SimFault::Err, "SCO", 0, 4));
    ASSERT_TRUE(h.Read());
    ExpectFailure(" PRGERR : Connect to Scan :SCO,ERR", "Scanner Read error", "CER");
    // The scanner still answers, so it is taken out of programming mode first.
    EXPECT_EQ(h.rig->scanner.Received().back(), "EPG");
}

// An "NG" here ends like an "ERR", with the offending reply in the log; the next test has the two
// commands for which "NG" gets a message of its own.
TEST_P(ScannerReadingTest, NgToVerIsAReadError)
{
    h.rig->scanner.AddFault(Fault(SimFault::Ng, "VER"));
    ASSERT_TRUE(h.Read());
    ExpectFailure(" PRGERR : Connect to Scan :VER,NG", "Scanner Read error", "CER");
}

TEST_P(ScannerReadingTest, NgToQshOrPrgMeansTheScannerIsBusy)
{
    for (const char* word : {"QSH", "PRG"}) {
        // Both reads run on the same recorder, and ExpectFailure compares these two lists whole,
        // so the first round's entries have to go. "PRG" is asked after "QSH", so the second round
        // also shows that the first fault is spent and that a new read can follow a failed one.
        h.readRec.warnings.clear();
        cleanAtWarning.clear();
        h.rig->scanner.AddFault(Fault(SimFault::Ng, word));
        ASSERT_TRUE(h.Read());
        ExpectFailure(std::string(" NOTRDY - Connect to Scan :") + word + ",NG",
                      "Scanner set is in Menu mode, or under Direct Entry or Quick Save "
                      "operation.\nExit Menu Mode or finish Direct Entry/Quick Save operation and "
                      "try again.",
                      "SNR");
    }
}

TEST_P(ScannerReadingTest, AnotherModel)
{
    h.rig->scanner.SetModel("QM999X");
    ASSERT_TRUE(h.Read());
    ExpectFailure(" WrongModel - Connect to Scan :QM999X", "This scanner model is not supported!",
                  "MER");
    // The read stops at the first reply. Programming mode was not entered, so there is no "EPG"
    // either.
    EXPECT_EQ(h.rig->scanner.Received(), Lines{"MDL"});
}

// "TIN" is asked for trunked systems, and the first of these is third in the chain. Two complete
// systems have been read when the line drops, and they must be discarded with the rest.
TEST_P(ScannerReadingTest, AHangUpMidRead)
{
    const auto contents = ScannerContents();
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), contents);
    h.rig->scanner.AddFault(Fault(SimFault::Hangup, "TIN"));
    ASSERT_TRUE(h.Read());
    EXPECT_EQ(h.rig->scanner.Received().back().substr(0, 3), "TIN");
    ExpectFailure(" COMERR - Connect to Scan",
                  "Communication Error! Please Check Scanner Remote Setting.", "CER");
}

TEST_P(ScannerReadingTest, AChainThatLoopsIsAReadError)
{
    const auto contents = ScannerContents();
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), contents);
    // The first channel of the first group names itself as the next one.
    const std::string group = h.memory.Answer("GIN," + [&] {
        const std::string sin = h.memory.Answer("SIN," + h.memory.Answer("SIH").substr(4));
        TStringList parts;
        TScannerReading::SplitReply(parts, sin);
        return std::string(parts[14]);
    }());
    TStringList parts;
    TScannerReading::SplitReply(parts, group);
    const std::string channel = parts[8];
    std::string looped = h.memory.Answer("CIN," + channel);
    // The next channel is the last field of the reply, so everything after the last comma is
    // replaced: for channel 5, an ending ",6" becomes ",5".
    looped = looped.substr(0, looped.rfind(',') + 1) + channel;
    // The altered reply is set on the scanner that the link talks to; h.memory keeps the sound
    // chain.
    h.rig->scanner.SetItem("CIN," + channel, looped);

    ASSERT_TRUE(h.Read());
    ExpectFailure(" PRGERR : Connect to Scan :" + looped, "Scanner Read error", "CER");
    EXPECT_EQ(h.rig->scanner.Received().back(), "EPG");
}

TEST_P(ScannerReadingTest, ASystemChainThatComesBackIsAReadError)
{
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), ScannerContents());
    const std::string first = h.memory.Answer("SIH").substr(4);
    std::string index = first;
    std::string reply;
    TStringList parts;
    // Follows field 13, the next system, to the end of the chain and leaves index and parts at the
    // last system. The bound exceeds the eight systems programmed and keeps the test from hanging.
    for (int n = 0; n < 20; ++n) {
        reply = h.memory.Answer("SIN," + index);
        TScannerReading::SplitReply(parts, reply);
        if (parts[13] == "-1") break;
        index = parts[13];
    }
    // The last system names the first as the next one.
    parts.SetString(13, first);
    std::string looped = "SIN";
    for (int i = 1; i < parts.Count(); ++i) looped += "," + parts[i];
    h.rig->scanner.SetItem("SIN," + index, looped);
    ASSERT_TRUE(h.Read());
    ExpectFailure(" PRGERR : Connect to Scan :" + looped, "Scanner Read error", "CER");
}

// Returns the reply with field n replaced. Fields count from 0, the command word: field 1 of
// "SLI,48" set to "7" gives "SLI,7". The reply must already have a field n. SplitReply gives
// quotes no meaning, so joining with commas restores the other fields exactly.
std::string WithField(const std::string& reply, int n, const std::string& value)
{
    TStringList parts;
    TScannerReading::SplitReply(parts, reply);
    parts.SetString(n, value);
    std::string joined = parts[0];
    for (int i = 1; i < parts.Count(); ++i) joined += "," + parts[i];
    return joined;
}

// The first item of a kind that the scanner holds: its index and its reply.
std::pair<std::string, std::string> FirstItem(ScannerMemory& memory, const std::string& word)
{
    // Tries the indexes in number order, not along a chain; an index that holds nothing of this
    // kind answers "NG". The word must have three letters, as substr(4) cuts off the word and its
    // comma. If nothing is found, both strings are empty.
    for (int index = 1; index < 400; ++index) {
        const std::string reply = memory.Answer(word + "," + std::to_string(index));
        if (reply.substr(4) != "NG") return {std::to_string(index), reply};
    }
    return {};
}

// The index of the first trunked system in the scanner's chain.
std::string FirstTrunkedSystem(ScannerMemory& memory)
{
    // Walks from the head of the chain along field 13 and passes over the two conventional types.
    // Returns an empty string when the chain ends without a trunked system.
    std::string index = memory.Answer("SIH").substr(4);
    TStringList parts;
    while (index != "-1") {
        TScannerReading::SplitReply(parts, memory.Answer("SIN," + index));
        if (parts[1] != "CNV" && parts[1] != "RACE") return index;
        index = parts[13];
    }
    return {};
}

// One way to bend a chain, with the name it gets in the test's title.
struct LoopCase {
    const char* name;
    // Makes one chain of the scanner come back on itself; returns the reply that shows it.
    std::function<std::string(ScannerMemory&, SimScanner&)> loop;
};

// The parameter is a pair of port kind and loop, so the ScannerReadingTest fixture does not fit,
// and the test sets up its own harness with the same sampling at the warning.
class ScannerReadingLoopTest
    : public ::testing::TestWithParam<std::tuple<ReadRigKind, LoopCase>> {};

// Whatever chain comes back on itself, the read stops there as a read error.
TEST_P(ScannerReadingLoopTest, AChainThatComesBackEndsTheRead)
{
    ReadHarness h(std::get<0>(GetParam()).make());
    std::vector<bool> cleanAtWarning;
    h.readRec.onWarning = [&] {
        cleanAtWarning.push_back(h.reading.Config == nullptr && !h.link.IsOpen());
    };
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), ScannerContents());
    const std::string looped = std::get<1>(GetParam()).loop(h.memory, h.rig->scanner);
    // An empty reply would mean that no loop was set up, and the log check below would then
    // compare against nothing useful.
    ASSERT_FALSE(looped.empty());

    ASSERT_TRUE(h.Read());
    ASSERT_FALSE(h.readRec.log.empty());
    EXPECT_EQ(h.readRec.log.back(), "4711 PRGERR : Connect to Scan :" + looped);
    EXPECT_EQ(h.readRec.warnings, Lines{"Scanner Read error"});
    EXPECT_EQ(cleanAtWarning, std::vector<bool>{true});
    ASSERT_FALSE(h.readRec.statuses.empty());
    EXPECT_EQ(h.readRec.statuses.back(), "CER");
    EXPECT_FALSE(h.reading.ReadComplete);
    EXPECT_EQ(h.reading.Config, nullptr);
    EXPECT_FALSE(h.link.IsOpen());
}

// Crosses each port kind with the four chains, so a loop is met both in memory and over the
// pseudo-terminal.
INSTANTIATE_TEST_SUITE_P(
    Chains, ScannerReadingLoopTest,
    ::testing::Combine(
        ::testing::ValuesIn(ReadRigKinds()),
        ::testing::Values(
            LoopCase{"ChannelGroups",
                     [](ScannerMemory& memory, SimScanner& scanner) {
                         // The first group of the first system names itself as the next.
                         TStringList parts;
                         TScannerReading::SplitReply(
                             parts, memory.Answer("SIN," + memory.Answer("SIH").substr(4)));
                         const std::string group = parts[14];
                         const std::string gin = WithField(memory.Answer("GIN," + group), 6, group);
                         scanner.SetItem("GIN," + group, gin);
                         // The loop shows after the group's last channel.
                         TScannerReading::SplitReply(parts, gin);
                         std::string channel = memory.Answer("CIN," + std::string(parts[8]));
                         // Steps through the group's channels by field 12 until "-1" and keeps the
                         // last reply. The read goes through the channels before it turns to the
                         // next group, so this is the reply it has in hand when the group comes
                         // back, and the one the log shows.
                         for (TScannerReading::SplitReply(parts, channel); parts[12] != "-1";
                              TScannerReading::SplitReply(parts, channel))
                             channel = memory.Answer("CIN," + std::string(parts[12]));
                         return channel;
                     }},
            LoopCase{"TalkGroupIds",
                     [](ScannerMemory& memory, SimScanner& scanner) {
                         const auto [index, reply] = FirstItem(memory, "TIN");
                         // Field 8 of an ID's reply is the next ID; set to the item's own index,
                         // it leads straight back.
                         const std::string looped = WithField(reply, 8, index);
                         scanner.SetItem("TIN," + index, looped);
                         return looped;
                     }},
            LoopCase{"SystemFrequencies",
                     [](ScannerMemory& memory, SimScanner& scanner) {
                         const auto [index, reply] = FirstItem(memory, "TFQ");
                         const std::string looped = WithField(reply, 5, index);
                         scanner.SetItem("TFQ," + index, looped);
                         return looped;
                     }},
            LoopCase{"LockedOutIds",
                     [](ScannerMemory& memory, SimScanner& scanner) {
                         // The scanner hands out the same locked-out ID again and again.
                         const std::string system = FirstTrunkedSystem(memory);
                         const std::string looped = "SLI,100101";
                         // These replies carry no next index: the same query is sent again until
                         // "-1" comes. A fixed reply therefore never ends the list, and the loop
                         // can be seen only by the ID that repeats.
                         scanner.SetItem("SLI," + system, looped);
                         return looped;
                     }})),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in these names, hence the underscore
        // between the two parts.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A system chain with a new index every time ends at the model's limit.
TEST_P(ScannerReadingTest, ASystemChainLongerThanTheModelHoldsIsAReadError)
{
    const std::string first = h.memory.Answer("CSY,CNV").substr(4);
    h.memory.Answer("SIN," + first + ",Endless,.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
    const std::string model = h.memory.Answer("SIN," + first);
    // Answers any "SIN" with the same system, naming index + 1 as the next and "-1" as its first
    // group, so no group is asked for. As no index repeats, a check for repeats cannot stop this
    // read, only the limit on the number of systems.
    h.rig->scanner.SetHandler("SIN", [model](const std::string& command, SimScanner&) {
        const int index = std::stoi(command.substr(4));
        return WithField(WithField(model, 13, std::to_string(index + 1)), 14, "-1");
    });
    ASSERT_TRUE(h.Read());
    const auto sent = h.rig->scanner.Received();
    const auto sin = std::count_if(sent.begin(), sent.end(),
                                   [](const std::string& c) { return c.rfind("SIN,", 0) == 0; });
    EXPECT_EQ(sin, MaxSystemsPerConfig());
    // The last system asked for has index first + sin - 1, and its reply names first + sin as the
    // next. With first = 1 and a limit of 3, that would be index 3 naming 4.
    ExpectFailure(" PRGERR : Connect to Scan :" +
                      WithField(WithField(model, 13, std::to_string(std::stoi(first) + sin)), 14,
                                "-1"),
                  "Scanner Read error", "CER");
}

TEST_P(ScannerReadingTest, ALockedOutFrequencyListThatNeverEndsIsAReadError)
{
    // The same frequency comes back for each query. The second one already ends the read, which is
    // why two "GLF" are counted below.
    h.rig->scanner.SetItem("GLF", "GLF,01625500");
    ASSERT_TRUE(h.Read());
    ExpectFailure(" PRGERR : Connect to Scan :GLF,01625500", "Scanner Read error", "CER");
    // 70 queries before two "GLF", then the "EPG" that ends programming mode.
    EXPECT_EQ(h.rig->scanner.Received().size(), 73u);
    EXPECT_EQ(h.rig->scanner.Received().back(), "EPG");
}

TEST_P(ScannerReadingTest, TheNextReadFreesTheLastOneFirst)
{
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), ScannerContents());
    ASSERT_TRUE(h.Read());
    ASSERT_TRUE(h.reading.ReadComplete);
    h.rig->scanner.SetModel("QM999X");
    // StartRead instead of Read, to look at the state before any reply is handled: the old result
    // is gone, and a new, empty configuration is in its place. The changed model then makes this
    // read fail, so nothing of the first may remain at the end.
    ASSERT_TRUE(h.reading.StartRead());
    EXPECT_FALSE(h.reading.ReadComplete);
    EXPECT_EQ(h.reading.Config->Systems.Count(), 0);
    TScannerCounts counts;
    EXPECT_FALSE(h.reading.GetScannerCounts(counts));
    h.RunToEnd();
    ExpectNothingHeld();
}

// The replies of a real read, as the link logged them, played back from a file.
TEST_P(ScannerReadingTest, TheSameReadFromASimulatedReplyFile)
{
    const auto config = FullConfig();
    ProgramScanner(h.memory, *config, ScannerContents());
    ASSERT_TRUE(h.Read());
    ASSERT_TRUE(h.reading.ReadComplete);
    // Kept as text, because the second read frees the configuration this was built from.
    const Lines want = Commands(*h.reading.Config);
    std::vector<Lines> systems;
    for (int i = 0; i < h.reading.Config->Systems.Count(); ++i)
        systems.push_back(Commands(*h.reading.Config->Systems.Objects(i)));

    // An array and not a pointer to a literal, since mkstemp writes the final name into it. The
    // descriptor is closed at once; the call serves to create a file of its own.
    char path[] = "/tmp/kald-replies-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        // Binary mode keeps the "\r\n" as written, and the inner block closes the stream, so the
        // file is complete before the read opens it. substr(4) drops the four characters that the
        // log puts in front.
        std::ofstream out(path, std::ios::binary);
        for (const auto& line : h.linkRec.LogOf(" Rx ")) out << line.substr(4) << "\r\n";
    }
    h.linkRec.settings.Simulation = "1";
    h.linkRec.chosenFile = path;
    h.readRec.statuses.clear();
    const size_t commandsBefore = h.rig->scanner.CommandCount();

    ASSERT_TRUE(h.Read());
    // Removed before the checks that follow, so a failure in them does not leave the file behind.
    std::remove(path);
    ASSERT_TRUE(h.reading.ReadComplete);
    EXPECT_EQ(Commands(*h.reading.Config), want);
    ASSERT_EQ(h.reading.Config->Systems.Count(), static_cast<int>(systems.size()));
    for (int i = 0; i < h.reading.Config->Systems.Count(); ++i)
        EXPECT_EQ(Commands(*h.reading.Config->Systems.Objects(i)), systems[i]) << i;
    EXPECT_EQ(h.readRec.statuses.back(), "END");
    // The commands still go out over the port; the scanner's answers are not what counts.
    EXPECT_GT(h.rig->scanner.CommandCount(), commandsBefore);
}

TEST_P(ScannerReadingTest, APortThatDoesNotOpenHoldsNothing)
{
    h.readRec.portName = "/dev/kald-no-such-port";
    if (std::string(GetParam().name) == "Memory") GTEST_SKIP() << "the memory port always opens";
    // The failure shows in the return value: the read never begins, so there is no status, and the
    // one error is recorded by the link.
    EXPECT_FALSE(h.reading.StartRead());
    ExpectNothingHeld();
    EXPECT_TRUE(h.readRec.statuses.empty());
    EXPECT_EQ(h.linkRec.errors.size(), 1u);
}

// The usual end of the list is a reply of "-1". An empty field ends it as well, without an error
// and without an empty entry in the list.
TEST_P(ScannerReadingTest, AnEmptyLockedOutFrequencyEndsTheList)
{
    h.rig->scanner.SetItem("GLF", "GLF,");
    ASSERT_TRUE(h.Read());
    EXPECT_TRUE(h.reading.ReadComplete);
    EXPECT_EQ(h.reading.Config->LockedOutFrequencies.Count(), 0);
}

// Replies that end right after their "next" field still chain: an ID or a system frequency is
// followed wherever its reply carries the field.
TEST_P(ScannerReadingTest, NextIndexesAtTheVeryEndOfTheirReplyAreFollowed)
{
    std::vector<Stored> contents;
    contents.push_back({fixtures::Edacs(), "", {}});
    FillSwitchesSentEmpty(*contents.back().system);
    ProgramScanner(h.memory, *fixtures::DefaultConfig(), contents);
    for (int index = 1; index < 40; ++index) {
        for (const char* word : {"TIN,", "TFQ,"}) {
            const std::string query = word + std::to_string(index);
            std::string reply = h.memory.Answer(query);
            if (reply.substr(4) == "NG") continue;
            // The next index is field 8 of a "TIN" reply and field 5 of a "TFQ" reply; with the
            // field behind it cut off, it is the last one. An unused index has already been
            // skipped by its "NG".
            reply.erase(reply.rfind(','));  // the last, unused field goes
            h.rig->scanner.SetItem(query, reply);
        }
    }
    ASSERT_TRUE(h.Read());
    ASSERT_TRUE(h.reading.ReadComplete);
    const TKALD_system* read = h.reading.Config->Systems.Objects(0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Commands(*read), Commands(*contents[0].system));
    // Two frequencies and two IDs prove the point: had the shortened replies not been followed,
    // each chain would have stopped after its first item.
    EXPECT_EQ(read->Lcns.size(), 2u);
    ASSERT_EQ(read->TalkGroups.size(), 1u);
    EXPECT_EQ(read->TalkGroups[0]->Tgids.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ports, ScannerReadingTest, ::testing::ValuesIn(ReadRigKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

struct UniqueNameCase {
    const char* name;
    Lines read;
    Lines stored;
};

class UniqueSystemNameTest : public ::testing::TestWithParam<UniqueNameCase> {};

// Names go in one at a time, because each result depends on those already in the list.
TEST_P(UniqueSystemNameTest, NamesAreMadeUniqueInReadingOrder)
{
    TStringList names;
    for (const auto& name : GetParam().read)
        names.Add(TScannerReading::UniqueSystemName(names, name));
    EXPECT_EQ(ListLines(names), GetParam().stored);
}

// In the first case "FIRE" is taken by "Fire", and "FIRE#1" by "Fire#1", so it becomes "FIRE#2".
// In the second, "#1" is in use by a name that came from the scanner in that form. An empty name
// may be stored once; the next becomes "#1".
INSTANTIATE_TEST_SUITE_P(
    Cases, UniqueSystemNameTest,
    ::testing::Values(UniqueNameCase{"LetterCaseDoesNotCount", {"Fire", "Fire", "FIRE"},
                                     {"Fire", "Fire#1", "FIRE#2"}},
                      UniqueNameCase{"ATakenNumberIsSkipped", {"Fire#1", "Fire", "Fire"},
                                     {"Fire#1", "Fire", "Fire#2"}},
                      UniqueNameCase{"EmptyNames", {"", ""}, {"", "#1"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    const char* text;
    Lines pieces;
};

class SplitReplyTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitReplyTest, PiecesBetweenTheCommas)
{
    TStringList parts;
    // Shows that SplitReply empties the list first; the tests above reuse one list for many
    // replies and depend on that.
    parts.Add("left over");
    TScannerReading::SplitReply(parts, GetParam().text);
    EXPECT_EQ(ListLines(parts), GetParam().pieces);
}

// A trailing comma gives an empty last piece and an empty text one empty piece, so piece 0 exists
// for each of these texts. Quotes are ordinary characters and do not protect a comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitReplyTest,
    ::testing::Values(SplitCase{"Plain", "SIN,CNV,Fire", {"SIN", "CNV", "Fire"}},
                      SplitCase{"TrailingComma", "GLF,", {"GLF", ""}},
                      SplitCase{"Empty", "", {""}},
                      SplitCase{"NoQuoting", "A,\"b,c\"", {"A", "\"b", "c\""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks the size, time and memory estimates of a scanner write at two levels. The parameterised
 * and plain tests call the estimate functions directly with small numbers whose results can be
 * worked out by hand. The SessionEstimates tests save system files to a temporary folder, load a
 * configuration naming them into a TWriteSession, change a switch or checkbox, call Recalculate,
 * and then read the session's statistics, messages and log. Many of them reuse one system of 2
 * groups with 25 channels each, which costs 53 blocks.
 */
#include "link/WriteEstimates.h"
#include "link/WriteSession.h"
#include "tests/link/WriteFakes.h"

#include <gtest/gtest.h>

namespace {

struct SerialCase {
    const char* name;
    int c, t, g, e;
    int minutes;
    double ms;  // the time before rounding to minutes; 0: not checked
};

class SerialEstimate : public testing::TestWithParam<SerialCase> {};

TEST_P(SerialEstimate, GivesTheMinutes)
{
    const SerialCase& p = GetParam();
    EXPECT_EQ(EstimateSerialWriteMinutes(p.c, p.t, p.g, p.e), p.minutes);
    if (p.ms > 0) {
        // The tolerance is relative, 0.1 percent of the expected time, so 2878 ms may be off by
        // about 2.9 ms and 183600 ms by about 184 ms.
        EXPECT_NEAR(EstimateSerialWriteMs(p.c, p.t, p.g, p.e), p.ms, p.ms * 0.001);
    }
}

// Minutes round up and never fall below one: 95500 ms is 1.59 minutes and gives 2, 183600 ms is
// 3.06 and gives 4, where rounding to nearest would give 3. The two cases with ms 0 check only
// that floor. The name generator feeds gtest, which accepts only unique names of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SerialEstimate,
    testing::Values(SerialCase{"OneSmallConventional", 1, 0, 2, 50, 1, 2878},
                    SerialCase{"OneTrunked", 0, 1, 20, 500, 1, 48207},
                    SerialCase{"TenConventional", 10, 0, 40, 1000, 2, 95500},
                    SerialCase{"FourTrunked", 0, 4, 60, 2000, 4, 183600},
                    SerialCase{"NothingIsOneMinute", 0, 0, 0, 0, 1, 0},  // negative ms
                    SerialCase{"HugeEntriesGoNegative", 0, 0, 0, 25000, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct OnAirCase {
    const char* name;
    int s, g, n, f;
    int minutes;
};

class OnAirEstimate : public testing::TestWithParam<OnAirCase> {};

TEST_P(OnAirEstimate, GivesTheMinutes)
{
    const OnAirCase& p = GetParam();
    EXPECT_EQ(EstimateOnAirWriteMinutes(p.s, p.g, p.n, p.f), p.minutes);
}

TEST(OnAirEstimateFit, MatchesTheFittedCurve)
{
    EXPECT_NEAR(EstimateOnAirWriteFit(3, 10, 200, 0), 5.73, 0.005);  // x = 213
    EXPECT_NEAR(EstimateOnAirWriteFit(0, 0, 0, 0), 1.439278426, 1e-6);
}

// The curve's value is rounded up: the constant 1.44 becomes 2 and 5.73 becomes 6. The last case
// puts 213 in the fourth input alone and expects the same 6 as 3 + 10 + 200, so that input has to
// count like the others.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OnAirEstimate,
    testing::Values(OnAirCase{"ThreeSystems", 3, 10, 200, 0, 6},  // x = 213, m about 5.73
                    OnAirCase{"Empty", 0, 0, 0, 0, 2},            // the constant alone
                    OnAirCase{"FrequenciesCount", 0, 0, 0, 213, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The first number in each sum is the weight of the system type: 1 for CNV, 3 for EDS, 4 for M82S,
// 6 for MP25. Every group, channel, LCN and talk group ID then adds one block, so the EDS system
// is 3 + 2 groups + 4 LCNs + 2 x 3 IDs = 15.
TEST(SystemMemoryBlocks, WeighsTheTypeAndCountsEveryItem)
{
    EXPECT_EQ(SystemMemoryBlocks(*MakeConventional("A", 2, 25)), 1 + 2 + 50);
    EXPECT_EQ(SystemMemoryBlocks(*MakeTrunked("EDS", "E", 2, 3, 4)), 3 + 2 + 4 + 6);
    EXPECT_EQ(SystemMemoryBlocks(*MakeTrunked("M82S", "M", 1, 1, 1)), 4 + 1 + 1 + 1);
    EXPECT_EQ(SystemMemoryBlocks(*MakeTrunked("MP25", "P", 0, 0, 0)), 6);
}

TEST(SystemNamedItems, LeavesOutEmptyNamesAndScannerCaptions)
{
    auto system = MakeConventional("Alameda", 2, 2);
    // Untouched, the system would give 1 + 2 + 4 = 7 names. The caption in braces and the emptied
    // channel name each take one away, leaving 5.
    system->ChannelGroups[0]->Name = "{Group 1}";
    system->ChannelGroups[1]->Channels[0]->Name = "";
    // system + group 2 + three named channels
    EXPECT_EQ(SystemNamedItems(*system), 1 + 1 + 3);
}

TEST(EstimateMemoryUse, AddsWhatTheScannerAlreadyUses)
{
    auto system = MakeConventional("A", 2, 25);
    // The second argument is what the scanner has free and the third its total, so the difference
    // is already in use: nothing here, 49 blocks in the call below. The percentage drops its
    // fraction, as 5300 / 3749 is 1.41 and shows as 1.
    const TMemoryEstimate erased = EstimateMemoryUse({system.get()}, 3749, 3749, 0);
    EXPECT_EQ(erased.BlocksUsed, 53);
    EXPECT_EQ(erased.Percent, 1);
    EXPECT_FALSE(erased.Overflow);

    const TMemoryEstimate kept = EstimateMemoryUse({system.get()}, 3700, 3749, 7);
    EXPECT_EQ(kept.BlocksUsed, 53 + 49);
    EXPECT_EQ(kept.NamedItems, 7 + 1 + 2 + 50);
}

// The estimates as the window computes them, over a loaded configuration.
class SessionEstimates : public testing::Test {
protected:
    // The session is already built when this body runs. Setting the folder so late works because
    // the recorder's SystemFolder callback reads the field at the time of the call.
    SessionEstimates() { recorder.folder = folder.Path(); }

    // The configuration carries only names, so a test saves the system files under those names
    // before calling this.
    void Load(const std::vector<std::string>& names)
    {
        session.Reset();
        AnsiString error;
        session.LoadConfiguration(ConfigLines(names), error);
        session.UpdateEstimates();
    }

    TempFolder folder;
    WriteRecorder recorder;
    FakeSerialLink serial;
    FakeOnAirLink onAir;
    // Declared last so that the links and the recorder exist before it and are destroyed after it;
    // the service callbacks point into the recorder.
    TWriteSession session{serial, onAir, recorder.Services()};
};

TEST_F(SessionEstimates, ErasingOneSmallConventionalSystem)
{
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 2, 25));
    Load({"A"});
    EXPECT_EQ(session.WriteState(), 2);
    EXPECT_EQ(session.StatText[StatTime], "1 minute(s)");
    EXPECT_EQ(session.StatText[StatMemory], "1 %");
    EXPECT_EQ(session.StatText[StatSystems], "1");
    EXPECT_EQ(session.StatText[StatGroups], "2");
    EXPECT_EQ(session.StatText[StatEntries], "50");
    // The 50 channels are counted as entries, and the channels cell stays blank.
    EXPECT_EQ(session.StatText[StatChannels], "");
    EXPECT_EQ(session.BlocksUsed, 53);
    EXPECT_EQ(recorder.log.back(), " WTS memory : Use=53 Remainder=3749 Total=3749");
}

TEST_F(SessionEstimates, NotErasingBeforeAnyReadAsksToConnect)
{
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 2, 25));
    Load({"A"});
    session.EraseMemory = false;
    session.Recalculate();
    // Without erasing, the result depends on what the scanner holds, and the recorder has no
    // counts to give by default. State 0 goes with N/A in both cells.
    EXPECT_EQ(session.WriteState(), 0);
    EXPECT_EQ(session.StatText[StatTime], "N/A");
    EXPECT_EQ(session.StatText[StatMemory], "N/A");
}

TEST_F(SessionEstimates, NotErasingAddsTheScannersContents)
{
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 2, 25));
    recorder.countsHeld = true;
    // The new system is added on top of these counts: 3 + 1 systems, 6 + 2 groups, 40 + 50
    // entries, 12 + 53 named items. The 3700 free blocks mean 3749 - 3700 = 49 are in use.
    recorder.counts = {3, 6, 40, 0, 12, 3700, 3, 0, 0};
    Load({"A"});
    session.EraseMemory = false;
    session.Recalculate();
    EXPECT_EQ(session.WriteState(), 2);
    EXPECT_EQ(session.BlocksUsed, 53 + 49);
    EXPECT_EQ(session.StatText[StatSystems], "4");
    EXPECT_EQ(session.StatText[StatGroups], "8");
    EXPECT_EQ(session.StatText[StatEntries], "90");
    // The scanner's named items stay: its 12 and the new system's 53.
    EXPECT_EQ(session.Totals.NamedItems, 12 + 53);
    // Adding a little to a larger scanner is still at least a minute.
    EXPECT_EQ(session.StatText[StatTime], "1 minute(s)");
    EXPECT_EQ(recorder.log.back(), " WTS memory : Use=102 Remainder=3700 Total=3749");
}

TEST_F(SessionEstimates, TooManySystemsDisablesWriteUntilOneIsUnchecked)
{
    std::vector<std::string> names;
    // An empty system costs one block, so 201 of them stay far below the memory total and only the
    // number of systems can fail. Unchecking one leaves 200, which is accepted.
    auto system = MakeConventional("S", 0, 0);
    for (int i = 0; i < 201; ++i) {
        names.push_back("S" + std::to_string(i));
        SaveSystem(folder.Path(), names.back(), *system);
    }
    Load(names);
    EXPECT_EQ(session.WriteState(), 1);
    EXPECT_EQ(session.StatMode[StatSystems], 1);
    EXPECT_EQ(session.Messages().back(), "Error : Too many systems in configuration.");

    session.Systems[0].Checked = false;
    session.Recalculate();
    EXPECT_EQ(session.WriteState(), 2);
    EXPECT_EQ(session.StatMode[StatSystems], 0);
    EXPECT_TRUE(session.Messages().empty());
}

TEST_F(SessionEstimates, TooManyEntriesIsAnError)
{
    // 20 x 126 makes 2520 entries but only 2541 blocks of 3749, so the error comes from the entry
    // count and not from memory.
    SaveSystem(folder.Path(), "Big", *MakeConventional("Big", 20, 126));
    Load({"Big"});
    EXPECT_EQ(session.WriteState(), 1);
    EXPECT_EQ(session.StatMode[StatEntries], 1);
    EXPECT_EQ(session.Messages().back(),
              "Error : Too many channels/talk groups/system frequencies . ");
}

TEST_F(SessionEstimates, OverflowWarnsButKeepsWriteEnabled)
{
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 2, 25));
    recorder.countsHeld = true;
    // With 10 blocks free, 3739 are in use; adding 53 gives 3792 of 3749, shown as 101 %. The
    // memory cell is flagged with mode 1 just as for an error, yet the write state stays 2.
    recorder.counts = {1, 1, 1, 0, 0, 10, 1, 0, 0};
    Load({"A"});
    session.EraseMemory = false;
    session.Recalculate();
    EXPECT_EQ(session.WriteState(), 2);
    EXPECT_EQ(session.StatMode[StatMemory], 1);
    EXPECT_EQ(session.StatText[StatMemory], IntToStr((53 + 3739) * 100 / 3749) + " %");
    EXPECT_EQ(session.Messages().back(), "Warning : Scanner memory may overflow.");
}

TEST_F(SessionEstimates, OnAirUsesItsOwnFormula)
{
    // The three systems add up to 3 systems, 10 groups and 200 channels, the x = 213 case of the
    // fitted curve, hence 6 minutes. No scanner counts are held, so a serial write with
    // EraseMemory off would end in state 0.
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 4, 50));
    SaveSystem(folder.Path(), "B", *MakeConventional("B", 3, 0));
    SaveSystem(folder.Path(), "C", *MakeConventional("C", 3, 0));
    Load({"A", "B", "C"});
    session.OnAir = true;
    session.EraseMemory = false;  // an On-Air write erases whatever the box says
    session.Recalculate();
    EXPECT_EQ(session.StatText[StatTime], "6 minute(s)");
    EXPECT_EQ(session.WriteState(), 2);
}

TEST_F(SessionEstimates, UncheckedSystemsAndTheSystemsSwitchCountNothing)
{
    SaveSystem(folder.Path(), "A", *MakeConventional("A", 2, 25));
    SaveSystem(folder.Path(), "B", *MakeConventional("B", 1, 5));
    Load({"A", "B"});
    // Counting B as well would give 55 entries. Switching WriteSystems off afterwards brings the
    // totals to zero although A is still checked.
    session.Systems[1].Checked = false;
    session.Recalculate();
    EXPECT_EQ(session.StatText[StatEntries], "50");
    session.WriteSystems = false;
    session.Recalculate();
    EXPECT_EQ(session.StatText[StatSystems], "0");
    EXPECT_EQ(session.StatText[StatEntries], "0");
}

}  // namespace

// The lockout engine's replies without a line: what it queues and keeps for each answer.

#include <gtest/gtest.h>

#include "online/Lockouts.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the lockout engine by handing it replies directly and records what it sends and reports.
// The lists are declared before the engine because its callbacks write to them.
class LockoutsTest : public ::testing::Test {
protected:
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& item : lockouts.Items()) texts.push_back(item.Text);
        return texts;
    }
    // Plays a whole read: the request, the scanner's consent to programming, then the given
    // replies in order. The first reply that is not a frequency ends it.
    void Read(const Lines& replies)
    {
        lockouts.ReadScanner();
        lockouts.PrgReply("PRG,OK");
        for (const auto& r : replies) lockouts.LockoutReply(r);
    }

    Lines sent, messages;
    TLockouts lockouts{{[this](const AnsiString& c) { sent.push_back(c); },
                        [this](const AnsiString& t) { messages.push_back(t); }, {}}};
};

TEST_F(LockoutsTest, AReadListsTheFrequenciesAndEndsWithTheEndItem)
{
    Read({"GLF,01546275", "GLF,04601250", "GLF,-1"});
    // There is one GLF for each frequency taken, and the -1 leads to EPG, which leaves
    // programming.
    EXPECT_EQ(sent, (Lines{"PRG", "GLF", "GLF", "EPG"}));
    // The last four digits are the decimals and the leading zero is dropped: 01546275 becomes
    // 154.6275.
    EXPECT_EQ(Texts(), (Lines{"154.6275", "460.1250", "--End--"}));
    EXPECT_TRUE(lockouts.Items().back().Header);
    EXPECT_TRUE(messages.empty());
}

struct BadEnd {
    const char* name;
    std::string value;
};
// Joins the fixture with a parameter so that each bad value runs through the same read.
class LockoutsBadValue : public LockoutsTest, public ::testing::WithParamInterface<BadEnd> {};

TEST_P(LockoutsBadValue, AValueThatIsNoFrequencyEndsTheReadWithEpg)
{
    Read({"GLF,01546275", "GLF," + GetParam().value});
    EXPECT_EQ(sent, (Lines{"PRG", "GLF", "EPG"}));
    // The frequency read before the bad value is kept, but no end item is added, since the list
    // did not finish properly.
    EXPECT_EQ(Texts(), Lines{"154.6275"});
    EXPECT_EQ(messages.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Values, LockoutsBadValue,
                         ::testing::Values(BadEnd{"Err", "ERR"}, BadEnd{"Empty", ""},
                                           BadEnd{"Letters", "0154A275"}, BadEnd{"TooLong", "123456789"},
                                           BadEnd{"MinusTwo", "-2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockoutsTest, AReadThatNeverEndsStopsAtTheBound)
{
    lockouts.ReadScanner();
    lockouts.PrgReply("PRG,OK");
    // Five replies more than the bound: those after the stop must add no item, no command and no
    // second message.
    for (int i = 0; i < TLockouts::kMaxLockouts + 5; ++i) lockouts.LockoutReply("GLF,01546275");
    EXPECT_EQ(lockouts.Items().size(), static_cast<size_t>(TLockouts::kMaxLockouts));
    EXPECT_EQ(sent.back(), "EPG");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(LockoutsTest, UnlockRemovesTheItemSentAndRetriesARefusalThreeTimes)
{
    // Indexes 0 to 2 are the frequencies and 3 is the end item; the first and third get ticked.
    Read({"GLF,01546275", "GLF,04601250", "GLF,08510000", "GLF,-1"});
    // Drops the commands of the read, so that the list below holds the unlock's alone.
    sent.clear();
    lockouts.SetChecked(0, true);
    lockouts.SetChecked(2, true);
    lockouts.UnlockSelected();
    lockouts.PrgReply("PRG,OK");
    lockouts.UnlockNextSelected();
    // The first is unticked while its unlock is under way: the one sent still goes.
    lockouts.SetChecked(0, false);
    lockouts.UnlockReply("ULF,OK");
    // The item goes only once its OK arrives, and 851.0000 then moves from index 2 to 1.
    EXPECT_EQ(Texts(), (Lines{"460.1250", "851.0000", "--End--"}));
    lockouts.UnlockReply("ULF,NG");
    lockouts.UnlockReply("ULF,NG");
    lockouts.UnlockReply("ULF,NG");
    // The refused frequency is sent three times in all, the first try included. The third NG gives
    // up on it and sends EPG.
    EXPECT_EQ(sent, (Lines{"PRG", "ULF,01546275", "ULF,08510000", "ULF,08510000", "ULF,08510000", "EPG"}));
    EXPECT_EQ(Texts(), (Lines{"460.1250", "851.0000", "--End--"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("851.0000"), std::string::npos);
}

TEST_F(LockoutsTest, ACommandDroppedByTheLinkIsReportedAndProgrammingEnds)
{
    lockouts.ReadScanner();
    // Stops one status reply short of the limit, where the engine must still be waiting silently.
    for (int i = 0; i < TLockouts::kStatusRepliesBeforeGivingUp - 1; ++i) lockouts.StatusReplySeen();
    EXPECT_TRUE(messages.empty());
    lockouts.StatusReplySeen();
    EXPECT_EQ(sent, (Lines{"PRG", "EPG"}));
    EXPECT_EQ(messages.size(), 1u);
    // Nothing more is awaited.
    for (int i = 0; i < 20; ++i) lockouts.StatusReplySeen();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(LockoutsTest, APrgTheScannerRefusesAwaitsNothing)
{
    lockouts.ReadScanner();
    lockouts.PrgReply("PRG,NG");
    for (int i = 0; i < 20; ++i) lockouts.StatusReplySeen();
    // A refused PRG never started programming, so no EPG follows.
    EXPECT_EQ(sent, Lines{"PRG"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(LockoutsTest, UnlockWithOnlyTheEndItemDoesNothing)
{
    Read({"GLF,-1"});
    sent.clear();
    // The end item is no frequency, so there is nothing to unlock and not even PRG is sent.
    lockouts.UnlockSelected();
    EXPECT_TRUE(sent.empty());
}

}  // namespace

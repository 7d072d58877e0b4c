// The simulated scanner itself: what later tests of reading, writing and online control rely on.

#include <gtest/gtest.h>

#include "tests/support/SimScanner.h"

namespace {

// Puts the separate writes of one answer together, for cases where only the text matters and not
// how it was cut up.
std::string Joined(const SimOutput& out)
{
    std::string all;
    for (const auto& w : out.writes) all += w;
    return all;
}

TEST(SimScanner, AnswersQueriesFromItsTableAndUnknownCommandsWithErr)
{
    SimScanner scanner;
    EXPECT_EQ(Joined(scanner.Handle("MDL")), "MDL,QM740C\r");
    EXPECT_EQ(Joined(scanner.Handle("PRG")), "PRG,OK\r");
    EXPECT_EQ(Joined(scanner.Handle("XYZ,1")), "ERR\r");
    scanner.SetItem("BBS,3", "BBS,01080000,01100000");
    EXPECT_EQ(Joined(scanner.Handle("BBS,3")), "BBS,01080000,01100000\r");
}

TEST(SimScanner, ASettingReplacesTheStoredReplyAndIsAnsweredOk)
{
    SimScanner scanner;
    scanner.SetItem("VOL", "VOL,5");
    // A value after the command makes it a setting: the stored "VOL,5" becomes "VOL,9", which the
    // next plain query returns.
    EXPECT_EQ(Joined(scanner.Handle("VOL,9")), "VOL,OK\r");
    EXPECT_EQ(Joined(scanner.Handle("VOL")), "VOL,9\r");
}

TEST(SimScanner, FaultRulesCountMatchingCommands)
{
    SimScanner scanner;
    // An empty command matches every command; two are let through and one is hit. The two VER
    // commands count here although the other rule answers them, so MDL is the third.
    scanner.AddFault(Fault(SimFault::DropReply, "", 2, 1));  // the third command
    scanner.AddFault(Fault(SimFault::Err, "VER", 0, 2));
    EXPECT_EQ(Joined(scanner.Handle("VER")), "VER,ERR\r");
    EXPECT_EQ(Joined(scanner.Handle("VER")), "VER,ERR\r");
    EXPECT_TRUE(scanner.Handle("MDL").writes.empty());
    EXPECT_EQ(Joined(scanner.Handle("VER")), "VER,1.00\r");
    // The command whose reply was dropped counts too.
    EXPECT_EQ(scanner.CommandCount(), 4u);
}

TEST(SimScanner, SplitAndForeignLinesAndHangUp)
{
    SimScanner scanner;
    scanner.AddFault(SplitFault("MDL", 4));
    scanner.AddFault(ForeignLineFault("MDL", "STS,X"));
    const SimOutput split = scanner.Handle("MDL");
    // The reply has 11 characters with its carriage return, so pieces of 4 give 4, 4 and 3. The
    // foreign line goes first and is not split.
    EXPECT_EQ(split.writes, (std::vector<std::string>{"STS,X\r", "MDL,", "QM74", "0C\r"}));
    scanner.AddFault(Fault(SimFault::Hangup, "EPG"));
    const SimOutput dead = scanner.Handle("EPG");
    EXPECT_TRUE(dead.hangup);
    EXPECT_TRUE(dead.writes.empty());
}

}  // namespace

// The volume and squelch controls: what the user's changes send, and how the scanner's replies
// move the controls without being sent back.

#include <gtest/gtest.h>

#include "online/VolumeSquelch.h"

namespace {

using Lines = std::vector<std::string>;

// The lists stand before the controls, so they exist when the callbacks are built and outlive the
// object that calls them.
struct VolSqRig {
    Lines sent;
    Lines log;
    int changes = 0;
    TVolumeSquelch controls{TVolumeSquelchEvents{[this](const AnsiString& c) { sent.push_back(c); },
                                                 [this](const AnsiString& l) { log.push_back(l); },
                                                 [this] { ++changes; }}};
};

// Only showing a group asks the scanner for its level; the second click hides it and sends
// nothing.
TEST(VolumeSquelch, ChoosingVolumeTwiceShowsThenHidesAndAsksOnce)
{
    VolSqRig rig;
    rig.controls.Volume1Click();
    EXPECT_TRUE(rig.controls.GroupVolVisible);
    rig.controls.Volume1Click();
    EXPECT_FALSE(rig.controls.GroupVolVisible);
    EXPECT_FALSE(rig.controls.Volume1Checked);
    rig.controls.Squelch1Click();
    EXPECT_TRUE(rig.controls.GroupSQVisible);
    EXPECT_EQ(rig.sent, (Lines{"VOL", "SQL"}));
}

// While muted, the move to 9 changes the bar but is not sent. Clearing the mute sends the bar's
// present 9, not the 7 sent before muting.
TEST(VolumeSquelch, MuteSilencesTheBarAndClearingItSendsTheBarsLevel)
{
    VolSqRig rig;
    rig.controls.Volume1Click();
    rig.controls.TrackVOLChange(7);
    rig.controls.ChkMUTEClick(true);
    rig.controls.TrackVOLChange(9);
    rig.controls.ChkMUTEClick(false);
    EXPECT_EQ(rig.sent, (Lines{"VOL", "VOL,7", "VOL,0", "VOL,9"}));
}

// The volume group was never opened here, so neither setting nor clearing the mute may reach the
// scanner.
TEST(VolumeSquelch, MuteChangesSendNothingWhileTheGroupIsHidden)
{
    VolSqRig rig;
    rig.controls.ChkMUTEClick(true);
    rig.controls.ClearMute();
    EXPECT_TRUE(rig.sent.empty());
}

struct ReplyCase {
    const char* name;
    bool muted;
    std::string reply;
    int bar;        // the bar after the reply (it starts at 4)
    bool mutedAfter;
};

class VolumeReplyTest : public ::testing::TestWithParam<ReplyCase> {};

// The group is opened first because mute changes send nothing while it is hidden. The list is
// cleared just before the reply, so anything in it afterwards was caused by the reply.
TEST_P(VolumeReplyTest, MovesTheControlsAndSendsNothingBack)
{
    VolSqRig rig;
    rig.controls.Volume1Click();
    rig.controls.TrackVOLChange(4);
    rig.controls.ChkMUTEClick(GetParam().muted);
    rig.sent.clear();
    rig.controls.HandleVolReply(GetParam().reply);
    EXPECT_EQ(rig.controls.TrackVOL, GetParam().bar);
    EXPECT_EQ(rig.controls.ChkMUTE, GetParam().mutedAfter);
    EXPECT_TRUE(rig.sent.empty());
}

// A level of 0 while muted is just what the mute itself sent, so the bar keeps 4 for the later
// unmute. A level of 6 shows that the scanner is audible again and clears the mute. Values outside
// 0 to 15 are held at the nearer end: 40 becomes 15 and -2 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Replies, VolumeReplyTest,
    ::testing::Values(ReplyCase{"LevelMovesTheBar", false, "VOL,11", 11, false},
                      ReplyCase{"OkIsIgnored", false, "VOL,OK", 4, false},
                      ReplyCase{"ZeroWhileMutedKeepsMuteAndBar", true, "VOL,0", 4, true},
                      ReplyCase{"AboveZeroWhileMutedClearsMute", true, "VOL,6", 6, false},
                      ReplyCase{"AboveFifteenIsKeptInRange", false, "VOL,40", 15, false},
                      ReplyCase{"BelowZeroIsKeptInRange", false, "VOL,-2", 0, false},
                      ReplyCase{"NotANumberIsIgnored", false, "VOL,loud", 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing level counts as not a number too, and the log line repeats the whole reply.
TEST(VolumeSquelch, ANonNumericReplyIsLogged)
{
    VolSqRig rig;
    rig.controls.HandleVolReply("VOL,loud");
    rig.controls.HandleSqlReply("SQL,");
    EXPECT_EQ(rig.log, (Lines{" Ignored VOL,loud : not a level", " Ignored SQL, : not a level"}));
}

// From 5, the label moves the bar and sends 15 twice; with the bar already at 15 there is no move
// and one command remains. The label therefore still sends when nothing changes.
TEST(VolumeSquelch, CloseLabelSendsFifteenTwiceFromFiveAndOnceAtFifteen)
{
    VolSqRig rig;
    rig.controls.TrackSQChange(5);
    rig.sent.clear();
    rig.controls.LblCLOSEClick();
    EXPECT_EQ(rig.sent, (Lines{"SQL,15", "SQL,15"}));
    EXPECT_TRUE(rig.controls.CloseRed());
    EXPECT_FALSE(rig.controls.OpenRed());
    rig.sent.clear();
    rig.controls.LblCLOSEClick();
    EXPECT_EQ(rig.sent, Lines{"SQL,15"});
    rig.controls.LblOPENClick();
    EXPECT_TRUE(rig.controls.OpenRed());
}

// Each label is red only at its own end of the bar, so at 8 neither is. The OK that answers a
// setting carries no level and leaves the bar at 8.
TEST(VolumeSquelch, SquelchRepliesMoveTheBarAndItsLabels)
{
    VolSqRig rig;
    rig.controls.TrackSQChange(5);
    rig.sent.clear();
    rig.controls.HandleSqlReply("SQL,15");
    EXPECT_TRUE(rig.controls.CloseRed());
    EXPECT_FALSE(rig.controls.OpenRed());
    rig.controls.HandleSqlReply("SQL,8");
    EXPECT_EQ(rig.controls.TrackSQ, 8);
    EXPECT_FALSE(rig.controls.CloseRed());
    EXPECT_FALSE(rig.controls.OpenRed());
    rig.controls.HandleSqlReply("SQL,OK");
    EXPECT_EQ(rig.controls.TrackSQ, 8);
    EXPECT_TRUE(rig.sent.empty());
}

}  // namespace

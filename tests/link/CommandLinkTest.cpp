// The command link's rules on the virtual clock, with an in-memory port that the test answers by
// hand.

#include <gtest/gtest.h>

#include "tests/link/LinkFixture.h"
#include "tests/support/MemoryScannerPort.h"

namespace {

using Lines = std::vector<std::string>;

class CommandLinkTest : public ::testing::Test {
protected:
    CommandLinkTest() : link(port, rec.Services()) { link.SetClients(rec.Clients()); }

    void Answer(const std::string& bytes)
    {
        port.Inject(bytes);
        port.Deliver();
    }
    bool OpenReading()
    {
        return link.OpenPort(57600, "/dev/ttyUSB0", {1000, 3, 1, 10, 11, 12, 13});
    }
    bool OpenSerialWrite()
    {
        return link.OpenPort(57600, "/dev/ttyUSB0", {30000, 3, 2, 10, 11, 12, 13});
    }

    VirtualClock clock;
    LinkRecorder rec;
    MemoryScannerPort port;
    TCommandLink link;
};

TEST_F(CommandLinkTest, OpenPortSetsUpThePortWaitsAndTakesAwayTheWritersPause)
{
    ASSERT_TRUE(OpenReading());
    EXPECT_TRUE(port.open);
    EXPECT_EQ(port.baudRate, 57600u);
    EXPECT_EQ(port.commName, "/dev/ttyUSB0");
    EXPECT_FALSE(port.outxXonXoffFlow);
    EXPECT_EQ(rec.waits, std::vector<int>{100});
    EXPECT_EQ(port.sleepTime, 0u);
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(rec.chooserCalls.empty());
}

TEST_F(CommandLinkTest, APortThatDoesNotOpenShowsTheBoxWithTheReasonAndLeavesTheLinkClosed)
{
    port.failStart = ECommsError(TCommErrorKind::InUse,
                                 "The serial device /dev/ttyUSB0 is in use by another program.");
    EXPECT_FALSE(OpenReading());
    EXPECT_EQ(rec.errors, Lines{"Error : Cannot open \"/dev/ttyUSB0\" port.\n"
                                "        Port may be used by other software.\n"
                                "        The serial device /dev/ttyUSB0 is in use by another program."});
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(rec.waits.empty());
    link.SendCommand("MDL", 5);
    EXPECT_TRUE(port.sent.empty());
}

TEST_F(CommandLinkTest, ReadingReplyStopsTheTimeoutAndGivesTheCommandsOkCode)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    EXPECT_EQ(port.sent, Lines{"MDL"});
    EXPECT_TRUE(clock.IsArmed(link.Timer1));
    Answer("MDL,QM740C\r");
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM740C"}}));
    EXPECT_EQ(rec.log, (Lines{" Tx MDL", " Rx MDL,QM740C"}));
}

struct CodeCase {
    const char* name;
    int mode;
    const char* command;
    std::string received;  // with its CR
    Reply expected;
};

class LinkReplyCodeTest : public CommandLinkTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LinkReplyCodeTest, BodyChoosesTheCode)
{
    const auto& c = GetParam();
    ASSERT_TRUE(link.OpenPort(57600, "/dev/ttyUSB0", {2000, 0, c.mode, 10, 11, 12, 13}));
    link.SendCommand(c.command, 13);
    Answer(c.received);
    const auto& got = c.mode == 1 ? rec.scannerReplies : rec.writeReplies;
    EXPECT_EQ(got, std::vector<Reply>{c.expected});
    EXPECT_TRUE(rec.LogOf(" Tr ").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkReplyCodeTest,
    ::testing::Values(CodeCase{"ReadingNg", 1, "PRG", "PRG,NG\r", {12, "PRG,NG"}},
                      CodeCase{"ReadingErrWithoutRetries", 1, "VER", "VER,ERR\r", {11, "VER,ERR"}},
                      CodeCase{"ReadingOk", 1, "VER", "VER,1.00\r", {13, "VER,1.00"}},
                      CodeCase{"SerialWriteErrIsNotResent", 2, "CLR", "CLR,ERR\r", {11, "CLR,ERR"}},
                      CodeCase{"SerialWriteNg", 2, "CSY,CNV", "CSY,NG\r", {12, "CSY,NG"}},
                      CodeCase{"OnAirBareCrIsAnEmptyReply", 3, "x", "\r", {13, ""}},
                      CodeCase{"OnAirTakesAnyLineWithoutPrefixTest", 3, "CSY", "SIN,ERR\r", {11, "SIN,ERR"}},
                      CodeCase{"ShortReplyHasNoBody", 1, "NG", "NG\r", {13, "NG"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLinkTest, ReadingResendsThreeTimesOnErrThenGivesTheErrorCode)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("VER", 7);
    for (int i = 0; i < 4; ++i) Answer("VER,ERR\r");
    EXPECT_EQ(rec.log, (Lines{" Tx VER", " Rx VER,ERR", " Tr VER", " Rx VER,ERR", " Tr VER",
                              " Rx VER,ERR", " Tr VER", " Rx VER,ERR"}));
    EXPECT_EQ(port.sent, (Lines{"VER", "VER", "VER", "VER"}));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{11, "VER,ERR"}}));
}

TEST_F(CommandLinkTest, ReadingDropsAForeignReplyAndTheTimeoutStillFires)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    Answer("STS,0000\r");
    EXPECT_EQ(rec.log, (Lines{" Tx MDL", " Rx STS,0000"}));
    EXPECT_TRUE(rec.scannerReplies.empty());
    clock.Advance(1000);
    EXPECT_EQ(rec.LogOf(" Tr "), Lines{" Tr MDL"});
}

TEST_F(CommandLinkTest, SerialWriteDropsAForeignReplyAndTimesOutWithoutResend)
{
    ASSERT_TRUE(OpenSerialWrite());
    link.SendCommand("MDL", 4);
    Answer("STS,0000\r");
    clock.Advance(29999);
    EXPECT_TRUE(rec.writeReplies.empty());
    clock.Advance(1);
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{10, ""}}));
    EXPECT_TRUE(rec.LogOf(" Tr ").empty());
}

TEST_F(CommandLinkTest, ReadingTimeoutsResendThreeTimesThenGiveTheTimeoutCode)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    for (int i = 0; i < 3; ++i) clock.Advance(1000);
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_TRUE(rec.scannerReplies.empty());
    clock.Advance(1000);
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{10, ""}}));
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
}

TEST_F(CommandLinkTest, WithoutReplyTimeoutASendStartsNoTimerButAResendDoes)
{
    rec.settings.ReplyTimeout = false;
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
    Answer("MDL,ERR\r");
    EXPECT_TRUE(clock.IsArmed(link.Timer1));
}

TEST_F(CommandLinkTest, CommandsAfterTheCloseDoNothing)
{
    ASSERT_TRUE(OpenReading());
    link.ClosePort();
    link.ClosePort();
    link.SendCommand("MDL", 5);
    link.QueueCommand("STS");
    link.ResendCommand();
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(rec.log.empty());
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
    EXPECT_EQ(port.stops, 1);
}

TEST_F(CommandLinkTest, ANulInsideALineKeepsEveryCharacter)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    Answer(std::string("MDL,QM\0" "740C\r", 12));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, std::string("MDL,QM\0" "740C", 11)}}));
}

TEST_F(CommandLinkTest, HangUpGivesTheClientItsTimeoutAtOnce)
{
    ASSERT_TRUE(OpenReading());
    link.SendCommand("MDL", 5);
    port.Hangup();
    port.Deliver();
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{10, ""}}));
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
}

TEST_F(CommandLinkTest, MaxOfTakesTheLarger)
{
    EXPECT_EQ(TCommandLink::MaxOf(3, 5), 5);
    EXPECT_EQ(TCommandLink::MaxOf(5, 3), 5);
    EXPECT_EQ(TCommandLink::MaxOf(4, 4), 4);
}

// --- online control ---

class OnlineLinkTest : public CommandLinkTest {
protected:
    void SetUp() override { ASSERT_TRUE(link.OpenOnline(115200, "/dev/ttyUSB0")); }
};

TEST_F(OnlineLinkTest, OpensWith3000MsAndThreeRetries)
{
    EXPECT_EQ(link.Handling.Mode, 0);
    EXPECT_EQ(link.Handling.TimeoutMs, 3000);
    EXPECT_EQ(link.Handling.Retries, 3);
    EXPECT_EQ(port.baudRate, 115200u);
}

TEST_F(OnlineLinkTest, PollsWhileACommandIsInFlightBecomeOneStsSentBeforeQueuedKeys)
{
    std::string sentWhenHandled;
    rec.onResponse = [&](const std::string&) { sentWhenHandled = port.sent.back(); };
    link.QueueCommand("KEY,M,P");
    for (int i = 0; i < 5; ++i) link.QueueCommand("STS");
    link.QueueCommand("KEY,1,P");
    EXPECT_EQ(rec.log, (Lines{" Tx KEY,M,P", " SQ STS", " SQ STS", " SQ STS", " SQ STS",
                              " SQ STS", " SQ KEY,1,P"}));
    EXPECT_EQ(port.sent, Lines{"KEY,M,P"});

    Answer("KEY,OK\r");
    EXPECT_EQ(port.sent, (Lines{"KEY,M,P", "STS"}));
    EXPECT_EQ(sentWhenHandled, "STS");  // the next command left before the panel saw the reply
    Answer("STS,SCAN\r");
    Answer("KEY,OK\r");
    EXPECT_EQ(port.sent, (Lines{"KEY,M,P", "STS", "KEY,1,P"}));
    EXPECT_EQ(rec.responses, (Lines{"KEY,OK", "STS,SCAN", "KEY,OK"}));
    EXPECT_FALSE(link.InFlight);
    EXPECT_EQ(std::vector<std::string>(rec.log.begin() + 7, rec.log.end()),
              (Lines{" Rx KEY,OK", " Tx STS", " Rx STS,SCAN", " Tx KEY,1,P", " Rx KEY,OK"}));
}

TEST_F(OnlineLinkTest, KeyErrIsResentAndThePanelNeverSeesIt)
{
    link.QueueCommand("KEY,M,P");
    Answer("KEY,ERR\r");
    EXPECT_EQ(rec.LogOf(" Tr "), Lines{" Tr KEY,M,P"});
    EXPECT_TRUE(link.InFlight);
    Answer("KEY,OK\r");
    EXPECT_EQ(rec.responses, Lines{"KEY,OK"});
}

TEST_F(OnlineLinkTest, ErrRepliesWithRetriesSpentAreDroppedAndTheNextCommandGoesAtOnce)
{
    link.QueueCommand("KEY,M,P");
    for (int i = 0; i < 4; ++i) Answer("KEY,ERR\r");
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_FALSE(link.InFlight);
    EXPECT_TRUE(rec.responses.empty());
    link.QueueCommand("KEY,1,P");
    EXPECT_EQ(port.sent.back(), "KEY,1,P");
}

TEST_F(OnlineLinkTest, ABareErrReplyIsResentAndOtherForeignRepliesAreDropped)
{
    link.QueueCommand("VOL");
    Answer("GID,1\r");
    EXPECT_TRUE(rec.LogOf(" Tr ").empty());
    Answer("ERR\r");
    EXPECT_EQ(rec.LogOf(" Tr "), Lines{" Tr VOL"});
    EXPECT_TRUE(rec.responses.empty());
    EXPECT_EQ(rec.LogOf(" Rx "), (Lines{" Rx GID,1", " Rx ERR"}));
}

TEST_F(OnlineLinkTest, SpentTimeoutsEndOnlineControlThroughThePanel)
{
    link.QueueCommand("STS");
    for (int i = 0; i < 3; ++i) clock.Advance(3000);
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_EQ(rec.commErrors, 0);
    clock.Advance(3000);
    EXPECT_EQ(rec.commErrors, 1);
}

TEST_F(OnlineLinkTest, HangUpEndsOnlineControlAtOnce)
{
    port.Hangup();
    port.Deliver();
    EXPECT_EQ(rec.commErrors, 1);
}

// --- simulation ---

struct DelayCase {
    const char* name;
    int timeoutMs;
    int delayMs;
};

class SimulatedDelayTest : public CommandLinkTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(SimulatedDelayTest, ReplyFollowsAfterATwentiethOfTheTimeoutAtLeast10Ms)
{
    rec.settings.Simulation = "1";
    ASSERT_TRUE(link.OpenPort(57600, "/dev/ttyUSB0", {GetParam().timeoutMs, 3, 2, 10, 11, 12, 13}));
    link.SendCommand("PRG", 7);
    clock.Advance(GetParam().delayMs - 1);
    EXPECT_TRUE(rec.writeReplies.empty());
    clock.Advance(1);
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{7, "PRG,OK"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedDelayTest,
                         ::testing::Values(DelayCase{"Reading1000", 1000, 50},
                                           DelayCase{"Online1", 1, 10},
                                           DelayCase{"SerialWrite30000", 30000, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLinkTest, SimulatedSerialWriteMakesItsOwnReplies)
{
    rec.settings.Simulation = "1";
    ASSERT_TRUE(OpenSerialWrite());
    EXPECT_TRUE(rec.chooserCalls.empty());  // no reply file for the serial write
    const std::vector<std::pair<const char*, const char*>> exchanges = {
        {"MEM", "MEM,5"},   {"RMB", "RMB,3150"}, {"CSY,CNV", "CSY,0"}, {"CSY,CNV", "CSY,1"},
        {"AGC,0", "AGC,2"}, {"SIN,2", "SIN,3"},  {"PRG", "PRG,OK"},    {"MDL", "MDL,QM740C"}};
    for (const auto& [command, reply] : exchanges) {
        link.SendCommand(command, 40);
        clock.Advance(1500);
        ASSERT_FALSE(rec.writeReplies.empty()) << command;
        EXPECT_EQ(rec.writeReplies.back(), Reply(40, reply)) << command;
    }
    EXPECT_EQ(rec.writeReplies.size(), exchanges.size());
    EXPECT_EQ(rec.LogOf(" Rx ").at(1), " Rx RMB,3150");
}

TEST_F(CommandLinkTest, SimulatedReadingHandsOutTheFilesLinesThenTimesOut)
{
    rec.settings.Simulation = "1";
    rec.chosenFile = TestData("reading_replies.txt");
    ASSERT_TRUE(OpenReading());
    EXPECT_EQ(rec.chooserCalls, (std::vector<std::pair<std::string, std::string>>{
                                    {"Simulated response file", "/opt/kald/"}}));
    for (const char* command : {"MDL", "QSH,00250000,,,,,,,,", "PRG", "VER"}) {
        link.SendCommand(command, 5);
        clock.Advance(50);
    }
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM740C"},
                                                      {5, "QSH,OK"},
                                                      {12, "PRG,NG"},
                                                      {11, "VER,ERR"}}));
    EXPECT_TRUE(rec.LogOf(" Tr ").empty());  // no resend in simulation while lines remain

    link.SendCommand("MEM", 8);
    for (int i = 0; i < 4; ++i) clock.Advance(50);
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_EQ(rec.scannerReplies.back(), Reply(10, ""));
}

TEST_F(CommandLinkTest, CancellingTheReplyFileChooserFailsTheOpening)
{
    rec.settings.Simulation = "1";
    ASSERT_FALSE(OpenReading());
    EXPECT_EQ(rec.chooserCalls.size(), 1u);
    EXPECT_FALSE(port.open);
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(CommandLinkTest, SimulatedOnAirAnswersEachFrameAfter1Ms)
{
    rec.settings.Simulation = "1";
    rec.chosenFile = TestData("onair_replies.txt");
    ASSERT_TRUE(link.OpenPort(57600, "/dev/ttyUSB0", {2000, 10, 3, 20, 21, 21, 2}));
    link.StartSimulationTimer();
    clock.Advance(1);
    link.StartSimulationTimer();
    clock.Advance(1);
    link.StartSimulationTimer();
    clock.Advance(1);
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{2, "CSY,5"}, {2, ""}, {21, "SIN,NG"}}));
    EXPECT_EQ(link.SimReply, "SIN,NG");
    link.StartSimulationTimer();
    clock.Advance(1);
    EXPECT_EQ(rec.writeReplies.back(), Reply(20, ""));  // the file is used up: a time-out
}

TEST_F(CommandLinkTest, SimulationTimerDoesNothingWithoutSimulation)
{
    ASSERT_TRUE(link.OpenPort(57600, "/dev/ttyUSB0", {2000, 10, 3, 20, 21, 21, 2}));
    link.StartSimulationTimer();
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
}

TEST_F(CommandLinkTest, SimulatedOnlineControlAnswersFromTheFileAndItsStatusLines)
{
    rec.settings.Simulation = "1";
    rec.chosenFile = TestData("online_replies.txt");
    ASSERT_TRUE(link.OpenOnline(57600, "/dev/ttyUSB0"));
    EXPECT_EQ(link.Handling.TimeoutMs, 1);
    const std::vector<std::pair<const char*, const char*>> exchanges = {
        {"STS", "STS,first"},  {"VOL", "VOL,1"},         {"VOL,5", "VOL,OK"},
        {"KEY,M,P", "KEY,OK"}, {"QSH,01234567,,,", "QSH,OK"}, {"GLF", "GLF,01234567"},
        {"STS", "STS,second"}, {"MDL", "MDL,QM740C"},    {"GID", "GID,,,,,,"}};
    for (const auto& [command, reply] : exchanges) {
        link.QueueCommand(command);
        clock.Advance(10);
        ASSERT_FALSE(rec.responses.empty()) << command;
        EXPECT_EQ(rec.responses.back(), reply) << command;
    }
    EXPECT_EQ(rec.responses.size(), exchanges.size());

    link.QueueCommand("PRG");  // the file is used up: silence, resends, then the panel's error
    for (int i = 0; i < 4; ++i) clock.Advance(10);
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_EQ(rec.commErrors, 1);
}

TEST_F(CommandLinkTest, SimulatedOnlineWithAnEmptyFileEndsInTheCommunicationError)
{
    rec.settings.Simulation = "1";
    rec.chosenFile = TestData("empty_replies.txt");
    ASSERT_TRUE(link.OpenOnline(57600, "/dev/ttyUSB0"));
    link.QueueCommand("STS");
    for (int i = 0; i < 4; ++i) clock.Advance(10);
    EXPECT_EQ(rec.commErrors, 1);
    EXPECT_TRUE(rec.responses.empty());
}

TEST_F(CommandLinkTest, SimulatedOpeningResetsTheMemoryCounterButKeepsTheIndexNumber)
{
    rec.settings.Simulation = "1";
    ASSERT_TRUE(OpenSerialWrite());
    link.SendCommand("CSY,CNV", 1);
    clock.Advance(1500);
    link.SendCommand("MEM", 1);
    clock.Advance(1500);
    link.ClosePort();
    ASSERT_TRUE(OpenSerialWrite());
    link.SendCommand("MEM", 1);
    clock.Advance(1500);
    link.SendCommand("ACC,3", 1);
    clock.Advance(1500);
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{1, "CSY,0"}, {1, "MEM,5"}, {1, "MEM,5"}, {1, "ACC,1"}}));
}

}  // namespace

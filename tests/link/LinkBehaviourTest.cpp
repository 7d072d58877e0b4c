// One behavioural suite for the link against a simulated scanner, run twice: over the in-memory
// port, and over the real serial component on a pseudo-terminal with the scanner on its master
// side. Time-outs run on the virtual clock in both; the bytes over the pseudo-terminal are real.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "link/SerialComm.h"
#include "tests/link/CountingPort.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/WindowQueue.h"

namespace {

using Lines = std::vector<std::string>;

// A scanner and the port the link talks to it through.
class LinkRig {
public:
    // The fixture deletes the rig through a pointer to this base, which needs a virtual
    // destructor.
    virtual ~LinkRig() = default;
    virtual TCommPort& Port() = 0;
    virtual std::string PortName() = 0;
    // Until every reply to what was sent has reached the link (and what that caused, too).
    virtual void Settle() = 0;
    virtual bool RunUntil(const std::function<bool()>& done) = 0;

    // Being in the base, the scanner is built before the ports that refer to it and destroyed
    // after them.
    SimScanner scanner;
};

class MemoryRig : public LinkRig {
public:
    TCommPort& Port() override { return port_; }
    std::string PortName() override { return "/dev/ttyUSB0"; }
    void Settle() override { port_.Deliver(); }
    bool RunUntil(const std::function<bool()>& done) override
    {
        // Nothing waits here: the pending replies are delivered once, and a condition that still
        // does not hold gives false.
        port_.Deliver();
        return done();
    }

private:
    MemoryScannerPort port_{&scanner};
};

class PtyRig : public LinkRig {
public:
    explicit PtyRig(int latencyMs = 0) : pty_(scanner, latencyMs) {}
    TCommPort& Port() override { return port_; }
    std::string PortName() override { return pty_.PortName(); }
    void Settle() override
    {
        // A failed assertion leaves only this function, so the test carries on and its later
        // checks may fail as well.
        ASSERT_TRUE(window_.RunUntil([&] { return port_.Quiet(pty_); }));
    }
    bool RunUntil(const std::function<bool()>& done) override { return window_.RunUntil(done); }

private:
    // The order of these members matters: the serial component takes the loop of the window queue
    // and the port takes the component. They are destroyed in reverse, so nothing outlives what it
    // refers to.
    WindowQueue window_;
    PtyScanner pty_;
    TComm comm_{window_.Loop()};
    CountingPort port_{comm_};
};

struct RigKind {
    const char* name;
    // A function and not a ready rig, so that each test starts with a fresh scanner and port.
    std::function<std::unique_ptr<LinkRig>()> make;
};

class LinkBehaviourTest : public ::testing::TestWithParam<RigKind> {
protected:
    LinkBehaviourTest() : rig(GetParam().make()), link(rig->Port(), rec.Services())
    {
        link.SetClients(rec.Clients());
        // Fixed answers for the online tests: a status line for STS, and KEY,OK for whichever key
        // is sent.
        rig->scanner.SetItem("STS", "STS,011000,SCANNING");
        rig->scanner.SetHandler("KEY", [](const std::string&, SimScanner&) { return "KEY,OK"; });
    }
    // The port is closed while the rig and the recorder still exist, since members are destroyed
    // only after this body has run.
    ~LinkBehaviourTest() override { link.ClosePort(); }

    void OpenReading()
    {
        // With these settings a command is sent again after 1000 ms without a reply, at most three
        // times, and replies arrive in scannerReplies.
        ASSERT_TRUE(link.OpenPort(57600, rig->PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    }
    void OpenSerialWrite()
    {
        // Differs from reading in the first and third values. The wait is 30000 ms, replies arrive
        // in writeReplies, and the tests below see no resend.
        ASSERT_TRUE(link.OpenPort(57600, rig->PortName(), {30000, 3, 2, 0, 1, 1, 2}));
    }
    void Advance(int ms)
    {
        // The clock moves first, because a timer that fires may send a command again; settling
        // afterwards brings in the answer to it.
        clock.Advance(ms);
        rig->Settle();
    }

    // The link is declared last because it is built from the rig's port and the recorder's
    // services, and so it is also the first to be destroyed.
    VirtualClock clock;
    LinkRecorder rec;
    std::unique_ptr<LinkRig> rig;
    TCommandLink link;
};

TEST_P(LinkBehaviourTest, ReadingGetsTheModelWithTheCommandsCode)
{
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM740C"}}));
    EXPECT_EQ(rec.log, (Lines{" Tx MDL", " Rx MDL,QM740C"}));
    // A timer left running after the reply would later resend a command that has already been
    // answered.
    EXPECT_FALSE(clock.IsArmed(link.Timer1));
}

TEST_P(LinkBehaviourTest, AWrongModelIsPassedOnAsTheScannerSaidIt)
{
    rig->scanner.SetModel("QM999");
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM999"}}));
}

TEST_P(LinkBehaviourTest, ReadingResendsAfterErrAndGoesOnWhenTheScannerRecovers)
{
    // The first two VER commands get ERR and the third is answered, which makes three sends and
    // two resends in the log.
    rig->scanner.AddFault(Fault(SimFault::Err, "VER", 0, 2));
    OpenReading();
    link.SendCommand("VER", 7);
    rig->Settle();
    EXPECT_EQ(rec.LogOf(" Tr "), (Lines{" Tr VER", " Tr VER"}));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{7, "VER,1.00"}}));
    EXPECT_EQ(rig->scanner.Received(), (Lines{"VER", "VER", "VER"}));
}

TEST_P(LinkBehaviourTest, ReadingGivesTheErrorCodeWhenErrOutlastsTheRetries)
{
    // Four errors use up the first send and all three resends. The client then gets code 1 with
    // the error line instead of its own code 7.
    rig->scanner.AddFault(Fault(SimFault::Err, "VER", 0, 4));
    OpenReading();
    link.SendCommand("VER", 7);
    rig->Settle();
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{1, "VER,ERR"}}));
}

TEST_P(LinkBehaviourTest, ReadingGivesTheNgCode)
{
    rig->scanner.AddFault(Fault(SimFault::Ng, "PRG"));
    OpenReading();
    link.SendCommand("PRG", 6);
    rig->Settle();
    // Code 1 again, but after a single refusal: the scanner would have accepted a second PRG, so a
    // resend would show up here as code 6.
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{1, "PRG,NG"}}));
}

TEST_P(LinkBehaviourTest, ADroppedReplyIsResentAfterTheTimeout)
{
    // The empty name matches any command. One is let through, so MDL is answered and the reply to
    // VER is lost.
    rig->scanner.AddFault(Fault(SimFault::DropReply, "", 1, 1));  // the second command
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    link.SendCommand("VER", 7);
    rig->Settle();
    EXPECT_EQ(rec.scannerReplies.size(), 1u);
    // One millisecond short of the wait nothing may be resent; the next one sets it off.
    Advance(999);
    EXPECT_TRUE(rec.LogOf(" Tr ").empty());
    Advance(1);
    EXPECT_EQ(rec.LogOf(" Tr "), Lines{" Tr VER"});
    EXPECT_EQ(rec.scannerReplies.back(), Reply(7, "VER,1.00"));
}

TEST_P(LinkBehaviourTest, ReadingEndsWithTheTimeoutCodeWhenTheScannerStaysSilent)
{
    rig->scanner.AddFault(Fault(SimFault::DropReply, "", 0, 100));
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    // The waits end at 1000, 2000 and 3000 ms with a resend each, and at 4000 ms the link gives up
    // with code 0 and an empty reply. That makes four commands in all.
    for (int i = 0; i < 4; ++i) Advance(1000);
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{0, ""}}));
    EXPECT_EQ(rig->scanner.CommandCount(), 4u);
}

TEST_P(LinkBehaviourTest, AForeignLineIsLoggedAndDropped)
{
    rig->scanner.AddFault(ForeignLineFault("MDL", "STS,000000,FOREIGN"));
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    // The stray line shows up in the log but does not end the wait, so the MDL reply after it
    // still reaches the client with code 5.
    EXPECT_EQ(rec.log, (Lines{" Tx MDL", " Rx STS,000000,FOREIGN", " Rx MDL,QM740C"}));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM740C"}}));
}

TEST_P(LinkBehaviourTest, AReplySplitAcrossWritesArrivesWhole)
{
    rig->scanner.AddFault(SplitFault("MDL", 1));
    OpenReading();
    link.SendCommand("MDL", 5);
    rig->Settle();
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{5, "MDL,QM740C"}}));
}

TEST_P(LinkBehaviourTest, SerialWriteDoesNotResendAnError)
{
    rig->scanner.AddFault(Fault(SimFault::Err, "CLR"));
    OpenSerialWrite();
    link.SendCommand("CLR", 9);
    rig->Settle();
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{1, "CLR,ERR"}}));
    EXPECT_EQ(rig->scanner.CommandCount(), 1u);
}

TEST_P(LinkBehaviourTest, SerialWriteTimesOutWithoutResend)
{
    rig->scanner.AddFault(Fault(SimFault::DropReply, "MDL"));
    OpenSerialWrite();
    link.SendCommand("MDL", 4);
    rig->Settle();
    // One full wait is enough to end the command, although the settings hold the same 3 as for
    // reading.
    Advance(30000);
    EXPECT_EQ(rec.writeReplies, (std::vector<Reply>{{0, ""}}));
    EXPECT_EQ(rig->scanner.CommandCount(), 1u);
}

TEST_P(LinkBehaviourTest, OnlinePollsCoalesceAndGoBeforeQueuedKeys)
{
    ASSERT_TRUE(link.OpenOnline(57600, rig->PortName()));
    link.QueueCommand("KEY,M,P");
    // The first key is still unanswered when these polls are queued, so the five of them shrink to
    // a single STS.
    for (int i = 0; i < 5; ++i) link.QueueCommand("STS");
    link.QueueCommand("KEY,1,P");
    rig->Settle();
    EXPECT_EQ(rig->scanner.Received(), (Lines{"KEY,M,P", "STS", "KEY,1,P"}));
    EXPECT_EQ(rec.responses, (Lines{"KEY,OK", "STS,011000,SCANNING", "KEY,OK"}));
    // Seven commands were queued and all but the first are logged as waiting, including the polls
    // that were merged.
    EXPECT_EQ(rec.LogOf(" SQ ").size(), 6u);
}

TEST_P(LinkBehaviourTest, OnlineKeyErrIsResentAndNeverReachesThePanel)
{
    rig->scanner.AddFault(Fault(SimFault::Err, "KEY"));
    ASSERT_TRUE(link.OpenOnline(57600, rig->PortName()));
    link.QueueCommand("KEY,S,P");
    rig->Settle();
    EXPECT_EQ(rec.LogOf(" Tr "), Lines{" Tr KEY,S,P"});
    // The panel sees only the answer to the resend; the ERR before it stays inside the link.
    EXPECT_EQ(rec.responses, Lines{"KEY,OK"});
}

TEST_P(LinkBehaviourTest, OnlineSilenceEndsWithThePanelsCommunicationError)
{
    rig->scanner.AddFault(Fault(SimFault::DropReply, "", 0, 100));
    ASSERT_TRUE(link.OpenOnline(57600, rig->PortName()));
    link.QueueCommand("STS");
    rig->Settle();
    // Online the wait is 3000 ms. Three silent waits are not reported yet, and the fourth raises
    // the error exactly once.
    for (int i = 0; i < 3; ++i) Advance(3000);
    EXPECT_EQ(rec.commErrors, 0);
    Advance(3000);
    EXPECT_EQ(rec.commErrors, 1);
}

TEST_P(LinkBehaviourTest, AHangUpGivesTheClientItsTimeoutAtOnce)
{
    rig->scanner.AddFault(Fault(SimFault::Hangup, "VER"));
    OpenReading();
    link.SendCommand("VER", 7);
    // The clock is not advanced, so the time-out code can only come from the hang-up. This waits
    // for the client's reply itself, because Settle depends on the scanner handling everything
    // that was sent.
    EXPECT_TRUE(rig->RunUntil([&] { return !rec.scannerReplies.empty(); }));
    EXPECT_EQ(rec.scannerReplies, (std::vector<Reply>{{0, ""}}));
}

// The pseudo-terminal runs a second time with a latency of 3 ms, so the tests cannot rely on
// replies that come back at once.
INSTANTIATE_TEST_SUITE_P(
    Ports, LinkBehaviourTest,
    ::testing::Values(RigKind{"Memory", [] { return std::make_unique<MemoryRig>(); }},
                      RigKind{"Pty", [] { return std::make_unique<PtyRig>(); }},
                      RigKind{"PtyWithLatency", [] { return std::make_unique<PtyRig>(3); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

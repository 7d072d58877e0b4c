// The extended panel's engines behind the front panel's session, over the real command link on
// a pseudo-terminal with the simulated scanner: ID logging, the lockout read and unlock.
// Timers run on the virtual clock.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "link/SerialComm.h"
#include "tests/link/CountingPort.h"
#include "online/IdLog.h"
#include "online/Lockouts.h"
#include "online/OnlineSession.h"
#include "online/ServiceSearch.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/ExtendedResponder.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/WindowQueue.h"

namespace {

using Lines = std::vector<std::string>;

// These tests run the ID log, the lockout list and the service search against a simulated scanner.
// A command goes from an engine through the online link, the command link and the port to the
// pseudo-terminal; the reply comes back through the link to the session, which hands it to the
// engine by the TExtendedReplies hooks. Time moves only when a test calls Tick, and each step
// waits for the line to fall quiet. Open must come before an engine is started, because it shows
// the session that the replies pass through.
class ExtendedSessionTest : public ::testing::Test {
protected:
    ExtendedSessionTest()
    {
        // The recorder's clients are the base; only the reply and receive-error hooks are
        // redirected to the session, and the rest go on being recorded.
        TLinkClients clients = rec.Clients();
        clients.HandleResponse = [this](const AnsiString& reply) { session.HandleResponse(reply); };
        clients.RxErrTimerTimer = [this] { session.RxErrTimerTimer(); };
        link.SetClients(clients);
        session.SetLink(&online);
        // The session reads the port name through a lambda when it needs it, so filling it in
        // here, after the session was built, is early enough.
        portName = pty.PortName();
        TExtendedReplies r;
        // Each hook captures this and looks at the engine when called. The engines are declared
        // after the session, but all of them exist by the time this body runs.
        r.IdLoggingRunning = [this] { return idLog.Running(); };
        r.LogIdReply = [this](const AnsiString& text) { idLog.LogIdReply(text); };
        r.PendingCommand = [this] { return lockouts.PendingCommand(); };
        r.UnlockNextSelected = [this] { lockouts.UnlockNextSelected(); };
        r.LockoutReply = [this](const AnsiString& reply) { lockouts.LockoutReply(reply); };
        r.UnlockReply = [this](const AnsiString& reply) { lockouts.UnlockReply(reply); };
        r.PrgReply = [this](const AnsiString& reply) { lockouts.PrgReply(reply); };
        r.StatusReplySeen = [this] { lockouts.StatusReplySeen(); };
        r.ResetIdLogging = [this] { idLog.Stop(); };
        r.SearchState = [this] { return search.SearchState; };
        r.SetSearchState = [this](int state) { search.SearchState = state; };
        r.TakeStsFrequency = [this](const AnsiString& reply) { return search.TakeStsFrequency(reply); };
        r.ExtSrcRXDat = [this](const AnsiString& reply) { search.ExtSrcRXDat(reply); };
        r.SearchStopped = [this] { return search.SearchStopped; };
        r.ExtSearchCMD = [this] { search.ExtSearchCMD(); };
        session.SetExtendedReplies(r);
    }
    // Stops the session while the link, port and engines it calls are all still alive.
    ~ExtendedSessionTest() override { session.StopAll(); }

    // Ordinary messages and communication errors land in the same list, so a check that messages
    // is empty rules out both.
    TOnlineEvents Events()
    {
        TOnlineEvents e;
        e.ShowMessage = [this](const AnsiString& text) { messages.push_back(text); };
        e.ShowCommunicationError = [this](const AnsiString& text) { messages.push_back(text); };
        return e;
    }
    // Runs the window loop until the port and the terminal have nothing left in transit. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void Settle()
    {
        ASSERT_TRUE(window.RunUntil([&] { return port.Quiet(pty); }));
    }
    // Advances in steps of 10 ms and settles after each, so a reply is handled before the next
    // timer can fire. Other values round up: Tick(95) advances 100 ms.
    void Tick(int ms)
    {
        for (int done = 0; done < ms; done += 10) {
            clock.Advance(10);
            Settle();
        }
    }
    void Open()
    {
        session.FormShow();
        Settle();
    }
    // Shows the panel and starts a scan; step is a Steps index, -1 for none clicked.
    void StartScan(int step, const std::string& lower, const std::string& upper)
    {
        Open();
        search.Show();
        if (step >= 0) search.StepsClick(step);
        // Scan works on copies, so the caller's limits stay as they were given.
        AnsiString lo = lower, up = upper;
        ASSERT_TRUE(search.Scan(lo, up));
    }
    // The "--End--" row is an item like the others and appears in the result.
    Lines Items() const
    {
        Lines texts;
        for (const auto& item : lockouts.Items()) texts.push_back(item.Text);
        return texts;
    }
    // Compares whole commands: "GID" matches only the bare command, and an unlock has to be given
    // with its frequency, as in "ULF,01546275".
    size_t CountReceived(const std::string& command) const
    {
        const Lines received = scanner.Received();
        return static_cast<size_t>(std::count(received.begin(), received.end(), command));
    }

    // The order of the members matters: each refers to ones above it, from the scanner over the
    // port and link to the session and engines. They are destroyed in reverse, so none outlives
    // what it uses.
    VirtualClock clock;
    SimScanner scanner;
    OnlineResponder display{scanner};
    ExtendedResponder extended{scanner, display};
    WindowQueue window;
    PtyScanner pty{scanner};
    TComm comm{window.Loop()};
    CountingPort port{comm};
    LinkRecorder rec;
    TCommandLink link{port, rec.Services()};
    TOnlineCommandLink online{link};
    std::string portName;
    Lines messages;
    TOnlineSession session{{[] { return 57600; }, [this] { return portName; }, {}}, Events()};
    // The clock text is fixed, which lets whole grid rows be compared, time column included.
    TIdLog idLog{session.Snapshot, [] { return AnsiString("12/31/26 16:00:00"); }};
    TLockouts lockouts{{[this](const AnsiString& c) { online.QueueCommand(c); },
                        [this](const AnsiString& t) { messages.push_back(t); }, {}}};
    TServiceSearch search{{[this](const AnsiString& c) { online.QueueCommand(c); }, {}, {}}};
};

TEST_F(ExtendedSessionTest, AScanTunesEachFrequencyAndListsTheHits)
{
    extended.AddSignal("04600125");
    extended.AddSignal("04600375");
    // Steps index 4 is the 12.5 kHz step, so 460 to 460.05 MHz makes five frequencies, both limits
    // included.
    StartScan(4, "460", "460.05");
    // One frequency per acknowledgement, settling time and status poll.
    Tick(5000);
    Lines tuned;
    // Keeps the eight digits after "QSH,", so "QSH,04600125,..." becomes "04600125".
    for (const auto& c : scanner.Received())
        if (c.compare(0, 4, "QSH,") == 0) tuned.push_back(c.substr(4, 8));
    EXPECT_EQ(tuned, (Lines{"04600000", "04600125", "04600250", "04600375", "04600500"}));
    EXPECT_EQ(search.Hits(), (std::vector<AnsiString>{"460.0125", "460.0375"}));
    EXPECT_TRUE(search.SearchStopped);
}

TEST_F(ExtendedSessionTest, APausedScanSendsNothingMoreUntilResumed)
{
    Open();
    search.Show();
    search.StepsClick(4);
    // One megahertz in 12.5 kHz steps is 81 frequencies, far more than these few seconds cover, so
    // the scan cannot end by itself and pass for a paused one.
    AnsiString lower = "460", upper = "461";
    ASSERT_TRUE(search.Scan(lower, upper));
    Tick(1000);
    search.Pause();
    // Lets a step already under way finish before the frequency is noted.
    Tick(1000);
    const std::string last = extended.Tuned();
    Tick(2000);
    EXPECT_EQ(extended.Tuned(), last);
    ASSERT_TRUE(search.Scan(lower, upper));
    Tick(1000);
    // Comparing as text works because the frequencies are all eight digits with leading zeros.
    EXPECT_GT(extended.Tuned(), last);
}

// Keeps the whole command, so the comparison covers the step code as well as the frequency.
Lines Tuned(const Lines& received)
{
    Lines commands;
    for (const auto& c : received)
        if (c.compare(0, 4, "QSH,") == 0) commands.push_back(c);
    return commands;
}

// Builds the full tuning command: Q("04600000", "1250") gives "QSH,04600000,1250,,,,,,,".
std::string Q(const std::string& digits, const std::string& code) { return "QSH," + digits + "," + code + ",,,,,,,"; }

struct ScanRun {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int step;  // Steps index, -1: none clicked
    std::string lower, upper;
    // Given as eight digits in hundreds of hertz, while the limits and the hits are in MHz:
    // 01546275 is listed as "154.6275".
    Lines signals;
    Lines commands;
    std::vector<AnsiString> hits;
};
class ExtendedScanTest : public ExtendedSessionTest, public ::testing::WithParamInterface<ScanRun> {};

// The whole cycle on the line: each command is acknowledged, settles, and the next status reply
// both reads the hit and asks for the next frequency.
TEST_P(ExtendedScanTest, StepsAndHitsFollowTheBandTables)
{
    for (const auto& f : GetParam().signals) extended.AddSignal(f);
    StartScan(GetParam().step, GetParam().lower, GetParam().upper);
    // One poll for each frequency and two to spare: four commands get six polls, 1800 ms at 300 ms
    // each. The spare time also lets a scan that runs past its upper limit show itself.
    Tick(static_cast<int>(GetParam().commands.size() + 2) * TOnlineSession::kDefaultPollMs);
    EXPECT_EQ(Tuned(scanner.Received()), GetParam().commands);
    EXPECT_EQ(search.Hits(), GetParam().hits);
    EXPECT_TRUE(search.SearchStopped);
}
// The first run takes one 5 kHz step to 28.0000 and from there goes on by 20 kHz. The second jumps
// from 174.0000 straight to 216.0000. In the third, a plain 7.5 kHz step after 154.6250 would give
// 154.6325, but the next frequency is 154.6275, and the steps continue from there to 154.6350.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExtendedScanTest,
    ::testing::Values(
        ScanRun{"AutoIntoTheNextStepBand", -1, "27.995", "28.04", {"00280200"},
                {Q("00279950", "0"), Q("00280000", "2000"), Q("00280200", "2000"), Q("00280400", "2000")},
                {"28.0200"}},
        ScanRun{"FixedStepOverTheGap", 4, "173.95", "216.025", {"01740000", "02160125"},
                {Q("01739500", "1250"), Q("01739625", "1250"), Q("01739750", "1250"), Q("01739875", "1250"),
                 Q("01740000", "1250"), Q("02160000", "1250"), Q("02160125", "1250"), Q("02160250", "1250")},
                {"174.0000", "216.0125"}},
        ScanRun{"SevenPointFiveAtTheGridEnd", 2, "154.61", "154.635", {"01546275"},
                {Q("01546100", "750"), Q("01546175", "750"), Q("01546250", "750"), Q("01546275", "750"),
                 Q("01546350", "750")},
                {"154.6275"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtendedSessionTest, EachStepWaitsForTheSettlingTimeAndTheNextStatusReply)
{
    extended.AddSignal("04600000");
    StartScan(4, "460", "461");
    // Acknowledged at once; the status poll at 300 ms comes after the 100 ms of settling.
    Tick(TOnlineSession::kDefaultPollMs - 50);
    EXPECT_EQ(Tuned(scanner.Received()), Lines{Q("04600000", "1250")});
    EXPECT_TRUE(search.Hits().empty());
    Tick(100);
    EXPECT_EQ(Tuned(scanner.Received()), (Lines{Q("04600000", "1250"), Q("04600125", "1250")}));
    EXPECT_EQ(search.Hits(), std::vector<AnsiString>{"460.0000"});
    search.Stop();
    Tick(1000);
    EXPECT_EQ(Tuned(scanner.Received()).size(), 2u);
}

// A trunked system's display: line 1 names the system, line 2 shows the ID heard.
TEST_F(ExtendedSessionTest, IdLoggingFollowsTheDisplayForReportsWithoutNames)
{
    // The display shows 01-024 while the report says 01-023. As long as the two disagree nothing
    // is logged, and row 1 stays empty.
    extended.SetDisplayLines("LTR City", "ID:01-024");
    extended.SetIdReport("GID,LTR,01-023,,,,");
    Open();
    idLog.Start();
    Tick(1000);
    EXPECT_EQ(idLog.Grid().Cells(1, 1), "");
    extended.SetDisplayLines("LTR City", "ID:01-023");
    Tick(1000);
    extended.SetDisplayLines("LTR City", "ID:01-050");
    extended.SetIdReport("GID,LTR,01-050,,,,");
    Tick(1000);
    extended.SetDisplayLines("LTR City", "ID:01-023");
    extended.SetIdReport("GID,LTR,01-023,,,,");
    Tick(1000);
    idLog.Stop();
    const TGridModel& g = idLog.Grid();
    EXPECT_EQ(g.RowCells(1), (std::vector<AnsiString>{"1", "01-023", "", "LTR City", "", "LTR",
                                                      "12/31/26 16:00:00", "2"}));
    EXPECT_EQ(g.RowCells(2), (std::vector<AnsiString>{"2", "01-050", "", "LTR City", "", "LTR",
                                                      "12/31/26 16:00:00", "1"}));
    EXPECT_EQ(g.Cells(1, 3), "");
}

TEST_F(ExtendedSessionTest, IdLoggingRecordsTheTalkGroupsHeardAndSavesThem)
{
    Open();
    extended.SetIdReport("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    idLog.Start();
    Tick(1000);
    // The last name contains a comma itself, so the log has to take everything after the sixth
    // comma as one field.
    extended.SetIdReport("GID,MOT,2001,0,Metro,Police,North, East");
    Tick(1000);
    extended.SetIdReport("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    Tick(1000);
    idLog.Stop();
    // Six or more requests against a count of 2 for ID 1234 show that an ID reported again and
    // again is counted once until another one comes between.
    EXPECT_GE(CountReceived("GID"), 6u);
    const TGridModel& g = idLog.Grid();
    EXPECT_EQ(g.RowCells(1), (std::vector<AnsiString>{"1", "1234", "Fire Main", "Metro", "Dispatch", "MOT",
                                                      "12/31/26 16:00:00", "2"}));
    EXPECT_EQ(g.Cells(1, 2), "2001");
    EXPECT_EQ(g.Cells(2, 2), "North, East");
    EXPECT_EQ(g.Cells(7, 2), "1");
    EXPECT_EQ(g.Cells(1, 3), "");

    // Stopped: nothing more is asked.
    const size_t asked = CountReceived("GID");
    Tick(1000);
    EXPECT_EQ(CountReceived("GID"), asked);

    // The process id keeps test processes running side by side from sharing the file.
    const std::string path = (std::filesystem::temp_directory_path() / ("kald_idlog_session_" + std::to_string(getpid()) + ".csv")).string();
    AnsiString error;
    ASSERT_TRUE(idLog.SaveCsv(path, error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    // Removed before the content is checked, so a failure below leaves no file behind.
    std::filesystem::remove(path);
    Lines lines;
    // Splits at CR LF. The ASSERT demands that the last line ends with one too, and it keeps the
    // loop from running on with npos.
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    // The header and two records: the grid's unused rows are not written.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], TIdLog::kCsvHeader);
    EXPECT_EQ(SplitCommaText(lines[2]), (std::vector<std::string>{"2", "2001", "North, East", "Metro", "Police",
                                                                  "MOT", "12/31/26 16:00:00", "1"}));
}

TEST_F(ExtendedSessionTest, LockoutsAreReadAndTheTickedOnesUnlocked)
{
    extended.SetLockouts({"01546275", "04601250", "08510000"});
    Open();
    lockouts.ReadScanner();
    Tick(1000);
    EXPECT_EQ(Items(), (Lines{"154.6275", "460.1250", "851.0000", "--End--"}));
    EXPECT_FALSE(extended.Programming());
    // The first and third rows are ticked. Removing the first moves the others up, and the unlock
    // must still find 851.0000 and spare 460.1250.
    lockouts.SetChecked(0, true);
    lockouts.SetChecked(2, true);
    lockouts.UnlockSelected();
    Tick(1000);
    EXPECT_EQ(Items(), (Lines{"460.1250", "--End--"}));
    EXPECT_EQ(extended.Lockouts(), Lines{"04601250"});
    EXPECT_FALSE(extended.Programming());
    EXPECT_EQ(CountReceived("ULF,01546275"), 1u);
    EXPECT_EQ(CountReceived("ULF,08510000"), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExtendedSessionTest, AnUnlockTheScannerRefusesIsTriedThreeTimesThenReported)
{
    extended.SetLockouts({"01546275"});
    Open();
    lockouts.ReadScanner();
    Tick(1000);
    // Added after the read, so only the unlock meets it. "NG" is an answer the engine has to deal
    // with: it makes the three attempts itself, keeps the row, and still leaves programming mode.
    scanner.AddFault(Fault(SimFault::Ng, "ULF", 0, 100));
    lockouts.SetChecked(0, true);
    lockouts.UnlockSelected();
    Tick(2000);
    EXPECT_EQ(CountReceived("ULF,01546275"), 3u);
    EXPECT_EQ(Items(), (Lines{"154.6275", "--End--"}));
    EXPECT_FALSE(extended.Programming());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("154.6275"), std::string::npos);
}

TEST_F(ExtendedSessionTest, AScannerThatNeverEndsItsListIsStoppedAtTheBound)
{
    extended.SetLockouts({"01546275"});
    extended.SetEndless(true);
    Open();
    lockouts.ReadScanner();
    // Lets the exchange run as far as it can without time passing, before the clock moves on.
    Settle();
    Tick(100);
    // The bound covers the whole list, so no end row is added on top of it.
    EXPECT_EQ(lockouts.Items().size(), static_cast<size_t>(TLockouts::kMaxLockouts));
    EXPECT_FALSE(extended.Programming());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ExtendedSessionTest, AValueThatIsNoFrequencyEndsTheRead)
{
    extended.SetLockouts({"01546275"});
    // The list ends with "FULL" in place of a frequency or -1. What was read before it is kept,
    // but there is no "--End--" row, and one message reports it.
    extended.SetListEnd("FULL");
    Open();
    lockouts.ReadScanner();
    Tick(1000);
    EXPECT_EQ(Items(), Lines{"154.6275"});
    EXPECT_FALSE(extended.Programming());
    EXPECT_EQ(messages.size(), 1u);
}

struct DroppedCase {
    const char* name;
    // Used twice: it selects the command that the fault hits, and it is the text looked for in the
    // message.
    std::string prefix;
    bool unlock;
};
class ExtendedDroppedTest : public ExtendedSessionTest, public ::testing::WithParamInterface<DroppedCase> {};

// The link resends a command answered "ERR" and then drops it: the engine must not wait for
// ever with the scanner in programming mode.
TEST_P(ExtendedDroppedTest, ACommandRefusedWithErrIsReportedAndProgrammingEnds)
{
    extended.SetLockouts({"01546275"});
    Open();
    // The unlock cases need a ticked row, so their read has to finish before the fault is added.
    if (GetParam().unlock) {
        lockouts.ReadScanner();
        Tick(1000);
        lockouts.SetChecked(0, true);
    }
    scanner.AddFault(Fault(SimFault::Err, GetParam().prefix, 0, 4));
    // The unlock cases have already been through a read with its own programming session, so only
    // the difference counts.
    const size_t epgBefore = CountReceived("EPG");
    if (GetParam().unlock)
        lockouts.UnlockSelected();
    else
        lockouts.ReadScanner();
    Tick(4000);
    ASSERT_EQ(messages.size(), 1u);
    // The message names the command that was refused.
    EXPECT_NE(messages[0].find("\"" + GetParam().prefix), std::string::npos) << messages[0];
    // Programming mode is left exactly once, even where PRG itself was the command refused.
    EXPECT_EQ(CountReceived("EPG"), epgBefore + 1);
    EXPECT_FALSE(extended.Programming());
    // A dropped command is not a lost connection: the link stays open.
    EXPECT_TRUE(link.IsOpen());
}
INSTANTIATE_TEST_SUITE_P(Commands, ExtendedDroppedTest,
                         ::testing::Values(DroppedCase{"ReadPrg", "PRG", false},
                                           DroppedCase{"ReadGlf", "GLF", false},
                                           DroppedCase{"UnlockPrg", "PRG", true},
                                           DroppedCase{"UnlockUlf", "ULF", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

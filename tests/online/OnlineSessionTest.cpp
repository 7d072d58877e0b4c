// Online control end to end: the session over the real command link and serial component, on a
// pseudo-terminal with the simulated scanner answering the remote-control commands. Timers run
// on the virtual clock; the bytes over the line are real.

#include <gtest/gtest.h>

#include <memory>

#include "link/CommPort.h"
#include "link/SerialComm.h"
#include "tests/link/CountingPort.h"
#include "online/OnlineSession.h"
#include "tests/link/LinkFixture.h"
#include "tests/online/LcdPictures.h"
#include "tests/support/OnlineResponder.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/WindowQueue.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture joins a real session, command link and serial component to a simulated scanner on a
// pseudo-terminal. Time for the timers comes from the virtual clock, while bytes need the window
// queue to run, so a test has to move both. What the session reports through its events is
// collected in plain members for the checks.
class OnlineSessionTest : public ::testing::Test {
protected:
    // The two halves are joined here: the link hands replies and its receive-error timer to the
    // session, and the session sends through the link's online adapter. The recorder's other
    // client callbacks stay in place.
    OnlineSessionTest()
    {
        TLinkClients clients = rec.Clients();
        clients.HandleResponse = [this](const AnsiString& reply) { session.HandleResponse(reply); };
        clients.RxErrTimerTimer = [this] { session.RxErrTimerTimer(); };
        link.SetClients(clients);
        session.SetLink(&online);
        portName = pty.PortName();
    }
    // The destructor body runs before the members are destroyed, so an event raised by StopAll
    // still finds the lists it writes to.
    ~OnlineSessionTest() override { session.StopAll(); }

    // The port name is read when the session asks for it, not when the session is built. So the
    // constructor can fill it in afterwards, and a test can change it between two showings.
    TOnlineServices Services()
    {
        return {[] { return 57600; }, [this] { return portName; },
                [this](const AnsiString& line) { log.push_back(line); }};
    }
    // The warning handler notes the state of the link and of the polling at the moment of the
    // warning. Looking only after the end could not tell whether they stopped before or after the
    // message.
    TOnlineEvents Events()
    {
        TOnlineEvents e;
        e.LcdRedrawn = [this](const TLcdImage&) { ++redraws; };
        e.ShowCommunicationError = [this](const AnsiString& text) {
            warnings.push_back(text);
            linkOpenAtWarning = link.IsOpen();
            pollingAtWarning = session.TimerScan.Enabled();
        };
        e.ShowMessage = [this](const AnsiString& text) { messages.push_back(text); };
        e.Ended = [this](bool lost) { ended.push_back(lost); };
        e.ArrowHookChanged = [this](bool on) { hook.push_back(on); };
        return e;
    }

    // Until every command sent has been answered and every reply has reached the link.
    void Settle()
    {
        ASSERT_TRUE(window.RunUntil([&] { return port.Quiet(pty); }));
    }
    // Time passes in small steps, the line settling after each.
    void Tick(int ms)
    {
        // The clock moves 10 ms at a time, with the line settled in between, so time never runs
        // far ahead of the real bytes and no reply time-out fires while the scanner answers.
        // Tick(300) makes 30 such steps; a value that is not a multiple of ten is rounded up.
        for (int done = 0; done < ms; done += 10) {
            clock.Advance(10);
            Settle();
        }
    }
    // Only the key commands are kept, so the expected lists do not depend on how many status polls
    // happened in between.
    Lines KeysSent() const
    {
        Lines keys;
        for (const auto& c : scanner.Received())
            if (c.compare(0, 4, "KEY,") == 0) keys.push_back(c);
        return keys;
    }
    // The final Settle lets the model request and its answer pass, so a test starts with an idle
    // line.
    void Open()
    {
        session.FormShow();
        session.Keys.Activate();
        Settle();
    }

    VirtualClock clock;
    SimScanner scanner;
    OnlineResponder responder{scanner};
    WindowQueue window;
    PtyScanner pty{scanner};
    TComm comm{window.Loop()};
    CountingPort port{comm};
    LinkRecorder rec;
    TCommandLink link{port, rec.Services()};
    TOnlineCommandLink online{link};
    std::string portName;
    Lines log, warnings, messages;
    std::vector<bool> ended, hook;
    int redraws = 0;
    // Both flags start as true, so a check for false also fails when no warning came at all.
    bool linkOpenAtWarning = true;
    bool pollingAtWarning = true;
    // The session comes last because its callbacks use the members above: it is built after them
    // and destroyed before them.
    TOnlineSession session{Services(), Events()};
};

// The model is asked once on opening, and then one status request goes out for each 300 ms. Two
// ticks of 300 ms therefore give exactly two STS commands.
TEST_F(OnlineSessionTest, OpensAsksTheModelAndPollsTheDisplay)
{
    Open();
    EXPECT_TRUE(link.IsOpen());
    EXPECT_EQ(scanner.Received(), Lines{"MDL"});
    EXPECT_EQ(hook, std::vector<bool>{true});
    Tick(300);
    Tick(300);
    EXPECT_EQ(scanner.Received(), (Lines{"MDL", "STS", "STS"}));
    EXPECT_EQ(session.Display.Text(2), OnlineResponder::Line("CH 001"));
}

// A status reply changes the display text, but the picture is drawn later by a timer. After 300 ms
// nothing is drawn yet; after 800 ms at least one redraw has happened.
TEST_F(OnlineSessionTest, TheLcdMirrorsTheScannersDisplay)
{
    Open();
    Tick(300);
    EXPECT_EQ(redraws, 0);
    Tick(500);
    EXPECT_GE(redraws, 1);
    const auto expected = ReadPpm(std::string(KALD_TEST_DATA_DIR) + "/lcd_scan.ppm");
    ASSERT_TRUE(expected.has_value());
    EXPECT_TRUE(session.Lcd() == *expected);

    // Keys change the scanner's display, and the mirror follows at the next poll and redraw.
    session.Keys.ImgMouseDown(TFaceKey::KEY00);
    // After the key, the picture must match a fresh rendering of the scanner's present status and
    // also differ from the first picture, so a mirror that stood still would fail.
    session.Keys.ImgMouseUp(TFaceKey::KEY00);
    Settle();
    Tick(800);
    EXPECT_EQ(session.Display.Text(1), OnlineResponder::Line("HOLD"));
    EXPECT_TRUE(session.Lcd() == Render(responder.StatusReply()));
    EXPECT_FALSE(session.Lcd() == *expected);
}

// A case is a set of actions on the keys. It receives the tick function so that it can hold a key
// for a stretch of virtual time.
struct KeyCase {
    const char* name;
    std::function<void(TPanelKeys&, const std::function<void(int)>& tick)> run;
    Lines keys;
};
// GoogleTest picks this up to print a failing case by its name instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class OnlineKeysTest : public OnlineSessionTest, public ::testing::WithParamInterface<KeyCase> {};

// The extra 300 ms at the end gives a late timer the chance to send something. The lists are
// compared whole, so a surplus command fails the case.
TEST_P(OnlineKeysTest, TheScannerGetsTheKeyCommands)
{
    Open();
    GetParam().run(session.Keys, [this](int ms) { Tick(ms); });
    Settle();
    Tick(300);
    EXPECT_EQ(KeysSent(), GetParam().keys);
}

// The last letter tells the kinds of press apart. A short press sends P. The dot held for 1500 ms
// sends H, then R on release, and no P. The lockout key held for 2100 ms sends a single L, and its
// release adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, OnlineKeysTest,
    ::testing::Values(
        KeyCase{"FaceDigit", [](TPanelKeys& k, auto) { k.ImgMouseDown(TFaceKey::Img4); k.ImgMouseUp(TFaceKey::Img4); },
                {"KEY,4,P"}},
        KeyCase{"DotHeldAndReleased",
                [](TPanelKeys& k, auto tick) { k.ImgMouseDown(TFaceKey::KEY03); tick(1500); k.ImgMouseUp(TFaceKey::KEY03); },
                {"KEY,.,H", "KEY,.,R"}},
        KeyCase{"LockoutLongPress",
                [](TPanelKeys& k, auto tick) { k.ImgMouseDown(TFaceKey::KEY05); tick(2100); k.ImgMouseUp(TFaceKey::KEY05); },
                {"KEY,L,L"}},
        KeyCase{"ShiftDigit",
                [](TPanelKeys& k, auto) {
                    // Key code 16 is Shift: it sends F,H going down and F,R coming up, with the
                    // digit's press between them. The digit's own release sends nothing.
                    k.FormKeyDown(16, {true, false, false});
                    k.FormKeyDown('7', {true, false, false});
                    k.FormKeyUp('7');
                    k.FormKeyUp(16);
                },
                {"KEY,F,H", "KEY,7,P", "KEY,F,R"}},
        KeyCase{"WheelBothWays", [](TPanelKeys& k, auto) { k.MouseWheel(-120); k.MouseWheel(120); },
                {"KEY,>,P", "KEY,<,P"}},
        KeyCase{"AutoRepeatedDot",
                [](TPanelKeys& k, auto tick) {
                    // Key code 190 is the full stop. Auto-repeat delivers an up and down pair
                    // every 100 ms, with the up marked as a repeat. Those pairs must not count as
                    // releases, or the hold would break up into several presses.
                    k.FormKeyDown(190, {});
                    for (int i = 0; i < 5; ++i) {
                        tick(100);
                        k.FormKeyUp(190, true);
                        k.FormKeyDown(190, {});
                    }
                    // Only this unmarked key-up is the real release, and it gives the single R.
                    k.FormKeyUp(190);
                },
                {"KEY,.,H", "KEY,.,R"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock stands still throughout, so no status polls mix into the command list checked at the
// end. Muting sends level 0 but keeps the bar at 9, which is why clearing the mute restores 9.
TEST_F(OnlineSessionTest, VolumeMuteAndSquelchRoundTrips)
{
    Open();
    session.VolSq.Volume1Click();
    Settle();
    EXPECT_EQ(session.VolSq.TrackVOL, 5);  // the scanner's level, not sent back
    session.VolSq.TrackVOLChange(9);
    Settle();
    EXPECT_EQ(scanner.Item("VOL"), "VOL,9");
    session.VolSq.ChkMUTEClick(true);
    Settle();
    EXPECT_EQ(scanner.Item("VOL"), "VOL,0");
    session.VolSq.ChkMUTEClick(false);
    Settle();
    EXPECT_EQ(scanner.Item("VOL"), "VOL,9");

    session.VolSq.Squelch1Click();
    Settle();
    EXPECT_EQ(session.VolSq.TrackSQ, 3);
    session.VolSq.LblCLOSEClick();
    Settle();
    EXPECT_EQ(scanner.Item("SQL"), "SQL,15");
    EXPECT_EQ(scanner.Received(),
              (Lines{"MDL", "VOL", "VOL,9", "VOL,0", "VOL,9", "SQL", "SQL,15", "SQL,15"}));
}

// The false in the ended list means the connection was not lost. The 5000 ms afterwards would hold
// more than a dozen polls of 300 ms, so an unchanged command count shows that polling has stopped.
TEST_F(OnlineSessionTest, ExitEndsOnlineControlWithoutAMessage)
{
    Open();
    Tick(300);
    session.Exit1Click();
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    const size_t before = scanner.CommandCount();
    clock.Advance(5000);
    EXPECT_EQ(scanner.CommandCount(), before);
}

// The link must be closed and polling stopped before the warning appears. The further 20 seconds
// give remaining timers time to fire, and still there is only one warning.
TEST_F(OnlineSessionTest, APulledCableEndsWithOneMessageAfterTheLinkIsClosed)
{
    Open();
    Tick(300);
    pty.Hangup();
    ASSERT_TRUE(window.RunUntil([&] { return !ended.empty(); }));
    EXPECT_EQ(warnings, Lines{TOnlineSession::kCommunicationError});
    EXPECT_FALSE(linkOpenAtWarning);
    EXPECT_FALSE(pollingAtWarning);
    EXPECT_EQ(ended, std::vector<bool>{true});
    clock.Advance(20000);
    window.RunPending();
    EXPECT_EQ(warnings.size(), 1u);
}

// Only the answers to STS are dropped. MDL is still answered, so opening succeeds and the silence
// begins with the first poll. The four ticks add 12 seconds for the time-outs and resends, and the
// log count shows that resending is limited.
TEST_F(OnlineSessionTest, ASilentScannerEndsAfterTheResends)
{
    scanner.AddFault(Fault(SimFault::DropReply, "STS", 0, 100));
    Open();
    Tick(300);
    for (int i = 0; i < 4; ++i) Tick(3000);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_EQ(rec.LogOf(" Tr ").size(), 3u);
}

// A port that cannot be opened does not end the session inside FormShow; the end comes with the
// first poll after 300 ms, as not lost and without a warning. The next showing reads the port name
// again and clears PortFailed.
TEST_F(OnlineSessionTest, AFailedOpenEndsAtTheFirstPollAndTheNextShowingTriesAgain)
{
    portName = "/dev/does-not-exist";
    session.FormShow();
    EXPECT_TRUE(session.PortFailed);
    EXPECT_TRUE(hook.empty());
    clock.Advance(300);
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_TRUE(warnings.empty());
    session.FormHide();
    EXPECT_TRUE(hook.empty());  // never installed, so never taken away

    portName = pty.PortName();
    Open();
    EXPECT_FALSE(session.PortFailed);
    Tick(300);
    EXPECT_EQ(scanner.Received(), (Lines{"MDL", "STS"}));
}

// The dispatch of replies that the scanner sends for the extended panel and for refused
// programming, with a link that only records.
class RecordingLink : public TOnlineLink {
public:
    // Opening reports success and nothing ever answers, so these tests pass replies straight to
    // HandleResponse.
    bool OpenOnline(int, const AnsiString&) override { return true; }
    void QueueCommand(const AnsiString& command) override { sent.push_back(command); }
    void ClosePort() override { ++closes; }
    Lines sent;
    int closes = 0;
};

// PRG,OK passes silently; only the refusal PRG,NG raises the message, and it does so once.
TEST(OnlineDispatch, ARefusedProgrammingModeShowsTheMenuModeMessage)
{
    VirtualClock clock;
    RecordingLink link;
    Lines messages;
    TOnlineEvents events;
    events.ShowMessage = [&](const AnsiString& text) { messages.push_back(text); };
    TOnlineSession session({}, events);
    session.SetLink(&link);
    session.FormShow();
    session.HandleResponse("PRG,OK");
    session.HandleResponse("PRG,NG");
    EXPECT_EQ(messages, Lines{TOnlineSession::kMenuModeMessage});
}

// An error reply starts the redraw timer but leaves the search timer off. QSH,OK moves the state
// from 1 to 2 within 100 ms, and the search timer is off again afterwards, so it acts once per
// reply.
TEST(OnlineDispatch, OnlyQshOkStartsTheSearchHandOverAndEveryReplyStartsTheRedraw)
{
    VirtualClock clock;
    RecordingLink link;
    int state = 1;
    TOnlineSession session({}, {});
    TExtendedReplies extended;
    extended.SearchState = [&] { return state; };
    extended.SetSearchState = [&](int s) { state = s; };
    session.SetExtendedReplies(extended);
    session.SetLink(&link);
    session.FormShow();
    EXPECT_FALSE(session.BlinkTimer.Enabled());
    session.HandleResponse("QSH,ERR2");
    EXPECT_TRUE(session.BlinkTimer.Enabled());
    EXPECT_FALSE(session.SearchTimer.Enabled());
    session.HandleResponse("QSH,OK");
    clock.Advance(100);
    EXPECT_EQ(state, 2);
    EXPECT_FALSE(session.SearchTimer.Enabled());
}

// One status reply leads to one GID request, and the GID reply asks for nothing more. The log
// callback also receives an empty text, so whoever provides it has to accept that.
TEST(OnlineDispatch, IdLoggingAsksForTheIdAfterEveryStatus)
{
    VirtualClock clock;
    RecordingLink link;
    Lines logged;
    TOnlineSession session({}, {});
    TExtendedReplies extended;
    extended.IdLoggingRunning = [] { return true; };
    extended.LogIdReply = [&](const AnsiString& text) { logged.push_back(text); };
    session.SetExtendedReplies(extended);
    session.SetLink(&link);
    session.FormShow();
    session.HandleResponse("STS,1111");
    session.HandleResponse("GID,1,2");
    EXPECT_EQ(link.sent, (Lines{"MDL", "GID"}));
    EXPECT_EQ(logged, (Lines{"", "GID,1,2"}));
}

}  // namespace

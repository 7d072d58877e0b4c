/*
 * Exercises the clipboard, timers, session end, file choosing, the shell and the screen's work
 * area. Several of these go through settings shared by the whole process, so a test that changes
 * one puts it back, or ends the scope of the object concerned, before the next test runs. The
 * timer and signal tests also need a running event loop, which RunLoop provides with a limit of
 * ten seconds.
 */
#include "platform/qt/Application.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtTimerBackend.h"
#include "platform/qt/Screen.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/Shell.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedFileChooser.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>

namespace {

// Runs the event loop until quit or the safety limit (which fails the test).
void RunLoop(QEventLoop& loop)
{
    QTimer limit;
    bool timedOut = false;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(10000);
    loop.exec();
    EXPECT_FALSE(timedOut);
}

TEST(QtClipboard, CarriesEveryByteAsLatin1BothWays)
{
    QtClipboard clipboard;
    // The literal is split after \xDF because a hex escape takes all hex digits that follow, and
    // the "e" is one.
    const AnsiString text = "Stra\xDF" "e\tb\r\n";
    clipboard.SetText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(text.data(), text.size()));
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\n"));
    EXPECT_EQ(clipboard.GetText(), "x\ty\n");
}

TEST(QtTimerBackend, FiresThroughTheEventLoopAndStopsFromItsOwnHandler)
{
    QtTimerBackend backend;
    SetTimerBackend(&backend);
    QEventLoop loop;
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(1);
    timer.SetOnTimer([&](TObject*) {
        // The third tick stops the timer. Since ticks is kept, the second run stops at its first
        // tick, which makes 4.
        if (++ticks >= 3) {
            timer.SetEnabled(false);
            loop.quit();
        }
    });
    timer.SetEnabled(true);
    RunLoop(loop);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Running());
    // Enabled again, the same timer runs again.
    timer.SetEnabled(true);
    RunLoop(loop);
    EXPECT_EQ(ticks, 4);
    // The backend is a local, so the shared pointer to it must be cleared before the test returns.
    SetTimerBackend(nullptr);
}

TEST(QtTimerBackend, ATimerFreedInItsOwnHandlerIsForgotten)
{
    QtTimerBackend backend;
    SetTimerBackend(&backend);
    QEventLoop loop;
    auto* timer = new TTimer;
    timer->SetInterval(1);
    timer->SetOnTimer([&](TObject*) {
        delete timer;
        // The loop runs on for 20 ms after the deletion, long enough for a 1 ms timer that was not
        // forgotten to fire again.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
    });
    timer->SetEnabled(true);
    RunLoop(loop);
    SetTimerBackend(nullptr);
}

// Puts a recorder in place of the real process end, so that EndProcessNow called in a handler
// leaves the test program running.
class SessionEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProcessEnder([this](int code) { endedWith = code; });
    }
    void TearDown() override
    {
        RemoveSessionEndHandler();
        SetProcessEnder(nullptr);
    }
    // Stays -1 until a process end is asked for, which keeps "not ended" apart from exit code 0.
    int endedWith = -1;
};

class SessionSignal : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionSignal, ReachesTheHandlerOnTheWindowThread)
{
    QEventLoop loop;
    int calls = 0;
    InstallSessionEndHandler([&] {
        ++calls;
        EndProcessNow(0);
        loop.quit();
    });
    // The handler has to wait for the loop: if it ran within raise, it would quit a loop not yet
    // started, and RunLoop would then time out.
    std::raise(GetParam());
    RunLoop(loop);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(endedWith, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGHUP"; });

TEST(FileChooser, ScriptedChoicesAndCancels)
{
    ScriptedFileChooser chooser;
    // Answers are used up in the order queued: the open dialog gets the path, the folder question
    // the cancel.
    chooser.QueueChoice("/tmp/replies.txt");
    chooser.QueueCancel();
    TOpenDialog dialog(nullptr);
    dialog.Title = "Simulated response file";
    dialog.Filter = "Text files (*.txt)|*.txt";
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/replies.txt");
    // Serves as both the starting folder and the result, so a cancel must leave it as it was.
    AnsiString folder = "/home/user/klc/";
    EXPECT_FALSE(SelectDirectory("Configuration folder", "", folder));
    EXPECT_EQ(folder, "/home/user/klc/");
    ASSERT_EQ(chooser.Requests().size(), 2u);
    EXPECT_EQ(chooser.Requests()[0].Title, "Simulated response file");
    EXPECT_EQ(chooser.Requests()[1].Kind, FileChooserKind::Folder);
    EXPECT_EQ(chooser.Requests()[1].InitialDir, "/home/user/klc/");
}

TEST(Shell, OpensThroughTheInstalledService)
{
    {
        RecordingShell shell;
        EXPECT_TRUE(ShellOpen("https://example.org/"));
        EXPECT_EQ(shell.Opened(), (std::vector<AnsiString>{"https://example.org/"}));
    }
    EXPECT_FALSE(ShellOpen("https://example.org/"));  // nothing installed: nothing opens
}

TEST(Screen, WorkAreaComesFromTheScreenOrTheTestsOverride)
{
    TRect area;
    ASSERT_TRUE(GetWorkArea(area));
    EXPECT_GT(area.Right, area.Left);
    SetWorkAreaOverride(TRect{0, 0, 1024, 738});
    ASSERT_TRUE(GetWorkArea(area));
    EXPECT_EQ(area.Bottom, 738);
    // An empty rectangle is still an override and makes GetWorkArea fail; the nullopt below stands
    // for no override.
    SetWorkAreaOverride(TRect{});
    EXPECT_FALSE(GetWorkArea(area));
    SetWorkAreaOverride(std::nullopt);
}

}  // namespace

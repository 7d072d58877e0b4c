// The reading, the link and the save window wired together as the program does it: a read over
// a pseudo-terminal through the event loop, the save window hidden before the read's data go,
// and the read's warning box.

#include <gtest/gtest.h>

#include "app/SaveToDB.h"
#include "app/ScannerWiring.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/EventLoop.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace {

// Drops the first four characters of a reply, the command and its comma: "CSY,12" gives "12". The
// size check matters because substr throws when its start lies past the end.
std::string Body(const std::string& reply) { return reply.size() > 4 ? reply.substr(4) : ""; }

// Joins the three windows through WireReadingAndSave, with lambdas in place of the main window.
// Status codes and log lines go into vectors, and the scanner's memory gets one system, "Harbor",
// before a test starts.
class ScannerWiringTest : public ::testing::Test {
protected:
    ScannerWiringTest()
    {
        // An empty wait keeps the tests from pausing after the port is opened.
        setup->WaitAfterOpen = [](int) {};
        setup->SetMainWindow([] { return TLinkSettings{"", true, "QM740C", "/opt/kald/"}; },
                             [](const AnsiString&) {});
        TMainWindowForReading main;
        main.ShowScannerStatus = [this](const AnsiString& code) { statuses.push_back(code); };
        main.AddLogLine = [this](const AnsiString& line) { log.push_back(line); };
        // The fixed tick count makes log lines predictable: it is the 7 that starts the line
        // expected in AReadErrorShowsAWarningBox.
        main.TickCount = [] { return 7; };
        main.BaudRate = [] { return 115200; };
        main.PortName = [this] { return AnsiString(pty.PortName()); };
        main.ConfigFolder = [] { return AnsiString("/nonexistent-kald/"); };
        main.SystemFolder = [] { return AnsiString("/nonexistent-kald/"); };
        WireReadingAndSave(*setup, *view, *save, main);
        // The answer to CSY carries the new system's index, which SIN needs to name that system.
        // These commands go straight to the memory, not over the port.
        const std::string system = Body(memory.Answer("CSY,CNV"));
        memory.Answer("SIN," + system + ",Harbor,.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
    }

    ScriptedMessageBoxes boxes;
    MemoryScanner sim;
    ScannerMemory& memory = sim.memory;
    SimScanner& scanner = sim.scanner;
    PtyScanner& pty = sim.pty;
    std::vector<std::string> statuses, log;
    TOwned<TFrm_Setup> setup{NewForm<TFrm_Setup>(nullptr)};
    TOwned<TFrm_Scanner_View> view{NewForm<TFrm_Scanner_View>(nullptr)};
    TOwned<TFrm_SaveToDB> save{NewForm<TFrm_SaveToDB>(nullptr)};
};

TEST_F(ScannerWiringTest, TheSaveWindowGoesBeforeTheReadItShows)
{
    ASSERT_TRUE(view->StartRead());
    // StartRead only begins the read; the replies arrive while the event loop runs, so the data
    // may be looked at only after ReadComplete.
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->ReadComplete(); }));
    save->Show();
    ASSERT_EQ(save->CheckListBox1->Items().Count(), 1);
    EXPECT_EQ(save->CheckListBox1->Items().Strings(0), "Harbor");

    // A new read (the write window's Connect) replaces the data the window shows.
    ASSERT_TRUE(view->StartRead());
    // No events are processed between StartRead and this check, so the window has to be hidden
    // within the call itself.
    EXPECT_FALSE(save->Visible());
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->ReadComplete(); }));
    view->ReleaseReadData();
    save->Show();
    EXPECT_EQ(save->CheckListBox1->Items().Count(), 0);
    // With the read data released the list is empty, and OK must still close the window.
    save->Btn_OKClick(nullptr);
    EXPECT_FALSE(save->Visible());
}

TEST_F(ScannerWiringTest, AReadErrorShowsAWarningBox)
{
    scanner.SetModel("QM1");
    ASSERT_TRUE(view->StartRead());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Shown().empty(); }));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "This scanner model is not supported!");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Warning");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(log.back(), "7 WrongModel - Connect to Scan :QM1");
    EXPECT_EQ(statuses.back(), "MER");
}

}  // namespace

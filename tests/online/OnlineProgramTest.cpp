// Online Control in the whole program: the main window's button hands over to the front panel,
// which talks to the simulated scanner on a pseudo-terminal through the options window's link,
// and Exit or a pulled cable bring the main window back with the right status.

#include <gtest/gtest.h>

#include <QAction>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "link/forms/Setup.h"
#include "online/forms/Extended.h"
#include "online/forms/QM740C.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ExtendedResponder.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/OnlineResponder.h"

namespace {

class OnlineProgramTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        scanner.CommandCount();  // hands the memory to the scanner's thread
        CreateProgramWindows(*application);
        Frm_Setup->WaitAfterOpen = [](int) {};
        Frm_KALD->PortName = sim.PortName();
        Frm_KALD->BaudRate = 115200;
        Frm_KALD->StsTimer = 130;
    }

    // One status poll's time on the virtual clock, then the answers to what it sent: the clock
    // never runs ahead of the line, so no reply time-out fires while the scanner answers.
    bool Poll()
    {
        clock.Advance(130);
        return ProcessEventsUntil([&] { return !Frm_Setup->Link().InFlight; });
    }
    bool PollUntil(const std::function<bool()>& done)
    {
        for (int polls = 0; polls < 200 && !done(); ++polls)
            if (!Poll()) return false;
        return done();
    }

    bool Heard(const std::string& command) const
    {
        for (const auto& c : scanner.Received())
            if (c == command) return true;
        return false;
    }

    MemoryScanner sim;
    SimScanner& scanner = sim.scanner;
    OnlineResponder online{scanner, OnlineResponder::kLevelsKept, OnlineResponder::kLevelsKept};
};

TEST_F(OnlineProgramTest, OnlineControlPollsSendsKeysAndExitsBackToTheMainWindow)
{
    TFrm_KALD& main = *Frm_KALD;
    main.Show();
    main.Btn_OnlineClick(nullptr);
    EXPECT_FALSE(main.Visible());
    ASSERT_TRUE(Frm_QM740C->Visible());
    EXPECT_EQ(Frm_QM740C->TimerScan.Interval(), 130);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Heard("MDL"); }));
    clock.Advance(130);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_QM740C->Session.Display.Text(1) == OnlineResponder::Line("SCAN"); }));

    Frm_QM740C->FormActivate();
    Frm_QM740C->Session.Keys.ImgMouseDown(TFaceKey::KEY00);
    Frm_QM740C->Session.Keys.ImgMouseUp(TFaceKey::KEY00);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Heard("KEY,H,P"); }));

    Frm_QM740C->MenuItem("Exit1")->trigger();
    EXPECT_FALSE(Frm_QM740C->Visible());
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(Frm_Setup->Link().IsOpen());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(OnlineProgramTest, APulledCableEndsWithTheWarningAndTheCommunicationErrorStatus)
{
    TFrm_KALD& main = *Frm_KALD;
    main.Show();
    main.Btn_OnlineClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Heard("MDL"); }));
    sim.pty.Hangup();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Frm_QM740C->Visible(); }));
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Communication error! Please check KALD remote setting."});
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.ScannerControl->Label5->Caption(), "Scanner Communication error");
}

// ID logging against the scanner as sim_scanner builds it (memory and display, no talk-group
// traffic): each "GID" gets an empty report, the log stays empty and Online Control goes on.
TEST_F(OnlineProgramTest, IdLoggingWithNoTrafficHeardKeepsOnlineControlRunning)
{
    TFrm_KALD& main = *Frm_KALD;
    main.Show();
    main.Btn_OnlineClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Heard("MDL"); }));
    Frm_QM740C->MenuItem("Extended1")->trigger();
    Frm_Extended->Button6->Click();
    for (int polls = 0; polls < 40; ++polls) ASSERT_TRUE(Poll()) << "poll " << polls;
    EXPECT_TRUE(Heard("GID"));
    EXPECT_TRUE(Frm_QM740C->Visible());
    EXPECT_TRUE(Frm_Setup->Link().IsOpen());
    EXPECT_EQ(Frm_Extended->StringGrid1->Model().Cells(1, 1), "");
    EXPECT_TRUE(boxes.Texts().empty());
    Frm_QM740C->MenuItem("Exit1")->trigger();
}

// The extended panel in the program: the front panel's menu shows it, its pages reach the
// scanner through the same link, and Exit ends its logging and hides it.
TEST_F(OnlineProgramTest, TheExtendedPanelLogsIdsAndReadsLockoutsThroughTheFrontPanel)
{
    ExtendedResponder extended{scanner, online};
    extended.SetIdReport("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    extended.SetLockouts({"01546275", "04601250"});
    TFrm_KALD& main = *Frm_KALD;
    main.Show();
    main.Btn_OnlineClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Heard("MDL"); }));
    Frm_QM740C->MenuItem("Extended1")->trigger();
    ASSERT_TRUE(Frm_Extended->Visible());
    EXPECT_EQ(Frm_Extended->PageControl1->ActivePage(), Frm_Extended->TabSheet2);

    Frm_Extended->Button6->Click();
    const TGridModel& grid = Frm_Extended->StringGrid1->Model();
    ASSERT_TRUE(PollUntil([&] { return grid.Cells(1, 1) == "1234"; }));
    EXPECT_EQ(grid.Cells(2, 1), "Fire Main");

    Frm_Extended->Button11->Click();
    ASSERT_TRUE(PollUntil([&] { return Frm_Extended->CheckListBox1->Items().Count() == 3; }));
    EXPECT_EQ(Frm_Extended->CheckListBox1->Items().Strings(1), "460.1250");
    ASSERT_TRUE(PollUntil([&] { return !extended.Programming(); }));

    Frm_QM740C->MenuItem("Exit1")->trigger();
    EXPECT_FALSE(Frm_Extended->Visible());
    EXPECT_TRUE(Frm_Extended->Button6->Enabled());
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace

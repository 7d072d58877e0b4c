// The front panel window over the simulated scanner on a pseudo-terminal: it shows what the
// session announces and forwards real mouse, key and wheel events; its shape is the face's.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include "link/CommPort.h"
#include "link/SerialComm.h"
#include "tests/link/CountingPort.h"
#include "online/forms/QM740C.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/OnlineResponder.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/WindowQueue.h"

namespace {

using Lines = std::vector<std::string>;

// The tests work the front panel window with Qt key, mouse and wheel events and menu triggers,
// then check the commands that reach the simulated scanner and what the window shows. The form's
// session talks over a real command link and a pseudo-terminal, and timers move only with the
// virtual clock. FakeHost takes the main window's place: it supplies the port settings and records
// each call, so a test can tell whether the panel handed control back and with which status.
struct FakeHost : TFrontPanelHost {
    int BaudRate() const override { return 57600; }
    AnsiString PortName() const override { return portName; }
    void AddLog(const AnsiString& line) override { log.push_back(line); }
    void ShowMainWindow() override { ++mainShown; }
    void ShowScannerStatus(const AnsiString& code) override { statuses.push_back(code); }
    void ShowAboutBox() override { ++about; }
    void ShowHelp() override { ++help; }
    std::string portName;
    Lines log, statuses;
    int mainShown = 0, about = 0, help = 0;
};

class FrontPanelTest : public ::testing::Test {
protected:
    // The host and the link must both be in place before Open, because showing the form opens the
    // link with the host's port name and baud rate.
    FrontPanelTest()
    {
        host.portName = pty.PortName();
        form->SetHost(&host);
        form->AttachLink(link);
    }
    // Ends the session while the window loop, port and link are still there to be used.
    ~FrontPanelTest() override { form->StopAll(); }

    void Settle()
    {
        ASSERT_TRUE(window.RunUntil([&] { return port.Quiet(pty); }));
    }
    // Settles after each 10 ms, so replies are handled in the order the timers caused them.
    void Tick(int ms)
    {
        for (int done = 0; done < ms; done += 10) {
            clock.Advance(10);
            Settle();
        }
    }
    void Open()
    {
        form->Show();
        // Called directly, so opening does not depend on the window system activating the window.
        form->FormActivate();
        Settle();
    }
    // Picks the key commands out of the traffic, leaving aside the status polls and other requests
    // that share the line.
    Lines KeysSent() const
    {
        Lines keys;
        for (const auto& c : scanner.Received())
            if (c.compare(0, 4, "KEY,") == 0) keys.push_back(c);
        return keys;
    }
    QWidget* Window() const { return form->Widget(); }

    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    SimScanner scanner;
    OnlineResponder responder{scanner};
    WindowQueue window;
    PtyScanner pty{scanner};
    TComm comm{window.Loop()};
    CountingPort port{comm};
    LinkRecorder rec;
    TCommandLink link{port, rec.Services()};
    FakeHost host;
    // Declared last and so destroyed first, before the host and link it points to.
    TOwned<TFrm_QM740C> form{NewForm<TFrm_QM740C>(nullptr)};
};

TEST_F(FrontPanelTest, TheWindowIsShapedLikeTheFace)
{
    const QRegion region = form->WindowRegion();
    EXPECT_TRUE(region.contains(QPoint(188, 198)));  // the LCD
    EXPECT_TRUE(region.contains(QPoint(100, 360)));  // a key
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    // The window measures 366 by 642, so this is its last pixel, the bottom right corner, which is
    // cut away like the top left one.
    EXPECT_FALSE(region.contains(QPoint(365, 641)));
    EXPECT_FALSE(region.contains(QPoint(5, 320)));   // beside the body
    EXPECT_EQ(form->Width(), 366);
    EXPECT_EQ(form->Height(), 642);
}

TEST_F(FrontPanelTest, ShowingOpensTheLinkAndTheLcdShowsTheScannersDisplay)
{
    Open();
    EXPECT_TRUE(link.IsOpen());
    Tick(300);
    Tick(500);
    const TLcdImage& lcd = form->Session.Lcd();
    const QImage& shown = form->LcdPicture();
    // The sizes must agree before the loop reads pixels by the LCD's own width and height.
    ASSERT_EQ(shown.width(), lcd.Width());
    // One flag gathers the comparison, so a wrong picture gives one failure and not one for each
    // pixel. The mask drops the alpha byte, leaving red, green and blue.
    bool same = true;
    for (int y = 0; y < lcd.Height(); ++y)
        for (int x = 0; x < lcd.Width(); ++x) same = same && (shown.pixel(x, y) & 0xFFFFFF) == lcd.Pixel(x, y);
    EXPECT_TRUE(same);
    EXPECT_EQ(form->Session.Display.Text(1), OnlineResponder::Line("SCAN"));
}

TEST_F(FrontPanelTest, KeysMouseAndWheelReachTheScanner)
{
    Open();
    // Shift acts as the scanner's F key and is held: its press sends "KEY,F,H" and its release
    // "KEY,F,R", with the 5 between them.
    QTest::keyPress(Window(), Qt::Key_Shift);
    QTest::keyPress(Window(), Qt::Key_5, Qt::ShiftModifier);
    QTest::keyRelease(Window(), Qt::Key_5, Qt::ShiftModifier);
    QTest::keyRelease(Window(), Qt::Key_Shift);
    Settle();
    QWidget* hold = form->KeyPicture(TFaceKey::KEY00)->Widget();
    // Press and release together send a single "KEY,H,P"; the release adds no command of its own.
    QTest::mousePress(hold, Qt::LeftButton);
    QTest::mouseRelease(hold, Qt::LeftButton);
    Settle();
    // One wheel notch towards the user, -120, sends the ">" key, while the Up key below sends "<".
    QWheelEvent wheel(QPointF(180, 300), QPointF(180, 300), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Window(), &wheel);
    QTest::keyPress(Window(), Qt::Key_Up);
    QTest::keyRelease(Window(), Qt::Key_Up);
    Settle();
    EXPECT_EQ(KeysSent(), (Lines{"KEY,F,H", "KEY,5,P", "KEY,F,R", "KEY,H,P", "KEY,>,P", "KEY,<,P"}));
}

TEST_F(FrontPanelTest, TheVolumeGroupFollowsTheScannerAndSendsTheUsersLevel)
{
    Open();
    form->MenuItem("Volume1")->trigger();
    Settle();
    EXPECT_TRUE(form->GroupVol->Visible());
    // The position is the scanner's own level, read when the group opens, not a default of the
    // track bar.
    EXPECT_EQ(form->TrackVOL->Position(), 5);
    // Moves the bar as the user would, so the new level goes out as a command and the simulated
    // scanner holds "VOL,9" afterwards.
    form->TrackVOL->MoveTo(9);
    Settle();
    EXPECT_EQ(scanner.Item("VOL"), "VOL,9");
    form->MenuItem("Squelch1")->trigger();
    Settle();
    EXPECT_EQ(form->TrackSQ->Position(), 3);
    EXPECT_EQ(form->LblOPEN->Font().Color, 0x800000u);
}

TEST_F(FrontPanelTest, ExitEndsOnlineControlAndBringsTheMainWindowBack)
{
    Open();
    form->MenuItem("Exit1")->trigger();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(link.IsOpen());
    EXPECT_GE(host.mainShown, 1);
    // Leaving on purpose is not an error: no box appears and the host is given no status code.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(host.statuses.empty());
}

TEST_F(FrontPanelTest, APulledCableShowsOneWarningAndTheCommunicationErrorStatus)
{
    Open();
    Tick(300);
    pty.Hangup();
    // Nothing is clicked here; the window has to hide itself once the session notices the broken
    // line.
    ASSERT_TRUE(window.RunUntil([&] { return !form->Visible(); }));
    // Comparing the whole list also proves that the warning came once, however many parts of the
    // link noticed the loss.
    EXPECT_EQ(boxes.Texts(), Lines{"Communication error! Please check KALD remote setting."});
    EXPECT_EQ(boxes.Captions(), Lines{"Warning"});
    EXPECT_EQ(host.statuses, Lines{"CER"});
    EXPECT_GE(host.mainShown, 1);
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(FrontPanelTest, ClosingTheWindowIsExit)
{
    Open();
    // Closing must take the same way out as the Exit menu item, with no question and no error
    // status.
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(link.IsOpen());
    EXPECT_GE(host.mainShown, 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(FrontPanelTest, TheKeysShowTheirPicturesAndF5CoversTheLogo)
{
    Open();
    TPanelPicture* one = form->KeyPicture(TFaceKey::Img1);
    ASSERT_FALSE(one->Image().isNull());
    // These two keys have no picture of their own, so a null image is right for them and is not a
    // failed load.
    EXPECT_TRUE(form->KeyPicture(TFaceKey::VFOImg)->Image().isNull());
    EXPECT_TRUE(form->KeyPicture(TFaceKey::KEY07)->Image().isNull());
    // QImage shares its data until one side changes, so this copy keeps the released look while
    // the key shows the pressed one.
    const QImage released = one->Image();
    QTest::mousePress(one->Widget(), Qt::LeftButton);
    EXPECT_NE(one->Image(), released);
    QTest::mouseRelease(one->Widget(), Qt::LeftButton);
    EXPECT_EQ(one->Image(), released);
    EXPECT_EQ(one->Image().size(), QSize(42, 31));

    EXPECT_FALSE(form->Panel2->Visible());
    // keyClick is a press and a release, and together they must toggle the panel once.
    QTest::keyClick(Window(), Qt::Key_F5);
    EXPECT_TRUE(form->Panel2->Visible());
    QTest::keyClick(Window(), Qt::Key_F5);
    EXPECT_FALSE(form->Panel2->Visible());
}

// Open is not called, so both menu items must work with no connection to the scanner.
TEST_F(FrontPanelTest, HelpAndAboutGoToTheMainWindow)
{
    form->MenuItem("ReadOM1")->trigger();
    form->MenuItem("AboutSS")->trigger();
    EXPECT_EQ(host.help, 1);
    EXPECT_EQ(host.about, 1);
}

TEST_F(FrontPanelTest, ThePictureOfTheWindow)
{
    Open();
    Tick(800);
    form->MenuItem("Volume1")->trigger();
    form->MenuItem("Squelch1")->trigger();
    Settle();
    const QImage shot = Window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(366, 642));
    QMenu* menu = form->PopupMenu1();
    // popup returns at once, where exec would block the test until the menu closed. The menu is
    // shown so that it is laid out before it is grabbed.
    menu->popup(QPoint(10, 10));
    const QImage menuShot = menu->grab().toImage();
    menu->hide();
    EXPECT_GT(menuShot.height(), 100);
    // The images are saved only on request; the size checks above run either way.
    if (const char* folder = std::getenv("KALD_WRITE_PICTURES")) {
        shot.save(QString::fromLocal8Bit(folder) + "/front_panel.png");
        menuShot.save(QString::fromLocal8Bit(folder) + "/front_panel_menu.png");
    }
}

}  // namespace

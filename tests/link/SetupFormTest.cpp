// The options window's link wiring: the form's component values, a real exchange over a
// pseudo-terminal through the Qt event loop, the message box of a port that does not open, and
// the reply-file dialog.

#include <gtest/gtest.h>

#include "link/forms/Setup.h"
#include "model/ModelTables.h"
#include "tests/support/EventLoop.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

namespace {

// The form's callbacks write into the vectors of this fixture, so a test reads the waits, log
// lines and replies after the fact.
class SetupFormTest : public ::testing::Test {
protected:
    SetupFormTest() : form(NewForm<TFrm_Setup>(nullptr))
    {
        // Records the wait asked for after opening in place of sleeping through it.
        form->WaitAfterOpen = [this](int ms) { waits.push_back(ms); };
        // The settings are fetched through a call, so a test may still change them after the form
        // is built and before it opens the port.
        form->SetMainWindow([this] { return settings; },
                            [this](const AnsiString& line) { log.push_back(line); });
        form->Clients().ScannerViewReply = [this](uint8_t code, const AnsiString& reply) {
            replies.emplace_back(code, reply);
        };
    }

    ScriptedMessageBoxes boxes;
    ScriptedFileChooser chooser;
    TLinkSettings settings{"", true, "QM740C", "/opt/kald/"};
    std::vector<std::string> log;
    std::vector<int> waits;
    std::vector<std::pair<int, std::string>> replies;
    // Declared last so that it is destroyed first, while the boxes, settings and vectors its
    // callbacks refer to still exist.
    TOwned<TFrm_Setup> form;
};

TEST_F(SetupFormTest, ComponentHasTheFormsValues)
{
    EXPECT_EQ(form->Commz1->CommName(), "COM1");
    EXPECT_EQ(form->Commz1->BaudRate(), 57600u);
    EXPECT_EQ(form->Commz1->ByteSize(), TByteSize::_8);
    EXPECT_EQ(form->Commz1->Parity(), TParity::None);
    EXPECT_TRUE(form->Commz1->Outx_XonXoffFlow());
    EXPECT_TRUE(form->Commz1->Inx_XonXoffFlow());
    EXPECT_EQ(form->Commz1->ReadIntervalTimeout(), 100u);
    EXPECT_FALSE(form->Timer1().Enabled());
    EXPECT_EQ(form->Timer1().Interval(), 200);
}

TEST_F(SetupFormTest, ReadingExchangeOverARealPortReachesTheClientOnTheWindowThread)
{
    // The scanner is declared before the terminal that uses it, so it also outlives it.
    SimScanner scanner;
    PtyScanner pty(scanner);
    ASSERT_TRUE(form->OpenPort(115200, pty.PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    EXPECT_EQ(waits, std::vector<int>{100});
    // The form starts with XON/XOFF on, as the case above shows; opening the port turned the
    // output side off.
    EXPECT_FALSE(form->Commz1->Outx_XonXoffFlow());
    // The 5 is the caller's code for this command and comes back with the reply, which is how the
    // client tells replies apart.
    form->SendCommand("MDL", 5);
    // The reply is delivered by the event loop of this thread, so the test has to run that loop
    // instead of blocking.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !replies.empty(); }, 10000));
    // The scanner ends its line with a carriage return; the client gets the reply without it.
    EXPECT_EQ(replies, (std::vector<std::pair<int, std::string>>{{5, "MDL,QM740C"}}));
    EXPECT_EQ(log, (std::vector<std::string>{" Tx MDL", " Rx MDL,QM740C"}));
    form->ClosePort();
    EXPECT_FALSE(form->Commz1->Opened());
}

TEST_F(SetupFormTest, APortThatIsNotThereShowsTheLinksBoxWithTheReason)
{
    EXPECT_FALSE(form->OpenPort(57600, "/dev/ttyUSB-not-there", {1000, 3, 1, 0, 1, 1, 2}));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const std::string text = boxes.Texts()[0];
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check; the reason for the failure follows the prefix.
    EXPECT_EQ(text.rfind("Error : Cannot open \"/dev/ttyUSB-not-there\" port.\n"
                         "        Port may be used by other software.\n        ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("was not found"), std::string::npos) << text;
    EXPECT_FALSE(form->Link().IsOpen());
}

TEST_F(SetupFormTest, SimulationAsksForTheReplyFileAndACancelFailsTheOpening)
{
    // The port itself exists and would open, so the failure comes from the cancelled dialog.
    SimScanner scanner;
    PtyScanner pty(scanner);
    settings.Simulation = "1";
    chooser.QueueCancel();
    EXPECT_FALSE(form->OpenPort(57600, pty.PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].Title, "Simulated response file");
    EXPECT_EQ(chooser.Requests()[0].InitialDir, "/opt/kald/");
    EXPECT_FALSE(form->Commz1->Opened());
}

TEST_F(SetupFormTest, SimulatedSerialWriteAnswersTheModelQueryWithTheCurrentModel)
{
    VirtualClock clock;
    ScopedCurrentModel model("QM740C");
    SimScanner scanner;
    PtyScanner pty(scanner);
    settings.Simulation = "1";
    std::vector<std::pair<int, std::string>> written;
    // The answer is expected at WriteToScanReply here, where the reading cases get theirs through
    // ScannerViewReply.
    form->Clients().WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        written.emplace_back(code, reply);
    };
    // Simulation is on as in the case above, but with these parameters, whose first and third
    // values differ, no reply file is asked for.
    ASSERT_TRUE(form->OpenPort(57600, pty.PortName(), {30000, 3, 2, 0, 1, 1, 2}));
    EXPECT_TRUE(chooser.Requests().empty());
    form->SendCommand("MDL", 4);
    // The answer arrives while the virtual time moves on, so the test does not wait in real time.
    clock.Advance(1500);
    EXPECT_EQ(written, (std::vector<std::pair<int, std::string>>{{4, "MDL,QM740C"}}));
    form->ClosePort();
}

// The close box acts as Cancel: a reading that uses the link goes on; the window's end closes it.
TEST_F(SetupFormTest, ClosingTheWindowHidesItAndLeavesTheLinkToTheReading)
{
    SimScanner scanner;
    PtyScanner pty(scanner);
    ASSERT_TRUE(form->OpenPort(57600, pty.PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    form->Show();
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(form->Link().IsOpen());
    EXPECT_TRUE(form->Commz1->Opened());
    // A full exchange after the close shows that the link still works and is not just marked as
    // open.
    form->SendCommand("MDL", 5);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !replies.empty(); }, 10000));
    EXPECT_EQ(replies, (std::vector<std::pair<int, std::string>>{{5, "MDL,QM740C"}}));
    // The terminal is a local and would go before the fixture's form, so the form is destroyed
    // here while its port still has a partner.
    form.reset();
}

TEST_F(SetupFormTest, TheWindowsEndClosesTheLink)
{
    SimScanner scanner;
    PtyScanner pty(scanner);
    ASSERT_TRUE(form->OpenPort(57600, pty.PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    // Calls the handler directly, so the form object is still there to be asked about its link and
    // port afterwards.
    form->FormDestroy(nullptr);
    EXPECT_FALSE(form->Link().IsOpen());
    EXPECT_FALSE(form->Commz1->Opened());
}

}  // namespace

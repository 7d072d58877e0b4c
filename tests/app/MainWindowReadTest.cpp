// The whole program's windows reading a simulated scanner over a pseudo-terminal: Connect, the
// status texts and lists, Save, and Disconnect releasing what was read.

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "app/SaveToDB.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/MemoryScanner.h"

namespace {

// Drops the three-letter command and its comma: "CSY,57" gives "57". A reply of four characters or
// fewer gives an empty string.
std::string Body(const std::string& reply) { return reply.size() > 4 ? reply.substr(4) : ""; }

// Fills the simulated scanner's memory before the windows exist, then points the main window at
// the pseudo-terminal, so each test only has to press Connect.
class MainWindowReadTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The same name twice on purpose: the list has to tell the two systems apart, as "Harbor"
        // and "Harbor#1".
        for (const char* name : {"Harbor", "Harbor"}) {
            // The reply to CSY carries the index of the system just made, which SIN needs to name
            // that system.
            const std::string system = Body(memory.Answer("CSY,CNV"));
            memory.Answer("SIN," + system + "," + name + ",.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
        }
        scanner.CommandCount();  // hands the memory to the scanner's thread
        CreateProgramWindows(*application);
        // Replaces the pause after opening the port with nothing, so the tests do not sit through
        // it. The windows must have been created first.
        Frm_Setup->WaitAfterOpen = [](int) {};
        Frm_KALD->PortName = pty.PortName();
        Frm_KALD->BaudRate = 115200;
    }

    MemoryScanner sim;
    // These references bind to parts of sim, so sim has to stay declared above them: members are
    // initialised in declaration order.
    ScannerMemory& memory = sim.memory;
    SimScanner& scanner = sim.scanner;
    PtyScanner& pty = sim.pty;
};

TEST_F(MainWindowReadTest, ConnectReadsTheScannerAndDisconnectLetsItGo)
{
    TFrm_KALD& main = *Frm_KALD;
    TScannerViewPage& page = *main.ScannerViewPage;
    EXPECT_TRUE(page.Label2->Visible());
    EXPECT_FALSE(main.M_F_Dis_Scan->Enabled());

    main.Btn_ConClick(nullptr);
    // The click only starts the read; the replies arrive through the event loop, which must run
    // until the read is complete.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_Scanner_View->ReadComplete(); }));
    EXPECT_EQ(main.ScannerControl->Label5->Caption(), "Scanner connected");
    EXPECT_FALSE(page.Label2->Visible());
    EXPECT_TRUE(page.Grp_Box_Sys->Visible());
    EXPECT_EQ(page.Lst_Box_Sys->Items().ToStringList().Lines(),
              (std::vector<AnsiString>{"Harbor", "Harbor#1"}));
    EXPECT_FALSE(main.ScannerControl->Btn_Con->Visible());
    EXPECT_TRUE(main.ScannerControl->Btn_Dis->Visible());
    EXPECT_TRUE(page.Btn_Save->Visible());
    EXPECT_TRUE(main.M_F_Save->Enabled());
    EXPECT_TRUE(main.ReadDone);

    // The save window is opened on the data just read, so that the disconnect below has to close
    // it before releasing that data.
    main.M_F_SaveClick(nullptr);
    ASSERT_TRUE(Frm_SaveToDB->Visible());
    EXPECT_EQ(Frm_SaveToDB->CheckListBox1->Items().Count(), 2);

    main.M_F_Dis_ScanClick(nullptr);
    EXPECT_FALSE(Frm_SaveToDB->Visible());  // gone before the data it showed
    EXPECT_EQ(Frm_Scanner_View->Config(), nullptr);
    EXPECT_TRUE(page.Label2->Visible());
    EXPECT_TRUE(main.ScannerControl->Btn_Con->Visible());
    EXPECT_FALSE(page.Btn_Save->Visible());
}

TEST_F(MainWindowReadTest, APortThatDoesNotOpenEndsInACommunicationError)
{
    Frm_KALD->PortName = folder + "no-such-port";
    Frm_KALD->Btn_ConClick(nullptr);
    // The failed open is reported within the click itself, so no events need to be processed
    // before these checks.
    EXPECT_EQ(Frm_KALD->ScannerControl->Label5->Caption(), "Scanner Communication error");
    EXPECT_TRUE(Frm_KALD->ScannerControl->Btn_Con->Enabled());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Error : Cannot open \"" + folder + "no-such-port\" port.", 0), 0u);
}

TEST_F(MainWindowReadTest, PrintOnTheScannerViewPrintsTheReportsRead)
{
    FakePrintService printer;
    // The answer is queued before Print is clicked, since the dialog takes it during that click.
    printer.QueueDialogAnswer(true);
    TFrm_KALD& main = *Frm_KALD;
    main.Btn_ConClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_Scanner_View->ReadComplete(); }));
    main.M_F_Print->Click();
    ASSERT_EQ(printer.Printed().size(), 1u);
    const std::vector<AnsiString> shown = main.ScannerViewPage->Lst_Box_Info->Items().ToStringList().Lines();
    // Guards the comparison of sizes below, which two empty lists would also pass.
    ASSERT_GT(shown.size(), 20u);
    // The printout lines up the first tab of each line; the texts are those shown.
    const std::vector<AnsiString> printed = printer.Printed()[0].Lines.Lines();
    ASSERT_EQ(printed.size(), shown.size());
    EXPECT_EQ(printed[0].substr(0, 10), "Model Name");
    // The tab is still in the printed line, ahead of the model name; only the text before it was
    // lined up.
    EXPECT_NE(printed[0].find("\tQM740C"), AnsiString::npos);
}

// The program ends while a read is held and the save window shows it: the windows go in
// their order without touching one that is gone.
TEST_F(MainWindowReadTest, TheProgramEndsWithAReadHeldAndTheSaveWindowShown)
{
    Frm_KALD->Btn_ConClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_Scanner_View->ReadComplete(); }));
    Frm_KALD->M_F_SaveClick(nullptr);
    ASSERT_TRUE(Frm_SaveToDB->Visible());
    EndProgram();
    // The global window pointers are cleared as the windows go, so code running later in the
    // shutdown can test them for null.
    EXPECT_EQ(Frm_KALD, nullptr);
    EXPECT_EQ(Frm_Scanner_View, nullptr);
}

// One way for a read to fail and what the main window must show afterwards. The fault is a
// function, so a case can change the model as well as add a fault to a command.
struct ReadFailureCase {
    const char* name;
    std::function<void(SimScanner&)> fault;
    const char* label5;
    const char* message;
    bool listsShown;  // a wrong model shows the disconnected page; other errors leave it
};

// The base fixture is a plain one, so the parameter comes in through WithParamInterface instead of
// TestWithParam.
class MainWindowReadFailureTest : public MainWindowReadTest,
                                  public ::testing::WithParamInterface<ReadFailureCase> {};

// A read that fails leaves nothing read, the port closed, its box shown and Connect offered.
TEST_P(MainWindowReadFailureTest, EndsWithItsStatusAndConnectOffered)
{
    const ReadFailureCase& p = GetParam();
    // Set before Connect, so that the read meets the fault on its way.
    p.fault(scanner);
    TFrm_KALD& main = *Frm_KALD;
    main.Btn_ConClick(nullptr);
    // Waits for the message box, because ReadComplete stays false when a read fails and waiting
    // for it would only time out.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Texts().empty(); }));
    // Comparing the whole list also fails if a second box is shown for the same error.
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{p.message});
    EXPECT_EQ(main.ScannerControl->Label5->Caption(), p.label5);
    // The status text must have stopped blinking, or the label would go on looking like a read in
    // progress.
    EXPECT_FALSE(main.ScannerStatus->Lb5blink.Enabled());
    EXPECT_EQ(Frm_Scanner_View->Config(), nullptr);
    EXPECT_FALSE(Frm_Scanner_View->ReadComplete());
    EXPECT_FALSE(Frm_Setup->Link().IsOpen());
    EXPECT_FALSE(main.ReadDone);
    EXPECT_TRUE(main.ScannerControl->Btn_Con->Visible());
    EXPECT_TRUE(main.ScannerControl->Btn_Con->Enabled());
    EXPECT_TRUE(main.M_F_Con_Scan->Enabled());
    EXPECT_FALSE(main.ScannerControl->Btn_Dis->Visible());
    EXPECT_FALSE(main.ScannerViewPage->Btn_Save->Visible());
    EXPECT_FALSE(main.M_F_Save->Enabled());
    // The information box and Label2 are opposites here: "Busy" keeps the box visible and Label2
    // hidden, while "AnotherModel" swaps them.
    EXPECT_EQ(main.ScannerViewPage->Grp_Box_Info->Visible(), p.listsShown);
    EXPECT_EQ(main.ScannerViewPage->Label2->Visible(), !p.listsShown);
}

// The faults strike at different points: the model check, a refused PRG, an error at BBS and a
// line that drops at QGL. Each name becomes the end of the test's name, as in "/Busy", so it must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, MainWindowReadFailureTest,
    ::testing::Values(
        ReadFailureCase{"AnotherModel", [](SimScanner& s) { s.SetModel("QM1"); }, "",
                        "This scanner model is not supported!", false},
        ReadFailureCase{"Busy", [](SimScanner& s) { s.AddFault(Fault(SimFault::Ng, "PRG")); },
                        "Scanner not ready",
                        "Scanner set is in Menu mode, or under Direct Entry or Quick Save "
                        "operation.\nExit Menu Mode or finish Direct Entry/Quick Save operation "
                        "and try again.",
                        true},
        ReadFailureCase{"Err", [](SimScanner& s) { s.AddFault(Fault(SimFault::Err, "BBS", 3, 4)); },
                        "Scanner Communication error", "Scanner Read error", true},
        ReadFailureCase{"HangUp", [](SimScanner& s) { s.AddFault(Fault(SimFault::Hangup, "QGL")); },
                        "Scanner Communication error",
                        "Communication Error! Please Check Scanner Remote Setting.", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

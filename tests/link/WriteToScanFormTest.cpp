/*
 * Drives the window that writes a configuration to a scanner by calling its click and reply
 * handlers, then reads the outcome from its controls, its session state and the fakes around it.
 * The fixture fills the global bindings with a fake serial link and counting callbacks, and the
 * form reaches the outside through these. A typical test loads system names with Open, queues an
 * answer for the confirmation box, clicks Button1 and lets RunWrite play the scanner. The write
 * states run from 0 to 7, and the StateRow table pins what the window shows in each.
 */
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/Edit.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/ProgressBar.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "tests/link/WriteFakes.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using Strings = std::vector<std::string>;

// The bindings are global and hold pointers into this fixture and lambdas that capture it, so they
// must not outlive it. SetUp installs them for one test and TearDown puts empty ones back.
class WriteToScanForm : public testing::Test {
protected:
    void SetUp() override
    {
        WriteToScanBindings& b = WriteBindings();
        b = WriteToScanBindings{};
        b.Serial = &serial;
        b.OnAir = &onAir;
        b.SystemFolder = [this] { return folder.Path(); };
        b.ShowScannerStatus = [this](const AnsiString& t) { statuses.push_back(t); };
        // The return value tells the form whether scanner counts are at hand. It stays false until
        // a test sets countsHeld, which is how a scanner that was not read yet looks to the form.
        b.GetScannerCounts = [this](TScannerCounts& c) {
            c = counts;
            return countsHeld;
        };
        b.ConnectForWrite = [this] { ++connects; };
        b.RestoreControlsAfterWrite = [this] { ++restores; };
        b.ShowOnAirSetup = [this] { ++onAirSetups; };
        form.reset(NewForm<TFrm_Write_to_Scan>(nullptr));
        // Two groups of three channels: the statistics of this system are 1 system, 2 groups and 2
        // * 3 = 6 channels. The file is looked up when a configuration is loaded, so it may be
        // saved after the form is made.
        SaveSystem(folder.Path(), "Here", *MakeConventional("Here", 2, 3));
    }
    void TearDown() override
    {
        // The form goes first, while the bindings it was made with still lead to live fakes.
        form.reset();
        WriteBindings() = WriteToScanBindings{};
    }

    // Loads a configuration that names these systems. Reset comes first because a second Open in
    // the same test must not add to the list of the first. A name without a saved file is no
    // failure here: it becomes a disabled row and a message, so the error text is not looked at.
    void Open(const std::vector<std::string>& names)
    {
        form->Reset();
        AnsiString error;
        form->LoadConfiguration(ConfigLines(names), error);
        form->UpdateEstimates();
    }

    // Reads the rows of the list box and not the session's messages, so a message that the filter
    // holds back is absent here.
    Strings Messages() const
    {
        Strings lines;
        for (int i = 0; i < form->ListBox2->Items().Count(); ++i)
            lines.push_back(form->ListBox2->Items().Strings(i));
        return lines;
    }

    // Answers every command the way a scanner would, until the write ends.
    void RunWrite()
    {
        // Each reply can make the form send its next command, which lengthens serial.sent, so the
        // size is read again on every pass. The loop ends when the port is closed or when a reply
        // brought no new command.
        for (size_t answered = 0; answered < serial.sent.size() && serial.isOpen; ++answered) {
            // A copy, because the reply below may append to serial.sent and move its elements.
            const std::string command = serial.sent[answered].command;
            std::string reply = command.substr(0, 3) + ",OK";
            if (command == "MDL") reply = "MDL,QM740C";
            // These three create something in the scanner, and their answer carries its index
            // instead of OK. The position in the sequence serves as the index: a CSY sent as the
            // fifth command is answered CSY,5, so no two objects get the same number.
            if (command.rfind("CSY", 0) == 0 || command.rfind("AGC", 0) == 0 ||
                command.rfind("ACC", 0) == 0)
                reply = command.substr(0, 3) + "," + std::to_string(answered + 1);
            if (command == "RMB") reply = "RMB,3000";
            form->OnScannerReply(static_cast<uint8_t>(serial.handling.OkCode), reply);
        }
    }

    // Members are destroyed in reverse order, so the clock, the boxes and the fakes outlive the
    // form declared last, even when TearDown did not release it.
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    TempFolder folder;
    FakeSerialLink serial;
    FakeOnAirLink onAir;
    std::vector<std::string> statuses;
    TScannerCounts counts;
    bool countsHeld = false;
    int connects = 0;
    int restores = 0;
    int onAirSetups = 0;
    TOwned<TFrm_Write_to_Scan> form;
};

// Gone has no file in the folder, so it keeps its row but can be neither marked nor counted. The
// statistics cover Here alone.
TEST_F(WriteToScanForm, ListsTheSystemsWithTheExcludedOneDisabled)
{
    Open({"Gone", "Here"});
    ASSERT_EQ(form->CheckListBox1->Items().Count(), 2);
    EXPECT_EQ(form->CheckListBox1->Items().Strings(0), "Gone");
    EXPECT_FALSE(form->CheckListBox1->Checked(0));
    EXPECT_FALSE(form->CheckListBox1->ItemEnabled(0));
    EXPECT_TRUE(form->CheckListBox1->Checked(1));
    EXPECT_EQ(Messages(), (Strings{"Error : System file \"Gone\" not found in Data Base.",
                                   "1 system(s) excluded from  configuration because of error.",
                                   "-------------------------"}));
    EXPECT_EQ(form->Button1->Caption(), "Write");
    EXPECT_TRUE(form->Button1->Enabled());
    EXPECT_EQ(form->Label3->Caption(), "Press \"Write\" button when Scanner is ready.");
    EXPECT_EQ(form->Label7->Caption(), "1");
    EXPECT_EQ(form->Label8->Caption(), "2");
    EXPECT_EQ(form->Label10->Caption(), "6");
    EXPECT_EQ(form->Label9->Caption(), "");
    EXPECT_EQ(form->Label5->Caption(), "1 minute(s)");

    // Button5 clears the marks and Button4 sets them again, but Button4 passes over the disabled
    // row. Both recalculate without a further call, so Label7 goes from 1 to 0 and back to 1.
    form->Button5Click(nullptr);
    EXPECT_FALSE(form->CheckListBox1->Checked(1));
    EXPECT_EQ(form->Label7->Caption(), "0");
    form->Button4Click(nullptr);
    EXPECT_FALSE(form->CheckListBox1->Checked(0));
    EXPECT_TRUE(form->CheckListBox1->Checked(1));
    EXPECT_EQ(form->Label7->Caption(), "1");
}

TEST_F(WriteToScanForm, UncheckingByTheUserRecalculates)
{
    Open({"Here"});
    // What a click on the mark does: the mark changes, then the handler runs.
    form->CheckListBox1->SetChecked(0, false);
    form->CheckListBox1ClickCheck(form->CheckListBox1);
    EXPECT_EQ(form->Label7->Caption(), "0");
}

// Adding to what the scanner holds needs its counts. Until they are known there is no estimate,
// and the button connects instead of writing.
TEST_F(WriteToScanForm, NotErasingWithoutAReadAsksToConnect)
{
    Open({"Here"});
    form->CheckBox1->SetChecked(false);
    form->CheckBox1Click(nullptr);
    EXPECT_EQ(form->Button1->Caption(), "Connect");
    EXPECT_EQ(form->Label5->Caption(), "N/A");
    form->Button1Click(nullptr);
    EXPECT_EQ(connects, 1);
    // State 7 lasts until ScannerConnected is called. The fake only counts the connect request, so
    // the test has to report the connection itself.
    EXPECT_EQ(form->Session().WriteState(), 7);
    EXPECT_FALSE(form->Button2->Enabled());

    // The counts must be at hand before ScannerConnected runs, as the form asks for them through
    // GetScannerCounts. Label7 then shows the system in the scanner plus the marked one: 1 + 1 =
    // 2.
    countsHeld = true;
    counts = {1, 1, 1, 0, 1, 3000, 1, 0, 0};
    form->ScannerConnected();
    EXPECT_EQ(form->Session().WriteState(), 2);
    EXPECT_EQ(form->Label7->Caption(), "2");
}

// The erase box is cleared first to show that the On-Air click marks it again and locks it. With
// erasing forced, no counts are needed, so the state is 2 and not a wait for a connection.
TEST_F(WriteToScanForm, OnAirHidesTheMemoryBoxAndAlwaysErases)
{
    Open({"Here"});
    form->CheckBox1->SetChecked(false);
    form->CheckBox5->SetChecked(true);
    form->CheckBox5Click(nullptr);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->CheckBox1->Enabled());
    EXPECT_FALSE(form->Edit1->Visible());
    EXPECT_FALSE(form->Label13->Visible());
    EXPECT_TRUE(form->Button6->Visible());
    EXPECT_EQ(form->Session().WriteState(), 2);
}

TEST_F(WriteToScanForm, WriteAsksFirstWhenErasing)
{
    Open({"Here"});
    // The answer is queued before the click because the box opens and returns inside Button1Click.
    boxes.QueueAnswer(IDCANCEL);
    form->Button1Click(nullptr);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{
                                 "All information in your scanner will be erased if you proceed."}));
    EXPECT_TRUE(serial.sent.empty());
    EXPECT_EQ(form->Session().WriteState(), 2);

    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    EXPECT_EQ(form->Session().WriteState(), 3);
    EXPECT_EQ(serial.Commands(), (Strings{"MDL"}));
    // A started write has given up the configuration: from here on it works from the command list.
    // The cancelled attempt above left both the configuration and state 2 untouched, which is why
    // the second click could start.
    EXPECT_FALSE(form->Session().HasConfiguration());
    EXPECT_EQ(form->Button1->Caption(), "Hide this window");
    EXPECT_FALSE(form->Panel2->Enabled());
    EXPECT_TRUE(form->Label2->Visible());

    RunWrite();
    EXPECT_EQ(form->Session().WriteState(), 4);
    EXPECT_EQ(form->Button1->Caption(), "Close this window");
    EXPECT_EQ(form->Label3->Caption(), "Write to Scanner finished.");
    EXPECT_EQ(Messages().back(), "Write to Scanner successfully finished.");
    EXPECT_EQ(form->Label14->Caption(), "(100%)");
    EXPECT_TRUE(form->Panel5->Visible());
}

// A name the scanner would split is sent with a blank, and the program's log says so. (A line
// break cannot come this way: the system file keeps one line per record.)
TEST_F(WriteToScanForm, ANameWithACommaIsSentWithABlankAndLogged)
{
    std::vector<std::string> log;
    // Set after the form was made and still effective, since the form goes to the binding when it
    // has a line to log.
    WriteBindings().AddLog = [&log](const AnsiString& line) { log.push_back(line); };
    auto system = MakeConventional("Odd", 1, 2);
    system->ChannelGroups[0]->Channels[0]->Name = "North,South";
    SaveSystem(folder.Path(), "Odd", *system);
    Open({"Odd"});
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    RunWrite();
    ASSERT_EQ(form->Session().WriteState(), 4);
    Strings names;  // CIN, the channel index, the name, the frequency ...
    for (const std::string& command : serial.Commands()) {
        if (command.rfind("CIN,", 0) != 0) continue;
        // The index starts at position 4, after "CIN,", and the comma that follows it ends it. For
        // "CIN,7,North South,..." that comma is at 5, so the name starts at 6 and runs up to the
        // next comma.
        const size_t start = command.find(',', 4) + 1;
        names.push_back(command.substr(start, command.find(',', start) - start));
    }
    EXPECT_EQ(names, (Strings{"North South", "Ch2"})) << ::testing::PrintToString(Messages());
    Strings changes;
    for (const std::string& line : log)
        if (line.find("field \"North,South\" sent as \"North South\"") != std::string::npos)
            changes.push_back(line);
    // One line for one changed field: the second channel has no comma in its name and adds none.
    EXPECT_EQ(changes.size(), 1u) << ::testing::PrintToString(log);
}

// A port that does not open leaves the configuration in place, so the user can connect and try
// again without loading it anew. A start that succeeds gives it up.
TEST_F(WriteToScanForm, AnOpenFailureGoesBackToConnect)
{
    Open({"Here"});
    serial.opens = false;
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    EXPECT_EQ(form->Session().WriteState(), 0);
    EXPECT_TRUE(form->Session().HasConfiguration());
}

// Yes does not stop the write at once. The MDL command is still unanswered, so state 6 waits for
// that reply, and RunWrite then brings the write to its end. The end is state 4, with the last
// message telling that the user stopped it, and not the failure state 5.
TEST_F(WriteToScanForm, CancelAsksAndWaitsForTheEngine)
{
    Open({"Here"});
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    boxes.QueueAnswer(IDNO);
    form->Button2Click(nullptr);
    EXPECT_EQ(form->Session().WriteState(), 3);
    boxes.QueueAnswer(IDYES);
    form->Button2Click(nullptr);
    EXPECT_EQ(form->Session().WriteState(), 6);
    EXPECT_EQ(form->Label3->Caption(), "Cancelling ...");
    // The window cannot be closed while the write turns to its end.
    TCloseAction action = TCloseAction::caHide;
    // No answer is queued for this call: in state 6 the form refuses to close without asking. The
    // action is caNone after a real close too, so it is the restores count that shows nothing was
    // closed.
    form->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caNone);
    EXPECT_EQ(restores, 0);
    RunWrite();
    EXPECT_EQ(form->Session().WriteState(), 4);
    EXPECT_EQ(Messages().back(), "Writing terminated by user.");
}

// The filter is switched on before the start, so the information lines of the write never reach
// the list box. The error does, and it is the only row.
TEST_F(WriteToScanForm, FilterKeepsInformationOut)
{
    Open({"Here"});
    form->CheckBox4->SetChecked(true);
    form->CheckBox4Click(nullptr);
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    serial.opens = true;
    // A wrong model: the model line is information, the failure an error.
    form->OnScannerReply(WsModel, "MDL,OTHER");
    EXPECT_EQ(Messages(), (Strings{"Error : This scanner model is not supported."}));
    EXPECT_EQ(form->Session().WriteState(), 5);
    EXPECT_EQ(form->Label3->Caption(), "Writing terminated.");
}

// The handler does the closing itself: it hides the form, restores the main window and frees the
// configuration. It then answers caNone, so the caller has nothing left to do with the window.
TEST_F(WriteToScanForm, CloseRestoresTheMainWindowAndFreesTheConfiguration)
{
    Open({"Here"});
    TCloseAction action = TCloseAction::caHide;
    form->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caNone);
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(form->Session().HasConfiguration());
    EXPECT_FALSE(form->Visible());
}

TEST_F(WriteToScanForm, EnterInACheckBoxMovesOn)
{
    Open({"Here"});
    form->Show();
    // Keyboard focus exists only in an active window, so being exposed would not be enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    form->CheckBox2->SetFocus();
    QTest::keyClick(form->CheckBox2->Widget(), Qt::Key_Return);
    EXPECT_FALSE(form->CheckBox2->Focused());
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_EQ(onAirSetups, 0);  // the Enter was the box's, not the default button's
}

// The bar starts at 412 and is dragged from y 2 to y -98, 100 pixels up, to 312. The two panels
// above end there, the panel below starts after the bar's 4 pixels at 316, and the message list
// gains the 100 pixels.
TEST_F(WriteToScanForm, DraggingTheDividerSharesTheHeightWithTheMessages)
{
    Open({"Here"});
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    QWidget* bar = form->Splitter1->Widget();
    const int listHeight = form->ListBox2->Height();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(300, 2));
    QTest::mouseMove(bar, QPoint(300, -98));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(300, -98));
    EXPECT_EQ(form->Splitter1->Top(), 312);
    EXPECT_EQ(form->Panel1->Height(), 312);
    EXPECT_EQ(form->Panel2->Height(), 312);
    EXPECT_EQ(form->Panel3->Top(), 316);
    EXPECT_EQ(form->ListBox2->Height(), listHeight + 100);
    // The window's height still goes to the messages.
    form->Widget()->resize(618, 596);
    // Lets the resize reach the form before the height is read. The window grew from 496 to 596,
    // so the list has another 100 pixels on top of the 100 from the drag.
    QTest::qWait(1);
    EXPECT_EQ(form->ListBox2->Height(), listHeight + 200);
}

TEST_F(WriteToScanForm, EnterOnTheLastSystemLeavesTheList)
{
    SaveSystem(folder.Path(), "Two", *MakeConventional("Two", 1, 1));
    Open({"Here", "Two"});
    form->CheckListBox1->SetItemIndex(0);
    WORD key = VK_RETURN;
    form->CheckListBoxKeyDown(nullptr, key, {});
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), 1);
    // The handler takes the key by reference and sets it to 0 once it has used it, so the key must
    // be set again before the second call. On the last row the selection stays at 1 and Enter is
    // still consumed.
    key = VK_RETURN;
    form->CheckListBoxKeyDown(nullptr, key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), 1);
}

// What the window must look like in one write state: button1, button2, button6 and panel2 stand
// for enabled, label2 for visible, and text is the instruction in Label3.
struct StateRow {
    int state;
    const char* caption;
    bool button1, button2, button6, label2;
    const char* text;
    bool panel2;
};

TEST_F(WriteToScanForm, EachStateSetsItsButtonsAndInstruction)
{
    const StateRow rows[] = {
        {0, "Connect", true, true, true, false, "Press \"Connect\" button when Scanner is ready.", true},
        {1, "Write", false, true, true, false, "There are error(s).", true},
        {2, "Write", true, true, true, true, "Press \"Write\" button when Scanner is ready.", true},
        {3, "Hide this window", true, true, false, true, "Writing to Scanner.", false},
        {4, "Close this window", true, true, true, false, "Write to Scanner finished.", false},
        {5, "Close this window", true, true, true, false, "Writing terminated.", false},
        {6, "Close this window", false, false, false, true, "Cancelling ...", false},
        {7, "Connect", false, false, false, false, "Connecting ...", true},
    };
    Open({"Here"});
    for (bool onAir : {false, true}) {
        // The box is set without its click handler, so the visibility of Button6 has to come from
        // SetWriteState reading the box. The loop variable hides the fixture's onAir link inside
        // this loop.
        form->CheckBox5->SetChecked(onAir);
        for (const StateRow& row : rows) {
            SCOPED_TRACE("state " + std::to_string(row.state) + (onAir ? " On-Air" : ""));
            // Sets the state directly, without a write behind it, so a row does not depend on how
            // the state is reached. The trace above names the row when a check fails.
            form->SetWriteState(row.state);
            EXPECT_EQ(form->Button1->Caption(), row.caption);
            EXPECT_EQ(form->Button1->Enabled(), row.button1);
            EXPECT_EQ(form->Button2->Enabled(), row.button2);
            EXPECT_EQ(form->Button6->Enabled(), row.button6);
            EXPECT_EQ(form->Label2->Visible(), row.label2);
            EXPECT_EQ(form->Label3->Caption(), row.text);
            EXPECT_EQ(form->Panel2->Enabled(), row.panel2);
            EXPECT_TRUE(form->Button1->Visible());
            EXPECT_TRUE(form->Label3->Visible());
            EXPECT_EQ(form->Button6->Visible(), onAir);
            EXPECT_FALSE(form->Button3->Visible());
        }
    }
}

TEST_F(WriteToScanForm, WhileAWriteRunsOrAfterItButtonOneHidesTheWindow)
{
    Open({"Here"});
    boxes.QueueAnswer(IDOK);
    form->Show();
    form->Button1Click(nullptr);
    ASSERT_EQ(form->Session().WriteState(), 3);
    // The same button that started the write now hides the window. No further box answer is
    // queued, as hiding does not ask.
    form->Button1Click(nullptr);
    EXPECT_FALSE(form->Visible());
    // Hidden, the write goes on to its end.
    RunWrite();
    EXPECT_EQ(form->Session().WriteState(), 4);
    for (int state : {4, 5}) {
        form->Show();
        form->SetWriteState(state);
        form->Button1Click(nullptr);
        EXPECT_FALSE(form->Visible());
    }
    EXPECT_EQ(restores, 0);  // hiding is not closing
}

TEST_F(WriteToScanForm, OnAirSetupButtonShowsTheTransmittersWindow)
{
    Open({"Here"});
    form->CheckBox5->SetChecked(true);
    form->CheckBox5Click(nullptr);
    form->Button6Click(nullptr);
    EXPECT_EQ(onAirSetups, 1);
}

// A cancel request left over from an earlier write would otherwise still be set when the next one
// starts.
TEST_F(WriteToScanForm, ShowingTheWindowForgetsAnEarlierCancel)
{
    Open({"Here"});
    form->Session().CancelRequested = true;
    form->Show();
    EXPECT_FALSE(form->Session().CancelRequested);
}

TEST_F(WriteToScanForm, TheSystemsSwitchEnablesTheListAndItsButtons)
{
    Open({"Here"});
    form->CheckBox3->SetChecked(false);
    form->CheckBox3Click(nullptr);
    EXPECT_FALSE(form->CheckListBox1->Enabled());
    EXPECT_FALSE(form->Button4->Enabled());
    EXPECT_FALSE(form->Button5->Enabled());
    // With the switch off the marked system no longer counts. Its mark is kept, since switching on
    // again brings the count back to 1 without touching the list.
    EXPECT_EQ(form->Label7->Caption(), "0");
    form->CheckBox3->SetChecked(true);
    form->CheckBox3Click(nullptr);
    EXPECT_TRUE(form->CheckListBox1->Enabled());
    EXPECT_TRUE(form->Button4->Enabled());
    EXPECT_TRUE(form->Button5->Enabled());
    EXPECT_EQ(form->Label7->Caption(), "1");
}

TEST_F(WriteToScanForm, TheLastMessageStaysInView)
{
    Open({"Here"});
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    for (int i = 0; i < 40; ++i) form->AddMessage("Warning : " + std::to_string(i), MsgWarning);
    // The division drops a row that is only partly visible. With 10 whole rows, the top index must
    // be at least 40 - 10 = 30, so that the last message, row 39, is in view. The two assertions
    // make sure that the list has to scroll at all.
    const int fit = form->ListBox2->ClientHeight() / form->ListBox2->ItemHeight();
    ASSERT_GT(fit, 0);
    ASSERT_LT(fit, 40);
    EXPECT_GE(form->ListBox2->TopIndex(), 40 - fit);
}

// The middle of the rows of a picture's part left..right that hold ink lighter than the black
// background, or -1.
double InkMiddle(const QImage& image, int left, int right, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) > 128) {
                // One light pixel is enough for a row to count. Rows 10 to 19 with ink give 14.5,
                // whatever lies between the first and the last.
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? -1 : (first + last) / 2.0;
}

// Each statistic value stands on the line of its caption in the list beside it.
TEST_F(WriteToScanForm, StatisticValuesStandAgainstTheirCaptions)
{
    Open({"Here"});
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    const QImage image = form->Panel1->Widget()->grab().toImage();
    const TListBox& list = *form->ListBox1;
    // Pairs of a row in the caption list and the label with its value. Label9 is left out because
    // it is empty for a conventional system and would have no ink to measure.
    const std::vector<std::pair<int, TLabel*>> rows{
        {0, form->Label5}, {1, form->Label6}, {3, form->Label7}, {4, form->Label8}, {6, form->Label10}};
    for (const auto& [row, label] : rows) {
        ASSERT_FALSE(label->Caption().empty()) << row;
        const TRect r = list.ItemRect(row);
        // ItemRect counts from the top of the list, while the picture is of the panel, so the
        // list's own position is added. The label's Top is added to its measurement below for the
        // same reason.
        const int top = list.Top() + r.Top;
        const int bottom = list.Top() + r.Bottom;
        const double caption = InkMiddle(image, list.Left() + 4, list.Left() + list.Width() - 4, top, bottom);
        // The labels stand closer than their heights: each value is measured in its own label.
        const QImage own = label->Widget()->grab().toImage();
        const double value = label->Top() + InkMiddle(own, 0, own.width(), 0, own.height());
        ASSERT_GT(caption, 0) << row;
        EXPECT_NEAR(value, caption, 2.5) << "row " << row << ": " << label->Caption();
    }
}

// The link of the options window hands the write's replies to the window while it exists.
TEST_F(WriteToScanForm, RegistersWithTheLinkAndLeavesWhenGone)
{
    // A form registers with the link while it is being constructed, so the one made by SetUp is
    // dropped and a new one is made once Frm_Setup is set.
    form.reset();
    TOwned<TFrm_Setup> setup{NewForm<TFrm_Setup>(nullptr)};
    Frm_Setup = setup.get();  // as the program entry's CreateForm leaves it
    ASSERT_FALSE(setup->Clients().WriteToScanReply);
    form.reset(NewForm<TFrm_Write_to_Scan>(nullptr));
    ASSERT_TRUE(setup->Clients().WriteToScanReply);
    Open({"Here"});
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    ASSERT_EQ(serial.Commands(), (Strings{"MDL"}));
    // The reply takes the link's path instead of a direct call to the form, and the next command
    // shows that it arrived. Once the form is gone the link's callback must be empty, or a late
    // reply would call into a destroyed window.
    setup->Clients().WriteToScanReply(WsModel, "MDL,QM740C");
    EXPECT_EQ(serial.Commands().back(), "QSH,00250000,,,,,,,,");
    form.reset();
    EXPECT_FALSE(setup->Clients().WriteToScanReply);
    setup.reset();
    EXPECT_EQ(Frm_Setup, nullptr);
}

// The window owns what it loaded and any running list: a start, a second load, a reset and
// the program's end in the middle of a write each free them once.
TEST_F(WriteToScanForm, OwnsItsConfigurationAndListThroughEveryEnd)
{
    Open({"Here"});
    Open({"Here"});  // loaded again: the first configuration goes
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    ASSERT_EQ(form->Session().WriteState(), 3);
    EXPECT_FALSE(form->Session().HasConfiguration());
    ASSERT_NE(form->Session().CommandList, nullptr);
    // The close box during the write asks; No keeps it running with its list.
    boxes.QueueAnswer(IDNO);
    TCloseAction action = TCloseAction::caHide;
    form->FormClose(nullptr, action);
    EXPECT_NE(form->Session().CommandList, nullptr);
    // The main window opens the window again for another configuration only after the end,
    // but the program may end at any time: the destructor frees the running list.
    form.reset();
    EXPECT_EQ(Frm_Write_to_Scan, nullptr);
}

TEST_F(WriteToScanForm, AConfigurationNotReadWholeCannotBeWritten)
{
    TStringList lines = ConfigLines({"Here"});
    // A weather record that cannot be taken over leaves the error text empty. The sign of it is
    // CheckBox2, which is cleared and locked so that these settings cannot be written in part.
    lines.Add("WeatherSearch,1,County,12AB");
    form->Reset();
    AnsiString error;
    form->LoadConfiguration(lines, error);
    form->UpdateEstimates();
    EXPECT_EQ(error, "");
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->CheckBox2->Enabled());
    EXPECT_EQ(form->Session().WriteState(), 2);  // the systems can still be written
    // The next configuration starts with the switch on again.
    Open({"Here"});
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_TRUE(form->CheckBox2->Enabled());
}

// The width is fixed at 618, so the 800 is not taken. The height of 600 is 104 more than the
// initial 496, and the messages get those 104. A height of 200 is raised to the minimum of 432.
TEST_F(WriteToScanForm, KeepsItsWidthAndGivesTheMessagesTheHeight)
{
    Open({"Here"});
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    const int listHeight = form->ListBox2->Height();
    form->Widget()->resize(800, 600);
    QTest::qWait(1);
    EXPECT_EQ(form->Widget()->width(), 618);
    EXPECT_EQ(form->ListBox2->Height(), listHeight + 600 - 496);
    form->Widget()->resize(618, 200);
    QTest::qWait(1);
    EXPECT_EQ(form->Widget()->height(), 432);
}

TEST_F(WriteToScanForm, LeavingTheSystemListTakesItsHighlight)
{
    Open({"Here"});
    form->CheckListBox1->SetItemIndex(0);
    form->CheckListBoxExit(nullptr);
    // An index of -1 means that no row is selected. The mark is separate from the selection and
    // stays.
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), -1);
    EXPECT_TRUE(form->CheckListBox1->Checked(0));
}

TEST_F(WriteToScanForm, AFailedWriteCanBeClosedAndLoadedAgain)
{
    Open({"Here"});
    boxes.QueueAnswer(IDOK);
    form->Button1Click(nullptr);
    form->OnScannerReply(WsNoReply, "");
    ASSERT_EQ(form->Session().WriteState(), 5);
    EXPECT_EQ(form->Session().CommandList, nullptr);
    // After a failure Button2 closes without asking, whereas during a write it asks first. The
    // configuration was given up at the start, so it has to be loaded again, and the single row at
    // the end shows that the old list was cleared.
    form->Button2Click(nullptr);
    EXPECT_EQ(restores, 1);
    Open({"Here"});
    EXPECT_TRUE(form->Session().HasConfiguration());
    EXPECT_EQ(form->Session().WriteState(), 2);
    EXPECT_EQ(form->CheckListBox1->Items().Count(), 1);
}

}  // namespace

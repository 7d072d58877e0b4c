// The extended panel window: its pages (the scanning tab hidden), the ID log and lockout list
// it shows from the engines, and the save dialog with its replace question.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <unistd.h>

#include <filesystem>

#include "online/forms/Extended.h"
#include "platform/core/AtomicFile.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace {

// The fixture holds the extended window with no link and no scanner behind it. Each test plays the
// scanner: it clicks a button, feeds reply lines through the hooks that Replies() returns, and
// then reads the widgets the engines have filled. Message boxes and the file chooser are scripted,
// so answers must be queued before the click that needs them.
class ExtendedFormTest : public ::testing::Test {
protected:
    // This runs even when an ASSERT has ended the test body early, so the folder goes in that case
    // too. Only the save test sets dir; in the others it stays empty.
    ~ExtendedFormTest() override
    {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    QTabWidget* Tabs() const { return form->Widget()->findChild<QTabWidget*>(); }
    // Does nothing unless KALD_WRITE_PICTURES names a folder, so an ordinary run writes no images
    // and the pictures are not part of any check.
    void Picture(const char* name)
    {
        if (const char* out = std::getenv("KALD_WRITE_PICTURES"))
            form->Widget()->grab().save(QString::fromLatin1(out) + "/" + name + ".png");
    }

    // The scripted boxes and chooser are declared before the form, so they are in place when it is
    // built and are destroyed after it.
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser files;
    std::string dir;
    TOwned<TFrm_Extended> form{NewForm<TFrm_Extended>(nullptr)};
};

TEST_F(ExtendedFormTest, ShowsIdLoggingAndLockoutsWithTheScanningTabHidden)
{
    form->Show();
    EXPECT_FALSE(form->TabSheet1->TabVisible());
    EXPECT_TRUE(form->TabSheet2->TabVisible());
    EXPECT_TRUE(form->TabSheet3->TabVisible());
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(form->ServiceRange->Items().Count(), 106);
    EXPECT_EQ(form->Steps->ItemIndex(), TServiceSearch::kAutoStep);
    // Cells takes the column first: this is column 0 of row 500, so the record numbers stand in
    // the grid before anything is logged.
    EXPECT_EQ(form->StringGrid1->Model().Cells(0, 500), "500");
    Picture("extended-idlog");
    form->Button6->Click();
    form->Replies().LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    Picture("extended-idlog-used");
    form->Button11->Click();
    // The order is that of a real read: programming mode is acknowledged, frequencies follow, and
    // -1 ends the list. Only "PRG,OK" starts with P, so the first letter picks the hook. The
    // digits count hundreds of hertz: 01546275 is 154.6275 MHz.
    for (const char* reply : {"PRG,OK", "GLF,01546275", "GLF,04601250", "GLF,-1"})
        reply[0] == 'P' ? form->Replies().PrgReply(reply) : form->Replies().LockoutReply(reply);
    form->CheckListBox1->SetChecked(1, true);
    form->PageControl1->SetActivePage(form->TabSheet3);
    Picture("extended-lockouts");
    form->PageControl1->SetActivePage(form->TabSheet1);
    TExtendedReplies replies = form->Replies();
    for (const char* field : {" 154.6275MHz", " 460.1250MHz"}) {
        // The line is "STS," and 200 blanks, 204 characters in all. The field put in at 38 is 12
        // characters long and replaces 12, so nothing behind it moves and index 107 still means
        // the same place.
        std::string sts = "STS," + std::string(200, ' ');
        sts.replace(38, 12, field);
        sts[107] = '1';
        // The frequency has to be taken from the reply before ExtSrcRXDat lists it, so a reply
        // that is not accepted would leave the count below two.
        if (replies.TakeStsFrequency(sts)) replies.ExtSrcRXDat(sts);
    }
    EXPECT_EQ(form->HitsList->Lines().Count(), 2);
    Picture("extended-scanning");
}

TEST_F(ExtendedFormTest, LoggingRunsBetweenStartAndStopAndFillsTheGrid)
{
    form->Show();
    // Taken once, before Start, yet it reports later states correctly: its members are calls into
    // the engine, not copied values.
    TExtendedReplies replies = form->Replies();
    EXPECT_FALSE(replies.IdLoggingRunning());
    form->Button6->Click();
    EXPECT_TRUE(replies.IdLoggingRunning());
    EXPECT_FALSE(form->Button6->Enabled());
    replies.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    EXPECT_EQ(form->StringGrid1->Model().Cells(1, 1), "1234");
    replies.ResetIdLogging();
    EXPECT_FALSE(replies.IdLoggingRunning());
    EXPECT_TRUE(form->Button6->Enabled());
}

TEST_F(ExtendedFormTest, SaveAsAsksBeforeReplacingAndWritesOnlyWhenTold)
{
    // Each test runs in a process of its own, side by side with the others.
    dir = (std::filesystem::temp_directory_path() / ("kald_extended_save_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/log.csv";
    std::string error;
    // The old content makes the replace question appear and shows afterwards whether anything was
    // written.
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    form->Show();
    form->Button6->Click();
    form->Replies().LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main");

    // The script for the first click: choose the existing file, answer No, then cancel. The cancel
    // is queued for the chooser coming up again after the No.
    files.QueueChoice(path);
    boxes.QueueAnswer(IDNO);
    files.QueueCancel();
    form->Button8->Click();
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "old");
    // An ASSERT, because the next line indexes the first box.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "File log.csv has exists already!\nDo you want to replace it?");
    EXPECT_EQ(files.Requests()[0].Filter, "CSV file(*.csv)|*.csv*");

    files.QueueChoice(path);
    boxes.QueueAnswer(IDYES);
    form->Button8->Click();
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    // The first 47 bytes are compared with the whole header, so the result is 0 only if kCsvHeader
    // is exactly 47 characters long. A changed header needs a new number here.
    EXPECT_EQ(bytes.compare(0, 47, TIdLog::kCsvHeader), 0);
    // "Fire Main" is quoted for its blank, while Metro is written bare.
    EXPECT_NE(bytes.find("1,1234,\"Fire Main\",Metro"), std::string::npos);
}

TEST_F(ExtendedFormTest, TheLockoutListShowsTheReadWithTheEndItemUnticked)
{
    form->Show();
    TExtendedReplies replies = form->Replies();
    form->Button11->Click();
    replies.PrgReply("PRG,OK");
    replies.LockoutReply("GLF,01546275");
    // The -1 adds the "--End--" row, which makes the count two for one frequency. That row is a
    // disabled header, so it cannot be ticked for unlocking.
    replies.LockoutReply("GLF,-1");
    ASSERT_EQ(form->CheckListBox1->Items().Count(), 2);
    EXPECT_EQ(form->CheckListBox1->Items().Strings(0), "154.6275");
    EXPECT_EQ(form->CheckListBox1->Items().Strings(1), "--End--");
    EXPECT_TRUE(form->CheckListBox1->ItemEnabled(0));
    EXPECT_FALSE(form->CheckListBox1->ItemEnabled(1));
    EXPECT_TRUE(form->CheckListBox1->Header(1));
    EXPECT_FALSE(form->CheckListBox1->Header(0));
    form->CheckListBox1->SetChecked(0, true);
    form->Button10->Click();
    // The unlock is already pending while the scanner has yet to acknowledge programming mode; the
    // three calls below then play that exchange through to the row's removal.
    EXPECT_EQ(replies.PendingCommand(), "ULF");
    replies.PrgReply("PRG,OK");
    replies.UnlockNextSelected();
    replies.UnlockReply("ULF,OK");
    ASSERT_EQ(form->CheckListBox1->Items().Count(), 1);
    EXPECT_EQ(form->CheckListBox1->Items().Strings(0), "--End--");
}

TEST_F(ExtendedFormTest, TabLeavesTheIdGridOnlyFromItsFirstAndLastCells)
{
    form->Show();
    // Focus checks mean nothing in an inactive window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    TGridModel& grid = form->StringGrid1->Model();
    // Calls the handler directly and returns what it left in key: 0 means it used the Tab and
    // moved the focus, VK_TAB means the grid keeps it. Focus is set again each time because an
    // earlier press may have moved it away.
    const auto press = [&](int col, int row, TShiftState shift) {
        form->StringGrid1->SetFocus();
        grid.SetCurrentCell(col, row);
        WORD key = VK_TAB;
        form->StringGrid1KeyDown(form->StringGrid1, key, shift);
        return key;
    };
    const TShiftState none{};
    const TShiftState shift{true, false, false};
    const TShiftState ctrl{false, false, true};
    EXPECT_EQ(press(TIdLog::kColumns - 1, grid.RowCount() - 1, none), 0);
    EXPECT_TRUE(form->Button6->Focused());
    // Cell (1, 1) counts as the first, since column 0 holds the row numbers. Going back from it
    // lands on the page control's tab bar.
    EXPECT_EQ(press(1, 1, shift), 0);
    EXPECT_FALSE(form->StringGrid1->Focused());
    EXPECT_NE(dynamic_cast<QTabBar*>(QApplication::focusWidget()), nullptr);
    // Anywhere else, or with other modifiers, the key stays with the grid.
    EXPECT_EQ(press(3, 10, none), VK_TAB);
    EXPECT_EQ(press(1, 1, none), VK_TAB);
    EXPECT_EQ(press(TIdLog::kColumns - 1, grid.RowCount() - 1, shift), VK_TAB);
    EXPECT_EQ(press(TIdLog::kColumns - 1, grid.RowCount() - 1, ctrl), VK_TAB);
    EXPECT_EQ(press(1, 1, TShiftState{true, false, true}), VK_TAB);
    EXPECT_TRUE(form->StringGrid1->Focused());
    // As the user types it: the grid keeps no Tab, so it leaves from its last cell to Start.
    grid.SetCurrentCell(TIdLog::kColumns - 1, grid.RowCount() - 1);
    // Sent to whichever widget has the focus, so the key takes the real event path and not the
    // direct call used above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Button6->Focused());
}

TEST_F(ExtendedFormTest, ThePageMenusHideAndShowTheIdGrid)
{
    form->Show();
    // The event is sent straight to the widget, so it also reaches the first page, whose tab is
    // hidden.
    const auto request = [](TControl* control) {
        QWidget* widget = control->Widget();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
    };
    request(form->TabSheet1);
    EXPECT_FALSE(form->StringGrid1->Visible());
    // A button on the ID Logging page leaves the request to its page.
    request(form->Button9);
    EXPECT_TRUE(form->StringGrid1->Visible());
    // A second round, hiding from one page and showing from the other, this time with the request
    // made on the page itself.
    request(form->TabSheet1);
    request(form->TabSheet2);
    EXPECT_TRUE(form->StringGrid1->Visible());
}

TEST_F(ExtendedFormTest, TheHitsBoxShowsTheSearchsHitsAndTakesNoTyping)
{
    form->Show();
    EXPECT_TRUE(form->HitsList->ReadOnly());
    TExtendedReplies replies = form->Replies();
    std::string sts = "STS," + std::string(200, ' ');
    sts.replace(38, 12, " 154.6275MHz");
    sts[107] = '1';
    ASSERT_TRUE(replies.TakeStsFrequency(sts));
    replies.ExtSrcRXDat(sts);
    form->BtnClearClick(nullptr);
    EXPECT_EQ(form->HitsList->Lines().Count(), 0);
    // The same reply is listed again after Clear, and the count is one and not two, so the clear
    // really emptied the hits.
    replies.ExtSrcRXDat(sts);
    ASSERT_EQ(form->HitsList->Lines().Count(), 1);
    EXPECT_EQ(form->HitsList->Lines().Strings(0), "154.6275");
}

}  // namespace

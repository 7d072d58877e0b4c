/*
 * Drives list boxes, edits, buttons and modal forms through simulated Qt input, and checks the
 * state and the order of events seen by their handlers. Most tests share a fixture with one form
 * holding a list and an edit; those that depend on focus or layout show the form first and wait
 * until its window is active. The modal tests build their own dialogs and run them either with
 * queued scripted actions or with the real Qt event loop, which has to be installed before
 * ShowModal and taken out again afterwards.
 */
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/Modal.h"
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "tests/support/RowInk.h"
#include "tests/support/ScriptedModals.h"

namespace {

// Gives each test a fresh form that is not yet shown. The list and the edit are created with the
// form as their owner, and the fixture deletes neither of them itself.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 300, 300);
        list = new TListBox(form.get());
        list->SetBounds(10, 10, 150, 120);
        edit = new TEdit(form.get());
        edit->SetBounds(10, 150, 150, 20);
    }
    std::vector<AnsiString> Items() const
    {
        std::vector<AnsiString> items;
        for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items().Strings(i));
        return items;
    }
    // Tests call this before sending keys or moving focus. An ASSERT that fails in here ends only
    // this helper, not the test that called it.
    void ShowActive()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TListBox* list = nullptr;
    TEdit* edit = nullptr;
};

TEST_F(ListBoxTest, SortedListsIgnoreLetterCase)
{
    list->Items().Add("delta");
    list->Items().Add("Bravo");
    // Turning sorting on reorders the items already present; from then on Add returns the index
    // where the new item landed, not the end of the list.
    list->SetSorted(true);
    EXPECT_EQ(Items(), std::vector<AnsiString>({"Bravo", "delta"}));
    EXPECT_EQ(list->Items().Add("charlie"), 1);
    EXPECT_EQ(list->Items().Add("ALPHA"), 0);
    EXPECT_EQ(list->Items().Add("bravo"), 2);  // after its equal
    EXPECT_EQ(Items(), std::vector<AnsiString>({"ALPHA", "Bravo", "bravo", "charlie", "delta"}));
}

TEST_F(ListBoxTest, ChangingAnItemKeepsItsPlaceAndSelection)
{
    list->SetSorted(true);
    list->Items().Add("a");
    list->Items().Add("b");
    list->Items().Add("c");
    list->SetItemIndex(0);
    // Setting a string does not sort again: "zz" stays at index 0 in front of "b", and the
    // selection stays with it.
    list->Items().SetString(0, "zz");
    EXPECT_EQ(Items(), std::vector<AnsiString>({"zz", "b", "c"}));
    EXPECT_EQ(list->ItemIndex(), 0);
}

TEST_F(ListBoxTest, OneSelectedItemAtMost)
{
    for (const char* s : {"a", "b", "c"}) list->Items().Add(s);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(2);
    // Selecting index 1 drops the selection of index 2, so SelCount stays at 1.
    list->SetItemIndex(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_FALSE(list->Selected(2));
    EXPECT_EQ(list->SelCount(), 1);
    // With three items, 7 is out of range; it clears the selection rather than keeping index 1.
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
    // Selects an item first, so that Clear has a selection to drop.
    list->SetItemIndex(0);
    list->Items().Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, ItemRectanglesFollowTheRows)
{
    ShowActive();
    for (int i = 0; i < 30; ++i) list->Items().Add("item " + std::to_string(i));
    const TRect first = list->ItemRect(0);
    const TRect second = list->ItemRect(1);
    EXPECT_GT(list->ItemHeight(), 0);
    // Rows follow each other without a gap, so the distance between two tops is exactly one item
    // height.
    EXPECT_EQ(second.Top - first.Top, list->ItemHeight());
    EXPECT_GT(list->ClientHeight() / list->ItemHeight(), 2);
    // Thirty items are far more than fit in the box, which lets row 10 scroll all the way to the
    // top. Item rectangles are relative to the visible area, so row 10 then has the top that row 0
    // had before.
    list->SetTopIndex(10);
    EXPECT_EQ(list->TopIndex(), 10);
    EXPECT_EQ(list->ItemRect(10).Top, first.Top);
}

TEST_F(ListBoxTest, ColumnsShareTheWidthAndTheItemsRunDownThenAcross)
{
    ShowActive();
    for (int i = 0; i < 30; ++i) list->Items().Add("item " + std::to_string(i));
    list->SetBounds(10, 10, 306, 120);
    list->SetColumns(2);
    // Lets Qt handle pending layout events before the item rectangles are measured.
    QApplication::processEvents();
    EXPECT_EQ(list->Columns(), 2);
    // Counts the items that share the left edge of item 0, and so ends as the index of the first
    // item in the second column. If a column held 7 items, 0 to 6 would share the edge and the
    // loop would stop at 7. The count depends on the font, so it is measured rather than fixed.
    int perColumn = 1;
    while (perColumn < 30 && list->ItemRect(perColumn).Left == list->ItemRect(0).Left) ++perColumn;
    ASSERT_GT(perColumn, 1);
    // Reaching 30 would mean that no second column was found, and the comparisons below would ask
    // for an item that does not exist.
    ASSERT_LT(perColumn, 30);
    EXPECT_EQ(list->ItemRect(perColumn).Left - list->ItemRect(0).Left, list->ColumnWidth());
    EXPECT_EQ(list->ItemRect(perColumn).Top, list->ItemRect(0).Top);
    // The two columns may fall short of the 306 pixels of the box by at most 16.
    EXPECT_GE(list->ColumnWidth() * 2, 290);
    list->SetColumns(0);
    QApplication::processEvents();
    // With 0 columns the items stand in a single column again, so the same item is back at the
    // left edge.
    EXPECT_EQ(list->ItemRect(perColumn).Left, list->ItemRect(0).Left);
}

TEST_F(ListBoxTest, KeysReachTheHandlersAndCanBeConsumed)
{
    ShowActive();
    std::vector<int> downs;
    std::vector<int> presses;
    // The key arrives by reference, and a handler consumes it by setting it to 0. The code is
    // recorded before that, so downs still shows VK_DELETE.
    list->OnKeyDown = [&](TObject* sender, WORD& key, TShiftState) {
        EXPECT_EQ(sender, list);
        downs.push_back(key);
        if (key == VK_DELETE) key = 0;
    };
    // Runs after OnKeyDown for keys that give a character: Return arrives as '\r' and Space as '
    // ', while the consumed Delete does not arrive at all.
    list->OnKeyPress = [&](TObject*, char& key) {
        presses.push_back(key);
        if (key == '\r') key = 0;
    };
    QTest::keyClick(list->Widget(), Qt::Key_Delete);
    QTest::keyClick(list->Widget(), Qt::Key_Return);
    QTest::keyClick(list->Widget(), Qt::Key_Space);
    EXPECT_EQ(downs, std::vector<int>({VK_DELETE, VK_RETURN, VK_SPACE}));
    EXPECT_EQ(presses, std::vector<int>({'\r', ' '}));
}

TEST_F(ListBoxTest, DoubleClickRunsOnDblClick)
{
    ShowActive();
    list->Items().Add("a");
    int clicks = 0;
    list->OnDblClick = [&](TObject*) { ++clicks; };
    // A Qt scroll area takes its mouse events on the inner viewport, which carries this object
    // name, so the click is sent there and not to the list widget itself.
    QTest::mouseDClick(list->Widget()->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::LeftButton,
                       {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListBoxTest, FocusMovesRunEnterAndExit)
{
    ShowActive();
    std::vector<std::string> events;
    list->OnEnter = [&](TObject*) { events.push_back("list enter"); };
    list->OnExit = [&](TObject*) { events.push_back("list exit"); };
    edit->OnEnter = [&](TObject*) { events.push_back("edit enter"); };
    edit->OnExit = [&](TObject*) { events.push_back("edit exit"); };
    // Starts from a known focus and then forgets the events of getting there, because showing the
    // form may already have moved the focus.
    edit->SetFocus();
    events.clear();
    // Each move reports the exit of the old control before the entry of the new one.
    list->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(events, std::vector<std::string>({"edit exit", "list enter", "list exit", "edit enter"}));
}

TEST_F(ListBoxTest, EditKeepsBytesAndLimitsTyping)
{
    ShowActive();
    // The byte e9 on its own is not valid UTF-8, so this passes only if the text comes back byte
    // for byte.
    edit->SetText("caf\xe9");
    EXPECT_EQ(edit->Text(), "caf\xe9");
    edit->SetText("");
    // The limit cuts off typing after the third character; "def" is dropped.
    edit->SetMaxLength(3);
    edit->SetFocus();
    QTest::keyClicks(edit->Widget(), "abcdef");
    EXPECT_EQ(edit->Text(), "abc");
}

TEST_F(ListBoxTest, EditKeyPressCanSwallowACharacter)
{
    ShowActive();
    edit->OnKeyPress = [](TObject*, char& key) {
        // Setting the character to 0 keeps it out of the text, while the "b" typed after it still
        // arrives.
        if (key == 'x') key = 0;
    };
    edit->SetFocus();
    QTest::keyClicks(edit->Widget(), "axb");
    EXPECT_EQ(edit->Text(), "ab");
}

TEST_F(ListBoxTest, EnterPressesTheFocusedButtonElseTheDefaultOne)
{
    auto* ok = new TButton(form.get());
    auto* cancel = new TButton(form.get());
    ok->SetDefault(true);
    cancel->SetCancel(true);
    std::vector<std::string> clicks;
    ok->OnClick = [&](TObject*) { clicks.push_back("ok"); };
    cancel->OnClick = [&](TObject*) { clicks.push_back("cancel"); };
    int editEnters = 0;
    // The comparison counts as 1 or 0, so this adds one for each Return that reaches the edit.
    edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { editEnters += key == VK_RETURN; };
    ShowActive();
    // Return in the edit clicks ok, the default button. On the focused cancel button the same key
    // clicks cancel instead, and Escape sent to the edit clicks cancel once more.
    edit->SetFocus();
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    cancel->SetFocus();
    QTest::keyClick(cancel->Widget(), Qt::Key_Return);
    QTest::keyClick(edit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(clicks, std::vector<std::string>({"ok", "cancel", "cancel"}));
    EXPECT_EQ(editEnters, 0);  // the window's Enter went to the default button only
}

TEST(ModalTest, ScriptedActionsEndTheShowingAndTheFormHides)
{
    // Answers ShowModal from a queue of actions, so this dialog needs no user. An action that
    // leaves the result unset is followed by the next one.
    ScriptedModals modals;
    TOwned<TForm> dialog{NewForm<TForm>(nullptr)};
    dialog->SetCaption("Question");
    auto* ok = new TButton(dialog.get());
    ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
    int shows = 0;
    dialog->OnShow = [&](TObject*) { ++shows; };
    modals.Queue([](TForm&) {});  // does nothing: the next action runs
    modals.Queue([&](TForm&) { ok->Click(); });
    // The two queued actions are both used up in this one showing, which is why OnShow has run
    // only once.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(shows, 1);
    // A showing that finds the queue empty ends with mrCancel and is counted as unanswered.
    EXPECT_EQ(dialog->ShowModal(), mrCancel);  // nothing queued
    EXPECT_EQ(modals.Unanswered(), 1);
    EXPECT_EQ(modals.Shown(), std::vector<AnsiString>({"Question", "Question"}));
}

TEST(ModalTest, TheQtRunnerReturnsWhenAButtonSetsTheResult)
{
    QtModalService runner;
    SetModalService(&runner);
    TOwned<TForm> dialog{NewForm<TForm>(nullptr)};
    auto* cancel = new TButton(dialog.get());
    cancel->SetCancel(true);
    cancel->OnClick = [&](TObject*) { dialog->SetModalResult(mrCancel); };
    // OnShow runs before the modal loop takes events, so the key press is queued and delivered
    // once the loop turns. The captured references stay valid meanwhile, because ShowModal does
    // not return before the loop ends.
    dialog->OnShow = [&](TObject*) {
        // Esc once the loop runs.
        QMetaObject::invokeMethod(
            qApp, [&] { QTest::keyClick(cancel->Widget(), Qt::Key_Escape); }, Qt::QueuedConnection);
    };
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(dialog->Visible());
    // The runner is a local object, so the service pointer must be cleared before the test ends or
    // it would dangle.
    SetModalService(nullptr);
}

TEST(ModalTest, HidingTheFormEndsTheQtRunnerWithCancel)
{
    QtModalService runner;
    SetModalService(&runner);
    TOwned<TForm> dialog{NewForm<TForm>(nullptr)};
    dialog->OnShow = [&](TObject*) {
        // Closes the form without setting a result; the loop must still end, and ShowModal reports
        // mrCancel.
        QMetaObject::invokeMethod(qApp, [&] { dialog->Close(); }, Qt::QueuedConnection);
    };
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    SetModalService(nullptr);
}

}  // namespace

namespace {

// Texts after a tab start at the same tab stop whatever stands before the tab, also where the
// toolkit's own tab stops would not reach.
TEST_F(ListBoxTest, TabWidthLinesUpTheTextsAfterTheTab)
{
    list->SetBounds(10, 10, 280, 120);
    list->SetTabWidth(100);
    EXPECT_EQ(list->TabWidth(), 100);
    list->Items().Add("\tX");
    list->Items().Add("WWWW\tX");
    list->Items().Add("WWWWWWWW\tX");
    form->Show();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    // The tab positions are checked in the painted pixels, since the item strings say nothing
    // about where the text is drawn.
    const QImage image = widget->viewport()->grab().toImage();
    std::vector<int> right;
    for (int i = 0; i < 3; ++i) {
        const QRect r = widget->visualItemRect(widget->item(i));
        // Every row ends with the same letter X, so equal right edges mean that the X starts at
        // the same place in all three.
        right.push_back(RightmostInk(image, r.top(), r.bottom()));
    }
    // Three blank rows would also agree with each other, so the first must show some ink.
    EXPECT_GT(right[0], 0);
    EXPECT_EQ(right[1], right[0]);
    EXPECT_EQ(right[2], right[0]);
    EXPECT_EQ(list->Items().Strings(1), "WWWW\tX");  // the text itself keeps its tab
}

}  // namespace

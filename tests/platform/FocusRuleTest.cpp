/*
 * Checks which enter and exit events fire, and in what order, when the focus moves between
 * controls of a form. The fixture's handlers append to one shared list, so a test focuses its
 * starting control, clears the list, acts, and compares what was added. Several tests replace an
 * OnExit handler with one that moves the focus itself, which may refuse or redirect the move in
 * progress. CommitFocusedControl runs the same exit handler without a move, and the last two tests
 * follow Tab as a key.
 */
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Two edit boxes and a combo box in tab order, each writing its focus events into a journal.
class FocusRuleTest : public ::testing::Test {
protected:
    // The creation order first, second, combo is the order Tab walks, so the Tab tests depend on
    // it. The form is the owner of all three controls, which is why plain pointers are kept.
    void SetUp() override
    {
        form->SetBounds(0, 0, 300, 200);
        first = new TEdit(form.get());
        first->SetBounds(10, 10, 120, 22);
        second = new TEdit(form.get());
        second->SetBounds(10, 40, 120, 22);
        combo = new TComboBox(form.get());
        combo->SetBounds(10, 70, 120, 22);
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        for (const char* item : {"OFF", "1 sec", "2 sec"}) combo->Items().Add(item);
        Journal(first, "first");
        Journal(second, "second");
        Journal(combo, "combo");
    }
    // The name is captured by copy because the handlers run long after this call has returned.
    void Journal(TInputEvents* control, std::string name)
    {
        control->OnEnter = [this, name](TObject*) { events.push_back(name + " enter"); };
        control->OnExit = [this, name](TObject*) { events.push_back(name + " exit"); };
    }
    void ShowActive(TForm& window)
    {
        window.Show();
        // Waiting matters because Qt gives the keyboard focus to a widget only in the active
        // window. A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
    }
    // Asks Qt for the real focus widget, which stays apart from the form's own ActiveControl: a
    // window that was never shown can have the latter without the former.
    bool HasFocus(TControl* control) const { return QApplication::focusWidget() == control->Widget(); }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TComboBox* combo = nullptr;
    std::vector<std::string> events;
};

TEST_F(FocusRuleTest, TabLeavesOneControlAndEntersTheNext)
{
    ShowActive(*form);
    first->SetFocus();
    // Drops the events of the starting SetFocus, so the comparison below holds only what the two
    // Tab keys caused.
    events.clear();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    QTest::keyClick(second->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(combo));
    EXPECT_EQ(events, (std::vector<std::string>{"first exit", "second enter", "second exit", "combo enter"}));
}

TEST_F(FocusRuleTest, AComboBoxIsLeftAndEnteredAndItsDropDownLeavesItEntered)
{
    ShowActive(*form);
    combo->SetFocus();
    events.clear();
    auto* box = static_cast<QComboBox*>(combo->Widget());
    box->showPopup();
    box->hidePopup();
    // The open list takes the input for a while, yet that must not count as leaving the combo box.
    EXPECT_TRUE(events.empty());
    first->SetFocus();
    combo->SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"combo exit", "first enter", "first exit", "combo enter"}));
}

TEST_F(FocusRuleTest, AnExitHandlerThatPutsTheFocusBackKeepsItThere)
{
    ShowActive(*form);
    first->SetFocus();
    bool refuse = true;
    // This replaces the journal handler from SetUp, so it has to write its own line. It runs while
    // the move is under way, and focusing first again is how it refuses that move.
    first->OnExit = [&](TObject*) {
        events.push_back("first exit");
        if (refuse) first->SetFocus();
    };
    events.clear();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(first));
    // Neither the control that was to get the focus nor the one that kept it is entered.
    EXPECT_EQ(events, std::vector<std::string>{"first exit"});
    refuse = false;
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(second));
    // The list was not cleared between the two attempts: the first "first exit" belongs to the
    // refused Tab, the other two entries to the accepted one.
    EXPECT_EQ(events, (std::vector<std::string>{"first exit", "first exit", "second enter"}));
}

TEST_F(FocusRuleTest, AWindowShownByTheExitHandlerEntersNothingWhenTheFocusComesBack)
{
    TOwned<TForm> box{NewForm<TForm>(nullptr)};
    ShowActive(*form);
    first->SetFocus();
    first->OnExit = [&](TObject*) {
        events.push_back("first exit");
        // As a message box does: it takes the activation and gives it back when it closes.
        ShowActive(*box);
        box->Hide();
        form->BringToFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
        // Getting the activation back is not relied on to settle the focus; the handler asks for
        // it explicitly, still inside the exit of first.
        first->SetFocus();
    };
    events.clear();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(first));
    // No "first enter" follows, because first ends up with the focus it was about to lose and so
    // was never really left.
    EXPECT_EQ(events, std::vector<std::string>{"first exit"});
}

TEST_F(FocusRuleTest, AnExitHandlerMayGiveTheFocusToAThirdControl)
{
    ShowActive(*form);
    first->SetFocus();
    first->OnExit = [&](TObject*) {
        events.push_back("first exit");
        combo->SetFocus();
    };
    events.clear();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(combo));
    // Moving on to second proves which control counts as entered: "combo exit" appears, so the
    // redirect entered combo, and second had not been entered by the Tab.
    second->SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"first exit", "combo enter", "combo exit", "second enter"}));
}

TEST_F(FocusRuleTest, AnotherWindowTakingTheActivationLeavesNothing)
{
    TOwned<TForm> other{NewForm<TForm>(nullptr)};
    ShowActive(*form);
    second->SetFocus();
    events.clear();
    ShowActive(*other);
    form->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_TRUE(HasFocus(second));
    // The activation went to the other window and came back, but within its own form second stayed
    // the focused control, so neither handler ran.
    EXPECT_TRUE(events.empty());
}

// One combination to run: shown decides whether the form is on screen and active, refuse whether
// the exit handler puts the focus back. The name becomes the test's suffix.
struct CommitCase {
    const char* name;
    bool shown;
    bool refuse;
};

class CommitFocusedControlTest : public FocusRuleTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitFocusedControlTest, RunsTheExitCheckAndLeavesTheFocus)
{
    if (GetParam().shown) ShowActive(*form);
    // On a form that was never shown this still sets ActiveControl, which is what the commit works
    // from.
    second->SetFocus();
    second->OnExit = [&](TObject*) {
        events.push_back("second exit");
        if (GetParam().refuse) second->SetFocus();
    };
    events.clear();
    EXPECT_EQ(form->ActiveControl(), second);
    // The result is false exactly when the handler focused second again, even though second keeps
    // the focus in both outcomes.
    EXPECT_EQ(form->CommitFocusedControl(), !GetParam().refuse);
    EXPECT_EQ(events, std::vector<std::string>{"second exit"});
    EXPECT_EQ(form->ActiveControl(), second);
    if (GetParam().shown) {
        // Still entered: a later move away checks again, and nothing entered meanwhile.
        first->SetFocus();
        // One exit comes from the commit and one from the move to first. A refusing handler stops
        // that move as well, so "first enter" is expected only when it accepts.
        std::vector<std::string> expected{"second exit", "second exit"};
        if (!GetParam().refuse) expected.push_back("first enter");
        EXPECT_EQ(events, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CommitFocusedControlTest,
                         ::testing::Values(CommitCase{"ActiveAccepted", true, false},
                                           CommitCase{"ActiveRefused", true, true},
                                           CommitCase{"NeverShownAccepted", false, false},
                                           CommitCase{"NeverShownRefused", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusRuleTest, CommitWithoutAFocusedControlPasses)
{
    // Nothing has been focused since SetUp, so there is no exit handler to ask and the commit has
    // nothing that could refuse.
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_TRUE(form->CommitFocusedControl());
    EXPECT_TRUE(events.empty());
}

TEST_F(FocusRuleTest, TabReachesTheKeyHandlersOfAControlThatWantsItBeforeTheFocusMoves)
{
    ShowActive(*form);
    std::vector<std::string> keys;
    bool swallow = true;
    first->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        keys.push_back("down " + std::to_string(key) + (shift.Shift ? " shift" : ""));
    };
    first->OnKeyPress = [&](TObject*, char& key) {
        // std::to_string receives the char promoted to int, so Tab is written as 9. The focus is
        // noted here to prove that the handler runs before the move.
        keys.push_back("press " + std::to_string(key) + (HasFocus(first) ? " focused" : ""));
        // A key set to 0 is consumed, which keeps the focus where it is.
        if (swallow) key = 0;
    };
    first->SetFocus();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(keys.empty());  // not asked for: Tab only moves the focus
    EXPECT_TRUE(HasFocus(second));

    first->SetWantsTab(true);
    // The Tab above moved the focus to second, so first has to be focused again before it can
    // receive the next key.
    first->SetFocus();
    QTest::keyClick(first->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(first));  // swallowed
    swallow = false;
    // Qt reports Shift+Tab as its own key, Key_Backtab; the handlers still see code 9, with the
    // shift flag set.
    QTest::keyClick(first->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(HasFocus(first));  // left to the window: the focus moves back
    EXPECT_EQ(keys, (std::vector<std::string>{"down 9", "press 9 focused", "down 9 shift", "press 9 focused"}));
}

TEST_F(FocusRuleTest, AComboBoxOffersTabOnlyWhenItWantsIt)
{
    ShowActive(*form);
    int tabs = 0;
    // The comparison adds 1 for a tab character and 0 for other keys.
    combo->OnKeyPress = [&](TObject*, char& key) { tabs += key == '\t'; };
    combo->SetFocus();
    QTest::keyClick(combo->Widget(), Qt::Key_Tab);
    EXPECT_EQ(tabs, 0);
    combo->SetWantsTab(true);
    combo->SetFocus();
    QTest::keyClick(combo->Widget(), Qt::Key_Tab);
    EXPECT_EQ(tabs, 1);
    EXPECT_FALSE(HasFocus(combo));  // not swallowed: the focus moves on
}

}  // namespace

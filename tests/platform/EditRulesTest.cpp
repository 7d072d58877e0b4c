// The shared edit keys wired to plain edits through Attach, with real key events: Esc puts back
// the text of the last focus entry, Enter ends the edit and moves on to the next control that
// Tab would reach, and neither key is typed.
#include "platform/qt/EditRules.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class EditRulesTest : public ::testing::Test {
protected:
    EditRulesTest()
    {
        first = new TEdit(form.get());
        first->SetBounds(8, 8, 120, 24);
        disabled = new TButton(form.get());
        disabled->SetBounds(8, 40, 80, 24);
        disabled->SetEnabled(false);
        hidden = new TEdit(form.get());
        hidden->SetBounds(8, 72, 120, 24);
        hidden->SetVisible(false);
        second = new TEdit(form.get());
        second->SetBounds(8, 104, 120, 24);
        for (TEdit* edit : {first, hidden, second}) rules.Attach(*edit);
    }

    void ShowActive()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    void Focus(TEdit* edit)
    {
        edit->SetFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit->Widget());
    }

    AnsiString entryText;
    bool editDone = false;
    TEditKeyRules rules{entryText, editDone};
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TEdit* first = nullptr;
    TButton* disabled = nullptr;
    TEdit* hidden = nullptr;
    TEdit* second = nullptr;
};

TEST_F(EditRulesTest, EscPutsBackTheTextOfTheLastFocusEntry)
{
    first->SetText("/data/");
    ShowActive();
    Focus(first);
    QTest::keyClicks(first->Widget(), "klc");
    EXPECT_EQ(first->Text(), "/data/klc");
    QTest::keyClick(first->Widget(), Qt::Key_Escape);
    EXPECT_EQ(first->Text(), "/data/");

    // Leaving keeps what was typed; the next entry's text is the one Esc goes back to.
    QTest::keyClicks(first->Widget(), "klc/");
    Focus(second);
    EXPECT_TRUE(editDone);
    Focus(first);
    EXPECT_EQ(entryText, "/data/klc/");
    QTest::keyClicks(first->Widget(), "more");
    QTest::keyClick(first->Widget(), Qt::Key_Escape);
    EXPECT_EQ(first->Text(), "/data/klc/");
    EXPECT_TRUE(form->Visible());
}

TEST_F(EditRulesTest, TheEditFocusedWhenTheWindowShowsIsEnteredThenAndNotAgainOnReturn)
{
    first->SetText("start");
    ShowActive();
    ASSERT_EQ(QApplication::focusWidget(), first->Widget());
    EXPECT_EQ(entryText, "start");
    QTest::keyClicks(first->Widget(), "ed");

    // Another window takes the activation and gives it back: still the same entry.
    TOwned<TForm> other{NewForm<TForm>(nullptr)};
    other->Show();
    other->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget()));
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    ASSERT_EQ(QApplication::focusWidget(), first->Widget());
    EXPECT_EQ(entryText, "start");
    QTest::keyClick(first->Widget(), Qt::Key_Escape);
    EXPECT_EQ(first->Text(), "start");
}

TEST_F(EditRulesTest, EnterEndsTheEditAndSkipsControlsThatTabWouldNotReach)
{
    ShowActive();
    Focus(first);
    QTest::keyClicks(first->Widget(), "Home");
    first->SelectAll();
    editDone = false;
    QTest::keyClick(first->Widget(), Qt::Key_Return);
    EXPECT_EQ(first->Text(), "Home");
    EXPECT_TRUE(editDone);
    EXPECT_EQ(first->SelLength(), 0);
    EXPECT_EQ(QApplication::focusWidget(), second->Widget());
}

TEST_F(EditRulesTest, NeitherKeyIsTyped)
{
    ShowActive();
    Focus(second);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Focus(second);
        QTest::keyClick(second->Widget(), key);
        EXPECT_EQ(second->Text(), "") << key;
    }
    char enter = '\r';
    char esc = 27;
    char letter = 'a';
    TEditKeyRules::KeyPress(enter);
    TEditKeyRules::KeyPress(esc);
    TEditKeyRules::KeyPress(letter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(esc, 0);
    EXPECT_EQ(letter, 'a');
}

}  // namespace

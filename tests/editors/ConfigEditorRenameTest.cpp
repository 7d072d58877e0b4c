// The Systems page's hidden rename offscreen with real keys: the edit over the entry, Enter
// and Esc, and a refused name keeping the edit open.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QPixmap>

#include "tests/editors/ConfigEditorFixture.h"

namespace {

// Starts each test on the Systems page with the configuration marked as unchanged.
class ConfigEditorRename : public ConfigEditorWindow {
protected:
    void SetUp() override
    {
        // The base creates the form that the lines below use, so it has to run first.
        ConfigEditorWindow::SetUp();
        OpenFilled();
        ASSERT_TRUE(form->PageControl1->SelectPage(kPageSystems));
        Pump();
        // Cleared last, after the page change, so that a later value other than 0 comes from the
        // test itself.
        form->Modified = 0;
    }
    // The rename of the configuration list's first entry, with the edit open.
    void StartOnFirst()
    {
        Focus(form->Systems->ListBox3);  // entering selects the top entry
        // The rename is started through its handler, with an entry already selected as it
        // requires.
        form->Button11Click(nullptr);
        Pump();
        ASSERT_TRUE(form->Systems->Edit6->Visible());
    }
    static void Type(const char* text)
    {
        // Keys go to whichever widget has the focus, so text lands in the edit only if the rename
        // really gave it the focus.
        for (; *text; ++text) QTest::keyClick(QApplication::focusWidget(), *text);
        Pump();
    }
    static void Press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        Pump();
    }
    AnsiString First() const { return form->Systems->ListBox3->Items().Strings(0); }
};

TEST_F(ConfigEditorRename, NothingSelectedAsksForAName)
{
    // With no entry to rename, the handler asks for one and leaves the edit hidden.
    form->Systems->ListBox3->ClearSelection();
    form->Button11Click(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select system file name"});
    EXPECT_FALSE(form->Systems->Edit6->Visible());
}

TEST_F(ConfigEditorRename, TheEditLiesOverTheEntryAndEnterRenamesIt)
{
    StartOnFirst();
    TEdit* edit = form->Systems->Edit6;
    TListBox* list = form->Systems->ListBox3;
    const TRect entry = list->ItemRect(0);
    // The edit is placed in the coordinates of the list's parent, so the list's own position is
    // added to that of the entry. One pixel is left free on each side, hence the width less 2.
    EXPECT_EQ(edit->Left(), list->Left() + entry.Left + 1);
    EXPECT_EQ(edit->Top(), list->Top() + entry.Top);
    EXPECT_EQ(edit->Width(), entry.Right - entry.Left - 2);
    EXPECT_EQ(edit->Text(), "Fire Dept");
    EXPECT_TRUE(edit->Focused());
    // The list is locked while the edit is open, so the selection cannot move away from the entry
    // being renamed.
    EXPECT_FALSE(list->Enabled());
    if (const char* dir = std::getenv("KALD_GRAB_DIR"))
        form->Widget()->grab().save(QString::fromLatin1(dir) + "/config-systems-rename.png");
    // Selected so that typing replaces the old name instead of adding to it.
    edit->SelectAll();
    Type("Engine 9");
    Press(Qt::Key_Return);
    EXPECT_FALSE(edit->Visible());
    EXPECT_TRUE(list->Enabled());
    EXPECT_TRUE(list->Focused());
    EXPECT_EQ(First(), "Engine 9");
    // Renaming an entry does not mark the configuration as changed.
    EXPECT_EQ(form->Modified, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ConfigEditorRename, EscRestoresTheOldName)
{
    StartOnFirst();
    // The typed text must be dropped without a check or a message.
    Type("xyz");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form->Systems->Edit6->Visible());
    EXPECT_EQ(First(), "Fire Dept");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ConfigEditorRename, ARefusedNameKeepsTheEditOpen)
{
    StartOnFirst();
    form->Systems->Edit6->SelectAll();
    // The underscore makes the name invalid. Enter then leaves the edit open and focused, and the
    // entry keeps its old name.
    Type("Bad_Name");
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("Invalid character in name."), AnsiString::npos);
    EXPECT_TRUE(form->Systems->Edit6->Visible());
    EXPECT_TRUE(form->Systems->Edit6->Focused());
    EXPECT_EQ(form->InputValid, 0);
    EXPECT_EQ(First(), "Fire Dept");
}

}  // namespace

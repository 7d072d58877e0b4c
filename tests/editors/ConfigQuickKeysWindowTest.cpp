// The configuration editor's "Quick Keys" page offscreen with real keys and clicks: marking
// system and group quick keys, choosing the system of the group keys, and the edited keys
// written to the simulated scanner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "model/ConfigValues.h"
#include "tests/editors/ConfigEditorFixture.h"
#include "tests/editors/ConfigWriteRig.h"

namespace {

class ConfigQuickKeys : public ConfigEditorWindow {
protected:
    void SetUp() override
    {
        ConfigEditorWindow::SetUp();
        OpenFilled();
        ASSERT_TRUE(form->PageControl1->SelectPage(kPageQuickKeys));
        Pump();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focused(), key, modifiers);
        Pump();
    }
    static QWidget* Viewport(TStringGrid* grid)
    {
        return static_cast<QAbstractScrollArea*>(grid->Widget())->viewport();
    }
    static QPoint CenterOf(TStringGrid* grid, int col, int row)
    {
        const TRect r = grid->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void DoubleClick(TStringGrid* grid, int col, int row)
    {
        const QPoint at = CenterOf(grid, col, row);
        QTest::mouseClick(Viewport(grid), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(Viewport(grid), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(Viewport(grid), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Viewport(grid), Qt::LeftButton, Qt::NoModifier, at);
        Pump();
    }
    // Focuses the list and drops it down with F4; true when it is open.
    static bool OpenList(TComboBox* box)
    {
        box->SetFocus();
        Pump();
        QTest::keyClick(box->Widget(), Qt::Key_F4);
        Pump();
        return box->DroppedDown();
    }
    // Chooses the system of the group keys with the arrow keys, as a user does.
    void ChooseWithKeys(int item)
    {
        TComboBox* box = form->QuickKeys->CB_GQKsys;
        box->SetFocus();
        Pump();
        while (box->ItemIndex() < item) Press(Qt::Key_Down);
        while (box->ItemIndex() > item) Press(Qt::Key_Up);
    }
};

TEST_F(ConfigQuickKeys, SpaceAndADoubleClickMarkASystemKeyAndAHeaderPressStopsOnlyTheDoubleClick)
{
    TStringGrid* grid = form->SG_SQK;
    grid->SetFocus();
    Pump();
    grid->Model().SetCurrentCell(1, 12);
    ASSERT_EQ(grid->Cells(1, 12), " ");
    Press(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 12), "Disable");
    EXPECT_EQ(form->Modified, 1);
    Press(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 12), " ");
    Press(Qt::Key_A);  // other keys do nothing
    EXPECT_EQ(grid->Cells(1, 12), " ");

    form->StringGridTitleClicked(grid, TMouseButton::mbLeft, {}, 10, 5);
    ASSERT_EQ(form->HeaderClicked, 1);
    Press(Qt::Key_F2);
    EXPECT_EQ(grid->Cells(1, 12), " ");
    Press(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 12), "Disable");

    DoubleClick(grid, 1, 3);
    EXPECT_EQ(grid->Cells(1, 3), "Disable");
    DoubleClick(grid, 0, 4);  // the key labels are fixed
    EXPECT_EQ(grid->Cells(1, 4), " ");
    form->M_SaveClick(nullptr);
    EXPECT_EQ(form->Config->SystemQuickKeys.substr(0, 20), "1101111110" "1000000001");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ConfigQuickKeys, AChosenSystemsGroupKeysAreMarkedAndStoredWhenTheGridIsLeft)
{
    EXPECT_FALSE(form->SG_GQK->Visible());
    EXPECT_TRUE(form->QuickKeys->Label19->Visible());
    ChooseWithKeys(1);
    ASSERT_EQ(form->QuickKeys->CB_GQKsys->Text(), "Fire Dept");
    ASSERT_TRUE(form->SG_GQK->Visible());
    EXPECT_FALSE(form->QuickKeys->Label19->Visible());
    EXPECT_TRUE(form->QuickKeys->Label20->Visible());
    TStringGrid* grid = form->SG_GQK;
    EXPECT_EQ(grid->Cells(1, 1), " ");
    EXPECT_EQ(grid->Cells(1, 2), "Disable");
    EXPECT_EQ(grid->Cells(1, 10), " ");

    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), grid->Widget());
    grid->Model().SetCurrentCell(1, 10);
    Press(Qt::Key_Space);
    EXPECT_EQ(grid->Cells(1, 10), "Disable");
    DoubleClick(grid, 1, 2);
    EXPECT_EQ(grid->Cells(1, 2), " ");
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // back to the system list: the grid is left
    EXPECT_NE(Focused(), grid->Widget());
    EXPECT_GE(form->Config->GroupQuickKeys.IndexOf("\"Fire Dept\",1100000000"), 0);
    EXPECT_LT(form->Config->GroupQuickKeys.IndexOf("\"Fire Dept\",1000000001"), 0);

    ChooseWithKeys(2);
    EXPECT_EQ(grid->Cells(1, 10), "Disable");  // Police: all disabled
    EXPECT_EQ(grid->Cells(1, 1), "Disable");
    ChooseWithKeys(1);
    EXPECT_EQ(grid->Cells(1, 10), "Disable");
    EXPECT_EQ(grid->Cells(1, 2), " ");
    ChooseWithKeys(0);
    EXPECT_FALSE(grid->Visible());
    EXPECT_EQ(form->QuickKeys->Label19->Caption(), "(system file not selected)");

    form->M_SaveClick(nullptr);
    EXPECT_GE(saved.IndexOf("GroupQuickKeys,\"Fire Dept\",1100000000"), 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Tab in the system list's open drop-down keeps the highlighted system, shows its keys and
// moves on to them; Esc afterwards in the list gives back the entry it had when entered.
TEST_F(ConfigQuickKeys, TabInTheOpenSystemListChoosesTheHighlightedSystem)
{
    TComboBox* box = form->QuickKeys->CB_GQKsys;
    ASSERT_TRUE(OpenList(box));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->Text(), "Police");
    ASSERT_TRUE(form->SG_GQK->Visible());
    EXPECT_EQ(form->SG_GQK->Cells(1, 1), "Disable");
    EXPECT_EQ(Focused(), form->SG_GQK->Widget());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), box->Widget());
    Press(Qt::Key_Up);
    EXPECT_EQ(box->Text(), "Fire Dept");
    Press(Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "Police");
}

// The same Tab in the locked-out TGIDs' system list shows the chosen system's TGIDs.
TEST_F(ConfigQuickKeys, TabInTheOpenLockoutSystemListShowsItsTgids)
{
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageLockouts));
    Pump();
    TComboBox* box = form->Lockout->CB_LOSys;
    ASSERT_TRUE(OpenList(box));
    while (box->ItemIndex() < 2) Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->Text(), "Police");
    TCheckListBox* tgids = form->Lockout->CLB_LOTGID;
    ASSERT_EQ(tgids->Items().Count(), 1);
    EXPECT_EQ(tgids->Items().Strings(0), "300");
    EXPECT_NE(Focused(), box->Widget());
}

TEST_F(ConfigQuickKeys, SaveStoresTheGroupGridThatHasTheFocus)
{
    ChooseWithKeys(2);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), form->SG_GQK->Widget());
    form->SG_GQK->Model().SetCurrentCell(1, 5);
    Press(Qt::Key_Space);
    form->M_SaveClick(nullptr);
    EXPECT_GE(saved.IndexOf("GroupQuickKeys,Police,0000100000"), 0);
}

TEST_F(ConfigQuickKeys, ThePageCanBePictured)
{
    ChooseWithKeys(1);
    const QString dir = QString::fromStdString(testing::TempDir());
    ASSERT_TRUE(form->Widget()->grab().save(dir + "/config-quick-keys.png"));
    if (const char* grabDir = std::getenv("KALD_GRAB_DIR"))
        form->Widget()->grab().save(QString::fromLatin1(grabDir) + "/config-quick-keys.png");
}

// The keys marked in the window, saved, reach the scanner: the system keys in "QSL," (key 0,
// which no row covers, as loaded) and the group keys in the system's "QGL,".
TEST_F(ConfigQuickKeys, TheEditedKeysAreWrittenToTheScanner)
{
    form->SG_SQK->SetFocus();
    Pump();
    form->SG_SQK->Model().SetCurrentCell(1, 1);
    Press(Qt::Key_Space);
    ChooseWithKeys(1);
    Press(Qt::Key_Tab);
    form->SG_GQK->Model().SetCurrentCell(1, 3);
    Press(Qt::Key_Space);
    form->M_SaveClick(nullptr);
    ASSERT_FALSE(saved.Empty());

    const std::vector<std::string> received = WriteSavedConfiguration(saved);
    auto count = [&](const std::string& command) { return std::count(received.begin(), received.end(), command); };
    // "QGL," carries the index the scanner gave the system before the keys.
    auto groupKeysSent = [&](const char* keys) {
        const std::string tail = "," + ConvGroupQuickKeys('C', keys);
        return std::count_if(received.begin(), received.end(), [&](const std::string& command) {
            return command.rfind("QGL,", 0) == 0 && command.size() > tail.size() &&
                   command.compare(command.size() - tail.size(), tail.size(), tail) == 0;
        });
    };
    EXPECT_EQ(groupKeysSent("1010000001"), 1);  // Fire Dept, key 3 marked
    EXPECT_EQ(groupKeysSent("0000000000"), 1);  // Police as loaded
    AnsiString keys = form->Config->SystemQuickKeys;
    ASSERT_EQ(keys.substr(0, 10), "0111111110");
    const std::string qsl = "QSL," + ConvSystemQuickKeys('C', keys);
    EXPECT_EQ(count(qsl), 1);
    EXPECT_EQ(qsl.substr(0, 14), "QSL,2111111112");
    EXPECT_EQ(qsl.find(' '), std::string::npos);
}

}  // namespace

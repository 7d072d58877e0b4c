/*
 * Checks the in-place editing of grid cells with real key and mouse events on a small form wired
 * like an editor window. An event on the grid opens the edit box through OpenEditor; leaving the
 * box runs its exit check, which writes the cell or refuses the text. The handlers share the cell
 * editor state, which remembers the edited cell and the key that ended the edit, and the flags for
 * a header click and for valid input. The remaining tests cover the pop-up menu's shortcuts, combo
 * boxes and header drawing.
 */
#include "editors/forms/GridCellEditor.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "tests/editors/GridInk.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <string>
#include <vector>

namespace {

// A form that edits its grid in place as the editor windows do: a double click, F2, Space or a
// printable key opens the edit box over the current cell; Enter and Esc in it give the focus
// back to the grid, Tab is handed to it by the form's key hook; its exit check refuses "bad",
// else writes the cell, hides the box and moves on. The grid sits on the first of two pages,
// between two buttons, with the usual pop-up menu.
class CellEditForm : public ::testing::Test {
protected:
    CellEditForm()
    {
        form->SetBounds(0, 0, 460, 320);
        pages = new TPageControl(form.get());
        pages->SetBounds(0, 0, 460, 320);
        auto* sheet = new TTabSheet(pages);
        sheet->SetCaption("Grid");
        // An empty second page, there so that a test can try to leave the first one while an edit
        // is refused.
        new TTabSheet(pages);
        before = new TButton(sheet);
        before->SetBounds(4, 4, 80, 22);
        grid = new TStringGrid(sheet);
        grid->SetBounds(4, 30, 420, 200);
        grid->SetColCount(4);
        grid->SetRowCount(6);
        grid->SetOptions(grid->Options() | goTabs | goRowMoving);
        // The header reads Head0 to Head3, and other cells hold their column digit followed by
        // their row digit: column 2, row 3 is 23. Expected values below follow from that.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) grid->SetCell(c, r, r == 0 ? "Head" + IntToStr(c) : IntToStr(c) + IntToStr(r));
        edit = new TEdit(sheet);
        edit->SetBorderStyle(TBorderStyle::bsNone);
        edit->Hide();
        after = new TButton(sheet);
        after->SetBounds(4, 240, 80, 22);
        Wire();
        BuildPopup();
        form->Show();
        // Key events are sent to the focused widget, which exists only once the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
        grid->SetFocus();
    }

    void Wire()
    {
        grid->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState state) {
            DrawGridCell(grid, col, row, rect, state);
        };
        // A double click handler gets no position, so the press before it records whether a header
        // was hit, and OpenEditor reads that flag.
        grid->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
            headerClicked = GridMouseDown(*grid, button, shift, x, y);
        };
        grid->OnDblClick = [this](TObject*) { OpenEditor(0); };
        grid->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) {
            const int result = GridKeyDown(*grid, key, shift);
            if (result == gkLeaveBackward) before->SetFocus();
            if (result == gkLeaveForward) after->SetFocus();
        };
        grid->OnKeyPress = [this](TObject*, char& key) {
            // Space opens the cell with its present text; any higher character replaces the text.
            // The cast keeps characters above 127 from counting as negative where char is signed.
            if (key == ' ') OpenEditor(0);
            else if (static_cast<unsigned char>(key) >= 33) {
                OpenEditor(key);
                // Marks the character as used, because the edit box already starts with it.
                key = 0;
            }
        };
        edit->OnKeyPress = [this](TObject*, char& key) {
            if (key == '\t') {
                CellEditorSetKey(cellEditor, VK_TAB);
            } else if (key == '\r' || key == 27) {
                // The key must be recorded before the focus moves: SetFocus runs the exit check,
                // which reads it and sets inputValid for the test that follows.
                CellEditorSetKey(cellEditor, key == '\r' ? VK_RETURN : VK_ESCAPE);
                grid->SetFocus();
                if (inputValid) key = 0;
                else CellEditorSetKey(cellEditor, 0);
            }
        };
        edit->OnExit = [this](TObject*) {
            inputValid = true;
            // Esc skips both the check and the write, so even a refused text can be abandoned.
            if (cellEditor.Key != VK_ESCAPE) {
                if (edit->Text() == "bad") {
                    ShowMessage("Not a value");
                    inputValid = false;
                    edit->SetFocus();
                    // Returns before the box is hidden and the edit finished: the editor stays
                    // open and nothing is added to finished.
                    return;
                }
                // Writes to the cell remembered at opening, not to the grid's current one.
                grid->SetCell(cellEditor.Col, cellEditor.Row, edit->Text());
            }
            edit->Hide();
            finished.push_back(CellEditorFinish(cellEditor, grid));
        };
        // The window's own Tab hook: the open editor hears of a Tab before the focus moves on.
        InstallShortCutHandler(*form, [this](WORD key, TShiftState, bool&) {
            if (key != VK_TAB || !cellEditor.Control || !cellEditor.Control->Focused()) return;
            // The saved handler is the edit control's own key handler, called here with a tab
            // character so that VK_TAB is recorded before the exit check runs. The local copy
            // stays valid even if the call changes the editor state.
            if (!cellEditor.SavedKeyPress) return;
            char tab = '\t';
            TKeyPressEvent handler = cellEditor.SavedKeyPress;
            handler(cellEditor.Control, tab);
        });
    }

    void BuildPopup()
    {
        auto* menu = new TPopupMenu(form.get());
        const auto item = [&](const char* caption, TShortCut shortCut, std::function<void()> action) {
            auto* menuItem = new TMenuItem(menu, caption);
            menuItem->SetShortCut(shortCut);
            menuItem->OnClick = [this, action](TObject*) {
                clicked = true;
                action();
            };
        };
        const TShiftState ctrl{false, false, true};
        item("Select All", ShortCut('A', ctrl), [menu] { GridSelectAll(*dynamic_cast<TGridView*>(menu->PopupComponent())); });
        item("Copy", ShortCut('C', ctrl), [menu] { GridCopyToClipboard(menu->PopupComponent()); });
        item("Cut", ShortCut('X', ctrl), [menu] { GridCutToClipboard(menu->PopupComponent()); });
        item("Paste", ShortCut('V', ctrl), [this, menu] {
            AnsiString error;
            GridPasteFromClipboard(menu->PopupComponent(), error);
            if (!error.empty()) ShowMessage(error);
        });
        item("Delete", ShortCut(VK_DELETE, {}), [menu] { GridClearSelection(menu->PopupComponent()); });
        grid->SetPopupMenu(menu);
        // Shortcuts run the items without the menu having been opened, so the component the
        // actions work on is set by hand.
        menu->SetPopupComponent(grid);
    }

    void OpenEditor(char typed)
    {
        // The flag changes only on a mouse press, so after a click on a header F2 and typing open
        // nothing either until a cell is pressed.
        if (headerClicked) return;
        // Attaching fills in the column and row read next; fixed cells are then turned away.
        CellEditorAttach(cellEditor, grid);
        const int col = cellEditor.Col;
        const int row = cellEditor.Row;
        if (col == 0 || row == 0) return;
        // A typed character of 0 means that the cell's own text is edited.
        edit->SetText(typed ? AnsiString(1, typed) : grid->Cells(col, row));
        StartCellEdit(cellEditor, edit, grid, col, row);
    }

    QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(grid->Widget())->viewport(); }
    QPoint CenterOf(int col, int row) const
    {
        const TRect r = grid->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Type(const char* text)
    {
        // Looks up the focus for each character, since the first one may open the editor and move
        // the focus from the grid to the box.
        for (const char* c = text; *c; ++c) QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*c)));
    }
    void DoubleClick(QPoint at)
    {
        // Sends a full click and then press, double click and release, so the grid's mouse-down
        // handler has set headerClicked before the double click arrives.
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Declared ahead of the form, so the scripted boxes and the clipboard are in place before it
    // is built and outlive it.
    ScriptedMessageBoxes boxes;
    FakeClipboard clipboard;
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TPageControl* pages = nullptr;
    TButton* before = nullptr;
    TStringGrid* grid = nullptr;
    TEdit* edit = nullptr;
    TButton* after = nullptr;
    TGridCellEditor cellEditor;
    bool inputValid = true;
    bool headerClicked = false;
    bool clicked = false;
    // One entry for each completed edit, holding what CellEditorFinish returned.
    std::vector<bool> finished;
};

class CellEditorOpening : public CellEditForm, public testing::WithParamInterface<const char*> {};

TEST_P(CellEditorOpening, OpensTheEditBoxOverTheCurrentCell)
{
    const std::string how = GetParam();
    grid->Model().SetCurrentCell(2, 3);
    if (how == "DoubleClick") DoubleClick(CenterOf(2, 3));
    if (how == "F2") Key(Qt::Key_F2);
    if (how == "Space") Key(Qt::Key_Space);
    if (how == "TypedCharacter") Key(Qt::Key_Q);
    ASSERT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Focused());
    // The typed q replaces 23; the other three ways keep the cell's text.
    EXPECT_EQ(edit->Text(), how == "TypedCharacter" ? "q" : "23");
    // The caret stands at the end, so further typing appends.
    EXPECT_EQ(edit->SelStart(), static_cast<int>(edit->Text().size()));
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ(edit->Left(), grid->Left() + cell.Left + 2);
    EXPECT_EQ(edit->Top(), grid->Top() + cell.Top + 2);
    // The box is offset by 2 pixels but has the full size of the cell.
    EXPECT_EQ(edit->Width(), cell.Right - cell.Left);
    EXPECT_EQ(edit->Height(), cell.Bottom - cell.Top);
    EXPECT_EQ(cellEditor.Control, edit);
    EXPECT_EQ(cellEditor.Col, 2);
    EXPECT_EQ(cellEditor.Row, 3);
}

INSTANTIATE_TEST_SUITE_P(Ways, CellEditorOpening, testing::Values("DoubleClick", "F2", "Space", "TypedCharacter"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(CellEditForm, ADoubleClickOnTheHeaderOpensNothing)
{
    DoubleClick(CenterOf(2, 0));
    // The fixed column also opens nothing, though a click there selects its row, columns 1 to 3.
    DoubleClick(CenterOf(0, 2));
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 3, 2}));  // the fixed column picked its row
}

// One way of ending an edit of column 2, row 3, with whether the typed text is kept and where the
// grid's current cell and the focus end up.
struct EndingCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool written;
    int col;
    int row;
    const char* focus;  // "grid" or "before"
};

class CellEditorEnding : public CellEditForm, public testing::WithParamInterface<EndingCase> {};

TEST_P(CellEditorEnding, CommitsOrCancelsAndMovesOn)
{
    const EndingCase& p = GetParam();
    grid->Model().SetCurrentCell(2, 3);
    Key(Qt::Key_F2);
    ASSERT_TRUE(edit->Focused());
    // F2 leaves the caret at the end, so 23 becomes 237 if the edit is written.
    Type("7");
    Key(p.key, p.modifiers);
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(grid->Cells(2, 3), p.written ? "237" : "23");
    EXPECT_EQ(grid->Col(), p.col);
    EXPECT_EQ(grid->Row(), p.row);
    EXPECT_EQ(std::string(p.focus) == "grid" ? grid->Focused() : before->Focused(), true);
    EXPECT_EQ(cellEditor.Key, 0);
    // Exactly one entry: the exit handler ran to its end once, even though the key handler moves
    // the focus itself.
    EXPECT_EQ(finished, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CellEditorEnding,
    testing::Values(EndingCase{"EnterGoesToTheNextRow", Qt::Key_Return, Qt::NoModifier, true, 2, 4, "grid"},
                    EndingCase{"EscLeavesTheCell", Qt::Key_Escape, Qt::NoModifier, false, 2, 3, "grid"},
                    EndingCase{"TabGoesToTheNextCell", Qt::Key_Tab, Qt::NoModifier, true, 3, 3, "grid"},
                    // The window's hook hears Shift+Tab as a Tab too; the focus goes back.
                    EndingCase{"ShiftTabCommitsAndLeavesBackwards", Qt::Key_Backtab, Qt::ShiftModifier, true, 3, 3,
                               "before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditForm, TabOnTheLastCellFinishesInTheFirstColumnOfTheLastRow)
{
    grid->Model().SetCurrentCell(3, 5);
    Key(Qt::Key_F2);
    Key(Qt::Key_Tab);
    // There is no cell after column 3, row 5. Finishing returns false and goes to column 1, the
    // first one that is not fixed, without leaving the last row.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 5);
}

TEST_F(CellEditForm, TabAtTheLastCellOfTheGridLeavesIt)
{
    grid->Model().SetCurrentCell(3, 5);
    // With no editor open, the same key on the same cell leaves the grid for the button after it.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(after->Focused());
    grid->SetFocus();
    grid->Model().SetCurrentCell(1, 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->Focused());
}

TEST_F(CellEditForm, ARefusedTextKeepsTheEditorOpenAndThePageShown)
{
    grid->Model().SetCurrentCell(1, 2);
    // The B opens the editor with b, and the two characters that follow complete the refused word.
    // The cell keeps 12.
    Key(Qt::Key_B);
    Type("ad");
    Key(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Not a value"});
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(cellEditor.Key, 0);
    EXPECT_EQ(grid->Cells(1, 2), "12");

    // Changing the page would take the focus from the box, so the exit check runs again, shows the
    // second message and holds the page.
    EXPECT_FALSE(pages->SelectPage(1));
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_TRUE(finished.empty());
}

TEST_F(CellEditForm, PopupShortcutsRunTheirItems)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 5}));
    EXPECT_TRUE(clicked);

    GridSelectCell(1, 1, *grid);
    // Extends the selection to columns 1 and 2 of row 1, copied as 11 and 21 with a tab between
    // them and a line break after them.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text, "11\t21\r\n");

    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->Cells(2, 1), "");

    GridSelectCell(2, 4, *grid);
    // The cut has put the same two values on the clipboard. Pasting at column 2, row 4 fills two
    // cells and selects the block it filled.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(2, 4), "11");
    EXPECT_EQ(grid->Cells(3, 4), "21");
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 4, 3, 4}));

    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->Cells(2, 4), "");
    EXPECT_EQ(grid->Cells(3, 4), "");
    EXPECT_FALSE(edit->Visible());

    GridSelectCell(3, 2, *grid);
    // The second value would fall in column 4 of a grid whose last column is 3, so the paste
    // reports an error.
    Key(Qt::Key_V, Qt::ControlModifier);  // two columns from the last one
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{GridPasteErrorText});
}

TEST_F(CellEditForm, TheEditorFollowsItsCellWhenRelocated)
{
    grid->Model().SetCurrentCell(2, 2);
    Key(Qt::Key_F2);
    // Only the grid's origin changes; the expected position is the new origin plus the cell's
    // offset and the 2 pixel inset.
    grid->SetBounds(20, 50, 420, 200);
    CellEditorRelocate(cellEditor);
    const TRect cell = grid->CellRect(2, 2);
    EXPECT_EQ(edit->Left(), 20 + cell.Left + 2);
    EXPECT_EQ(edit->Top(), 50 + cell.Top + 2);
}

TEST_F(CellEditForm, AComboOpensOverTheCellWithTheItemsOfItsCommaList)
{
    auto* combo = new TComboBox(grid->Parent());
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->Hide();
    // An old entry that must be gone afterwards: the list is replaced, not extended. Entries are
    // split at commas alone, so 1 sec stays whole.
    combo->Items().Add("stale");
    // Gives the combo a key handler, so that SavedKeyPress has something to hold until the editor
    // is detached.
    combo->OnKeyPress = [](TObject*, char&) {};
    StartCellCombo(cellEditor, grid, combo, 3, 2, "AUTO,1 sec,FM");
    std::vector<AnsiString> items;
    for (int i = 0; i < combo->Items().Count(); ++i) items.push_back(combo->Items().Strings(i));
    EXPECT_EQ(items, (std::vector<AnsiString>{"AUTO", "1 sec", "FM"}));
    EXPECT_TRUE(combo->Visible());
    EXPECT_TRUE(combo->DroppedDown());
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 2);
    const TRect cell = grid->CellRect(3, 2);
    EXPECT_EQ(combo->Left(), grid->Left() + cell.Left + 2);
    EXPECT_EQ(combo->Top(), grid->Top() + cell.Top + 2);
    EXPECT_EQ(cellEditor.Control, combo);
    EXPECT_TRUE(cellEditor.SavedKeyPress);
    combo->SetDroppedDown(false);
    EXPECT_FALSE(combo->DroppedDown());
    CellEditorDetach(cellEditor);
    EXPECT_EQ(cellEditor.Control, nullptr);
    EXPECT_FALSE(cellEditor.SavedKeyPress);
}

TEST_F(CellEditForm, HeaderLinesAreCentredSixteenPixelsApart)
{
    grid->Model().SetRowHeight(0, 40);
    grid->SetCell(2, 0, "WWW\rWWW");
    // Lets pending repaints run before the picture is taken.
    QApplication::processEvents();
    const QImage image = Viewport()->grab().toImage();
    const TRect cell = grid->CellRect(2, 0);
    int left = 0;
    int right = 0;
    const auto bands = InkBands(image, cell, &left, &right);
    ASSERT_EQ(bands.size(), 2u);
    // Both lines consist of the same letters, so the distance between the tops of their ink equals
    // the line spacing.
    EXPECT_EQ(bands[1].first - bands[0].first, 16);
    const int centre = (cell.Left + cell.Right) / 2;
    // Allows 2 pixels for the letters' side bearings and for integer halving.
    EXPECT_LE(std::abs((left + right) / 2 - centre), 2);
}

}  // namespace

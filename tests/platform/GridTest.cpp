/*
 * Drives a real grid widget with simulated keys, mouse events and repaints, then reads the outcome
 * through the grid's own methods and handlers. The fixture shows the form and focuses the grid
 * first, because keys go to whichever widget has the focus, while mouse events go to the scroll
 * area's viewport in the coordinates that CellRect returns. The tests cover moving and selecting,
 * dragging rows and column borders, scrolling beside fixed cells, and popup shortcuts. The later
 * ones check widths derived from fixed texts, painting fonts, and what happens when a model or
 * menu is destroyed before the grid.
 */
#include "platform/qt/Form.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Grids.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// A shown, active form with a 6 × 30 grid (one fixed row and column) and a button after it.
class GridTest : public ::testing::Test {
protected:
    // The window must be active before the grid is focused, or simulated keys would find no focus
    // widget. EXPECT is used since ASSERT returns from its function, which a constructor does not
    // allow.
    GridTest()
    {
        form->SetBounds(0, 0, 420, 260);
        grid = new TStringGrid(form.get());
        grid->SetBounds(8, 8, 400, 200);
        grid->SetColCount(6);
        grid->SetRowCount(30);
        // Each text names the cell's first place, so a moved row can be recognised later.
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 6; ++c) grid->SetCell(c, r, IntToStr(c) + "," + IntToStr(r));
        after = new TButton(form.get());
        after->SetBounds(8, 215, 80, 24);
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
        grid->SetFocus();
    }
    // A scroll area receives its mouse events through the viewport, so sending them to the outer
    // widget would miss the grid's handling.
    QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(grid->Widget())->viewport(); }
    QPoint CenterOf(int col, int row) const
    {
        // The cell has to be in view: for one scrolled away the rectangle gives no point to click
        // on.
        const TRect r = grid->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // As the desktop delivers one: press, release, press, the double click, release.
    void DoubleClick(QPoint at)
    {
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looks up the focus for each key, so after a Tab has left the grid the next key goes to
        // the new control.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TStringGrid* grid = nullptr;
    TButton* after = nullptr;
};

// A key with its modifiers, and the current cell and selection it must lead to from cell 2,2.
struct KeyMove {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int col;
    int row;
    TGridRect selection;
};

class GridKeyMoves : public GridTest, public testing::WithParamInterface<KeyMove> {};

TEST_P(GridKeyMoves, MoveTheCurrentCell)
{
    grid->Model().SetCurrentCell(2, 2);
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(grid->Col(), GetParam().col);
    EXPECT_EQ(grid->Row(), GetParam().row);
    EXPECT_EQ(grid->Selection(), GetParam().selection);
}

// Home stops at column 1 because column 0 is fixed, and Ctrl+End reaches the last cell, 5,29.
// Shift+Right keeps 2,2 as the anchor, so the selection spans columns 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyMoves,
    testing::Values(KeyMove{"Down", Qt::Key_Down, Qt::NoModifier, 2, 3, {2, 3, 2, 3}},
                    KeyMove{"Left", Qt::Key_Left, Qt::NoModifier, 1, 2, {1, 2, 1, 2}},
                    KeyMove{"ShiftRightExtends", Qt::Key_Right, Qt::ShiftModifier, 3, 2, {2, 2, 3, 2}},
                    KeyMove{"Home", Qt::Key_Home, Qt::NoModifier, 1, 2, {1, 2, 1, 2}},
                    KeyMove{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 5, 29, {5, 29, 5, 29}},
                    KeyMove{"UpStopsAtTheFixedRow", Qt::Key_Up, Qt::NoModifier, 2, 1, {2, 1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, KeyDownSeesKeysFirstAndMayConsumeThem)
{
    std::vector<WORD> keys;
    grid->OnKeyDown = [&](TObject* sender, WORD& key, TShiftState) {
        EXPECT_EQ(sender, grid);
        keys.push_back(key);
        // Setting the key to 0 consumes it, so the grid does not move.
        if (key == VK_DOWN) key = 0;
    };
    std::vector<char> chars;
    grid->OnKeyPress = [&](TObject*, char& key) { chars.push_back(key); };
    Key(Qt::Key_Down);
    Key(Qt::Key_F2);
    QTest::keyClicks(grid->Widget(), "a ");
    EXPECT_EQ(grid->Row(), 1);  // consumed
    // Key codes name keys, not characters: typing "a" arrives here as 'A' and in OnKeyPress as
    // 'a'. F2 produces no character, so it appears only in this list.
    EXPECT_EQ(keys, (std::vector<WORD>{VK_DOWN, VK_F2, 'A', VK_SPACE}));
    EXPECT_EQ(chars, (std::vector<char>{'a', ' '}));
}

TEST_F(GridTest, TabStepsThroughTheCellsOnlyWithTheTabsOption)
{
    grid->SetOptions(grid->Options() | goTabs);
    // Starts in the last column, so that Tab has to wrap: it goes to column 1 of row 2, skipping
    // the fixed column, and Shift+Tab returns to 5,1.
    grid->Model().SetCurrentCell(5, 1);
    std::vector<WORD> seen;
    grid->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen.push_back(key); };
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 2);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(seen, (std::vector<WORD>{VK_TAB, VK_TAB}));
    EXPECT_TRUE(grid->Focused());

    grid->SetOptions(grid->Options() & ~goTabs);
    // With the option off, Tab is no longer a move between cells and passes the focus to the
    // button created after the grid.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(after->Focused());
}

TEST_F(GridTest, AClickPicksTheCellUnlessSelectCellRefusesIt)
{
    grid->OnSelectCell = [&](TObject* sender, int col, int, bool& canSelect) {
        EXPECT_EQ(sender, grid);
        // Column 4 is refused, so the click on 4,2 below leaves the current cell at 3,4.
        canSelect = col != 4;
    };
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(3, 4));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(4, 2));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ShiftModifier, CenterOf(2, 6));
    // The refused click did not move the anchor either: the selection runs from 3,4 to 2,6, stored
    // with the smaller column first.
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 4, 3, 6}));
}

TEST_F(GridTest, MouseDownComesForFixedCellsTooAndADoubleClickAfterItsPresses)
{
    std::vector<std::string> events;
    grid->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        int col = 0;
        int row = 0;
        // Converts the mouse position back to a cell; fixed rows and columns are reported like the
        // others.
        grid->MouseToCell(x, y, col, row);
        events.push_back(std::string(button == TMouseButton::mbRight ? "right " : "left ") +
                         (shift.Ctrl ? "ctrl " : "") + IntToStr(col) + "," + IntToStr(row));
    };
    grid->OnDblClick = [&](TObject*) { events.push_back("dblclick"); };
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(2, 0));
    QTest::mouseClick(Viewport(), Qt::RightButton, Qt::ControlModifier, CenterOf(0, 3));
    DoubleClick(CenterOf(1, 1));
    // The double click reports its two presses first and adds no third, so a handler that acts on
    // a press has already run twice when OnDblClick comes.
    EXPECT_EQ(events, (std::vector<std::string>{"left 2,0", "right ctrl 0,3", "left 1,1", "left 1,1", "dblclick"}));
    EXPECT_EQ(grid->Row(), 1);  // a header click picks no cell
}

TEST_F(GridTest, DraggingARowThroughTheFixedColumnMovesItAndTellsOnRowMoved)
{
    grid->SetOptions(grid->Options() | goRowMoving);
    std::vector<std::pair<int, int>> moves;
    grid->OnRowMoved = [&](TObject* sender, int from, int to) {
        EXPECT_EQ(sender, grid);
        moves.emplace_back(from, to);
    };
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(0, 2));
    // The drag passes over row 3 on its way, yet just one move, from 2 to 5, is reported.
    QTest::mouseMove(Viewport(), CenterOf(0, 3));
    QTest::mouseMove(Viewport(), CenterOf(0, 5));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(0, 5));
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(grid->Cells(1, 5), "1,2");
    // Row 3 moved up by one to fill the gap that row 2 left.
    EXPECT_EQ(grid->Cells(1, 2), "1,3");

    // Without the option the fixed column moves nothing.
    grid->SetOptions(grid->Options() & ~goRowMoving);
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(0, 2));
    QTest::mouseMove(Viewport(), CenterOf(0, 4));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, CenterOf(0, 4));
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(GridTest, DraggingAColumnBorderInTheHeaderSizesTheColumn)
{
    grid->SetOptions(grid->Options() | goColSizing);
    const TRect header = grid->CellRect(2, 0);
    const int y = (header.Top + header.Bottom) / 2;
    // The drag must start on the border itself. The right edge of the header cell is that border,
    // and the pointer's 30 pixels are added to the width.
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(header.Right, y));
    QTest::mouseMove(Viewport(), QPoint(header.Right + 30, y));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(header.Right + 30, y));
    EXPECT_EQ(grid->ColWidths(2), grid->DefaultColWidth() + 30);
}

TEST_F(GridTest, FixedCellsStayInPlaceWhileTheRestScrolls)
{
    const TRect headerBefore = grid->CellRect(1, 0);
    const TRect labelBefore = grid->CellRect(0, 1);
    ASSERT_GT(grid->VisibleRowCount(), 0);
    grid->Model().SetCurrentCell(1, 25);  // scrolls it into view
    EXPECT_GT(grid->TopRow(), 1);
    EXPECT_EQ(grid->CellRect(1, 0).Top, headerBefore.Top);
    // The first scrolled row is now drawn where row 1 was, directly below the header.
    EXPECT_EQ(grid->CellRect(0, grid->TopRow()).Top, labelBefore.Top);
    EXPECT_EQ(grid->CellRect(0, 1).Right, 0);  // scrolled out of view
    int col = 0;
    int row = 0;
    // The same point that hit row 1 before must now give the top row, so the conversion has to
    // include the scrolling.
    grid->MouseToCell(labelBefore.Left + 1, labelBefore.Top + 1, col, row);
    EXPECT_EQ(row, grid->TopRow());
    // The scroll bar counts in rows, not pixels, and its value is the top row itself.
    EXPECT_EQ(static_cast<QAbstractScrollArea*>(grid->Widget())->verticalScrollBar()->value(), grid->TopRow());
}

TEST_F(GridTest, PopupShortcutsWinOverKeyDownOnlyWhileTheGridHasTheFocus)
{
    auto* menu = new TPopupMenu(form.get());
    auto* selectAll = new TMenuItem(menu, "Select All");
    // The third flag of the shift state is Ctrl, matching the Ctrl+A sent below.
    selectAll->SetShortCut(ShortCut('A', TShiftState{false, false, true}));
    auto* del = new TMenuItem(menu, "Delete");
    del->SetShortCut(ShortCut(VK_DELETE, {}));
    std::vector<std::string> clicks;
    selectAll->OnClick = [&](TObject*) { clicks.push_back("select all"); };
    del->OnClick = [&](TObject*) { clicks.push_back("delete"); };
    grid->SetPopupMenu(menu);
    std::vector<WORD> keys;
    grid->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };

    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(clicks, (std::vector<std::string>{"select all", "delete"}));
    // The shortcuts were taken before OnKeyDown could see them.
    EXPECT_TRUE(keys.empty());

    del->SetEnabled(false);  // a disabled item lets the key through
    Key(Qt::Key_Delete);
    EXPECT_EQ(keys, (std::vector<WORD>{VK_DELETE}));

    after->SetFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    // The count is still two: with the button focused, Ctrl+A does not reach the grid's menu.
    EXPECT_EQ(clicks.size(), 2u);
}

// The width the grid's fixed font needs for text, with the grid's spare room on both sides.
int FixedTextNeeds(const TStringGrid* grid, const QString& text)
{
    // Measures with the widget's real font, so the expected widths hold whatever fonts the machine
    // has. The 6 covers both sides together.
    return QFontMetrics(ToQFont(grid->FixedFont(), grid->Widget()->font())).horizontalAdvance(text) + 6;
}

TEST_F(GridTest, AColumnIsWidenedForItsFixedTextsAndGivenBackItsWidthWhenTheyShrink)
{
    grid->SetColWidth(1, 40);
    grid->SetColWidth(2, 200);
    // The carriage return splits the header into two lines, and the wider line, "Lower Bound",
    // decides the width, not the whole text.
    grid->SetCell(1, 0, "Frequency\rLower Bound");
    grid->SetCell(2, 0, "Frequency\rLower Bound");
    EXPECT_EQ(grid->ColWidths(1), FixedTextNeeds(grid, "Lower Bound"));
    EXPECT_EQ(grid->ColWidths(2), 200);  // already wide enough

    // A bold fixed font needs more; the text in a normal cell does not count.
    TFont bold = grid->Font();
    bold.Bold = true;
    grid->SetFixedFont(bold);
    // Changing the font alone has to measure the columns again, with no cell being written.
    EXPECT_EQ(grid->ColWidths(1), FixedTextNeeds(grid, "Lower Bound"));
    EXPECT_GT(grid->ColWidths(1), QFontMetrics(grid->Widget()->font()).horizontalAdvance("Lower Bound") + 6);
    grid->SetCell(1, 5, "a normal cell's text far wider than its column");
    EXPECT_EQ(grid->ColWidths(1), FixedTextNeeds(grid, "Lower Bound"));

    // The fixed column's texts count in every row.
    grid->SetColWidth(0, 20);
    // Row 29 is far below the visible rows, so the width cannot depend on what is on screen.
    grid->SetCell(0, 29, "Band 10 of 10");
    EXPECT_EQ(grid->ColWidths(0), FixedTextNeeds(grid, "Band 10 of 10"));

    grid->SetCell(1, 0, "Low");
    // "Low" fits into 40, so the width set at the start returns. The grid must therefore remember
    // the width asked for apart from the widened one.
    EXPECT_EQ(grid->ColWidths(1), 40);
    // A width set from outside is the column's width from then on, down to what its text needs.
    grid->SetColWidth(1, 90);
    EXPECT_EQ(grid->ColWidths(1), 90);
    // 2 is less than "Low" needs, so the text's width wins over the one asked for.
    grid->SetColWidth(1, 2);
    EXPECT_EQ(grid->ColWidths(1), FixedTextNeeds(grid, "Low"));
}

TEST_F(GridTest, FixedCellsArePaintedInTheFixedFont)
{
    TFont bold = grid->Font();
    bold.Bold = true;
    bold.Height = 17;
    grid->SetFixedFont(bold);
    std::vector<std::pair<bool, bool>> seen;  // (fixed, bold 17 px) per painted cell
    // The canvas must already carry the cell's font when the handler is called, since a handler
    // that draws its own text relies on it.
    grid->OnDrawCell = [&](TObject*, int, int, TRect, TGridDrawState state) {
        seen.push_back({state.Fixed, grid->Canvas()->Font.Bold && grid->Canvas()->Font.Height == 17});
    };
    grid->Widget()->repaint();
    // Without a painted cell the loop below would pass without checking anything.
    ASSERT_FALSE(seen.empty());
    // Equality checks both directions: fixed cells have the bold font and normal cells do not.
    for (const auto& [fixed, inFixedFont] : seen) EXPECT_EQ(fixed, inFixedFont);
}

TEST_F(GridTest, AGridMayOutliveAModelItWasGiven)
{
    auto model = std::make_unique<TGridModel>();
    // This grid refers to the test's model instead of one of its own, so the write to the model
    // below shows up in the grid.
    auto* shown = new TStringGrid(form.get(), *model);
    model->SetCell(1, 1, "shown");
    EXPECT_EQ(shown->Cells(1, 1), "shown");
    model.reset();  // a form's member model goes before the form frees its controls
    shown->Widget()->repaint();
    // Both the repaint and this freeing happen with the model already gone, so neither may reach
    // for it, not even to unsubscribe.
    TComponent::Free(shown);
}

TEST_F(GridTest, AGridOutlivesItsPopupMenu)
{
    auto* menu = new TPopupMenu(form.get());
    new TMenuItem(menu, "Copy");
    grid->SetPopupMenu(menu);
    TComponent::Free(menu);
    // The grid must drop its pointer when the menu is freed, or a later key or right click would
    // use a destroyed menu.
    EXPECT_EQ(grid->PopupMenu(), nullptr);
}

}  // namespace

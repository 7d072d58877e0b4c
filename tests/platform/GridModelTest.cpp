/*
 * Checks the grid's data model without a window: cell texts, fixed and current cells, selection,
 * scrolling, sizes, row moves and the notices sent to subscribers. Cells are addressed as column,
 * then row, counted from 0, and a selection is a rectangle whose four edges are all inside it.
 * Most tests start from the default grid of five by five and let requests go out of range, since
 * the model limits or ignores them. The last two tests check the process-wide clipboard and its
 * replacement by a fake.
 */
#include "platform/core/Clipboard.h"
#include "platform/core/GridModel.h"
#include "tests/support/FakeClipboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills every cell with "col,row" so moved and kept cells are told apart.
void Label(TGridModel& grid)
{
    // Works from the counts at the time of the call, so rows and columns added later stay without
    // a label.
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, IntToStr(c) + "," + IntToStr(r));
}

// Listens for as long as it lives. The subscription holds this object's address and the destructor
// ends it, so a log must not be copied and must go before its grid does.
struct ChangeLog {
    explicit ChangeLog(TGridModel& grid)
        : grid_(grid), id_(grid.Subscribe([this](TGridChange c) { changes.push_back(c); }))
    {
    }
    ~ChangeLog() { grid_.Unsubscribe(id_); }
    // Asks only whether a kind occurred; one change to the grid may report others as well.
    bool Saw(TGridChange c) const { return std::find(changes.begin(), changes.end(), c) != changes.end(); }

    // Declared ahead of id_, so the list already exists when the constructor subscribes.
    std::vector<TGridChange> changes;

private:
    TGridModel& grid_;
    int id_;
};

TEST(GridModel, ANewGridIsFiveByFiveWithOneFixedRowAndColumn)
{
    TGridModel grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    // The selection starts as the current cell alone, at the first cell outside the fixed row and
    // column.
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(grid.Options(), DefaultGridOptions);
}

TEST(GridModel, ReadsOutsideTheGridAreEmptyAndWritesThereAreIgnored)
{
    TGridModel grid;
    grid.SetCell(0, 0, "header");
    // Columns run from 0 to 4, so 5 is the first one outside. The write neither fails nor makes
    // the grid grow.
    grid.SetCell(5, 0, "beyond");
    grid.SetCell(-1, 2, "before");
    EXPECT_EQ(grid.Cells(0, 0), "header");
    EXPECT_EQ(grid.Cells(5, 0), "");
    EXPECT_EQ(grid.Cells(-1, 2), "");
    EXPECT_EQ(grid.Cells(0, 99), "");
}

// The new counts, applied to a labelled grid of five by five.
struct ResizeCase {
    const char* name;
    int cols;
    int rows;
};

class GridResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(GridResize, KeepsTheCellsThatStayAndEmptiesTheNewOnes)
{
    TGridModel grid;
    Label(grid);
    grid.SetColCount(GetParam().cols);
    grid.SetRowCount(GetParam().rows);
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            // A cell keeps its text only if it was inside the old grid. In the 9 by 2 case, 4,1
            // still reads "4,1" while 5,1 is new and empty.
            const AnsiString expected = c < 5 && r < 5 ? IntToStr(c) + "," + IntToStr(r) : "";
            EXPECT_EQ(grid.Cells(c, r), expected) << c << "," << r;
        }
    // Growing back does not bring dropped texts back.
    grid.SetColCount(6);
    grid.SetRowCount(6);
    // Column 4 was dropped only if the count went below 5; otherwise it rightly still has its
    // label.
    if (GetParam().cols < 5) {
        EXPECT_EQ(grid.Cells(4, 0), "");
    }
    if (GetParam().rows < 5) {
        EXPECT_EQ(grid.Cells(0, 4), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, GridResize,
                         testing::Values(ResizeCase{"Grow", 8, 7}, ResizeCase{"Shrink", 3, 2},
                                         ResizeCase{"WiderButShorter", 9, 2}, ResizeCase{"ToOneCell", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridModel, ACountAtTheFixedCountLowersTheFixedCount)
{
    TGridModel grid;
    // The single row left cannot be a fixed one, since the current cell needs a row to stand on.
    // The fixed count drops to 0 and the current row becomes 0.
    grid.SetRowCount(1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), 0);
    grid.SetRowCount(3);
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Three rows allow at most two fixed ones, so 7 becomes 2.
    grid.SetFixedRows(7);  // never the whole grid
    EXPECT_EQ(grid.FixedRows(), 2);
    // A grid keeps at least one column: 0 is raised to 1, and that column then cannot be fixed.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(GridModel, ShrinkingPullsTheCurrentCellAndSelectionBackIntoTheGrid)
{
    TGridModel grid;
    grid.SetRowCount(10);
    grid.SetCurrentCell(4, 9);
    grid.SetSelection({2, 5, 4, 9});
    grid.SetRowCount(4);
    grid.SetColCount(3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 3);
    // Rows 5 to 9 are limited to the last row, 3, and columns 2 to 4 to the last column, 2, so the
    // rectangle shrinks to one cell.
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 3, 2, 3}));
}

TEST(GridModel, TheCurrentCellStaysOutOfTheFixedCells)
{
    TGridModel grid;
    grid.SetCurrentCell(0, 0);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(GridModel, NewFixedCountsStartTheGridOverAtItsFirstCell)
{
    TGridModel grid;
    grid.SetRowCount(50);
    // The model has no window to measure, so it must be told how many rows fit before it can
    // scroll.
    grid.SetVisibleRowCount(10);
    grid.SetCurrentCell(3, 40);
    grid.SetSelection({2, 30, 4, 40});
    grid.SetFixedRows(3);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 1, 3}));
    // Rows 0 to 2 are now fixed, so 3 is the first that can scroll. The old current row 40 and the
    // selection are both given up.
    EXPECT_EQ(grid.TopRow(), 3);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.LeftCol(), 0);
}

// How the selection is to be treated in a move to 4,3, and the rectangle that must result.
struct MoveCase {
    const char* name;
    TSelectionMove move;
    TGridRect expected;
};

class CurrentCellMove : public testing::TestWithParam<MoveCase> {};

TEST_P(CurrentCellMove, TreatsTheSelectionAsAsked)
{
    TGridModel grid;
    grid.SetCurrentCell(2, 2);  // the anchor
    grid.SetSelection({1, 1, 2, 2});
    // Goes to the cell that is already current, and still collapses the selection to it. That is
    // why Keep expects 2,2 alone, not the larger rectangle set above.
    grid.SetCurrentCell(2, 2);
    grid.SetCurrentCell(4, 3, GetParam().move);
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Selection(), GetParam().expected);
}

// Extend spans from the anchor 2,2 to the new cell 4,3, while Collapse leaves the new cell alone.
INSTANTIATE_TEST_SUITE_P(Moves, CurrentCellMove,
                         testing::Values(MoveCase{"Collapse", TSelectionMove::Collapse, {4, 3, 4, 3}},
                                         MoveCase{"Extend", TSelectionMove::Extend, {2, 2, 4, 3}},
                                         MoveCase{"Keep", TSelectionMove::Keep, {2, 2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridModel, ExtendingBackPastTheAnchorFlipsTheRectangle)
{
    TGridModel grid;
    grid.SetCurrentCell(3, 3);
    // The anchor 3,3 is now the lower right corner; the rectangle is still stored with its smaller
    // edges first.
    grid.SetCurrentCell(1, 1, TSelectionMove::Extend);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 3, 3}));
}

TEST(GridModel, SettingTheSelectionNormalisesAndClampsItButLeavesTheCurrentCell)
{
    TGridModel grid;
    grid.SetCurrentCell(3, 3);
    // The columns 4 and 0 are swapped, and rows 9 and 2 become 2 to 9, cut to 2 to 4. Column 0 is
    // accepted although it is fixed, unlike for the current cell.
    grid.SetSelection({4, 9, 0, 2});
    EXPECT_EQ(grid.Selection(), (TGridRect{0, 2, 4, 4}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 3);
}

TEST(GridModel, ARefusedCellKeepsTheCurrentCellAndTheSelection)
{
    TGridModel grid;
    std::vector<std::pair<int, int>> asked;
    // Asked with the target before anything changes, so a refusal has nothing to undo.
    grid.CanSelectCell = [&](int col, int row) {
        asked.emplace_back(col, row);
        return col != 3;
    };
    EXPECT_FALSE(grid.SetCurrentCell(3, 2));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_TRUE(grid.SetCurrentCell(2, 2));
    // One question per move, about the target alone; no neighbouring cell is tried after the
    // refusal.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 2}, {2, 2}}), asked);
}

TEST(GridModel, MovingTheCurrentCellScrollsItIntoView)
{
    TGridModel grid;
    grid.SetRowCount(101);
    grid.SetVisibleRowCount(10);
    grid.SetCurrentCell(1, 50);
    // Scrolls down just far enough to make row 50 the last of ten: 50 - 10 + 1 = 41.
    EXPECT_EQ(grid.TopRow(), 41);
    grid.SetCurrentCell(1, 20);
    // Row 20 lies above the view, so it becomes the top row instead of the last one.
    EXPECT_EQ(grid.TopRow(), 20);
    grid.SetTopRow(500);  // never past the last full view
    // With 101 rows and ten in view, the last full view starts at 101 - 10 = 91.
    EXPECT_EQ(grid.TopRow(), 91);
    grid.SetTopRow(0);  // never into the fixed rows
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST(GridModel, DefaultSizesResetEveryColumnAndRow)
{
    TGridModel grid;
    grid.SetColWidth(2, 100);
    grid.SetRowHeight(3, 40);
    EXPECT_EQ(grid.ColWidths(2), 100);
    EXPECT_EQ(grid.RowHeights(3), 40);
    // A column outside the grid has width 0, not the default width.
    EXPECT_EQ(grid.ColWidths(9), 0);
    // Setting a default also overwrites the widths given to single columns, here the 100 of column
    // 2.
    grid.SetDefaultColWidth(30);
    grid.SetDefaultRowHeight(18);
    EXPECT_EQ(grid.ColWidths(2), 30);
    EXPECT_EQ(grid.RowHeights(3), 18);
    grid.SetRowCount(8);  // new rows take the default
    EXPECT_EQ(grid.RowHeights(7), 18);
}

struct RowMoveCase {
    const char* name;
    int from;
    int to;
    std::vector<int> order;  // the old row each row holds afterwards
};

class GridMoveRow : public testing::TestWithParam<RowMoveCase> {};

TEST_P(GridMoveRow, MovesTheCellsAndHeightsAndTellsTheHandler)
{
    TGridModel grid;
    Label(grid);
    // A different height per row shows whether heights travel with their cells.
    for (int r = 0; r < 5; ++r) grid.SetRowHeight(r, 20 + r);
    std::vector<std::pair<int, int>> moved;
    grid.OnRowMoved = [&](int from, int to) { moved.emplace_back(from, to); };
    grid.MoveRow(GetParam().from, GetParam().to);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(grid.Cells(2, r), "2," + IntToStr(GetParam().order[r])) << r;
        EXPECT_EQ(grid.RowHeights(r), 20 + GetParam().order[r]) << r;
    }
    // The handler hears of the move once with the numbers as given, even when a row is moved onto
    // itself.
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{GetParam().from, GetParam().to}}));
}

// Moving row 1 to 3 shifts rows 2 and 3 up by one, giving 0, 2, 3, 1, 4; moving row 4 to 2 shifts
// rows 2 and 3 down.
INSTANTIATE_TEST_SUITE_P(Rows, GridMoveRow,
                         testing::Values(RowMoveCase{"Down", 1, 3, {0, 2, 3, 1, 4}},
                                         RowMoveCase{"Up", 4, 2, {0, 1, 4, 2, 3}},
                                         RowMoveCase{"OntoItself", 2, 2, {0, 1, 2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridModel, TheCurrentRowFollowsTheRowItWasOn)
{
    TGridModel grid;
    grid.SetCurrentCell(2, 3);
    grid.MoveRow(1, 4);  // row 3 shifts up to 2
    EXPECT_EQ(grid.Row(), 2);
    grid.MoveRow(2, 4);  // the current row itself moves
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 4, 2, 4}));
}

TEST(GridModel, RowCellsCopiesAWholeRowInAndOut)
{
    TGridModel grid;
    // The sixth text has no column and is dropped.
    grid.SetRowCells(2, {" 2", "a", "b", "c", "d", "beyond"});
    EXPECT_EQ(grid.RowCells(2), (std::vector<AnsiString>{" 2", "a", "b", "c", "d"}));
    grid.SetRowCells(3, {"x"});
    EXPECT_EQ(grid.RowCells(3), (std::vector<AnsiString>{"x", "", "", "", ""}));
    // A row outside the grid gives an empty list, not five empty texts.
    EXPECT_TRUE(grid.RowCells(9).empty());
}

TEST(GridModel, SubscribersHearEachKindOfChange)
{
    TGridModel grid;
    struct Case {
        const char* name;
        std::function<void()> change;
        TGridChange expected;
    };
    // The cases share one grid and run in order: the last needs the 40 rows set by the second,
    // because five rows have no row 5 to scroll to.
    const Case cases[] = {
        {"cell", [&] { grid.SetCell(1, 1, "x"); }, TGridChange::Cells},
        {"row count", [&] { grid.SetRowCount(40); }, TGridChange::Layout},
        {"width", [&] { grid.SetColWidth(1, 9); }, TGridChange::Layout},
        {"options", [&] { grid.SetOptions(goTabs); }, TGridChange::Layout},
        {"current cell", [&] { grid.SetCurrentCell(2, 2); }, TGridChange::Selection},
        {"selection", [&] { grid.SetSelection({1, 1, 3, 3}); }, TGridChange::Selection},
        {"top row", [&] { grid.SetTopRow(5); }, TGridChange::Scroll},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so a notice from an earlier change cannot satisfy this one.
        ChangeLog log(grid);
        c.change();
        EXPECT_TRUE(log.Saw(c.expected)) << c.name;
    }
}

TEST(GridModel, AListenerMayUnsubscribeWhileItIsTold)
{
    TGridModel grid;
    int calls = 0;
    int id = 0;
    // Captured by reference, because the id is known only once Subscribe has returned, after the
    // lambda was made.
    id = grid.Subscribe([&](TGridChange) {
        ++calls;
        // Removes the listener from the list that is being told at this moment, which the model
        // has to withstand.
        grid.Unsubscribe(id);
    });
    grid.SetCell(1, 1, "a");
    grid.SetCell(1, 1, "b");
    EXPECT_EQ(calls, 1);
}

TEST(GridModel, AListenerSubscribedWhileTellingHearsTheNextChange)
{
    TGridModel grid;
    std::vector<std::string> heard;
    bool subscribed = false;
    grid.Subscribe([&](TGridChange) {
        heard.push_back("first");
        if (subscribed) return;
        // Set before subscribing, so that later calls of the first listener do not add another.
        subscribed = true;
        grid.Subscribe([&](TGridChange) { heard.push_back("second"); });
    });
    grid.SetCell(1, 1, "a");
    grid.SetCell(1, 1, "b");
    // The first change reaches the first listener alone, as the second joins while it is being
    // told. The second change reaches both, in the order they subscribed.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "second"}));
}

TEST(GridModel, AnUpdateTellsEachKindOfChangeOnceAtItsEnd)
{
    TGridModel grid;
    ChangeLog log(grid);
    grid.BeginUpdate();
    grid.BeginUpdate();
    for (int c = 1; c < 5; ++c) grid.SetCell(c, 1, "x");
    grid.SetSelection({1, 1, 4, 1});
    // Updates nest: this ends only the inner one, so the notices are still held back.
    grid.EndUpdate();
    EXPECT_TRUE(log.changes.empty());
    grid.EndUpdate();
    // Four cell writes become one notice, and the kinds are told one after the other, cells before
    // selection.
    EXPECT_EQ(log.changes, (std::vector<TGridChange>{TGridChange::Cells, TGridChange::Selection}));
}

TEST(Clipboard, WithoutAServiceTextStaysInTheProcess)
{
    CurrentClipboard().SetText("a\tb\r\n");
    EXPECT_EQ(CurrentClipboard().GetText(), "a\tb\r\n");
}

TEST(Clipboard, TheFakeIsInstalledWhileItLives)
{
    CurrentClipboard().SetText("before");
    {
        // Takes the place of the current clipboard until the block ends; the earlier text must
        // then be back, untouched by "copied".
        FakeClipboard fake("held");
        EXPECT_EQ(CurrentClipboard().GetText(), "held");
        CurrentClipboard().SetText("copied");
        EXPECT_EQ(fake.text, "copied");
        EXPECT_EQ(fake.sets, 1);
    }
    EXPECT_EQ(CurrentClipboard().GetText(), "before");
}

}  // namespace

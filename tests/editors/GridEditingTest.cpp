#include "editors/GridEditing.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/FakeGridView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

// A grid of 5 columns and 6 rows, one fixed row and column, every data cell ".".
class GridEditingTest : public ::testing::Test {
protected:
    GridEditingTest()
    {
        Model().SetColCount(5);
        Model().SetRowCount(6);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c) Model().SetCell(c, r, r == 0 || c == 0 ? "h" : ".");
    }
    TGridModel& Model() { return grid.model; }
    // Every cell that no longer holds its starting text.
    std::map<std::pair<int, int>, std::string> Changed()
    {
        std::map<std::pair<int, int>, std::string> changed;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c) {
                const char* start = r == 0 || c == 0 ? "h" : ".";
                if (Model().Cells(c, r) != start) changed[{c, r}] = Model().Cells(c, r);
            }
        return changed;
    }

    FakeGridView grid;
    FakeClipboard clipboard;
};

using Cells = std::map<std::pair<int, int>, std::string>;

TEST_F(GridEditingTest, CopyJoinsCellsWithTabAndEndsEveryRowWithCrLf)
{
    Model().SetCell(1, 1, "a");
    Model().SetCell(2, 1, "b");
    Model().SetCell(1, 2, "c");
    Model().SetCell(2, 2, "d");
    Model().SetSelection({1, 1, 2, 2});
    GridCopyToClipboard(grid);
    EXPECT_EQ(clipboard.text, "a\tb\r\nc\td\r\n");
    EXPECT_EQ(Model().Cells(1, 1), "a");
    EXPECT_TRUE(grid.focused);
}

TEST_F(GridEditingTest, CutEmptiesTheCellsItCopied)
{
    Model().SetCell(3, 4, "x");
    Model().SetSelection({3, 4, 4, 4});
    GridCutToClipboard(grid);
    EXPECT_EQ(clipboard.text, "x\t.\r\n");
    EXPECT_EQ(Changed(), (Cells{{{3, 4}, ""}, {{4, 4}, ""}}));
}

TEST_F(GridEditingTest, ClearEmptiesTheSelectionAndLeavesTheClipboard)
{
    Model().SetSelection({2, 2, 2, 3});
    GridClearSelection(grid);
    EXPECT_EQ(Changed(), (Cells{{{2, 2}, ""}, {{2, 3}, ""}}));
    EXPECT_EQ(clipboard.sets, 0);
    EXPECT_TRUE(grid.focused);
}

TEST_F(GridEditingTest, ASelectionInTheFixedCellsIsNeitherCopiedNorCutNorCleared)
{
    Model().SetSelection({0, 1, 0, 3});  // the fixed column only
    GridCopyToClipboard(grid);
    GridCutToClipboard(grid);
    GridClearSelection(grid);
    Model().SetSelection({1, 0, 3, 0});  // the header only
    GridCutToClipboard(grid);
    EXPECT_EQ(clipboard.sets, 0);
    EXPECT_TRUE(Changed().empty());
}

struct PasteCase {
    const char* name;
    TGridRect selection;
    const char* text;
    bool fails;
    Cells written;
    TGridRect selectionAfter;
};

class GridPaste : public GridEditingTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(GridPaste, WritesTheBlockInTheShapeOfTheSelection)
{
    const PasteCase& p = GetParam();
    Model().SetSelection(p.selection);
    clipboard.text = p.text;
    AnsiString error = "stale";
    GridPasteFromClipboard(grid, error);
    EXPECT_EQ(error, p.fails ? GridPasteErrorText : "");
    EXPECT_EQ(Changed(), p.written);
    EXPECT_EQ(Model().Selection(), p.selectionAfter);
    EXPECT_EQ(grid.focused, !p.fails);
}

const PasteCase pasteCases[] = {
    {"OneCellTextFillsABlockSelection", {1, 1, 3, 2}, "x", false,
     {{{1, 1}, "x"}, {{2, 1}, "x"}, {{3, 1}, "x"}, {{1, 2}, "x"}, {{2, 2}, "x"}, {{3, 2}, "x"}}, {1, 1, 3, 2}},
    {"EmptyClipboardEmptiesEverySelectedCell", {2, 3, 3, 4}, "", false,
     {{{2, 3}, ""}, {{3, 3}, ""}, {{2, 4}, ""}, {{3, 4}, ""}}, {2, 3, 3, 4}},
    {"EmptyClipboardIntoOneCellEmptiesIt", {2, 2, 2, 2}, "", false, {{{2, 2}, ""}}, {2, 2, 2, 2}},
    {"TwoRowBlockIntoThreeSelectedRowsFails", {2, 1, 2, 3}, "a\r\nb\r\n", true, {}, {2, 1, 2, 3}},
    {"TwoRowBlockIntoFourSelectedRowsIsWrittenTwice", {2, 1, 2, 4}, "a\r\nb\r\n", false,
     {{{2, 1}, "a"}, {{2, 2}, "b"}, {{2, 3}, "a"}, {{2, 4}, "b"}}, {2, 1, 2, 4}},
    {"ColumnIsWidenedToTheBlock", {1, 1, 1, 2}, "a\tb\r\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "a"}, {{2, 2}, "b"}}, {1, 1, 2, 2}},
    {"ColumnWidenedPastTheLastColumnFails", {4, 1, 4, 2}, "a\tb\r\n", true, {}, {4, 1, 4, 2}},
    {"TwoColumnBlockIntoACellOfTheLastColumnFails", {4, 2, 4, 2}, "a\tb\r\n", true, {}, {4, 2, 4, 2}},
    {"TwoColumnBlockIntoOneCellFillsAndSelectsTwo", {2, 2, 2, 2}, "a\tb\r\n", false,
     {{{2, 2}, "a"}, {{3, 2}, "b"}}, {2, 2, 3, 2}},
    {"RowIsRepeatedAcross", {1, 3, 4, 3}, "a\tb\r\n", false,
     {{{1, 3}, "a"}, {{2, 3}, "b"}, {{3, 3}, "a"}, {{4, 3}, "b"}}, {1, 3, 4, 3}},
    {"RowNotAMultipleOfTheBlockFails", {1, 3, 3, 3}, "a\tb\r\n", true, {}, {1, 3, 3, 3}},
    {"RowIsWidenedDownToTheBlock", {1, 1, 2, 1}, "a\r\nb\r\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "a"}, {{1, 2}, "b"}, {{2, 2}, "b"}}, {1, 1, 2, 2}},
    {"RowWidenedPastTheLastRowFails", {1, 5, 2, 5}, "a\r\nb\r\n", true, {}, {1, 5, 2, 5}},
    {"BlockTilesAMultipleSelection", {1, 1, 4, 4}, "a\tb\r\nc\td\r\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{3, 1}, "a"}, {{4, 1}, "b"}, {{1, 2}, "c"}, {{2, 2}, "d"}, {{3, 2}, "c"},
      {{4, 2}, "d"}, {{1, 3}, "a"}, {{2, 3}, "b"}, {{3, 3}, "a"}, {{4, 3}, "b"}, {{1, 4}, "c"}, {{2, 4}, "d"},
      {{3, 4}, "c"}, {{4, 4}, "d"}},
     {1, 1, 4, 4}},
    {"BlockNotDividingTheSelectionFails", {1, 1, 3, 2}, "a\tb\r\nc\td\r\n", true, {}, {1, 1, 3, 2}},
    {"BlockLargerThanTheGridBelowACellFails", {1, 4, 1, 4}, "a\r\nb\r\nc\r\n", true, {}, {1, 4, 1, 4}},
    {"RowsEndedByLineFeeds", {1, 1, 1, 1}, "a\tb\nc\td\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "c"}, {{2, 2}, "d"}}, {1, 1, 2, 2}},
    {"RowsEndedByCrLf", {1, 1, 1, 1}, "a\tb\r\nc\td\r\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "c"}, {{2, 2}, "d"}}, {1, 1, 2, 2}},
    {"RowsEndedByCrAndTheLastByTheText", {1, 1, 1, 1}, "a\tb\rc\td", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "c"}, {{2, 2}, "d"}}, {1, 1, 2, 2}},
    {"ALineFeedInsideTheTextDropsNoCell", {3, 1, 3, 1}, "first\nsecond", false,
     {{{3, 1}, "first"}, {{3, 2}, "second"}}, {3, 1, 3, 2}},
    {"AnEmptyRowBetweenRowsIsKept", {1, 1, 1, 1}, "a\r\n\r\nb\r\n", false,
     {{{1, 1}, "a"}, {{1, 2}, ""}, {{1, 3}, "b"}}, {1, 1, 1, 3}},
    {"AShortRowLeavesTheRestOfItsBlockRow", {1, 1, 1, 1}, "a\tb\r\nc\r\n", false,
     {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "c"}}, {1, 1, 2, 2}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, GridPaste, testing::ValuesIn(pasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditingTest, PasteIntoTheFixedCellsIsRefusedSilently)
{
    Model().SetSelection({0, 1, 0, 2});
    clipboard.text = "a\r\n";
    AnsiString error = "stale";
    GridPasteFromClipboard(grid, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(Changed().empty());
    EXPECT_FALSE(grid.focused);
}

TEST_F(GridEditingTest, ThePasteMessageIsFourLines)
{
    EXPECT_EQ(std::string(GridPasteErrorText),
              "The clipboard contents cannot be pasted here.\n"
              "Make sure the destination area is as large as \n"
              "the information you want to paste, or select \n"
              "only a single cell where you want to paste.");
}

TEST_F(GridEditingTest, SelectionHelpers)
{
    Model().SetCurrentCell(2, 2);
    GridSelectAll(grid);
    EXPECT_EQ(Model().Selection(), (TGridRect{1, 1, 4, 5}));
    EXPECT_EQ(grid.focusRequests, 1);

    Model().SetSelection({2, 2, 3, 3});
    GridSelectWholeRows(grid);
    EXPECT_EQ(Model().Selection(), (TGridRect{1, 2, 4, 3}));

    GridSelectRow(grid, 4);
    EXPECT_EQ(Model().Selection(), (TGridRect{1, 4, 4, 4}));
    EXPECT_EQ(Model().Row(), 2);  // the current cell stays

    GridSelectCell(3, 5, grid);
    EXPECT_EQ(Model().Selection(), (TGridRect{3, 5, 3, 5}));
    EXPECT_EQ(Model().Col(), 3);
    EXPECT_EQ(Model().Row(), 5);
    EXPECT_EQ(grid.focusRequests, 4);

    GridResetSelection(Model());
    EXPECT_EQ(Model().Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(Model().Col(), 3);
    EXPECT_EQ(grid.focusRequests, 4);
}

struct NextCase {
    const char* name;
    int col;
    int row;
    WORD key;
    bool result;
    int colAfter;
    int rowAfter;
};

class MoveAfterEdit : public GridEditingTest, public testing::WithParamInterface<NextCase> {};

TEST_P(MoveAfterEdit, GoesOnFromTheEditedCell)
{
    const NextCase& p = GetParam();
    Model().SetCurrentCell(2, 3);  // the grid's cell moved elsewhere meanwhile
    EXPECT_EQ(GridMoveAfterEdit(Model(), p.col, p.row, p.key), p.result);
    EXPECT_EQ(Model().Col(), p.colAfter);
    EXPECT_EQ(Model().Row(), p.rowAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MoveAfterEdit,
    testing::Values(NextCase{"TabToTheNextColumn", 2, 1, VK_TAB, true, 3, 1},
                    NextCase{"TabWrapsToTheNextRow", 4, 1, VK_TAB, true, 1, 2},
                    NextCase{"TabAtTheLastCellStaysInTheLastRow", 4, 5, VK_TAB, false, 1, 5},
                    NextCase{"EnterToTheNextRow", 3, 1, VK_RETURN, true, 3, 2},
                    NextCase{"EnterAtTheLastRowStays", 3, 5, VK_RETURN, false, 3, 5},
                    NextCase{"EscLeavesTheCurrentCell", 4, 4, VK_ESCAPE, true, 2, 3},
                    NextCase{"NoKeyLeavesTheCurrentCell", 4, 4, 0, true, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    int col;
    int row;
    WORD key;
    TShiftState shift;
    int result;
    WORD keyAfter;
    int rowAfter;
};

class GridKeys : public GridEditingTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeys, TellTheCallerWhatToDo)
{
    const KeyCase& p = GetParam();
    Model().SetCurrentCell(p.col, p.row);
    WORD key = p.key;
    EXPECT_EQ(GridKeyDown(grid, key, p.shift), p.result);
    EXPECT_EQ(key, p.keyAfter);
    EXPECT_EQ(Model().Row(), p.rowAfter);
}

constexpr TShiftState none{};
constexpr TShiftState shiftOnly{true, false, false};
constexpr TShiftState ctrl{false, false, true};
constexpr TShiftState alt{false, true, false};
constexpr TShiftState ctrlShift{true, false, true};

INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeys,
    testing::Values(KeyCase{"TabAtTheLastCellLeavesForward", 4, 5, VK_TAB, none, gkLeaveForward, 0, 5},
                    KeyCase{"ShiftTabAtTheFirstCellLeavesBackward", 1, 1, VK_TAB, shiftOnly, gkLeaveBackward, 0, 1},
                    KeyCase{"CtrlTabAtTheLastCellStays", 4, 5, VK_TAB, ctrl, gkNone, VK_TAB, 5},
                    KeyCase{"AltTabAtTheLastCellStays", 4, 5, VK_TAB, alt, gkNone, VK_TAB, 5},
                    KeyCase{"CtrlShiftTabAtTheFirstCellStays", 1, 1, VK_TAB, ctrlShift, gkNone, VK_TAB, 1},
                    KeyCase{"ShiftTabAtTheLastCellIsTheGrids", 4, 5, VK_TAB, shiftOnly, gkNone, VK_TAB, 5},
                    KeyCase{"TabElsewhereIsTheGrids", 2, 2, VK_TAB, none, gkNone, VK_TAB, 2},
                    KeyCase{"EnterMovesOneRowDown", 2, 2, VK_RETURN, none, gkNone, VK_RETURN, 3},
                    KeyCase{"EnterAtTheLastRow", 2, 5, VK_RETURN, none, gkLastRow, VK_RETURN, 5},
                    KeyCase{"OtherKeysDoNothing", 2, 2, 'A', ctrl, gkNone, 'A', 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditingTest, DeleteEmptiesTheSelectionOutsideTheFixedCells)
{
    Model().SetSelection({0, 0, 2, 2});
    WORD key = VK_DELETE;
    EXPECT_EQ(GridKeyDown(grid, key, none), gkNone);
    EXPECT_EQ(Changed(), (Cells{{{1, 1}, ""}, {{2, 1}, ""}, {{1, 2}, ""}, {{2, 2}, ""}}));
}

TEST_F(GridEditingTest, F2RunsTheDoubleClick)
{
    WORD key = VK_F2;
    EXPECT_EQ(GridKeyDown(grid, key, none), gkNone);
    EXPECT_EQ(grid.dblClicks, 1);
}

struct MouseCase {
    const char* name;
    int fixedCols;
    TMouseButton button;
    int x;
    int y;
    bool header;
    TGridRect selectionAfter;
    int colAfter;
    int rowAfter;
};

class GridMouse : public GridEditingTest, public testing::WithParamInterface<MouseCase> {};

// Columns are 64 pixels and rows 24, each with a 1-pixel line: row 2 spans y 50 to 74, column 1
// x 65 to 129. The selection starts as {2, 2, 3, 3}, the current cell at (2, 2).
TEST_P(GridMouse, TellsHeaderPressesAndPicksWhatWasClicked)
{
    const MouseCase& p = GetParam();
    Model().SetFixedCols(p.fixedCols);
    Model().SetCurrentCell(2, 2);
    Model().SetSelection({2, 2, 3, 3});
    EXPECT_EQ(GridMouseDown(grid, p.button, none, p.x, p.y), p.header);
    EXPECT_EQ(Model().Selection(), p.selectionAfter);
    EXPECT_EQ(Model().Col(), p.colAfter);
    EXPECT_EQ(Model().Row(), p.rowAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, GridMouse,
    testing::Values(MouseCase{"HeaderSelectsNothing", 1, TMouseButton::mbLeft, 100, 10, true, {2, 2, 3, 3}, 2, 2},
                    MouseCase{"HeaderUpToItsHeight", 1, TMouseButton::mbRight, 100, 24, true, {2, 2, 3, 3}, 2, 2},
                    MouseCase{"CornerSelectsNothing", 1, TMouseButton::mbLeft, 10, 10, true, {2, 2, 3, 3}, 2, 2},
                    MouseCase{"FixedColumnSelectsTheRow", 1, TMouseButton::mbLeft, 10, 60, true, {1, 2, 4, 2}, 2, 2},
                    MouseCase{"FixedColumnUpToItsWidth", 1, TMouseButton::mbRight, 64, 110, true, {1, 4, 4, 4}, 2, 2},
                    MouseCase{"LeftPressOnADataCellChangesNothing", 1, TMouseButton::mbLeft, 100, 60, false,
                              {2, 2, 3, 3}, 2, 2},
                    MouseCase{"RightPressOutsideTheSelectionPicksTheCell", 1, TMouseButton::mbRight, 100, 60, false,
                              {1, 2, 1, 2}, 1, 2},
                    MouseCase{"RightPressInsideTheSelectionKeepsIt", 1, TMouseButton::mbRight, 200, 80, false,
                              {2, 2, 3, 3}, 2, 2},
                    MouseCase{"WithoutFixedColumnsTheFirstColumnIsData", 0, TMouseButton::mbRight, 10, 60, false,
                              {0, 2, 0, 2}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

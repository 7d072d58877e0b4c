/*
 * Drives a grid page over a bare grid model: a group is loaded into rows, the rows are moved,
 * deleted, copied and pasted, and the group is saved back and compared. Page and test share one
 * model, so a test that moves a row in the model must then report it with RowMoved. Row 0 holds
 * the headers and data starts at row 1. The steps "s1", "s2", ... serve as tags that show which
 * channel a row stands for after the edits.
 */
#include "editors/SystemGridPage.h"

#include <gtest/gtest.h>

namespace {

// A group of n channels on 100, 101, ... MHz whose steps are "s1", "s2", ...
TKALD_cgroup GroupOf(int n)
{
    TKALD_cgroup group;
    for (int i = 1; i <= n; ++i) {
        TKALD_channel& channel = group.AddChannel();
        // Eight digits with four decimals: i = 1 gives "01000000", which the grid shows as "
        // 100.0000". This holds while 99 + i has three digits.
        channel.Frequency = "0" + IntToStr(99 + i) + "0000";
        channel.Step = "s" + IntToStr(i);
    }
    return group;
}

std::vector<AnsiString> Column(const TGridModel& grid, int col)
{
    std::vector<AnsiString> cells;
    // Starts below the header row. An empty page still has two rows, so it would yield one entry,
    // not none.
    for (int row = 1; row < grid.RowCount(); ++row) cells.push_back(grid.Cells(col, row));
    return cells;
}

std::vector<AnsiString> Steps(const TKALD_cgroup& group)
{
    std::vector<AnsiString> steps;
    for (const auto& channel : group.Channels) steps.push_back(channel->Step);
    return steps;
}

class GridPage : public testing::Test {
protected:
    TGridModel grid;
    // Built from grid, so grid must stay declared before it.
    TSystemGridPage page{grid, TGridKind::Channels};
};

TEST_F(GridPage, WritesTheHeadersAndWidths)
{
    EXPECT_EQ(grid.ColCount(), 11);
    EXPECT_EQ(grid.Cells(1, 0), "Channel Name");
    EXPECT_EQ(grid.Cells(10, 0), "Pri.");
    EXPECT_EQ(grid.ColWidths(1), 17 * 9);
    EXPECT_EQ(GridPixelWidth(TGridKind::Channels), 84 * 9 + 35);
}

TEST_F(GridPage, AGroupWithoutChannelsHidesTheGridAndSavesNone)
{
    TKALD_cgroup group = GroupOf(0);
    page.LoadChannels(group);
    EXPECT_FALSE(page.Shown());
    // The row count stays at 2 without data, so Shown() and not RowCount() tells that the page is
    // empty.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Added behind the page's back: saving must replace the group's list with the page's rows,
    // here none.
    group.AddChannel();
    page.SaveChannels(group);
    EXPECT_TRUE(group.Channels.empty());
}

TEST_F(GridPage, StepsFollowTheirRowsThroughMovesDeletesAndPastes)
{
    TKALD_cgroup group = GroupOf(4);
    page.LoadChannels(group);
    grid.MoveRow(4, 1);
    page.RowMoved(4, 1);
    // Rectangles are left, top, right, bottom, so this is row 2. After the move the rows are s4,
    // s1, s2, s3, and s1 is copied and deleted. Pasting at row 1 gives s1, s4, s2, s3, and AddRow
    // appends a row without a step.
    grid.SetSelection({3, 2, 3, 2});
    TRowClipboard clipboard;
    page.CopyRows(clipboard);
    ASSERT_EQ(clipboard.size(), 1u);
    page.DeleteRows();
    page.InsertRows(clipboard, 1);
    page.AddRow();
    page.Renumber();
    page.SaveChannels(group);
    EXPECT_EQ(Steps(group), (std::vector<AnsiString>{"s1", "s4", "s2", "s3", ""}));
    EXPECT_EQ(group.Channels[0]->Frequency, "01000000");
    // The added row has an empty frequency cell, which is saved as eight zeros.
    EXPECT_EQ(group.Channels[4]->Frequency, "00000000");
    EXPECT_EQ(Column(grid, 0), (std::vector<AnsiString>{"   1", "   2", "   3", "   4", "   5"}));
}

TEST_F(GridPage, DeletingTheBottomRowsLeavesTheCurrentCellInsideTheGrid)
{
    TKALD_cgroup group = GroupOf(5);
    page.LoadChannels(group);
    grid.SetCurrentCell(2, 5);
    grid.SetSelection({2, 4, 2, 5});
    page.DeleteRows();
    EXPECT_EQ(page.DataRows(), 3);
    // Rows 4 and 5 are gone, so the current row 5 falls back to the last remaining row, 3, and the
    // column returns to 1.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(grid.Selection().Contains(1, 3));
}

TEST_F(GridPage, DeletingEveryRowHidesTheGridAndPasteShowsItAgain)
{
    TKALD_cgroup group = GroupOf(2);
    page.LoadChannels(group);
    grid.SetSelection({1, 1, 10, 2});
    TRowClipboard clipboard;
    page.CopyRows(clipboard);
    page.DeleteRows();
    EXPECT_FALSE(page.Shown());
    EXPECT_EQ(grid.RowCount(), 2);
    page.InsertRows(clipboard, 1);
    // Pasting s1, s2 at row 2 splits the first pair into s1, s1, s2, s2. The current row ends just
    // below the pasted block: 2 + 2 = 4.
    page.InsertRows(clipboard, 2);
    EXPECT_TRUE(page.Shown());
    page.SaveChannels(group);
    EXPECT_EQ(Steps(group), (std::vector<AnsiString>{"s1", "s1", "s2", "s2"}));
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(GridPage, InsertMovesTheRowsBelowDown)
{
    TKALD_cgroup group = GroupOf(3);
    page.LoadChannels(group);
    grid.SetSelection({1, 3, 1, 3});
    TRowClipboard clipboard;
    page.CopyRows(clipboard);
    page.InsertRows(clipboard, 1);
    EXPECT_EQ(Column(grid, 2), (std::vector<AnsiString>{" 102.0000", " 100.0000", " 101.0000", " 102.0000"}));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridPage, ANewRowIsTheDefaultRowAndBecomesCurrent)
{
    page.Clear();
    page.AddRow();
    EXPECT_TRUE(page.Shown());
    EXPECT_EQ(grid.RowCells(1), (std::vector<AnsiString>{"   1", "", "", "UNLOCKED", "OFF", "AUTO", "AUTO", "OFF",
                                                          "NONE", "----", "OFF"}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST(TgidGridPage, PrioritiesSurviveASave)
{
    TGridModel grid;
    TSystemGridPage page(grid, TGridKind::Tgids);
    EXPECT_EQ(grid.ColCount(), 6);
    TKALD_tgroup group;
    group.AddTgid().Priority = "ON";
    group.AddTgid().Priority = "OFF";
    page.LoadTgids(group);
    // Swaps the two rows in the model, so the saved order must be OFF, ON.
    grid.MoveRow(2, 1);
    page.RowMoved(2, 1);
    page.SaveTgids(group);
    ASSERT_EQ(group.Tgids.size(), 2u);
    EXPECT_EQ(group.Tgids[0]->Priority, "OFF");
    EXPECT_EQ(group.Tgids[1]->Priority, "ON");
}

}  // namespace

// The configuration editor's sizes for a window size: the page control's, the window's scroll
// range and the database list's columns.

#include <gtest/gtest.h>

#include "editors/ConfigEditorLayout.h"

namespace {

// One window size with the sizes expected for it. For 800 by 530 with the page at 16, the page is
// 800 - 10 = 790 wide and 530 - 16 = 514 high, and (800 - 274) / 153 gives 3 whole columns.
struct LayoutCase {
    const char* name;
    int clientWidth, clientHeight, pageTop;
    int pageWidth, pageHeight, scrollHeight, columns;
};

class ConfigEditorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ConfigEditorLayout, FollowsTheWindow)
{
    const LayoutCase& c = GetParam();
    TConfigLayoutInput in;
    in.ClientWidth = c.clientWidth;
    in.ClientHeight = c.clientHeight;
    in.PageLeft = 0;
    in.PageTop = c.pageTop;
    // The page width never falls below this: a window 300 wide would leave 290, but the page stays
    // at 700.
    in.PageMinWidth = 700;
    in.SheetLeft = 4;
    in.ListLeft = 260;
    const TConfigLayout out = LayOutConfigEditor(in);
    EXPECT_EQ(out.PageWidth, c.pageWidth);
    EXPECT_EQ(out.PageHeight, c.pageHeight);
    // The scroll range is the page's top plus its height, so a window 300 high still gets 16 + 490
    // = 506.
    EXPECT_EQ(out.ScrollHeight, c.scrollHeight);
    EXPECT_EQ(out.ListColumns, c.columns);
    // Columns are 153 pixels wide, and the list is exactly as wide as its whole columns.
    EXPECT_EQ(out.ListWidth, c.columns * 153);
}

// The list's room is the width less 0 + 4 + 260 + 10 = 274 pixels.
const LayoutCase kLayoutCases[] = {
    {"TheDesignedSize", 800, 530, 16, 790, 514, 530, 3},
    {"OneColumnLess", 274 + 3 * 153 - 1, 530, 16, 722, 514, 530, 2},
    {"ExactlyFourColumns", 274 + 4 * 153, 530, 16, 876, 514, 530, 4},
    {"NarrowerThanOneColumnStillOne", 300, 530, 16, 700, 514, 530, 1},
    {"NarrowerThanTheOffsetsStillOne", 100, 530, 16, 700, 514, 530, 1},
    {"LowerThanTheMinimumKeeps490AndScrolls", 800, 300, 16, 790, 490, 506, 3},
    {"ANegativeTopCountsAsZero", 800, 600, -20, 790, 600, 600, 3},
};

INSTANTIATE_TEST_SUITE_P(Sizes, ConfigEditorLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

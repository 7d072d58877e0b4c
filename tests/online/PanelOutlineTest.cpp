// The window's shape from the face picture: every pixel not of the corner's colour, holes
// included, and nothing above the first row that holds one.

#include <gtest/gtest.h>

#include "online/PanelOutline.h"

namespace {

constexpr uint32_t kCorner = 0xFFFFFF;
constexpr uint32_t kBody = 0x404040;

// A picture drawn from rows of '.' (corner colour) and '#' (body).
TLcdImage Picture(const std::vector<std::string>& rows)
{
    TLcdImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kCorner);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') image.SetPixel(static_cast<int>(x), static_cast<int>(y), kBody);
    return image;
}

TEST(PanelOutline, HoldsTheBodyWithItsHolesAndLeavesTheCornersOut)
{
    const auto runs = PanelOutline(Picture({
        "........",
        "..####..",
        ".######.",
        ".##..##.",
        ".######.",
        "........",
        "...##...",
    }));
    EXPECT_EQ(runs, (std::vector<TOutlineRun>{{1, 2, 6}, {2, 1, 7}, {3, 1, 3}, {3, 5, 7}, {4, 1, 7}, {6, 3, 5}}));
    EXPECT_FALSE(InsideOutline(runs, 0, 0));
    EXPECT_FALSE(InsideOutline(runs, 3, 3));  // a hole
    EXPECT_TRUE(InsideOutline(runs, 2, 3));
    EXPECT_FALSE(InsideOutline(runs, 3, 5));  // a row of background only
}

TEST(PanelOutline, APictureOfAnySizeIsTakenWhole)
{
    TLcdImage big(2000, 1800, kCorner);
    big.FillRect(10, 5, 1990, 1795, kBody);
    const auto runs = PanelOutline(big);
    ASSERT_EQ(runs.size(), 1790u);
    EXPECT_EQ(runs.front(), (TOutlineRun{5, 10, 1990}));
    EXPECT_EQ(runs.back(), (TOutlineRun{1794, 10, 1990}));
}

}  // namespace

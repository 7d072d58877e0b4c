/*
 * Checks how a window's placement text is parsed, applied and written back. A table of cases
 * drives PlaceByText on plain rectangles, where an empty result means that the window stays as it
 * is. The later tests carry the same text format through a real form and pin the rows of
 * FormTable.
 */
#include "app/FormPlacement.h"

#include <gtest/gtest.h>

#include "platform/qt/Form.h"

namespace {

struct PlaceCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    const char* text;
    // With 1 the size comes from the text and the whole window must fit the area. With 0 the
    // current size stays, and touching the area is enough: at left -300 a width of 300 ends at 0
    // and passes, at -301 it ends at -1 and does not.
    int restoreSize;
    bool applies;
    // Compared only when applies is true; the other cases leave it as {}.
    PlacementRect result;
};

class PlaceByTextTest : public ::testing::TestWithParam<PlaceCase> {};

// A window at 10, 20 of size 300 by 200 (right edge 310, bottom 220) on a 1024 x 738 work area.
TEST_P(PlaceByTextTest, PlacesOrLeavesTheWindow)
{
    const PlacementRect current{10, 20, 300, 200};
    const auto placed = PlaceByText(current, GetParam().text, GetParam().restoreSize, 0, 0, 1024, 738);
    ASSERT_EQ(placed.has_value(), GetParam().applies);
    if (placed) {
        EXPECT_EQ(*placed, GetParam().result);
    }
}

// An item that is missing or unreadable keeps the current edge, not the current size: "(100,50)"
// gives width 310 - 100 = 210 and height 220 - 50 = 170. So "(400,50)" would give width -90 and is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceByTextTest,
    ::testing::Values(
        PlaceCase{"MovesAndSizes", "(100,50,640,480)", 1, true, {100, 50, 640, 480}},
        PlaceCase{"TooWideDoesNotFit", "(100,50,1000,480)", 1, false, {}},
        PlaceCase{"RestoreSize0MovesOnly", "(100,50,1000,480)", 0, true, {100, 50, 300, 200}},
        PlaceCase{"RestoreSize0EntirelyLeftOfTheArea", "(-301,50,640,480)", 0, false, {}},
        PlaceCase{"RestoreSize0TouchingTheLeftEdge", "(-300,50,640,480)", 0, true, {-300, 50, 300, 200}},
        PlaceCase{"RestoreSize0BeyondTheBottom", "(100,739)", 0, false, {}},
        PlaceCase{"TwoItemsKeepRightAndBottom", "(100,50)", 1, true, {100, 50, 210, 170}},
        PlaceCase{"BadLeftKeepsTheLeftEdge", "(x,50,640,480)", 1, true, {10, 50, 640, 480}},
        PlaceCase{"BlanksSeparateItems", "(100 50 640 480)", 1, true, {100, 50, 640, 480}},
        PlaceCase{"HexIsAnInteger", "($64,50,640,480)", 1, true, {100, 50, 640, 480}},
        PlaceCase{"FillsTheAreaExactly", "(0,0,1024,738)", 1, true, {0, 0, 1024, 738}},
        PlaceCase{"OnePixelTooHigh", "(0,0,1024,739)", 1, false, {}},
        PlaceCase{"NoParentheses", "100,50,640,480", 1, false, {}},
        PlaceCase{"Empty", "", 1, false, {}},
        PlaceCase{"OnlyParentheses", "()", 1, true, {10, 20, 300, 200}},
        PlaceCase{"ZeroWidthDoesNotApply", "(100,50,0,480)", 1, false, {}},
        PlaceCase{"NegativeHeightDoesNotApply", "(100,50,640,-5)", 1, false, {}},
        PlaceCase{"LeftPastTheRightEdgeDoesNotApply", "(400,50)", 1, false, {}},
        PlaceCase{"HugeNumbersDoNotOverflow", "(2147483647,2147483647,2147483647,2147483647)", 1, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormPlacement, TextOfAWindow)
{
    EXPECT_EQ(FormatPlacement({-4, -4, 1032, 748}), "(-4,-4,1032,748)");
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    form->SetBounds(282, 225, 790, 506);
    EXPECT_EQ(GetFormPlacement(form.get()), "(282,225,790,506)");
    LocateForm(form.get(), "(100,50,640,480)", 1, 0, 0, 1024, 738);
    EXPECT_EQ(GetFormPlacement(form.get()), "(100,50,640,480)");
    // 100 + 1000 = 1100 passes the right edge at 1024, so the form must keep the bounds set by the
    // call before.
    LocateForm(form.get(), "(100,50,1000,480)", 1, 0, 0, 1024, 738);
    EXPECT_EQ(GetFormPlacement(form.get()), "(100,50,640,480)");
}

TEST(FormPlacement, TheTableHasItsFourteenRowsInOrder)
{
    const char* keys[] = {"F100", "F110", "F200", "F310", "F300", "F400", "F500",
                          "F510", "F520", "F530", "F531", "F532", "F600", "F540"};
    // Runs parallel to keys: a row added, removed or moved in the table needs the same change in
    // both arrays.
    const int restore[] = {1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0};
    for (size_t row = 0; row < FormTable.size(); ++row) {
        EXPECT_STREQ(FormTable[row].ScreenKey, keys[row]);
        EXPECT_EQ(FormTable[row].RestoreSize, restore[row]) << keys[row];
    }
}

}  // namespace

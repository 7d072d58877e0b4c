// The keys of the configuration editor's check lists without widgets: moving over the header
// items, Enter at the end, Delete, Ctrl+A and the typed characters.

#include <gtest/gtest.h>

#include "editors/CheckListKeys.h"

namespace {

// The band list of the broadcast screen: 0 and 7 are headers.
TCheckListField Bands()
{
    // The indexes in the tests follow from this order: 0 is a header, 1 to 6 are the predefined
    // bands, 7 is a header and 8 to 17 are the custom bands.
    TCheckListField list;
    list.Add("Predefined Bands", true);
    for (const char* name : {"Pager", "FM", "UHF TV", "VHF TV", "NOAA WX", "AM"}) list.Add(name);
    list.Add("Custom Bands", true);
    for (int b = 1; b <= 10; ++b) list.Add("Band " + std::to_string(b));
    return list;
}

// One key press: the selection before it, the key with its shift state, and the expected result
// and selection. A result other than Handled tells the caller what remains to be done, and in
// these cases the selection then stays.
struct KeyCase {
    const char* name;
    int from;
    WORD key;
    TShiftState shift;
    TCheckListKey result;
    int to;
};

class CheckListKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CheckListKeys, MoveOverTheHeaders)
{
    TCheckListField list = Bands();
    list.ItemIndex = GetParam().from;
    EXPECT_EQ(CheckListKeyDown(list, GetParam().key, GetParam().shift), GetParam().result);
    EXPECT_EQ(list.ItemIndex, GetParam().to);
}

constexpr TShiftState kNoShift{};
// The third flag of TShiftState is Ctrl.
constexpr TShiftState kCtrl{false, false, true};

// Down from 6 passes the header at 7 and lands on 8, and Up from 8 returns to 6. At the ends Up
// and Down stay put, because only a header lies above 1 and nothing follows 17. Enter on 17 asks
// for the next control instead.
INSTANTIATE_TEST_SUITE_P(
    Keys, CheckListKeys,
    ::testing::Values(KeyCase{"DownOnAmSelectsBand1", 6, VK_DOWN, kNoShift, TCheckListKey::Handled, 8},
                      KeyCase{"UpOnBand1SelectsAm", 8, VK_UP, kNoShift, TCheckListKey::Handled, 6},
                      KeyCase{"UpOnPagerStays", 1, VK_UP, kNoShift, TCheckListKey::Handled, 1},
                      KeyCase{"DownOnTheLastStays", 17, VK_DOWN, kNoShift, TCheckListKey::Handled, 17},
                      KeyCase{"DownFromNothingSelectsPager", -1, VK_DOWN, kNoShift, TCheckListKey::Handled, 1},
                      KeyCase{"EnterOnAmSkipsTheHeader", 6, VK_RETURN, kNoShift, TCheckListKey::Handled, 8},
                      KeyCase{"EnterOnFmSelectsTheNext", 2, VK_RETURN, kNoShift, TCheckListKey::Handled, 3},
                      KeyCase{"EnterOnTheLastMovesOn", 17, VK_RETURN, kNoShift, TCheckListKey::NextControl, 17},
                      KeyCase{"DeleteIsTheButtons", 3, VK_DELETE, kNoShift, TCheckListKey::Delete, 3},
                      KeyCase{"AWithShiftTooIsNotTicking", 3, 'A', TShiftState{true, false, true},
                              TCheckListKey::Passed, 3},
                      KeyCase{"Home", 3, VK_HOME, kNoShift, TCheckListKey::Passed, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckListKeysOnOneHeader, EnterOnAHeaderOnlyListMovesOn)
{
    TCheckListField list;
    list.Add("None", true);
    list.ItemIndex = 0;
    // There is no band to move to, so Enter leaves the list just as it does on a last item.
    EXPECT_EQ(CheckListKeyDown(list, VK_RETURN, kNoShift), TCheckListKey::NextControl);
    list.ItemIndex = -1;
    EXPECT_EQ(CheckListKeyDown(list, VK_DOWN, kNoShift), TCheckListKey::Handled);
    // Down finds nothing it may select and must not settle on the header.
    EXPECT_EQ(list.ItemIndex, -1);
}

TEST(CheckListTicks, CtrlAAndSelectAllTickOnlyTheBandsAndAHeaderSelectionMovesOn)
{
    TCheckListField list = Bands();
    EXPECT_EQ(CheckListKeyDown(list, 'A', kCtrl), TCheckListKey::Handled);
    // Headers must stay unticked, so each item's tick has to be the opposite of its header flag.
    for (const TCheckListItem& item : list.Items) EXPECT_EQ(item.Checked, !item.Header) << item.Text;
    TickAll(list, false);
    for (const TCheckListItem& item : list.Items) EXPECT_FALSE(item.Checked) << item.Text;

    list.ItemIndex = 7;
    SkipSelectedHeader(list);
    EXPECT_EQ(list.ItemIndex, 8);
    // The second call starts on a band, where it must change nothing.
    SkipSelectedHeader(list);
    EXPECT_EQ(list.ItemIndex, 8);

    EXPECT_TRUE(CheckListDiscardsChar('a'));
    // Where char is signed this is -23, so a plain "less than space" test would take it for a
    // control character.
    EXPECT_TRUE(CheckListDiscardsChar('\xe9'));
    EXPECT_FALSE(CheckListDiscardsChar(' '));  // the list toggles the tick with it
    EXPECT_FALSE(CheckListDiscardsChar('\r'));
}

}  // namespace

// The configuration editor's grid cells: what each column opens, the checks when an editor
// closes with their messages, the pick-list results and the bounds re-rounded on a new step.

#include <gtest/gtest.h>

#include "editors/ConfigGridCells.h"
#include "editors/ConfigRowClipboard.h"
#include "editors/NameRules.h"

namespace {

// The entries of an in-place list: commas alone separate them.
std::vector<std::string> Entries(const AnsiString& items)
{
    // The list starts with one empty entry, so empty text gives one empty entry rather than none,
    // and "a,,b" gives three. Spaces are kept as part of an entry, which matters for entries such
    // as "5 sec".
    std::vector<std::string> entries(1);
    for (char c : items) {
        if (c == ',')
            entries.emplace_back();
        else
            entries.back() += c;
    }
    return entries;
}

// One row of the opening table. The name becomes the suffix of the test's name, so it has to be
// unique in the table and made of letters, digits or underscores.
struct OpenCase {
    const char* name;
    TConfigGrid grid;
    int col;
    const char* cell;
    TCellAction action;
    const char* text;   // toggle result or editor text; for a list its selected entry
    // Compared for text editors only; the 0 in toggle, list and no-action rows is a filler.
    int maxLength;
};

// The plain TESTs below use the same suite name without parameters. They do not clash, because the
// parameterised run is registered as Columns/ConfigCellOpening.
class ConfigCellOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ConfigCellOpening, OpensTheColumnsEditorOrToggles)
{
    const OpenCase& c = GetParam();
    const TCellOpening opening = OpenConfigCell(c.grid, c.col, c.cell);
    // Asserted rather than expected, because the action decides which of the other fields has a
    // meaning below.
    ASSERT_EQ(opening.Action, c.action);
    if (c.action == TCellAction::PickList) {
        const std::vector<std::string> items = Entries(opening.Items);
        // Both limits are asserted before the entry is read: an index of -1 cast to size_t would
        // reach far beyond the vector.
        ASSERT_GE(opening.ItemIndex, 0);
        ASSERT_LT(opening.ItemIndex, static_cast<int>(items.size()));
        // Comparing the entry's text instead of its number lets the list change its order without
        // touching the table.
        EXPECT_EQ(items[static_cast<size_t>(opening.ItemIndex)], c.text);
    } else {
        EXPECT_EQ(opening.Text, c.text);
    }
    if (c.action == TCellAction::Text) {
        EXPECT_EQ(opening.MaxLength, c.maxLength);
    }
}

// Toggles test for one text and treat the rest as the other state: "ON" gives "OFF" and an empty
// cell gives "ON"; "L/O" gives "---" and "x" gives "L/O". The quick-key match is exact, so
// "disable" in lower case still becomes "Disable". Names lose the blanks that pad them to 16
// characters, while numbers keep their leading blank, as in " 162.5500". The service hold cell "
// 5 sec" has to find the entry "5 sec".
const OpenCase kOpenCases[] = {
    {"BandLimit", TConfigGrid::Broadcast, 2, " 162.5500", TCellAction::Text, " 162.5500", 18},
    {"CustomStatusOn", TConfigGrid::Custom, 1, "ON", TCellAction::Toggle, "OFF", 0},
    {"CustomStatusOther", TConfigGrid::Custom, 1, "", TCellAction::Toggle, "ON", 0},
    {"CustomAttenuator", TConfigGrid::Custom, 8, "OFF", TCellAction::Toggle, "ON", 0},
    {"CustomChannelOnly", TConfigGrid::Custom, 10, "ON", TCellAction::Toggle, "OFF", 0},
    {"CustomLockout", TConfigGrid::Custom, 11, "L/O", TCellAction::Toggle, "---", 0},
    {"CustomLockoutOther", TConfigGrid::Custom, 11, "x", TCellAction::Toggle, "L/O", 0},
    {"CustomNameLosesPadding", TConfigGrid::Custom, 2, "Trains          ", TCellAction::Text, "Trains", 18},
    {"CustomBound", TConfigGrid::Custom, 3, " 155.2250", TCellAction::Text, " 155.2250", 18},
    {"CustomHold", TConfigGrid::Custom, 12, " 12", TCellAction::Text, " 12", 18},
    {"CustomStep", TConfigGrid::Custom, 5, "12.5k", TCellAction::PickList, "12.5k", 0},
    {"CustomModulation", TConfigGrid::Custom, 6, "NFM", TCellAction::PickList, "NFM", 0},
    {"CustomDelayShort", TConfigGrid::Custom, 7, "3", TCellAction::PickList, "3", 0},
    {"WeatherName", TConfigGrid::Weather, 1, "Home County     ", TCellAction::Text, "Home County", 16},
    {"WeatherFips", TConfigGrid::Weather, 4, "012345", TCellAction::Text, "012345", 6},
    {"ToneName", TConfigGrid::ToneOut, 1, "Fire            ", TCellAction::Text, "Fire", 16},
    {"ToneFrequency", TConfigGrid::ToneOut, 2, " 154.4300", TCellAction::Text, " 154.4300", 9},
    {"ToneA", TConfigGrid::ToneOut, 8, "1000.0", TCellAction::Text, "1000.0", 6},
    {"ToneB", TConfigGrid::ToneOut, 9, " 250.0", TCellAction::Text, " 250.0", 6},
    {"ToneModulation", TConfigGrid::ToneOut, 3, "NFM", TCellAction::PickList, "NFM", 0},
    {"ToneAttenuator", TConfigGrid::ToneOut, 4, "ON", TCellAction::Toggle, "OFF", 0},
    {"ToneDelayInfinite", TConfigGrid::ToneOut, 5, "INFINITE", TCellAction::PickList, "INFINITE", 0},
    {"ToneAlert", TConfigGrid::ToneOut, 6, "7", TCellAction::PickList, "7", 0},
    {"ToneLevel", TConfigGrid::ToneOut, 7, "AUTO", TCellAction::PickList, "AUTO", 0},
    {"ServiceStatusLockout", TConfigGrid::Service, 1, "LOCKOUT", TCellAction::Toggle, "UNLOCKED", 0},
    {"ServiceStatusOther", TConfigGrid::Service, 1, "UNLOCKED", TCellAction::Toggle, "LOCKOUT", 0},
    {"ServiceAttenuator", TConfigGrid::Service, 4, "OFF", TCellAction::Toggle, "ON", 0},
    {"ServiceHold", TConfigGrid::Service, 2, "  5 sec", TCellAction::PickList, "5 sec", 0},
    {"ServiceDelay", TConfigGrid::Service, 3, "4 sec", TCellAction::PickList, "4 sec", 0},
    {"QuickKeyEnabledIsMarked", TConfigGrid::QuickKeys, 1, " ", TCellAction::Toggle, "Disable", 0},
    {"QuickKeyMarkIsTakenAway", TConfigGrid::QuickKeys, 1, "Disable", TCellAction::Toggle, " ", 0},
    {"QuickKeyEmptiedIsMarked", TConfigGrid::QuickKeys, 1, "", TCellAction::Toggle, "Disable", 0},
    {"QuickKeyOtherTextIsMarked", TConfigGrid::QuickKeys, 1, "disable", TCellAction::Toggle, "Disable", 0},
    {"QuickKeyLabelOpensNothing", TConfigGrid::QuickKeys, 0, "    1", TCellAction::None, "", 0},
    {"QuickKeyPastTheStatusNothing", TConfigGrid::QuickKeys, 2, " ", TCellAction::None, "", 0},
};

// The generator replaces the default numbering, so a failing row is reported by its name, for
// example with the ending /BandLimit.
INSTANTIATE_TEST_SUITE_P(Columns, ConfigCellOpening, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The entries run from 0 to 255, which makes 256. An extra word such as "OFF" would change the
// count, and one put in place of a number at either end would show in the first or last entry.
TEST(ConfigCellOpening, TheServiceHoldListHoldsTheNumbersAlone)
{
    const std::vector<std::string> items = Entries(OpenConfigCell(TConfigGrid::Service, 2, "").Items);
    ASSERT_EQ(items.size(), 256u);
    EXPECT_EQ(items.front(), "0 sec");
    EXPECT_EQ(items.back(), "255 sec");
}

// This is the case the table cannot hold, since its list rows assert an index of at least 0.
TEST(ConfigCellOpening, AnAlertValueOutsideTheListSelectsNothing)
{
    EXPECT_EQ(OpenConfigCell(TConfigGrid::ToneOut, 6, "x").ItemIndex, -1);
}

// Typing replaces the cell: the editor starts with the typed character alone, under the same
// length limit as when the column is opened.
TEST(ConfigCellOpening, TypingOpensOnlyTheEditBoxColumnsWithTheirLimits)
{
    const TCellOpening tone = TypeIntoConfigCell(TConfigGrid::ToneOut, 8, '5');
    EXPECT_EQ(tone.Action, TCellAction::Text);
    EXPECT_EQ(tone.Text, "5");
    EXPECT_EQ(tone.MaxLength, 6);
    EXPECT_EQ(TypeIntoConfigCell(TConfigGrid::ToneOut, 1, 'F').MaxLength, 16);
    EXPECT_EQ(TypeIntoConfigCell(TConfigGrid::Custom, 12, '1').Text, "1");
    // Toggle and pick-list columns ignore typing, as does the broadcast label column. The first
    // element names std::pair so that the element type can be deduced; the braced ones after it
    // are converted to it.
    for (const auto& [grid, col] : {std::pair{TConfigGrid::Broadcast, 0}, {TConfigGrid::Custom, 1}, {TConfigGrid::Custom, 5},
                                    {TConfigGrid::ToneOut, 3}, {TConfigGrid::Service, 1}, {TConfigGrid::Service, 2},
                                    {TConfigGrid::QuickKeys, 1}})
        EXPECT_EQ(TypeIntoConfigCell(grid, col, 'a').Action, TCellAction::None) << col;
}

struct CheckCase {
    const char* name;
    TConfigGrid grid;
    int col;
    const char* typed;
    // The step of the same row, which the bound rows fill in; the other rows leave it empty.
    const char* step;
    TCellCheck outcome;
    const char* result;  // the cell for Store, the message for Refuse
};

// Kept apart from the opening fixture because each fixture carries its own kind of table row.
class ConfigCellCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ConfigCellCheck, StoresKeepsOrRefusesWithTheMessage)
{
    const CheckCase& c = GetParam();
    const TCellCheckResult result = CheckConfigCell(c.grid, c.col, c.typed, true, c.step);
    // The error is streamed so that an unexpected refusal shows its message in the failure.
    ASSERT_EQ(result.Outcome, c.outcome) << result.Error;
    if (c.outcome == TCellCheck::Store) {
        EXPECT_EQ(result.Cell, c.result);
    } else if (c.outcome == TCellCheck::Refuse && *c.result) {
        // An empty expected text in a Refuse row means that only the outcome counts, as for the
        // name in braces.
        EXPECT_EQ(result.Error, c.result);
    }
}

const CheckCase kCheckCases[] = {
    {"BandLimitFilled", TConfigGrid::Broadcast, 1, "162.55", "", TCellCheck::Store, " 162.5500"},
    {"BandLimitWhole", TConfigGrid::Broadcast, 2, "88", "", TCellCheck::Store, "  88.0000"},
    {"BandLimitLastFourDigits", TConfigGrid::Broadcast, 1, "12345.6", "", TCellCheck::Store, "2345.6000"},
    {"BandLimitOutsideEveryBand", TConfigGrid::Broadcast, 1, "5000", "", TCellCheck::Store, "5000.0000"},
    {"BandLimitTwoPoints", TConfigGrid::Broadcast, 1, "1.2.3", "", TCellCheck::Refuse, "Invalid frequency"},
    {"BandLimitLetter", TConfigGrid::Broadcast, 2, "88a", "", TCellCheck::Refuse, "Invalid frequency"},
    {"BandLimitEmptyKeeps", TConfigGrid::Broadcast, 2, " ", "", TCellCheck::Keep, ""},
    {"HoldWithSeconds", TConfigGrid::Custom, 12, "12 sec", "", TCellCheck::Store, " 12"},
    {"HoldTop", TConfigGrid::Custom, 12, "255", "", TCellCheck::Store, "255"},
    {"HoldOutOfRange", TConfigGrid::Custom, 12, "256", "", TCellCheck::Refuse, "Hold Time is out of range"},
    {"HoldLetters", TConfigGrid::Custom, 12, "ab", "", TCellCheck::Refuse, "Invalid Hold Time"},
    {"HoldEmpty", TConfigGrid::Custom, 12, "", "", TCellCheck::Refuse, "Invalid Hold Time"},
    {"CustomName", TConfigGrid::Custom, 2, "Trains", "", TCellCheck::Store, "Trains          "},
    {"CustomNameInBraces", TConfigGrid::Custom, 2, "{Search 1}", "", TCellCheck::Refuse, ""},
    {"CustomEmptyBoundKeeps", TConfigGrid::Custom, 3, "  ", "AUTO", TCellCheck::Keep, ""},
    {"CustomBoundOnItsStep", TConfigGrid::Custom, 4, "155.225", "12.5k", TCellCheck::Store, " 155.2250"},
    {"CustomBoundOutOfRange", TConfigGrid::Custom, 3, "1400", "AUTO", TCellCheck::Refuse, "Frequency out of range"},
    {"CustomBoundInvalid", TConfigGrid::Custom, 3, "12x", "AUTO", TCellCheck::Refuse, "Invalid frequency"},
    {"WeatherName", TConfigGrid::Weather, 1, "Home", "", TCellCheck::Store, "Home            "},
    {"WeatherFips", TConfigGrid::Weather, 2, "012345", "", TCellCheck::Store, "012345"},
    {"WeatherEmptyFipsKeeps", TConfigGrid::Weather, 2, " ", "", TCellCheck::Keep, ""},
    {"WeatherBadFips", TConfigGrid::Weather, 3, "12a", "", TCellCheck::Refuse, "Invalid FIPS code : 12a"},
    {"ToneName", TConfigGrid::ToneOut, 1, "Fire", "", TCellCheck::Store, "Fire            "},
    {"ToneEmptyFrequencyKeeps", TConfigGrid::ToneOut, 2, "", "", TCellCheck::Keep, ""},
    {"ToneFrequency", TConfigGrid::ToneOut, 2, "154.43", "", TCellCheck::Store, " 154.4300"},
    {"ToneALow", TConfigGrid::ToneOut, 8, "67", "", TCellCheck::Refuse, "Tone frequency out of range"},
    {"ToneAZero", TConfigGrid::ToneOut, 8, "0", "", TCellCheck::Store, "   0.0"},
    {"ToneAWithoutPoint", TConfigGrid::ToneOut, 8, "1000", "", TCellCheck::Store, "1000.0"},
    {"ToneATop", TConfigGrid::ToneOut, 9, "3500.9", "", TCellCheck::Store, "3500.9"},
    {"ToneAAboveTop", TConfigGrid::ToneOut, 9, "3501", "", TCellCheck::Refuse, "Tone frequency out of range"},
    {"ToneADropsDigits", TConfigGrid::ToneOut, 8, "999.99", "", TCellCheck::Store, " 999.9"},
    {"ToneANotANumber", TConfigGrid::ToneOut, 8, "x", "", TCellCheck::Refuse, "Invalid number"},
    {"ToneEmptyKeeps", TConfigGrid::ToneOut, 9, " ", "", TCellCheck::Keep, ""},
};

// The prefix Columns can be used again because the fixture's name is part of the full suite name.
INSTANTIATE_TEST_SUITE_P(Columns, ConfigCellCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The escape \xe9 stands last in its literal because a hex escape takes in each hex digit that
// follows it.
TEST(ConfigCellCheck, ANameWithAByteAboveAsciiOrAnUnheldCharacterIsRefused)
{
    EXPECT_EQ(CheckConfigCell(TConfigGrid::ToneOut, 1, "Caf\xe9", true).Error, InvalidNameMessage());
    // "Cafe" is plain ASCII, so the refusal comes from the false flag alone; the table above
    // passes true in each row.
    EXPECT_EQ(CheckConfigCell(TConfigGrid::Weather, 1, "Cafe", false).Outcome, TCellCheck::Refuse);
}

TEST(ConfigCellPick, TheServiceColumnsStoreTheirEditorFormsAndOthersTheEntry)
{
    // The number is padded to three places, so the stored cell is the form that the opening table
    // maps back to the entry "5 sec".
    EXPECT_EQ(ConfigCellOfPick(TConfigGrid::Service, 2, "5 sec"), "  5 sec");
    EXPECT_EQ(ConfigCellOfPick(TConfigGrid::Service, 3, "OFF"), "OFF");
    EXPECT_EQ(ConfigCellOfPick(TConfigGrid::ToneOut, 5, "INFINITE"), "INFINITE");
    EXPECT_EQ(ConfigCellOfPick(TConfigGrid::Custom, 5, "25k"), "25k");
}

// With a 25k step, 155.2125 lies halfway between 155.2000 and 155.2250 and goes up. The upper
// bound fails the range check, so its cell stays as it was and the message ends with its text.
TEST(ConfigCellPick, ANewStepRoundsBothBoundsAndReportsEachThatFails)
{
    std::vector<AnsiString> messages;
    AnsiString lower = " 155.2125";
    AnsiString upper = "1400.0000";
    // The step is passed as its index in the pick list; asking the list for it avoids a fixed
    // number here.
    RecheckBounds(OpenConfigCell(TConfigGrid::Custom, 5, "25k").ItemIndex, lower, upper, messages);
    EXPECT_EQ(lower, " 155.2250");
    EXPECT_EQ(upper, "1400.0000");
    EXPECT_EQ(messages, (std::vector<AnsiString>{"Frequency out of range : 1400.0000"}));
}

TEST(ConfigRowClipboard, AnEmptyClipboardPastesNothing)
{
    TGridModel grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetRowCells(1, {" 1", "a", "b"});
    TStringList clipboard;
    // The false result and the unchanged row go together: a paste from an empty clipboard must not
    // blank the row.
    EXPECT_FALSE(PasteGridRow(grid, 1, clipboard));
    EXPECT_EQ(grid.RowCells(1), (std::vector<AnsiString>{" 1", "a", "b"}));
    // The cut empties the data cells but leaves the label in column 0, since that belongs to the
    // position and not to the content.
    CutGridRow(grid, 1, clipboard);
    EXPECT_EQ(grid.RowCells(1), (std::vector<AnsiString>{" 1", "", ""}));
    EXPECT_TRUE(PasteGridRow(grid, 2, clipboard));
    // Row 2 had an empty label and keeps it; the " 1" of the cut row is not carried over.
    EXPECT_EQ(grid.RowCells(2), (std::vector<AnsiString>{"", "a", "b"}));
}

}  // namespace

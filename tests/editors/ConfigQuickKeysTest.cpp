// The configuration editor's quick keys without widgets: a system's group keys shown from the
// configuration's entries and stored back, names that need quotes, and the system quick keys
// that no row covers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/ConfigGridCells.h"
#include "editors/ConfigGridPages.h"
#include "model/ConfigValues.h"
#include "tests/editors/ConfigFileLines.h"

namespace {

using Lines = std::vector<AnsiString>;

Lines Sorted(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The shown states as digits: "1" for " ", "0" for "Disable", "?" for anything else.
AnsiString ShownDigits(const TGridModel& grid)
{
    AnsiString digits;
    for (int r = 1; r <= TQuickKeysPage::kGroupKeys; ++r) {
        const AnsiString& cell = grid.Cells(1, r);
        digits += cell == " " ? '1' : cell == "Disable" ? '0' : '?';
    }
    return digits;
}

// Marks a key as a double click does.
void Mark(TGridModel& grid, int row)
{
    const TCellOpening opening = OpenConfigCell(TConfigGrid::QuickKeys, 1, grid.Cells(1, row));
    ASSERT_EQ(opening.Action, TCellAction::Toggle);
    grid.SetCell(1, row, opening.Text);
}

class QuickKeys : public ::testing::Test {
protected:
    QuickKeys() { config.ApplyDefaults(); }

    // The chooser as entering the page fills it, with the system chosen.
    void Choose(const AnsiString& system)
    {
        page.Reset(config);
        page.GroupSystem.Select(system);
        page.SelectGroupSystem(config);
    }

    TKALD_config config;
    TGridModel systemKeys, groupKeys;
    TQuickKeysPage page{systemKeys, groupKeys};
};

struct GroupKeyCase {
    const char* name;
    const char* system;
    Lines before;                        // the configuration's entries
    std::function<void(TGridModel&)> edit;
    const char* shown;                   // the states shown when chosen, keys 1 .. 9, 0
    Lines after;                         // the entries after the grid lost the focus
};

class GroupKeys : public QuickKeys, public ::testing::WithParamInterface<GroupKeyCase> {};

TEST_P(GroupKeys, ShowsTheEntryAndStoresTheGrid)
{
    const GroupKeyCase& c = GetParam();
    config.Systems.Add("Police");
    config.Systems.Add(c.system);
    for (const AnsiString& entry : c.before) config.GroupQuickKeys.Add(entry);
    Choose(c.system);
    ASSERT_TRUE(page.GroupKeysShown);
    EXPECT_EQ(ShownDigits(groupKeys), c.shown);
    if (c.edit) c.edit(groupKeys);
    page.StoreGroupKeys(config);
    EXPECT_EQ(Sorted(config.GroupQuickKeys.Lines()), Sorted(c.after));
}

const GroupKeyCase kGroupKeyCases[] = {
    {"NoEntryShowsTenEnabledAndLeavingStoresThem", "Police", {}, nullptr, "1111111111", {"Police,1111111111"}},
    {"MarkingKeyZero", "Police", {}, [](TGridModel& g) { Mark(g, 10); }, "1111111111", {"Police,1111111110"}},
    {"MarkingAgainEnables", "Police", {"Police,0111111111"}, [](TGridModel& g) { Mark(g, 1); }, "0111111111",
     {"Police,1111111111"}},
    {"AnEmptiedCellIsStoredDisabled", "Police", {"Police,1111111111"}, [](TGridModel& g) { g.SetCell(1, 3, ""); },
     "1111111111", {"Police,1101111111"}},
    {"MissingDigitsShowDisabled", "Police", {"Police,11111"}, nullptr, "1111100000", {"Police,1111100000"}},
    {"EveryEntryOfTheSystemIsReplacedByOne", "Police", {"Police,0000000000", "Police,1111111111"}, nullptr,
     "0000000000", {"Police,0000000000"}},
    {"ABlankNameIsQuotedAndFound", "Fire Dept", {"\"Fire Dept\",1000000001", "Fire,0000000000"},
     [](TGridModel& g) { Mark(g, 2); }, "1000000001", {"\"Fire Dept\",1100000001", "Fire,0000000000"}},
    {"ACommaNameIsQuotedAndFound", "North,East", {"\"North,East\",0111111111", "North,1111111110"},
     [](TGridModel& g) { Mark(g, 10); }, "0111111111", {"\"North,East\",0111111110", "North,1111111110"}},
    {"AQuoteInTheNameIsDoubled", "Bob\"s", {"\"Bob\"\"s\",1011111111"}, nullptr, "1011111111",
     {"\"Bob\"\"s\",1011111111"}},
    {"AnotherSystemsEntryIsKept", "Police", {"\"Fire Dept\",0000000000"}, nullptr, "1111111111",
     {"\"Fire Dept\",0000000000", "Police,1111111111"}},
};

INSTANTIATE_TEST_SUITE_P(Entries, GroupKeys, ::testing::ValuesIn(kGroupKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickKeys, TheEmptyEntryHidesTheGridAndStoresNothing)
{
    config.Systems.Add("Police");
    config.GroupQuickKeys.Add("Police,0000000000");
    Choose("Police");
    ASSERT_TRUE(page.GroupKeysShown);
    page.GroupSystem.ItemIndex = 0;
    page.SelectGroupSystem(config);
    EXPECT_FALSE(page.GroupKeysShown);
    EXPECT_EQ(page.GroupLabel, "(system file not selected)");
    page.StoreGroupKeys(config);
    page.GroupSystem.ItemIndex = -1;
    page.StoreGroupKeys(config);
    EXPECT_EQ(config.GroupQuickKeys.Lines(), Lines{"Police,0000000000"});
}

// Names that comma text quotes keep their group keys through a save and a read of the file, and
// the editor finds them again.
TEST_F(QuickKeys, NamesWithABlankOrACommaRoundTripThroughTheFile)
{
    for (const char* system : {"Fire Dept", "North,East", "Police"}) config.Systems.Add(system);
    Choose("Fire Dept");
    Mark(groupKeys, 10);
    page.StoreGroupKeys(config);
    Choose("North,East");
    Mark(groupKeys, 1);
    Mark(groupKeys, 5);
    page.StoreGroupKeys(config);

    const TStringList written = Written(config);
    auto has = [&](const AnsiString& line) { return written.IndexOf(line) >= 0; };
    EXPECT_TRUE(has("GroupQuickKeys,\"Fire Dept\",1111111110"));
    EXPECT_TRUE(has("GroupQuickKeys,\"North,East\",0111011111"));
    EXPECT_TRUE(has("System,\"North,East\""));

    const std::unique_ptr<TKALD_config> read = ReadConfigLines(written);
    EXPECT_EQ(read->Systems.Count(), 3);
    EXPECT_EQ(read->Systems[1], "North,East");
    EXPECT_EQ(Sorted(read->GroupQuickKeys.Lines()), Sorted(config.GroupQuickKeys.Lines()));
    config.GroupQuickKeys.Clear();
    config.GroupQuickKeys.AddStrings(read->GroupQuickKeys);
    Choose("Fire Dept");
    EXPECT_EQ(ShownDigits(groupKeys), "1111111110");
    Choose("North,East");
    EXPECT_EQ(ShownDigits(groupKeys), "0111011111");
    EXPECT_EQ(Written(*read).Lines(), written.Lines());
}

// Key 0 has no row on a model whose system keys start at 1: it keeps the loaded state in the
// file and in the scanner's command, never a blank.
TEST_F(QuickKeys, ASystemKeyNoRowCoversKeepsItsStateInTheFileAndTheCommand)
{
    for (const char* loaded : {"1111111110", "1111111111"}) {
        SCOPED_TRACE(loaded);
        config.SystemQuickKeys = AnsiString(loaded) + AnsiString(90, '1');
        page.Load(config);
        Mark(systemKeys, 1);
        Mark(systemKeys, 99);
        page.Save(config);
        ASSERT_EQ(config.SystemQuickKeys.size(), 100u);
        EXPECT_EQ(config.SystemQuickKeys[9], loaded[9]);
        EXPECT_EQ(config.SystemQuickKeys[0], '0');
        EXPECT_EQ(config.SystemQuickKeys[98], '0');
        const std::unique_ptr<TKALD_config> read = ReadConfigLines(Written(config));
        EXPECT_EQ(read->SystemQuickKeys, config.SystemQuickKeys);
        const AnsiString command = ConvSystemQuickKeys('C', read->SystemQuickKeys);
        EXPECT_EQ(command.find(' '), AnsiString::npos) << command;
        // The scanner's form of a disabled key is "2".
        EXPECT_EQ(command.substr(0, 10), loaded[9] == '0' ? "2111111112" : "2111111111");
    }
}

}  // namespace

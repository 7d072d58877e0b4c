// The configuration editor's pages without widgets: every page loads and stores its values, an
// untouched open changes nothing, and the faults of loading and storing stay mended.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editors/ConfigEditorSession.h"
#include "editors/ConfigFieldChecks.h"
#include "model/ConfigFile.h"
#include "model/ValueText.h"
#include "tests/editors/ConfigFileLines.h"
#include "tests/editors/FakeEditorHost.h"

namespace {

// Stands in for the dialogs: each call is recorded for the test to inspect, and questions get the
// answer set beforehand, so no test waits for a user.
class FakePrompts : public TConfigEditorPrompts {
public:
    void Message(const AnsiString& text) override { messages.push_back(text); }
    TRangeAnswer AskYesNoCancel(const AnsiString& text) override
    {
        questions.push_back(text);
        return answer;
    }
    void ShowPage(int page) override { shownPages.push_back(page); }

    // Cancel is the default so that a question a test did not prepare for holds the page instead
    // of changing the bounds.
    TRangeAnswer answer = TRangeAnswer::Cancel;
    std::vector<AnsiString> messages;
    std::vector<AnsiString> questions;
    std::vector<int> shownPages;
};

// The session works on these very objects: the shape test at the end reads them directly after the
// session has set them up. They must therefore live as long as the session does.
struct GridModels {
    TGridModel bands, service, custom, weather, tone, systemKeys, groupKeys;
    // The order has to match the members of TConfigGrids. All seven have the same type, so two
    // exchanged names would still compile and would show only as wrong shapes or cells.
    TConfigGrids Grids() { return {bands, service, custom, weather, tone, systemKeys, groupKeys}; }
};

class ConfigPages : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so session stands last in the class:
    // the models and prompts it is given exist before it and are destroyed after it.
    ConfigPages() : session(models.Grids(), prompts) {}

    void OpenFixture(const char* name)
    {
        const TStringList lines = FixtureLines(name);
        // The name given here becomes the configuration name, which the print test finds again in
        // its first line.
        session.Open(name, &lines);
    }
    // The configuration as the file reader gives it, with the defaults.
    static std::unique_ptr<TKALD_config> Read(const TStringList& lines) { return ReadConfigLines(lines); }
    // Saves the pages, writes the file and reads it back.
    std::unique_ptr<TKALD_config> SaveAndReadBack()
    {
        // Saving the pages moves their values into session.Config without going through the host.
        // Modified is not cleared on this path, so a test can still check it afterwards. Because
        // the reader applies the defaults, a value lost in writing can come back as its default.
        session.SavePages();
        return Read(Written(*session.Config));
    }

    // The folder is declared before the host, which takes its path on construction. The three
    // names are the systems of the data base list; Ambulance is the one the filled fixture does
    // not configure.
    SystemFolder folder{"Fire Dept", "Police", "Ambulance"};
    FakeEditorHost host{folder.Path()};
    FakePrompts prompts;
    GridModels models;
    TConfigEditorSession session;
};

// Saving writes each page's values back, so any value that loading changes, even one with an index
// out of range, would show here as a changed line or a raised flag.
TEST_F(ConfigPages, AnUntouchedOpenAndSaveChangesNothing)
{
    for (const char* name : {"filled.klc", "out_of_range_indexes.klc"}) {
        SCOPED_TRACE(name);
        const TStringList lines = FixtureLines(name);
        // The expectation is the fixture read and written once, not its raw lines, so that
        // defaults and the writer's own format do not count as differences. The fixed time stamp
        // of Written keeps the two outputs comparable.
        const TStringList expected = Written(*Read(lines));
        session.Open(name, &lines);
        session.SavePages();
        EXPECT_EQ(session.Modified, 0);
        EXPECT_EQ(Written(*session.Config).Lines(), expected.Lines());
    }
    session.New("Fresh");
    // A new configuration starts with Modified at 1. It is cleared here so that the check below
    // sees only what saving the pages does.
    session.Modified = 0;
    TKALD_config defaults;
    defaults.ApplyDefaults();
    session.SavePages();
    EXPECT_EQ(session.Modified, 0);
    EXPECT_EQ(Written(*session.Config).Lines(), Written(defaults).Lines());
}

// One edit and its effect: change sets a page's field directly, as a widget would, and check looks
// at the configuration read back from the written lines, not at the one in memory.
struct PageChange {
    const char* name;
    bool marksModified;  // a "Store" page; the grids assign and leave the flag to their editors
    std::function<void(TConfigEditorPages&)> change;
    std::function<void(const TKALD_config&)> check;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second testing::Test base.
class EveryPage : public ConfigPages, public ::testing::WithParamInterface<PageChange> {};

TEST_P(EveryPage, AChangeReachesTheFile)
{
    OpenFixture("filled.klc");
    GetParam().change(session.Pages);
    auto saved = SaveAndReadBack();
    // Modified is read after saving and compared with exactly 1 or 0, so a page that should leave
    // the flag alone fails the test if it raises it.
    EXPECT_EQ(session.Modified, GetParam().marksModified ? 1 : 0);
    GetParam().check(*saved);
}

// Each row crosses from the shown form to the stored one: the step "100k" is stored as "10000",
// the tone "2500.5" as "25005", the clone frequency "151.94" as "01519400" and the pause
// "Infinite" as "INF". Cells are addressed by column and then row, and row 0 is the header, so row
// 10 of the custom grid is CustomSearches[9]. Of the grids edited here, the service grid alone
// raises Modified on saving.
const PageChange kPageChanges[] = {
    {"GeneralStep", true, [](TConfigEditorPages& p) { p.General.Step.Select("100k"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.GeneralSearch.Step, "10000"); }},
    {"GeneralP25Level", true, [](TConfigEditorPages& p) { p.General.P25.Select("DEFAULT"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.GeneralSearch.P25ThresholdMode, "DFLT"); }},
    {"GeneralMaxAutoStore", true, [](TConfigEditorPages& p) { p.General.MaxAutoStore = "7"; },
     [](const TKALD_config& c) { EXPECT_EQ(c.GeneralSearch.MaxAutoStore, "7"); }},
    {"GeneralCheckBox", true, [](TConfigEditorPages& p) { p.General.RepeaterFind = false; },
     [](const TKALD_config& c) { EXPECT_EQ(c.GeneralSearch.RepeaterFind, "OFF"); }},
    {"BroadcastCheckList", true, [](TConfigEditorPages& p) { p.Broadcast.Bands.Items[18 - 1].Checked = true; },
     [](const TKALD_config& c) { EXPECT_EQ(c.BroadcastScreen2[9], "ON"); }},
    {"BroadcastLimits", false,
     [](TConfigEditorPages& p) {
         // Both limits are set because a row with only one of them is emptied on saving.
         p.Broadcast.Grid.SetCell(1, 5, " 162.5500");
         p.Broadcast.Grid.SetCell(2, 5, " 163.0000");
     },
     [](const TKALD_config& c) {
         // Row 5 lands at index 4 and carries its one-based number "5" as text. The frequencies
         // drop the point and take a leading zero, so " 162.5500" becomes "01625500".
         EXPECT_EQ(c.BroadcastBands[4], (BandDef{"5", "01625500", "01630000"}));
     }},
    {"LockedOutFrequencyAdded", false,
     [](TConfigEditorPages& p) { p.Lockout.Frequencies.Add(" 460.0125"); },
     [](const TKALD_config& c) { EXPECT_GE(c.LockedOutFrequencies.IndexOf("04600125"), 0); }},
    {"CloseCallAlert", true, [](TConfigEditorPages& p) { p.CloseCall.AlertMode.ItemIndex = 0; },
     [](const TKALD_config& c) { EXPECT_EQ(c.CloseCall.AlertMode, "NONE"); }},
    {"CloseCallPause", true, [](TConfigEditorPages& p) { p.CloseCall.Pause.Select("Infinite"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.CloseCall.Pause, "INF"); }},
    {"ServiceHoldTime", true, [](TConfigEditorPages& p) { p.Service.Grid.SetCell(2, 2, " 12 sec"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.ServiceSearches[1].HoldTime, "12"); }},
    {"CustomName", false, [](TConfigEditorPages& p) { p.Custom.Grid.SetCell(2, 3, "Trains          "); },
     [](const TKALD_config& c) { EXPECT_EQ(c.CustomSearches[2].Name, "Trains"); }},
    {"CustomLockout", false, [](TConfigEditorPages& p) { p.Custom.Grid.SetCell(11, 10, "---"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.CustomSearches[9].SearchWithScan, "UNLOCKED"); }},
    {"WeatherFips", false, [](TConfigEditorPages& p) { p.Weather.Grid.SetCell(3, 1, "054321"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.SameGroups[0].Fips[1], "054321"); }},
    {"WeatherDelay", true, [](TConfigEditorPages& p) { p.Weather.Delay.Select("OFF"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.Weather.DelayTime, "0"); }},
    {"ToneOutToneB", false, [](TConfigEditorPages& p) { p.ToneOut.Grid.SetCell(9, 4, "2500.5"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.ToneOuts[3].ToneB, "25005"); }},
    {"QuickKeyDisabled", false, [](TConfigEditorPages& p) { p.QuickKeys.SystemKeys.SetCell(1, 1, "Disable"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.SystemQuickKeys[0], '0'); }},
    {"MiscVolume", true, [](TConfigEditorPages& p) { p.Misc.Volume.Select("15"); },
     [](const TKALD_config& c) { EXPECT_EQ(c.Volume, "15"); }},
    {"MiscOpeningLine", true, [](TConfigEditorPages& p) { p.Misc.OpeningMessage[2] = "Third"; },
     [](const TKALD_config& c) { EXPECT_EQ(c.OpeningMessage[2], "Third"); }},
    {"MiscOnAirClone", true, [](TConfigEditorPages& p) { p.Misc.OnAirCloneFrequency = "151.94"; },
     [](const TKALD_config& c) { EXPECT_EQ(c.OnAirCloneFrequency, "01519400"); }},
    {"SystemsRemoved", false, [](TConfigEditorPages& p) { p.Systems.Configured.Delete(0); },
     [](const TKALD_config& c) { EXPECT_EQ(c.Systems.Names().Lines(), std::vector<AnsiString>{"Police"}); }},
};

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(kPageChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A round trip can succeed even when loading and storing err in the same way, so the shown texts
// are checked on their own.
TEST_F(ConfigPages, EveryPageShowsTheFilledValues)
{
    OpenFixture("filled.klc");
    const TConfigEditorPages& p = session.Pages;
    EXPECT_EQ(p.General.Step.Text(), "12.5k");
    EXPECT_EQ(p.General.Delay.Text(), "3 sec");
    EXPECT_EQ(p.General.P25.Text(), "12");
    EXPECT_EQ(p.Broadcast.Grid.Cells(1, 10), " 406.0000");
    EXPECT_EQ(p.Lockout.Frequencies.Items.size(), 3u);
    EXPECT_EQ(p.Lockout.Frequencies.Items[0].Text, " 155.2250");
    EXPECT_EQ(p.CloseCall.AlertMode.Text(), "Light");
    EXPECT_TRUE(p.CloseCall.Custom);
    EXPECT_EQ(p.Service.Grid.Cells(1, 1), "UNLOCKED");
    // Expected names go through ConvAlphaTag, as grid cells hold names in their padded form and
    // not as the file has them.
    EXPECT_EQ(p.Custom.Grid.Cells(2, 10), ConvAlphaTag('E', "Rail Yard"));
    EXPECT_EQ(p.Custom.Grid.Cells(11, 1), "---");
    EXPECT_EQ(p.Weather.Grid.Cells(1, 5), ConvAlphaTag('E', "Cabin"));
    EXPECT_EQ(p.ToneOut.Grid.Cells(8, 3), " 349.7");
    EXPECT_EQ(p.ToneOut.Grid.Cells(1, 10), ConvAlphaTag('E', "Tone-Out 10"));
    // An enabled quick key shows a single blank and not an empty cell. Keys 12 and 13 stand on
    // either side of a change in the stored string, so a shift by one position would be noticed.
    EXPECT_EQ(p.QuickKeys.SystemKeys.Cells(1, 1), " ");
    EXPECT_EQ(p.QuickKeys.SystemKeys.Cells(1, 12), " ");
    EXPECT_EQ(p.QuickKeys.SystemKeys.Cells(1, 13), "Disable");  // key 13
    EXPECT_EQ(p.Misc.Squelch.Text(), "CLOSED");
    EXPECT_EQ(p.Misc.Backlight.Text(), "Infinite");
    EXPECT_EQ(p.Systems.Configured.Items().Lines(), (std::vector<AnsiString>{"Fire Dept", "Police"}));
}

TEST_F(ConfigPages, ABroadcastRowWithOneLimitIsEmptiedAndAnInvertedOneSwapped)
{
    OpenFixture("filled.klc");
    TGridModel& grid = session.Pages.Broadcast.Grid;
    // Row 1 keeps its lower limit and loses its upper one, while row 2 has both in the wrong
    // order: one test covers the two repairs made on saving.
    grid.SetCell(2, 1, "");
    grid.SetCell(1, 2, " 200.0000");
    grid.SetCell(2, 2, " 100.0000");
    auto saved = SaveAndReadBack();
    // The emptied band is checked in memory, because reading the file back applies defaults that
    // could hide it.
    EXPECT_EQ(session.Config->BroadcastBands[0], (BandDef{"", "", ""}));
    EXPECT_EQ(saved->BroadcastBands[1], (BandDef{"2", "01000000", "02000000"}));
    // The exchange is made in the grid too, so the page goes on showing what was stored.
    EXPECT_EQ(grid.Cells(1, 2), " 100.0000");
    EXPECT_EQ(grid.Cells(2, 2), " 200.0000");
}

TEST_F(ConfigPages, ADraggedBandRowTakesItsNewBandNumber)
{
    OpenFixture("filled.klc");
    TGridModel& grid = session.Pages.Broadcast.Grid;
    grid.SetCell(1, 3, " 150.0000");
    grid.SetCell(2, 3, " 151.0000");
    // The move takes the whole row with its label, so RowMoved has to follow it: it renumbers the
    // labels and raises Modified.
    grid.MoveRow(3, 1);
    session.Pages.Broadcast.RowMoved(3, 1, session.Modified);
    // The labels have to run from 1 to 10 again, because the band number goes with the position
    // and not with the dragged content.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(grid.Cells(0, r), "Band " + std::to_string(r));
    EXPECT_EQ(grid.Cells(1, 2), " 108.0000");  // band 1 went down one row
    EXPECT_EQ(session.Modified, 1);
    auto saved = SaveAndReadBack();
    // The dragged row is now band 1, and the old bands 1 and 2 follow as bands 2 and 3. The
    // numbers stored with them are the new ones.
    EXPECT_EQ(saved->BroadcastBands[0], (BandDef{"1", "01500000", "01510000"}));
    EXPECT_EQ(saved->BroadcastBands[1], (BandDef{"2", "01080000", "01360000"}));
    EXPECT_EQ(saved->BroadcastBands[2], (BandDef{"3", "00000000", "00000000"}));  // band 2 was the default

    // A row dropped where it was changes nothing.
    session.Modified = 0;
    // The flag is cleared first, so that it could only be raised by the move from row 4 to row 4.
    grid.MoveRow(4, 4);
    session.Pages.Broadcast.RowMoved(4, 4, session.Modified);
    EXPECT_EQ(session.Modified, 0);
}

// Column 2 holds the first FIPS code. Without it the whole group goes, including its name and the
// second code, which has a value of its own in column 3.
TEST_F(ConfigPages, ASameGroupWithoutItsFirstFipsIsEmptied)
{
    OpenFixture("filled.klc");
    session.Pages.Weather.Grid.SetCell(2, 1, "");
    session.SavePages();
    const SameGroup& group = session.Config->SameGroups[0];
    EXPECT_EQ(group.Index, "");
    EXPECT_EQ(group.Name, "");
    EXPECT_EQ(group.Fips[1], "");
}

// The tenth row is stored at index 9 of the array but under channel number "0". Loading has to map
// 0 back to row 10, or the entry would fall on the header row.
TEST_F(ConfigPages, ToneOutRowTenIsChannelZeroAndComesBackInRowTen)
{
    OpenFixture("filled.klc");
    session.Pages.ToneOut.Grid.SetCell(1, 10, "Last");
    auto saved = SaveAndReadBack();
    EXPECT_EQ(saved->ToneOuts[9].Index, "0");
    EXPECT_EQ(saved->ToneOuts[9].Name, "Last");
    // A fresh configuration is opened first, so that the name found in row 10 comes from the
    // copied channel and not from the earlier edit of the grid.
    session.Open("again", nullptr);
    CopyConfig(*saved, *session.Config);
    session.Pages.ToneOut.Load(*session.Config);
    EXPECT_EQ(session.Pages.ToneOut.Grid.Cells(1, 10), ConvAlphaTag('E', "Last"));
}

// One check box stands for two stored bands, which a file can hold in different states. Saving
// must not level such a split unless the user's choice contradicts it.
TEST_F(ConfigPages, TheVhfBoxesKeepOrSetTheirSplitBands)
{
    struct SplitCase {
        const char* name;
        const char* low1;
        const char* low2;
        bool checked;
        const char* savedLow1;
        const char* savedLow2;
    };
    // A checked box agrees with ON and OFF as they are and leaves them; it turns both on only if
    // both were off. An unchecked box turns both off. The first two rows start from the same split
    // and differ only in the box.
    const SplitCase cases[] = {
        {"SplitStaysWhileChecked", "ON", "OFF", true, "ON", "OFF"},
        {"UncheckedTurnsBothOff", "ON", "OFF", false, "OFF", "OFF"},
        {"CheckedWhileBothOffTurnsBothOn", "OFF", "OFF", true, "ON", "ON"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        session.New("Bands");
        session.Config->CloseCall.Bands[0] = c.low1;
        session.Config->CloseCall.Bands[1] = c.low2;
        // The bands were changed behind the page's back, so it is loaded again before the box is
        // set.
        session.Pages.CloseCall.Load(*session.Config);
        session.Pages.CloseCall.VhfLow = c.checked;
        session.SavePages();
        EXPECT_EQ(session.Config->CloseCall.Bands[0], c.savedLow1);
        EXPECT_EQ(session.Config->CloseCall.Bands[1], c.savedLow2);
    }
}

// Custom is worked out from the bands on loading: with all of them on it is false, and a single
// band off makes it true.
TEST_F(ConfigPages, AllIsChosenWhenEveryShownBandIsOn)
{
    session.New("Bands");
    EXPECT_FALSE(session.Pages.CloseCall.Custom);
    // Index 5 is the band behind the Uhf1 box, as the checks below show.
    session.Config->CloseCall.Bands[5] = "OFF";
    session.Pages.CloseCall.Load(*session.Config);
    EXPECT_TRUE(session.Pages.CloseCall.Custom);
    EXPECT_FALSE(session.Pages.CloseCall.Uhf1);
    // Choosing all has to set the boxes themselves, not only the choice between all and custom.
    session.Pages.CloseCall.SelectAll();
    EXPECT_TRUE(session.Pages.CloseCall.Uhf1);
}

// An empty list shows one header entry in place of frequencies. Saving has to skip it, or the word
// "None" would be stored as a locked-out frequency.
TEST_F(ConfigPages, NoneIsAHeaderAndNotSavedAsAFrequency)
{
    session.New("Empty");
    const TCheckListField& list = session.Pages.Lockout.Frequencies;
    ASSERT_TRUE(list.OnlyHeader());
    EXPECT_EQ(list.Items[0].Text, "None");
    session.SavePages();
    EXPECT_TRUE(session.Config->LockedOutFrequencies.Empty());
}

// An index of -1 means that no entry is selected, which also happens when a stored value is not in
// the list. Saving then has to leave the stored value alone instead of writing an empty one.
TEST_F(ConfigPages, ADropDownWithoutSelectionKeepsTheStoredValue)
{
    OpenFixture("filled.klc");
    for (TComboField* combo : {&session.Pages.General.Step, &session.Pages.General.P25,
                               &session.Pages.CloseCall.BeepLevel, &session.Pages.Misc.Volume,
                               &session.Pages.Misc.Backlight, &session.Pages.Weather.Delay})
        combo->ItemIndex = -1;
    session.SavePages();
    EXPECT_EQ(session.Modified, 0);
    EXPECT_EQ(session.Config->GeneralSearch.Step, "1250");
    // The single P25 drop-down covers a stored mode and a stored level, so the level has to
    // survive along with the rest.
    EXPECT_EQ(session.Config->GeneralSearch.P25ThresholdLevel, "12");
    EXPECT_EQ(session.Config->Volume, "OFF");
    EXPECT_EQ(session.Config->Backlight, "IF");
}

TEST_F(ConfigPages, IndexesOutsideTheGridsAreSkipped)
{
    OpenFixture("out_of_range_indexes.klc");
    // Custom search "12", "x" and "-1" show nowhere; the rows of their slots stay as loaded.
    for (int r = 1; r <= 10; ++r) EXPECT_NE(session.Pages.Custom.Grid.Cells(2, r), ConvAlphaTag('E', "Twelve"));
    // The header and five groups make six rows; an index beyond the fifth must not add another.
    EXPECT_EQ(session.Pages.Weather.Grid.RowCount(), 6);
    for (int r = 1; r <= 5; ++r) {
        // A group numbered 6 or 0 would otherwise land past the last row or on the header, or be
        // moved into a valid row.
        EXPECT_NE(session.Pages.Weather.Grid.Cells(1, r), ConvAlphaTag('E', "Sixth"));
        EXPECT_NE(session.Pages.Weather.Grid.Cells(1, r), ConvAlphaTag('E', "Zeroth"));
    }
}

// The string has 100 characters but the grid only 99 key rows. Key 0 sits at position 9, after
// keys 1 to 9, and no row writes it, so saving has to take that character over from the old
// string.
TEST_F(ConfigPages, QuickKeyZeroNoRowCoversKeepsItsCharacter)
{
    OpenFixture("filled.klc");
    // Asserts what the fixture holds: keys 1 to 9 on and key 0 off. Otherwise the comparison after
    // saving would prove nothing.
    ASSERT_EQ(session.Config->SystemQuickKeys.substr(0, 10), "1111111110");
    session.Pages.QuickKeys.SystemKeys.SetCell(1, 1, "Disable");
    session.SavePages();
    EXPECT_EQ(session.Config->SystemQuickKeys.size(), 100u);
    EXPECT_EQ(session.Config->SystemQuickKeys.substr(0, 10), "0111111110");
    // A blank is the grid's sign for an enabled key. One found in the stored string would mean a
    // cell copied without conversion or a position left unfilled.
    EXPECT_EQ(session.Config->SystemQuickKeys.find(' '), AnsiString::npos);
}

TEST_F(ConfigPages, TheSystemsPageMarksAddsAndRemoves)
{
    OpenFixture("filled.klc");
    // The file goes away after loading, so the configuration still names Police while the folder
    // no longer has it. Only the refresh brings this to light.
    std::filesystem::remove(folder.Path() + "Police.kls");
    session.RefreshSystemLists();
    TSystemsPage& page = session.Pages.Systems;
    EXPECT_EQ(page.Configured.Items().Lines(), (std::vector<AnsiString>{"Fire Dept", "Police : not found"}));
    EXPECT_EQ(page.Database.Items().Lines(), (std::vector<AnsiString>{"Ambulance", "Fire Dept"}));
    // The mark is never stored.
    session.SavePages();
    // The suffix " : not found" belongs to the display; if it were stored, the system could not be
    // found again even with its file restored.
    EXPECT_EQ(session.Config->Systems.Names().Lines(), (std::vector<AnsiString>{"Fire Dept", "Police"}));

    auto show = [this](const AnsiString& text) { prompts.Message(text); };
    // With nothing selected, both calls only report, and Modified stays 0.
    page.AddFromDatabase(session.Modified, show);
    page.RemoveSelected(session.Modified, show);
    EXPECT_EQ(prompts.messages, (std::vector<AnsiString>{"Please select system name(s) in Data Base",
                                                         "Please select system file name(s)"}));
    EXPECT_EQ(session.Modified, 0);

    // Adding one already present adds nothing but counts as a change.
    page.Database.SetSelected(1, true);
    // Entry 1 of the data base list is Fire Dept, which is already configured, so the count stays
    // at 2.
    page.AddFromDatabase(session.Modified, show);
    EXPECT_EQ(page.Configured.Count(), 2);
    EXPECT_EQ(session.Modified, 1);
    page.Database.SetSelected(0, true);
    page.AddFromDatabase(session.Modified, show);
    // Ambulance is put in at its sorted place, not at the end. It is selected there, and the
    // selection in the data base list is cleared.
    EXPECT_EQ(page.Configured.Items().Lines(),
              (std::vector<AnsiString>{"Ambulance", "Fire Dept", "Police : not found"}));
    EXPECT_TRUE(page.Configured.Selected(0));
    EXPECT_EQ(page.Database.SelectedCount(), 0);

    page.DeleteNonExistent(session.Modified);
    EXPECT_EQ(page.Configured.Items().Lines(), (std::vector<AnsiString>{"Ambulance", "Fire Dept"}));
    // The entry just added is still selected; without clearing, the removal would take Ambulance
    // along with Fire Dept.
    page.Configured.ClearSelection();
    page.Configured.SetSelected(1, true);
    page.RemoveSelected(session.Modified, show);
    session.SavePages();
    EXPECT_EQ(session.Config->Systems.Names().Lines(), std::vector<AnsiString>{"Ambulance"});
}

// The order ignores case: by plain character codes "Zulu" would come before "alpha", since
// capitals sort before small letters.
TEST_F(ConfigPages, SystemsComeBackSorted)
{
    TStringList lines;
    lines.Add("System,Zulu");
    lines.Add("System,alpha");
    session.Open("Order", &lines);
    session.SavePages();
    EXPECT_EQ(session.Config->Systems.Names().Lines(), (std::vector<AnsiString>{"alpha", "Zulu"}));
}

// Only one of the two lists has a selection at a time, so entering either has to clear the other
// before its own top entry is chosen.
TEST_F(ConfigPages, EnteringAListSelectsItsTopEntryAndClearsTheOther)
{
    OpenFixture("filled.klc");
    TSystemsPage& page = session.Pages.Systems;
    page.Configured.SetSelected(1, true);
    page.EnterDatabaseList();
    EXPECT_EQ(page.Configured.SelectedCount(), 0);
    EXPECT_TRUE(page.Database.Selected(0));
    page.EnterConfigList();
    EXPECT_EQ(page.Database.SelectedCount(), 0);
    EXPECT_TRUE(page.Configured.Selected(0));
    EXPECT_EQ(page.Configured.ItemIndex, 0);
}

TEST_F(ConfigPages, TheRenameRefusesAnInvalidName)
{
    OpenFixture("filled.klc");
    TSystemsPage& page = session.Pages.Systems;
    std::vector<AnsiString> messages;
    AnsiString text;
    // Nothing is selected yet, so the start fails and reports through the callback. The text is
    // meant for the edit box and counts only when the start succeeds.
    EXPECT_FALSE(page.StartRename(text, [&](const AnsiString& m) { messages.push_back(m); }));
    EXPECT_EQ(messages, std::vector<AnsiString>{"Please select system file name"});
    // The current entry and the selection are separate states of the list, and the test sets both,
    // as a click would.
    page.Configured.ItemIndex = 0;
    page.Configured.SetSelected(0, true);
    EXPECT_TRUE(page.StartRename(text, {}));
    EXPECT_EQ(text, "Fire Dept");
    AnsiString error;
    // The underscore is what makes this name invalid. The comparison looks for a part of the
    // message only, so the rest of its wording is free.
    EXPECT_FALSE(page.RenameCurrent("Bad_Name", error));
    EXPECT_NE(error.find("Invalid character in name."), AnsiString::npos);
    EXPECT_TRUE(page.RenameCurrent("Engine", error));
    EXPECT_EQ(page.Configured.Strings(0), "Engine");
}

struct RangeCase {
    const char* name;
    const char* lower;
    const char* upper;
    TRangeAnswer answer;
    // Whether the bounds should lead to a question at all; if not, the answer in the row has no
    // effect.
    bool asks;
    // The expected result of BeforePageChange: true lets the user go to another page.
    bool leaves;
    const char* lowerAfter;
    const char* upperAfter;
};

class CustomRanges : public ConfigPages, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CustomRanges, TheCheckAsksAndExchanges)
{
    const RangeCase& c = GetParam();
    session.New("Ranges");
    TGridModel& grid = session.Pages.Custom.Grid;
    grid.SetCell(3, 4, c.lower);
    grid.SetCell(4, 4, c.upper);
    // The answer has to be set before the call, because the question is asked and answered inside
    // BeforePageChange.
    prompts.answer = c.answer;
    EXPECT_EQ(session.BeforePageChange(kPageCustom), c.leaves);
    EXPECT_EQ(grid.Cells(3, 4), c.lowerAfter);
    EXPECT_EQ(grid.Cells(4, 4), c.upperAfter);
    if (!c.asks) {
        EXPECT_TRUE(prompts.questions.empty());
        return;
    }
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], TCustomSearchPage::kInvertedRangeText);
    // The custom page is brought to the front when the question is asked, so that the user sees
    // the range in question.
    EXPECT_EQ(prompts.shownPages, std::vector<int>{kPageCustom});
}

// Yes exchanges the bounds but stays on the page, so the result can be seen; No leaves them
// inverted and lets the user go; Cancel changes nothing and stays. An empty bound counts as 0:
// with 54 below and nothing above, the question is asked and the exchange gives "   0.0000" and "
// 54.0000". Two empty bounds are equal and raise no question.
const RangeCase kRangeCases[] = {
    {"InOrder", "  50.0000", "  54.0000", TRangeAnswer::Cancel, false, true, "  50.0000", "  54.0000"},
    {"BothEmpty", "", "", TRangeAnswer::Cancel, false, true, "", ""},
    {"InvertedYes", "  54.0000", "  50.0000", TRangeAnswer::Yes, true, false, "  50.0000", "  54.0000"},
    {"EmptyUpperYes", "  54.0000", "", TRangeAnswer::Yes, true, false, "   0.0000", "  54.0000"},
    {"InvertedNo", "  54.0000", "  50.0000", TRangeAnswer::No, true, true, "  54.0000", "  50.0000"},
    {"InvertedCancel", "  54.0000", "  50.0000", TRangeAnswer::Cancel, true, false, "  54.0000", "  50.0000"},
};

INSTANTIATE_TEST_SUITE_P(Check, CustomRanges, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigPages, ANewConfigurationCountsAsChanged)
{
    session.New("Fresh");
    EXPECT_EQ(session.Modified, 1);
    EXPECT_EQ(session.ConfigName, "Fresh");
    ASSERT_TRUE(session.IsOpen());
    // The host is asked once before the configuration is let go; its consent is what ends the
    // session's hold on it.
    EXPECT_TRUE(session.Close());
    EXPECT_EQ(host.closeRequests, std::vector<bool>{true});
    EXPECT_FALSE(session.IsOpen());
}

TEST_F(ConfigPages, ACloseTheHostRefusesKeepsTheEditsInPlace)
{
    OpenFixture("filled.klc");
    session.Pages.Misc.Volume.Select("3");
    host.closeAnswer = false;
    EXPECT_FALSE(session.Close());
    ASSERT_TRUE(session.IsOpen());
    // The pages were saved into the configuration before the host was asked, so the edit is
    // already there when the refusal comes back.
    EXPECT_EQ(session.Config->Volume, "3");
    EXPECT_EQ(host.closeRequests, std::vector<bool>{true});
    host.closeAnswer = true;
    EXPECT_TRUE(session.Close());
    // The second attempt asks the host again with the same value: a refusal must not make the
    // change look dealt with.
    EXPECT_EQ(host.closeRequests, (std::vector<bool>{true, true}));
}

TEST_F(ConfigPages, ACloseStopsAtARefusedFieldOrRange)
{
    OpenFixture("filled.klc");
    // InputValid at 0 stands for a field whose input was refused. It alone must stop the close, so
    // it is put back to 1 before the range is tried.
    session.InputValid = 0;
    EXPECT_FALSE(session.Close());
    session.InputValid = 1;
    // This puts the lower bound of the first custom search above its upper one. The prompt answers
    // Cancel by default, so the close stops there.
    session.Pages.Custom.Grid.SetCell(3, 1, " 999.0000");
    EXPECT_FALSE(session.Close());
    // Neither attempt may reach the host: it could agree to a close while the input is still
    // wrong.
    EXPECT_TRUE(host.closeRequests.empty());
    EXPECT_TRUE(session.IsOpen());
}

TEST_F(ConfigPages, SaveClearsModifiedOnlyWhenTheFileWasWritten)
{
    OpenFixture("filled.klc");
    session.Pages.Misc.Volume.Select("3");
    // When the host fails to save, the edit stays in the configuration and Modified stays 1, so a
    // later close still knows of the change.
    host.saveAnswer = false;
    EXPECT_FALSE(session.Save());
    EXPECT_EQ(session.Modified, 1);
    EXPECT_EQ(session.Config->Volume, "3");
    // The name is passed by reference, so the host can change it while saving, and the session has
    // to take over the new one.
    host.onSave = [](AnsiString& name, TKALD_config*) {
        name = "Renamed";
        return true;
    };
    EXPECT_TRUE(session.Save());
    EXPECT_EQ(session.Modified, 0);
    EXPECT_EQ(session.ConfigName, "Renamed");
}

TEST_F(ConfigPages, PrintReportsThePagesAndTheSystemsWithoutChangingTheConfiguration)
{
    OpenFixture("filled.klc");
    session.Pages.Misc.Volume.Select("3");
    // Takes Police off the page only. Together with the volume this makes two edits that have not
    // been saved when printing starts.
    session.Pages.Systems.Configured.Delete(1);
    session.Print();
    ASSERT_EQ(host.printed.size(), 1u);
    const std::vector<AnsiString>& lines = host.printed[0].Lines();
    // The checks below index the first two and the last two lines, so at least four must be there.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Configuration Name = filled.klc");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[lines.size() - 2], "Systems");
    // The systems part follows the page and ends with Fire Dept, although the configuration still
    // holds both systems.
    EXPECT_EQ(lines.back(), "\tFire Dept");
    auto has = [&](const AnsiString& part) {
        for (const AnsiString& line : lines)
            if (line.find(part) != AnsiString::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Police"));  // its locked-out TGIDs and group keys are still reported
    // Printing uses the page values without storing them: the volume is still the fixture's "OFF",
    // and two systems remain.
    EXPECT_EQ(session.Config->Volume, "OFF");
    EXPECT_EQ(session.Config->Systems.Count(), 2);
}

TEST_F(ConfigPages, EnteringAPageResetsItsChoosers)
{
    OpenFixture("filled.klc");
    // Leftovers of an earlier visit: a chosen system and its group keys on show, both of which
    // entering the page has to clear.
    session.Pages.QuickKeys.GroupSystem.ItemIndex = 1;
    session.Pages.QuickKeys.GroupKeysShown = true;
    session.PageEntered(kPageQuickKeys);
    EXPECT_EQ(session.Pages.QuickKeys.GroupSystem.ItemIndex, -1);
    EXPECT_FALSE(session.Pages.QuickKeys.GroupKeysShown);
    // The list is rebuilt with an empty entry first, so the first system is at index 1.
    EXPECT_EQ(session.Pages.QuickKeys.GroupSystem.Items.Lines(),
              (std::vector<AnsiString>{"", "Fire Dept", "Police"}));
    session.Pages.Lockout.FrequencyText = "155";
    session.PageEntered(kPageLockouts);
    EXPECT_EQ(session.Pages.Lockout.FrequencyText, "");
    // This chooser goes back to its first entry and not to -1, and the TGID list then shows its
    // header in place of entries.
    EXPECT_EQ(session.Pages.Lockout.System.ItemIndex, 0);
    ASSERT_TRUE(session.Pages.Lockout.Tgids.OnlyHeader());
    EXPECT_EQ(session.Pages.Lockout.Tgids.Items[0].Text, "System not selected");
}

TEST_F(ConfigPages, TheGridsHaveTheirShapes)
{
    struct Shape {
        const char* name;
        // A reference to the fixture's model, so the shape is read from the object the session
        // filled and not from a copy.
        const TGridModel& grid;
        int cols;
        int rows;
        int width;
    };
    // The width is 4, plus 1 for each column, plus 9 for each character of the column widths: the
    // bands grid gives 4 + 3 + 9 * 25 = 232. The row counts include the header, so 11 rows hold
    // ten entries.
    const Shape shapes[] = {
        {"Custom", models.custom, 13, 11, 4 + 13 + 9 * (3 + 5 + 15 + 9 + 9 + 7 + 6 + 4 + 3 + 4 + 4 + 4 + 4)},
        {"Weather", models.weather, 10, 6, 4 + 10 + 9 * (6 + 15 + 8 * 6)},
        {"ToneOut", models.tone, 10, 11, 4 + 10 + 9 * (3 + 15 + 9 + 6 + 4 + 8 + 5 + 5 + 7 + 7)},
        {"Service", models.service, 5, 14, 4 + 5 + 9 * (15 + 8 + 9 + 7 + 10)},
        {"SystemKeys", models.systemKeys, 2, 100, 4 + 2 + 9 * 17},
        {"GroupKeys", models.groupKeys, 2, 11, 4 + 2 + 9 * 17},
        {"Bands", models.bands, 3, 11, 4 + 3 + 9 * 25},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.grid.ColCount(), s.cols);
        EXPECT_EQ(s.grid.RowCount(), s.rows);
        EXPECT_EQ(GridWidth(s.grid), s.width);
    }
    EXPECT_EQ(models.systemKeys.Cells(0, 99), "   99");
    // In the tenth row the label is 0 and not 10, for group keys as for custom searches; the
    // padding is part of the cell's text.
    EXPECT_EQ(models.groupKeys.Cells(0, 10), "    0");
    EXPECT_EQ(models.custom.Cells(0, 10), " 0");
    EXPECT_EQ(models.service.Cells(0, 13), "AM Broadcast");
}

}  // namespace

namespace {

TEST(ConfigFieldChecks, TheSingleValueFieldsAcceptAndRefuse)
{
    struct FieldCase {
        const char* name;
        // Returns the message, empty if the input is accepted, and hands the resulting text back
        // through its argument.
        std::function<AnsiString(AnsiString&)> check;
        const char* error;
        const char* accepted;
    };
    // An empty auto-store field takes the value 100, while an empty clone frequency stays empty.
    // Accepted input is brought into its stored form: " 256 " loses its blanks and "151.82"
    // becomes " 151.8200". Refused input comes back as it was typed, so the user can correct it.
    const FieldCase cases[] = {
        {"MaxStoreEmpty", [](AnsiString& a) { return CheckMaxAutoStore("  ", a); }, "", "100"},
        {"MaxStoreInRange", [](AnsiString& a) { return CheckMaxAutoStore(" 256 ", a); }, "", "256"},
        {"MaxStoreZero", [](AnsiString& a) { return CheckMaxAutoStore("0", a); }, "Max Auto Store must be between 1 and 256", "0"},
        {"MaxStoreLetter", [](AnsiString& a) { return CheckMaxAutoStore("1a", a); }, "Invalid number", "1a"},
        {"CloneEmpty", [](AnsiString& a) { return CheckCloneFrequency("", a); }, "", ""},
        {"CloneOnStep", [](AnsiString& a) { return CheckCloneFrequency("151.82", a); }, "", " 151.8200"},
        {"CloneOutOfRange", [](AnsiString& a) { return CheckCloneFrequency("5000", a); }, "Frequency out of range", "5000"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so that a check that fails to set it cannot pass on the text of the
        // case before.
        AnsiString accepted;
        EXPECT_EQ(c.check(accepted), c.error);
        EXPECT_EQ(accepted, c.accepted);
    }
    EXPECT_EQ(CheckOpeningLine("Home Scanner"), "");
    // Opening lines refuse the underscore with the same message as the renaming of a system.
    EXPECT_NE(CheckOpeningLine("under_score").find("Invalid character in name."), AnsiString::npos);
}

}  // namespace

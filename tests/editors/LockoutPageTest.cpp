// The search lock-out lists without widgets: adding, choosing a system, ticking and deleting,
// each check with its message, and the TGID entries through the .klc.

#include <gtest/gtest.h>

#include "editors/CheckListKeys.h"
#include "editors/LockoutPage.h"
#include "editors/NameRules.h"
#include "model/SystemEntries.h"
#include "tests/editors/ConfigFileLines.h"

namespace {

std::vector<AnsiString> Texts(const TCheckListField& list)
{
    std::vector<AnsiString> texts;
    for (const TCheckListItem& item : list.Items) texts.push_back(item.Header ? "[" + item.Text + "]" : item.Text);
    return texts;
}

std::vector<AnsiString> Lines(const TStringList& list) { return {list.begin(), list.end()}; }

class LockoutPage : public ::testing::Test {
protected:
    LockoutPage()
    {
        config.ApplyDefaults();
        for (const char* name : {"Fire Dept", "A,B", "Police", "Quiet"}) config.Systems.Add(name);
        for (const char* entry : {"\"Fire Dept\",100", "\"Fire Dept\",200", "\"A,B\",55", "Police,300"})
            config.LockedOutTgids.Add(entry);
        config.LockedOutFrequencies.Add("01552250");
        page.Load(config);
    }
    void Choose(const char* system)
    {
        page.System.Select(system);
        page.ChooseSystem(config);
    }

    TKALD_config config;
    TLockoutPage page;
    int modified = 0;
};

struct FrequencyCase {
    const char* name;
    const char* typed;
    const char* message;
    std::vector<AnsiString> items;  // the list afterwards
    int itemIndex;
    int modified;
};

class AddFrequency : public LockoutPage, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(AddFrequency, ChecksAndAddsOrRefuses)
{
    const FrequencyCase& c = GetParam();
    page.FrequencyText = c.typed;
    const TLockoutStep step = page.AddFrequency(modified, 10);
    EXPECT_EQ(step.Message, c.message);
    EXPECT_EQ(step.Focus, TLockoutFocus::FrequencyEdit);
    EXPECT_EQ(Texts(page.Frequencies), c.items);
    EXPECT_EQ(page.Frequencies.ItemIndex, c.itemIndex);
    EXPECT_EQ(modified, c.modified);
    EXPECT_EQ(page.FrequencyText, c.typed);  // the box keeps its text
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddFrequency,
    ::testing::Values(FrequencyCase{"Empty", "   ", "", {" 155.2250"}, -1, 0},
                      FrequencyCase{"Letter", "15a.5", "Invalid frequency", {" 155.2250"}, -1, 0},
                      FrequencyCase{"OutOfRange", "1400", "Frequency out of range", {" 155.2250"}, -1, 0},
                      FrequencyCase{"Duplicate", "155.225", "Frequency already exists", {" 155.2250"}, 0, 0},
                      FrequencyCase{"OntoItsStep", "460.01255", "", {" 155.2250", " 460.0125"}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockoutPage, TheFirstFrequencyReplacesNoneAndTheNewOneIsTheLastVisibleRow)
{
    TKALD_config empty;
    empty.ApplyDefaults();
    page.Load(empty);
    ASSERT_EQ(Texts(page.Frequencies), (std::vector<AnsiString>{"[None]"}));
    const char* typed[] = {"155.225", "155.25", "155.275", "155.3", "155.325"};
    TLockoutStep step;
    for (const char* text : typed) {
        page.FrequencyText = text;
        step = page.AddFrequency(modified, 3);
    }
    EXPECT_EQ(Texts(page.Frequencies),
              (std::vector<AnsiString>{" 155.2250", " 155.2500", " 155.2750", " 155.3000", " 155.3250"}));
    EXPECT_EQ(step.TopIndex, 2);  // items 2, 3 and 4 shown
    EXPECT_EQ(page.Frequencies.ItemIndex, 4);

    // Adding one again scrolls it to the top.
    page.FrequencyText = "155.25";
    step = page.AddFrequency(modified, 3);
    EXPECT_EQ(step.Message, "Frequency already exists");
    EXPECT_EQ(step.TopIndex, 1);
    EXPECT_EQ(page.Frequencies.ItemIndex, 1);

    page.Save(empty);
    EXPECT_EQ(Lines(empty.LockedOutFrequencies),
              (std::vector<AnsiString>{"01552250", "01552500", "01552750", "01553000", "01553250"}));
}

struct TgidCase {
    const char* name;
    const char* system;  // chosen in the system list
    const char* typed;
    bool fits;
    TLockoutFocus focus;
    AnsiString message;
    std::vector<AnsiString> items;
};

class AddTgid : public LockoutPage, public ::testing::WithParamInterface<TgidCase> {};

TEST_P(AddTgid, ChecksAndAddsOrRefuses)
{
    const TgidCase& c = GetParam();
    Choose(c.system);
    const std::vector<AnsiString> entries = Lines(config.LockedOutTgids);
    page.TgidText = c.typed;
    const TLockoutStep step = page.AddTgid(config, modified, 10, c.fits);
    EXPECT_EQ(step.Focus, c.focus);
    EXPECT_EQ(step.Message, c.message);
    EXPECT_EQ(Texts(page.Tgids), c.items);
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(Lines(config.LockedOutTgids), entries);  // a refused ID changes no entry
}

const TgidCase kRefusedTgids[] = {
    {"NoSystem", "", "1234", true, TLockoutFocus::SystemList, "", {"[System not selected]"}},
    {"Empty", "Fire Dept", "  ", true, TLockoutFocus::TgidEdit, "", {"100", "200"}},
    {"Duplicate", "Fire Dept", " 200 ", true, TLockoutFocus::TgidEdit, "TGID already exists", {"100", "200"}},
    {"Comma", "Fire Dept", "12,34", true, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
    {"Quote", "Fire Dept", "12\"34", true, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
    {"Blank", "Fire Dept", "12 34", true, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
    {"Control", "Fire Dept", "12\x01" "34", true, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
    {"HighByte", "Fire Dept", "12\xe9", true, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
    {"NotText", "Fire Dept", "12?", false, TLockoutFocus::TgidEdit, InvalidNameMessage(), {"100", "200"}},
};

INSTANTIATE_TEST_SUITE_P(Refused, AddTgid, ::testing::ValuesIn(kRefusedTgids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockoutPage, AnAddedTgidReplacesNoneAndIsStoredAtOnce)
{
    Choose("Quiet");
    ASSERT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"[None]"}));
    page.TgidText = " 4711 ";
    const TLockoutStep step = page.AddTgid(config, modified, 10);
    EXPECT_EQ(step.Message, "");
    EXPECT_EQ(step.Focus, TLockoutFocus::TgidEdit);
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"4711"}));
    EXPECT_EQ(page.Tgids.ItemIndex, 0);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(SystemEntryValues(config.LockedOutTgids, "Quiet"), (std::vector<AnsiString>{"4711"}));

    // A system whose name holds a comma keeps its entries apart from the others.
    Choose("A,B");
    page.TgidText = "56";
    page.AddTgid(config, modified, 10);
    EXPECT_EQ(SystemEntryValues(config.LockedOutTgids, "A,B"), (std::vector<AnsiString>{"55", "56"}));
    EXPECT_EQ(SystemEntryValues(config.LockedOutTgids, "A"), std::vector<AnsiString>{});
}

TEST_F(LockoutPage, ChoosingASystemShowsItsTgidsAndComingBackShowsTheSame)
{
    Choose("Fire Dept");
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"100", "200"}));
    Choose("A,B");
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"55"}));
    Choose("Quiet");
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"[None]"}));
    Choose("");
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"[System not selected]"}));
    Choose("Fire Dept");
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"100", "200"}));
}

TEST_F(LockoutPage, DeletingEveryTgidOfASystemRemovesItsEntriesAndShowsNone)
{
    Choose("Fire Dept");
    TickAll(page.Tgids, true);
    const TLockoutStep step = page.DeleteTickedTgids(config, modified);
    EXPECT_EQ(step.Focus, TLockoutFocus::Stay);
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"[None]"}));
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(Lines(config.LockedOutTgids), (std::vector<AnsiString>{"\"A,B\",55", "Police,300"}));
}

TEST_F(LockoutPage, DeleteRemovesOnlyTheTickedItemsAndNeedsAChosenEntry)
{
    Choose("Fire Dept");
    page.Tgids.Items[0].Checked = true;
    page.DeleteTickedTgids(config, modified);
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"200"}));
    EXPECT_EQ(SystemEntryValues(config.LockedOutTgids, "Fire Dept"), (std::vector<AnsiString>{"200"}));

    // No entry chosen at all, not even the empty one: the focus goes to the system list.
    page.System.ItemIndex = -1;
    page.Tgids.Items[0].Checked = true;
    EXPECT_EQ(page.DeleteTickedTgids(config, modified).Focus, TLockoutFocus::SystemList);
    EXPECT_EQ(Texts(page.Tgids), (std::vector<AnsiString>{"200"}));

    page.Frequencies.Items[0].Checked = true;
    modified = 0;
    page.DeleteTickedFrequencies(modified);
    EXPECT_EQ(Texts(page.Frequencies), (std::vector<AnsiString>{"[None]"}));
    EXPECT_EQ(modified, 1);
    page.Save(config);
    EXPECT_TRUE(config.LockedOutFrequencies.Empty());
}

// Names with a blank and with a comma, through the page, the file and back.
TEST_F(LockoutPage, TgidsOfSystemsWithBlanksAndCommasComeBackFromTheFile)
{
    Choose("Fire Dept");
    page.TgidText = "300";
    page.AddTgid(config, modified, 10);
    Choose("A,B");
    page.TgidText = "1-2";
    page.AddTgid(config, modified, 10);

    const TStringList lines = Written(config);
    const std::vector<AnsiString> written = Lines(lines);
    EXPECT_NE(std::find(written.begin(), written.end(), "LOTGID,\"Fire Dept\",300"), written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), "LOTGID,\"A,B\",1-2"), written.end());

    const std::unique_ptr<TKALD_config> read = ReadConfigLines(lines);
    EXPECT_EQ(Lines(read->LockedOutTgids), Lines(config.LockedOutTgids));
    TLockoutPage again;
    again.Load(*read);
    again.System.Select("Fire Dept");
    again.ChooseSystem(*read);
    EXPECT_EQ(Texts(again.Tgids), (std::vector<AnsiString>{"100", "200", "300"}));
    again.System.Select("A,B");
    again.ChooseSystem(*read);
    EXPECT_EQ(Texts(again.Tgids), (std::vector<AnsiString>{"1-2", "55"}));
}

}  // namespace

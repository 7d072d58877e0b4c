/*
 * Checks the conversion between stored channels and talkgroups and the text cells of the editor
 * grids. Rows are built from a record and stored back, and fields without a column must survive
 * the trip. The other tests cover single cells: checking typed text, flipping two-valued cells,
 * choosing from pick lists and applying the answer of the tone dialog.
 */
#include "editors/SystemCells.h"

#include <gtest/gtest.h>

namespace {

// A channel whose fields mostly differ from the defaults, so that a field lost or swapped on the
// way shows up.
TKALD_channel Channel()
{
    TKALD_channel channel;
    channel.Name = "Fire Tac 2";
    channel.Frequency = "04605750";
    channel.Step = "1250";
    channel.Modulation = "NFM";
    channel.Tone = "D023";
    channel.ToneLockout = "ON";
    channel.Lockout = "LOCKOUT";
    channel.Priority = "OFF";
    channel.Attenuator = "ON";
    channel.AlertMode = "3";
    channel.AlertLevel = "0";
    return channel;
}

TEST(ChannelRow, ShowsEveryFieldInEditorForm)
{
    // Stored and shown forms differ: "04605750" becomes " 460.5750", "D023" becomes "DCS 023",
    // level "0" becomes "AUTO", and the name is padded to sixteen characters.
    EXPECT_EQ(ChannelRowCells(TGridKind::Channels, Channel(), 7),
              (std::vector<AnsiString>{"   7", "Fire Tac 2      ", " 460.5750", "LOCKOUT", "3", "AUTO", "NFM", "ON",
                                       "DCS 023", "ON", "OFF"}));
    // Searching for a tone leaves no code to lock out, so the lockout cell shows dashes although
    // the channel still holds "ON". Car channels have no name column, which moves the other cells
    // one to the left.
    TKALD_channel plain = Channel();
    plain.Tone = "SEARCH";
    EXPECT_EQ(ChannelRowCells(TGridKind::CarChannels, plain, 12),
              (std::vector<AnsiString>{"  12", " 460.5750", "LOCKOUT", "3", "AUTO", "NFM", "ON", "Search", "----",
                                       "OFF"}));
}

TEST(ChannelRow, StoresBackWhatItShowsAndLeavesTheStepAlone)
{
    for (TGridKind kind : {TGridKind::Channels, TGridKind::CarChannels}) {
        TKALD_channel stored;
        // The step has no column in either grid. A marker value shows that storing a row does not
        // touch it.
        stored.Step = "kept";
        StoreChannelRow(kind, ChannelRowCells(kind, Channel(), 1), stored);
        TKALD_channel expected = Channel();
        expected.Step = "kept";
        if (kind == TGridKind::CarChannels) expected.Name.clear();
        // Both sides are turned into full channel rows, which compares all the shown fields at
        // once. For car channels the expected name is empty, since that grid has none to store.
        EXPECT_EQ(ChannelRowCells(TGridKind::Channels, stored, 1), ChannelRowCells(TGridKind::Channels, expected, 1));
        EXPECT_EQ(stored.Step, "kept");
        EXPECT_EQ(stored.Name, expected.Name);
    }
}

TEST(ChannelRow, ANewRowWithoutFrequencyStoresZeroAndALongLoadedNameStaysWhole)
{
    TKALD_channel stored;
    // The default cells come without the number column, so it is put in front to line the rest up
    // with what storing expects.
    std::vector<AnsiString> cells{"   1"};
    for (const AnsiString& cell : DefaultRowCells(TGridKind::Channels)) cells.push_back(cell);
    StoreChannelRow(TGridKind::Channels, cells, stored);
    // A row without a frequency is stored as eight zeros and not as an empty text.
    EXPECT_EQ(stored.Frequency, "00000000");
    EXPECT_EQ(stored.Tone, "NONE");
    EXPECT_EQ(stored.ToneLockout, "OFF");
    // This caption has seventeen characters. Text in braces is neither cut to sixteen nor padded.
    EXPECT_EQ(NameCellText("{Unnamed channel}"), "{Unnamed channel}");
}

TEST(TgidRow, RoundTripsAndLeavesThePriorityAlone)
{
    TKALD_tgid tgid;
    tgid.Name = "Dispatch";
    tgid.Tgid = "01-041";
    tgid.Lockout = "LOCKOUT";
    tgid.AlertMode = "2";
    tgid.AlertLevel = "7";
    tgid.Priority = "ON";
    EXPECT_EQ(TgidRowCells(tgid, 2),
              (std::vector<AnsiString>{"   2", "Dispatch        ", "01-041", "LOCKOUT", "2", "7"}));
    TKALD_tgid stored;
    // Priority is not among the six cells, so the value set here can only remain if storing leaves
    // the field alone.
    stored.Priority = "ON";
    StoreTgidRow(TgidRowCells(tgid, 2), stored);
    EXPECT_EQ(TgidRowCells(stored, 2), TgidRowCells(tgid, 2));
    EXPECT_EQ(stored.Priority, "ON");
}

struct CheckCase {
    const char* name;
    TColumnKind column;
    AnsiString typed;
    // Store puts the new text in the cell, Refuse comes with a message, and Keep leaves the old
    // cell as it was, with neither text nor message.
    TCellCheck outcome;
    AnsiString cell;
    AnsiString error;
};

class CellCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CellCheckTest, GivesTheCellOrTheMessage)
{
    const CheckCase& c = GetParam();
    // The cell comes back in display form: "154.525" gives " 154.5250" and "460" gives "
    // 460.0000". A frequency of blanks alone is no error but means Keep.
    const TCellCheckResult result = CheckTypedCell(c.column, c.typed, true);
    EXPECT_EQ(result.Outcome, c.outcome);
    EXPECT_EQ(result.Cell, c.cell);
    EXPECT_EQ(result.Error, c.error);
}

// Names and talkgroup IDs share this message. It is written out here so that the cases do not
// depend on the function that produces it.
const AnsiString kInvalid =
    "Invalid character in name. The following characters cannot be used : \" ' + : ; = [ \\ ] ^ _ ` { | } ~";

INSTANTIATE_TEST_SUITE_P(
    Cases, CellCheckTest,
    testing::Values(
        CheckCase{"Name", TColumnKind::Name, "Dispatch", TCellCheck::Store, "Dispatch        ", ""},
        CheckCase{"NameRefused", TColumnKind::Name, "Dis;patch", TCellCheck::Refuse, "", kInvalid},
        CheckCase{"CaptionAsTyped", TColumnKind::Name, "{Ch 3}", TCellCheck::Store, "{Ch 3}", ""},
        CheckCase{"Tgid", TColumnKind::Tgid, "2352", TCellCheck::Store, "2352", ""},
        CheckCase{"TgidComma", TColumnKind::Tgid, "23,52", TCellCheck::Refuse, "", kInvalid},
        CheckCase{"Frequency", TColumnKind::Frequency, "154.525", TCellCheck::Store, " 154.5250", ""},
        CheckCase{"FrequencyWholeMHz", TColumnKind::Frequency, "460", TCellCheck::Store, " 460.0000", ""},
        CheckCase{"FrequencyEmptyKeeps", TColumnKind::Frequency, "   ", TCellCheck::Keep, "", ""},
        CheckCase{"FrequencyInvalid", TColumnKind::Frequency, "15a.5", TCellCheck::Refuse, "", "Invalid frequency"},
        CheckCase{"FrequencyOutOfRange", TColumnKind::Frequency, "3000", TCellCheck::Refuse, "",
                  "Frequency out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Toggles, FlipTheirTwoValues)
{
    // Blanks around the old value are ignored, and the new value comes without them.
    EXPECT_EQ(ToggledCell(TColumnKind::Lockout, " UNLOCKED "), "LOCKOUT");
    EXPECT_EQ(ToggledCell(TColumnKind::Lockout, "LOCKOUT"), "UNLOCKED");
    EXPECT_EQ(ToggledCell(TColumnKind::Attenuator, "OFF"), "ON");
    EXPECT_EQ(ToggledCell(TColumnKind::Priority, "ON"), "OFF");
    EXPECT_TRUE(CanToggleToneLockout("CTCSS 67.0Hz"));
    EXPECT_TRUE(CanToggleToneLockout("DCS 023"));
    // Only a real CTCSS or DCS code can be locked out. No tone, a search and an empty cell cannot,
    // and the first is recognised in both spellings.
    for (const char* tone : {"None", "NONE", "Search", ""}) EXPECT_FALSE(CanToggleToneLockout(tone)) << tone;
}

TEST(PickLists, SelectTheShownItemAndNoSelectionKeepsTheCell)
{
    EXPECT_EQ(PickListOf(TColumnKind::Alert), "OFF,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(PickListOf(TColumnKind::Level), "AUTO,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_EQ(PickListOf(TColumnKind::Modulation), "AUTO,AM,FM,NFM,WFM");
    // AUTO takes index 0, so each numbered level sits at the index equal to its number.
    EXPECT_EQ(PickIndexOf(TColumnKind::Level, "12"), 12);
    // A cell that matches no item gives -1, meaning no selection.
    EXPECT_EQ(PickIndexOf(TColumnKind::Alert, "x"), -1);
    EXPECT_EQ(PickIndexOf(TColumnKind::Modulation, "NFM"), 3);
    // The index decides and the text passed with it is not used: item 4 is "WFM". With index -1
    // the last argument, the current cell, is returned.
    EXPECT_EQ(CellOfPick(TColumnKind::Modulation, 4, "ignored", "AM"), "WFM");
    EXPECT_EQ(CellOfPick(TColumnKind::Alert, 2, "2", "OFF"), "2");
    EXPECT_EQ(CellOfPick(TColumnKind::Alert, -1, "", "5"), "5");
}

// The dialog's answer, the lockout cell before it, and both cells afterwards. An empty answer
// means the dialog was cancelled.
struct ToneCase {
    const char* name;
    AnsiString answer;
    AnsiString lockoutBefore;
    AnsiString tone;
    AnsiString lockout;
};

class ToneAnswerTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneAnswerTest, SetsTheToneAndItsLockoutCell)
{
    // The tone starts with a code that no answer in the table repeats, so the cancel case shows
    // that it was really left alone.
    AnsiString tone = "DCS 023";
    AnsiString lockout = GetParam().lockoutBefore;
    // A code next to dashes needs a proper lockout value and gets "OFF", while an existing "ON" is
    // kept. None and Search put the dashes back.
    ApplyToneAnswer(GetParam().answer, tone, lockout);
    EXPECT_EQ(tone, GetParam().tone);
    EXPECT_EQ(lockout, GetParam().lockout);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToneAnswerTest,
                         testing::Values(ToneCase{"NoneClearsLockout", "None", "ON", "None", "----"},
                                         ToneCase{"SearchClearsLockout", "Search", "OFF", "Search", "----"},
                                         ToneCase{"CodeBesideDashesIsOff", "CTCSS 67.0Hz", "----", "CTCSS 67.0Hz", "OFF"},
                                         ToneCase{"CodeKeepsOn", "CTCSS 100.0Hz", "ON", "CTCSS 100.0Hz", "ON"},
                                         ToneCase{"CancelChangesNothing", "", "ON", "DCS 023", "ON"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

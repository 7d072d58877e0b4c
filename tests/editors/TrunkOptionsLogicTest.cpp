// The trunk option dialogs' logic without widgets: the frequency grid of each layout, the
// emergency-alert rule, the fleet map copy and the band plan copy.

#include <gtest/gtest.h>

#include "editors/BandPlan.h"
#include "editors/FleetMap.h"
#include "editors/TrunkFrequencies.h"
#include "model/ValueText.h"

namespace {

TKALD_system SystemWith(const AnsiString& type, std::initializer_list<std::pair<const char*, const char*>> lcns)
{
    TKALD_system system;
    system.Type = type;
    for (const auto& [number, frequency] : lcns) {
        TKALD_lcn& lcn = system.AddLcn();
        lcn.LcnNumber = number;
        lcn.Frequency = frequency;
    }
    return system;
}

std::vector<AnsiString> Frequencies(const TKALD_system& system)
{
    std::vector<AnsiString> out;
    // Joins number and frequency so that one comparison covers both; an LCN without a number
    // starts with the colon.
    for (const auto& lcn : system.Lcns) out.push_back(lcn->LcnNumber + ":" + lcn->Frequency);
    return out;
}

class TrunkGrid : public testing::Test {
protected:
    TGridModel model;
    // Works on model, which must be declared first. Column 0 shows the LCN number, column 1 the
    // frequency and column 2 the lockout.
    TTrunkFrequencyGrid grid{model, true};
    void SetUp() override { grid.SetUp(); }
    // Returns the cell as shown, with its leading blank.
    AnsiString Freq(int row) const { return model.Cells(1, row); }
};

TEST_F(TrunkGrid, TableRowsFollowTheLcnNumbers)
{
    const TKALD_system system = SystemWith("EDN", {{"3", "08510125"}, {"30", "08520125"}});
    EXPECT_TRUE(grid.Load(system, TLcnLayout::EdacsTable).empty());
    // Thirty LCN rows and the header. LCN 3 goes to row 3 and LCN 30 to row 30; the empty rows
    // between them are not stored.
    EXPECT_EQ(model.RowCount(), 31);
    EXPECT_EQ(Freq(3), " 851.0125");
    EXPECT_EQ(Freq(30), " 852.0125");
    EXPECT_EQ(model.Cells(2, 3), "UNLOCKED");
    EXPECT_EQ(model.Cells(0, 30), "  30");
    TKALD_system out;
    grid.Store(out, "EDN");
    EXPECT_EQ(Frequencies(out), (std::vector<AnsiString>{"3:08510125", "30:08520125"}));
}

TEST_F(TrunkGrid, LcnsTheTableCannotShowAreReportedAtLoad)
{
    const TKALD_system system =
        SystemWith("LTR", {{"1", "08601250"}, {"21", "08611250"}, {"5", "08621250"}, {"5", "08631250"}});
    const std::vector<AnsiString> report = grid.Load(system, TLcnLayout::LtrTable);
    // Three messages for four LCNs. LCN 21 has no row and goes to row 1, which gives one message
    // for the move and one for the 860.1250 it replaces. The second LCN 5 replaces the first, so
    // the later entry wins in both rows.
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], "LCN \"21\" (861.1250 MHz) has no row in the table and is shown as LCN 1");
    EXPECT_EQ(report[1], "LCN 1 (860.1250 MHz) is replaced by 861.1250 MHz");
    EXPECT_EQ(report[2], "LCN 5 (862.1250 MHz) is replaced by 863.1250 MHz");
    EXPECT_EQ(Freq(1), " 861.1250");
    EXPECT_EQ(Freq(5), " 863.1250");
}

TEST_F(TrunkGrid, TypedDuplicateIsRefusedAndAnEmptyTextEmptiesTheCell)
{
    grid.Load(SystemWith("M82S", {{"", "08550875"}, {"", "08560000"}}), TLcnLayout::MotorolaList);
    // Row 2 is being edited and 855.0875 is already in row 1. The check only returns a verdict and
    // the cell text to use: "857" comes back as " 857.0000", and blanks come back as an accepted
    // empty cell.
    TFrequencyEdit edit = grid.CheckEdit("M82S", "855.0875", 2);
    EXPECT_FALSE(edit.Accepted);
    EXPECT_EQ(edit.Error, "Frequency already exists");
    edit = grid.CheckEdit("M82S", "  ", 2);
    EXPECT_TRUE(edit.Accepted);
    EXPECT_EQ(edit.Cell, "");
    edit = grid.CheckEdit("M82S", "857", 2);
    EXPECT_TRUE(edit.Accepted);
    EXPECT_EQ(edit.Cell, " 857.0000");
    edit = grid.CheckEdit("M82S", "12x", 2);
    EXPECT_FALSE(edit.Accepted);
    EXPECT_FALSE(edit.Error.empty());
}

TEST_F(TrunkGrid, MotorolaListKeepsOneNewRowAfterPacking)
{
    grid.Load(SystemWith("M82S", {{"", "08510000"}, {"", "08520000"}, {"", "08530000"}}), TLcnLayout::MotorolaList);
    // Header, three frequencies and the " New" row.
    EXPECT_EQ(model.RowCount(), 5);
    EXPECT_EQ(model.Cells(0, 4), " New");
    model.SetCell(1, 2, "");
    // Packing closes the gap: 853.0000 moves up from row 3 to row 2 and is renumbered, and " New"
    // follows directly, giving 1 + 2 + 1 = 4 rows.
    grid.PackRows();
    EXPECT_EQ(grid.LcnCount(), 2);
    EXPECT_EQ(model.RowCount(), 4);
    EXPECT_EQ(model.Cells(0, 2), "   2");
    EXPECT_EQ(Freq(2), " 853.0000");
    EXPECT_EQ(model.Cells(0, 3), " New");
    // A frequency typed on the " New" row joins the list.
    grid.BeginEdit(3, true);
    // Starting an edit turns the " New" row into a numbered one with default lockout. The next "
    // New" row appears only when the rows are packed, once the frequency is in.
    EXPECT_EQ(model.Cells(0, 3), "   3");
    EXPECT_EQ(model.Cells(2, 3), "UNLOCKED");
    model.SetCell(1, 3, " 854.0000");
    grid.PackRows();
    EXPECT_EQ(model.RowCount(), 5);
    EXPECT_EQ(model.Cells(0, 4), " New");
}

TEST_F(TrunkGrid, MotorolaNewWithoutTypingStoresNothingExtra)
{
    grid.Load(SystemWith("M82S", {{"", "08510125"}}), TLcnLayout::MotorolaList);
    const int row = grid.NewMotorolaRow();
    // The former " New" row 2 gets its number, and the returned row 3 is the fresh " New" row
    // below it.
    EXPECT_EQ(row, 3);
    EXPECT_EQ(model.Cells(0, 2), "   2");
    EXPECT_EQ(model.Cells(0, 3), " New");
    TKALD_system out;
    AnsiString error;
    // An empty numbered row neither fails the check nor reaches the stored system.
    EXPECT_TRUE(grid.Check("M82S", error));
    grid.Store(out, "M82S");
    EXPECT_EQ(Frequencies(out), std::vector<AnsiString>{":08510125"});
}

TEST_F(TrunkGrid, ScatDeleteRenumbersAndNewProposesTheNextFreeChannel)
{
    grid.Load(SystemWith("EDS", {{"", "08510125"}, {"", "08520125"}, {"", "08530125"}}), TLcnLayout::ScatList);
    model.SetSelection({1, 2, 1, 2});
    // Deletes row 2 of three. The row below moves up and takes number 2, and the last row loses
    // its number, so the count is read from LcnCount().
    EXPECT_TRUE(grid.DeleteSelected());
    EXPECT_EQ(grid.LcnCount(), 2);
    EXPECT_EQ(model.Cells(0, 2), "   2");
    EXPECT_EQ(Freq(2), " 853.0125");
    EXPECT_EQ(model.Cells(0, 3), "");
    // Occupies the channel one 12.5 kHz step above row 1's 851.0125, so the proposal for the new
    // row has to skip it.
    model.SetCell(1, 2, " 851.0250");
    const int row = grid.NewScatRow("EDS");
    EXPECT_EQ(row, 3);
    EXPECT_EQ(model.Cells(0, 3), "   3");
    // The channel above 851.0250 on the 12.5 kHz raster, the next one being taken.
    EXPECT_NE(Freq(3), "");
    EXPECT_NE(Trim(Freq(3)), "851.0250");
    EXPECT_EQ(model.Cells(2, 3), "UNLOCKED");
}

TEST_F(TrunkGrid, DeleteWithoutADataRowDoesNothing)
{
    grid.Load(SystemWith("M82S", {{"", "08510000"}}), TLcnLayout::MotorolaList);
    // Selects the header row alone, which holds no data.
    model.SetSelection({1, 0, 1, 0});
    EXPECT_FALSE(grid.DeleteSelected());
    EXPECT_EQ(Freq(1), " 851.0000");
}

// cell1 goes to row 3 and cell2 to row 7. An empty error means that the whole grid passes.
struct OkCase {
    const char* name;
    const char* cell1;
    const char* cell2;
    const char* error;
};

class TrunkGridOk : public TrunkGrid, public testing::WithParamInterface<OkCase> {};

TEST_P(TrunkGridOk, EveryCellIsCheckedNamingTheRow)
{
    grid.Load(SystemWith("LTR", {}), TLcnLayout::LtrTable);
    // Written straight into the model, as a paste would be, so the texts have not gone through
    // CheckEdit and Check has to catch them.
    model.SetCell(1, 3, GetParam().cell1);
    model.SetCell(1, 7, GetParam().cell2);
    AnsiString error;
    // True when the expected error text is empty.
    EXPECT_EQ(grid.Check("LTR", error), *GetParam().error == 0);
    EXPECT_EQ(error, GetParam().error);
}

// "860.1250" and "860.125" differ as text but are the same frequency. The later row is reported
// and the earlier one named in brackets.
INSTANTIATE_TEST_SUITE_P(Cells, TrunkGridOk,
                         testing::Values(OkCase{"Valid", "860.125", "861", ""},
                                         OkCase{"PastedWord", "860.125", "hello", "LCN 7: Invalid frequency (hello)"},
                                         OkCase{"OutOfBand", "1400", "861", "LCN 3: Frequency out of range (1400)"},
                                         OkCase{"SameAfterRounding", "860.1250", "860.125",
                                                "LCN 7: Frequency already exists (LCN 3)"}),
                         [](const auto& info) { return info.param.name; });

// checkBox selects which of the two rules is tested, and with it how control is read.
struct AlertCase {
    const char* name;
    const char* stored;
    bool checkBox;
    int control;  // tone 0..9, or ticked 0/1
    const char* result;
};

class AlertRule : public testing::TestWithParam<AlertCase> {};

TEST_P(AlertRule, FollowsTheTable)
{
    const AlertCase& c = GetParam();
    const AnsiString result =
        c.checkBox ? AlertRuleWithCheckBox(c.stored, c.control != 0) : AlertRuleWithList(c.stored, c.control);
    EXPECT_EQ(result, c.result);
}

// With the list, tone 0 turns "Enabled" into "Disabled" and a number into "0"; another tone leaves
// "Enabled" alone and otherwise stores its number. A ticked box switches off in the same way, 7
// becoming "0". An unticked box turns "0" and "Disabled" into "Enabled" but keeps a real tone such
// as 5.
INSTANTIATE_TEST_SUITE_P(
    Table, AlertRule,
    testing::Values(AlertCase{"OffEnabled", "Enabled", false, 0, "Disabled"},
                    AlertCase{"OffDisabled", "Disabled", false, 0, "Disabled"},
                    AlertCase{"OffZero", "0", false, 0, "0"}, AlertCase{"OffSix", "6", false, 0, "0"},
                    AlertCase{"ToneEnabled", "Enabled", false, 4, "Enabled"},
                    AlertCase{"ToneDisabled", "Disabled", false, 3, "3"}, AlertCase{"ToneZero", "0", false, 4, "4"},
                    AlertCase{"ToneOther", "6", false, 2, "2"},
                    AlertCase{"TickedEnabled", "Enabled", true, 1, "Disabled"},
                    AlertCase{"TickedSeven", "7", true, 1, "0"},
                    AlertCase{"UntickedZero", "0", true, 0, "Enabled"},
                    AlertCase{"UntickedDisabled", "Disabled", true, 0, "Enabled"},
                    AlertCase{"UntickedFive", "5", true, 0, "5"}),
    [](const auto& info) { return info.param.name; });

TKALD_system FleetSystem(const char* type, const char* preset, std::array<const char*, 8> blocks)
{
    TKALD_system system;
    system.Type = type;
    system.FleetMapPreset = preset;
    for (size_t b = 0; b < 8; ++b) system.FleetMapBlock[b] = blocks[b];
    return system;
}

TEST(FleetMap, Preset8SwitchesType2ToType1)
{
    TKALD_system system = FleetSystem("M82S", "", {"0", "0", "0", "0", "0", "0", "0", "0"});
    TFleetMapCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    EXPECT_EQ(copy.PresetIndex(), TFleetMapCopy::kNone);
    // List item 9 is Preset 8, stored as "7": the item is the preset's number plus one, the stored
    // text the number minus one.
    copy.ChoosePreset(9);
    const std::array<int, 8> sizes{1, 1, 2, 2, 3, 3, 4, 4};
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(copy.BlockIndex(b), sizes[static_cast<size_t>(b)]);
        // A preset fixes the sizes, so the blocks show them but cannot be edited.
        EXPECT_FALSE(copy.BlockEnabled(b));
    }
    copy.Ok();
    copy.StoreToSystem(system);
    EXPECT_EQ(system.FleetMapPreset, "7");
    // Only the type digit changes, from 2 to 1; the last letter stays. The blocks are stored as
    // "0", since the preset alone carries the map.
    EXPECT_EQ(system.Type, "M81S");
    for (const AnsiString& block : system.FleetMapBlock) EXPECT_EQ(block, "0");
    // And back: None makes it Type 2 again.
    copy.LoadFromSystem(system);
    copy.Show();
    copy.EnterPresetList();
    copy.ChoosePreset(TFleetMapCopy::kNone);
    copy.Ok();
    copy.StoreToSystem(system);
    EXPECT_EQ(system.FleetMapPreset, "");
    EXPECT_EQ(system.Type, "M82S");
}

TEST(FleetMap, CustomStartsFromPreset1OrKeepsThePresetShown)
{
    TFleetMapCopy copy;
    copy.LoadFromSystem(FleetSystem("M82P", "", {"0", "0", "0", "0", "0", "0", "0", "0"}));
    copy.Show();
    copy.ChoosePreset(TFleetMapCopy::kCustom);
    // With no preset shown before, Custom begins with the sizes of Preset 1, here item 11 in all
    // eight blocks.
    for (int b = 0; b < 8; ++b) EXPECT_EQ(copy.BlockIndex(b), 11);
    copy.ChoosePreset(6);  // Preset 5
    copy.ChoosePreset(TFleetMapCopy::kCustom);
    // Custom keeps the sizes of Preset 5. Size 12 spans two blocks, so block 2 can be edited,
    // while block 3 is covered by it and stays disabled.
    EXPECT_EQ(copy.BlockIndex(2), 12);
    EXPECT_EQ(copy.BlockIndex(3), 12);
    EXPECT_TRUE(copy.BlockEnabled(2));
    EXPECT_FALSE(copy.BlockEnabled(3));
}

TEST(FleetMap, SpansCoverAndFreeBlocks)
{
    TFleetMapCopy copy;
    copy.LoadFromSystem(FleetSystem("M81S", "Custom", {"4", "4", "4", "4", "4", "4", "4", "4"}));
    copy.Show();
    // Size 13 spans four blocks, so choosing it in block 4 covers blocks 5 to 7. They take the
    // same index, are disabled and show dashes.
    copy.ChooseBlockSize(4, 13);
    for (int b = 5; b < 8; ++b) {
        EXPECT_EQ(copy.BlockIndex(b), 13);
        EXPECT_FALSE(copy.BlockEnabled(b));
        EXPECT_EQ(TFleetMapCopy::ItemText(b, 13), "------------");
    }
    // A size of one block ends the span. The freed blocks start again at size 0 and can be edited.
    copy.ChooseBlockSize(4, 4);
    for (int b = 5; b < 8; ++b) {
        EXPECT_EQ(copy.BlockIndex(b), 0);
        EXPECT_TRUE(copy.BlockEnabled(b));
    }
    copy.ChooseBlockSize(1, 13);
    // A span of four cannot start at block 1, and the choice becomes 11.
    EXPECT_EQ(copy.BlockIndex(1), 11);
}

TEST(FleetMap, CoveredBlocksAreStoredEmptyWithOrWithoutTheDialog)
{
    TKALD_system system = FleetSystem("M81S", "Custom", {"12", "0", "4", "4", "4", "4", "4", "4"});
    TFleetMapCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    EXPECT_EQ(copy.BlockIndex(1), 12);
    EXPECT_FALSE(copy.BlockEnabled(1));
    // Stored without Ok, so the user's choices play no part. Block 1 still loses its "0", because
    // size 12 in block 0 covers it.
    copy.StoreToSystem(system);
    EXPECT_EQ(system.FleetMapBlock[1], "");
    EXPECT_EQ(system.FleetMapBlock[0], "12");
    // Size 12 in block 2 covers block 3, whose "4" must be stored empty after Ok.
    copy.ChooseBlockSize(2, 12);
    copy.Ok();
    copy.StoreToSystem(system);
    EXPECT_EQ(system.FleetMapBlock[1], "");
    EXPECT_EQ(system.FleetMapBlock[3], "");
    EXPECT_EQ(system.FleetMapBlock[2], "12");
}

TEST(FleetMap, ASpanPastTheLastBlockIsShownClampedAndKept)
{
    TKALD_system system = FleetSystem("M81S", "Custom", {"11", "11", "4", "0", "14", "2", "11", "11"});
    TFleetMapCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    // Size 14 in block 4 would run past block 7, so it is shown as 13, which ends exactly there
    // and covers blocks 5 to 7.
    EXPECT_EQ(copy.BlockIndex(4), 13);
    EXPECT_EQ(copy.BlockIndex(7), 13);
    copy.Ok();
    copy.StoreToSystem(system);
    // Ok without a change keeps the stored "14", not the clamped size shown. The covered block 5
    // loses its "2".
    EXPECT_EQ(system.FleetMapBlock[4], "14");
    EXPECT_EQ(system.FleetMapBlock[5], "");
    EXPECT_EQ(system.Type, "M81S");
}

TEST(FleetMap, AllZeroCustomMapIsAbsent)
{
    TKALD_system system = FleetSystem("M81P", "Custom", {"4", "0", "0", "0", "0", "0", "0", "0"});
    TFleetMapCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    // Block 0 was the last block with a size. A custom map of zeros counts as no fleet map, so the
    // type goes back from M81P to M82P.
    copy.ChooseBlockSize(0, 0);
    copy.Ok();
    copy.StoreToSystem(system);
    EXPECT_EQ(system.Type, "M82P");
}

TEST(BandPlan, EmptyPlanShowsTheDefaultsOfTheBand)
{
    for (const char* type : {"MV2", "MU2"}) {
        TKALD_system system;
        system.Type = type;
        TBandPlanCopy copy;
        copy.LoadFromSystem(system);
        copy.Show();
        // The expected base goes through ConvFrequency to get the same text form: 136 MHz for MV2
        // and 406 MHz for MU2.
        EXPECT_EQ(copy.Base(0), ConvFrequency('E', AnsiString(type) == "MV2" ? "136." : "406.")) << type;
        EXPECT_EQ(copy.StepIndex(0), 15);
        EXPECT_EQ(copy.Offset(0), "380");
        EXPECT_EQ(copy.Base(1), "0.0000");
        EXPECT_EQ(copy.Base(2), "0.0000");
        // A base of "0.0000" is unused, so its step and offset are closed, and so is the base
        // after it. Base 1 itself stays open, as it is the next one to fill.
        EXPECT_FALSE(copy.StepEnabled(1));
        EXPECT_FALSE(copy.OffsetEnabled(1));
        EXPECT_FALSE(copy.BaseEnabled(2));
        EXPECT_TRUE(copy.BaseEnabled(1));
    }
}

TEST(BandPlan, SecondBaseEnablesItsStepOffsetAndTheThirdBase)
{
    TKALD_system system;
    system.Type = "MU2";
    TBandPlanCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    AnsiString error;
    // A valid base opens its own step and offset and the third base, and the step starts at the
    // default item 15.
    EXPECT_TRUE(copy.CheckBase(1, "450", error));
    EXPECT_TRUE(copy.StepEnabled(1));
    EXPECT_TRUE(copy.OffsetEnabled(1));
    EXPECT_TRUE(copy.BaseEnabled(2));
    EXPECT_EQ(copy.StepIndex(1), 15);
    // An empty text returns false without an error: the base goes back to "0.0000" and the third
    // base closes. A caller has to look at error to tell this from a wrong entry such as "12x".
    EXPECT_FALSE(copy.CheckBase(1, "", error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(copy.Base(1), "0.0000");
    EXPECT_FALSE(copy.BaseEnabled(2));
    EXPECT_FALSE(copy.CheckBase(1, "12x", error));
    EXPECT_FALSE(error.empty());
}

struct OffsetCase {
    const char* name;
    const char* typed;
    bool passes;
};

class BandPlanOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(BandPlanOffset, AcceptsOnly380To759)
{
    TKALD_system system;
    system.Type = "MU2";
    TBandPlanCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    EXPECT_EQ(copy.CheckOffset(0, GetParam().typed), GetParam().passes);
}

// Both limits belong to the range. Text that is not a number and an empty text fail as well.
INSTANTIATE_TEST_SUITE_P(Offsets, BandPlanOffset,
                         testing::Values(OffsetCase{"Below", "379", false}, OffsetCase{"Lowest", "380", true},
                                         OffsetCase{"Highest", "759", true}, OffsetCase{"Above", "760", false},
                                         OffsetCase{"Word", "4a0", false}, OffsetCase{"Empty", "", false}),
                         [](const auto& info) { return info.param.name; });

TEST(BandPlan, OkStoresTheCheckedOffsetText)
{
    TKALD_system system;
    system.Type = "MU2";
    TBandPlanCopy copy;
    copy.LoadFromSystem(system);
    copy.Show();
    // The text is stored as a plain number, without the leading zero: "0400" becomes "400".
    EXPECT_TRUE(copy.CheckOffset(0, "0400"));
    copy.Ok();
    copy.StoreToSystem(system);
    // Entries 1 and 2 of the plan are the first base's step and offset. The step was not touched,
    // so default item 15 is stored as its text, "50.0 kHz".
    EXPECT_EQ(system.BandPlan[2], "400");
    EXPECT_EQ(system.BandPlan[1], "50.0 kHz");
}

}  // namespace

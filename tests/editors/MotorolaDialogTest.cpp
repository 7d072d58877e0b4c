// The Motorola options dialog with its fleet map and band plan dialogs: the list with its
// " New" row, the options and the alert rule, the sub-dialogs' bookkeeping, the fleet map
// switching a system between Type 1 and Type 2 and back, and the band plan's defaults and
// offset checks.

#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "model/SystemValues.h"
#include "tests/editors/TrunkDialogFixture.h"

namespace {

// Base for the tests here: Open loads a system into the options dialog, and each test then drives
// the handlers directly or by key and looks at the grid, the message boxes and the system written
// back.
class MotorolaDialog : public TrunkDialogFixture {
protected:
    void SetUp() override
    {
        // The band plan and fleet map forms have to exist too, because the options dialog's
        // buttons show them through their global pointers.
        application.CreateForm(Frm_MOT_Band);
        application.CreateForm(Frm_MOT_Fleet);
        application.CreateForm(Frm_MOT);
        dialog = Frm_MOT;
    }
    void Open(TKALD_system loaded)
    {
        // The system comes in by value and is moved on, so a test can change its own copy before
        // opening. Results are read from the fixture's system, never from the moved object.
        OpenDialog(dialog, std::move(loaded));
    }
    AnsiString Cell(int col, int row) const { return dialog->SG_sysfreq->Cells(col, row); }
    TFrm_MOT* dialog = nullptr;
};

TEST_F(MotorolaDialog, ListShowsTheFrequenciesAndANewRow)
{
    Open(Read("motorola.kls"));
    // Four rows are the header, the two stored frequencies and the " New" row.
    EXPECT_EQ(dialog->SG_sysfreq->RowCount(), 4);
    EXPECT_EQ(Cell(0, 0), " No.");
    EXPECT_EQ(Cell(1, 2), " 851.6125");
    EXPECT_EQ(Cell(2, 2), "LOCKOUT");
    EXPECT_EQ(Cell(0, 3), " New");
    EXPECT_TRUE(dialog->CheckBox1->Checked());
    EXPECT_FALSE(dialog->CheckBox2->Checked());
    // The loaded system is of type M81S, which has a fleet map but no band plan, so just one of
    // the two buttons is enabled.
    EXPECT_TRUE(dialog->Btn_MOT_Fleet->Enabled());
    EXPECT_FALSE(dialog->Btn_MOT_Band->Enabled());
    Render(dialog, "motorola_options");
}

TEST_F(MotorolaDialog, TypingOnTheNewRowAddsAFrequencyAndOkStoresTheListInOrder)
{
    Open(Read("motorola.kls"));
    // Row 3 is the " New" row. Accepting a frequency there turns it into data row 3 and puts a
    // fresh " New" row below it.
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 3);
    TypeKeys("852.0125");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Cell(0, 3), "   3");
    EXPECT_EQ(Cell(1, 3), " 852.0125");
    EXPECT_EQ(Cell(2, 3), "UNLOCKED");
    EXPECT_EQ(Cell(0, 4), " New");
    // Numbers belong to the position and not to the frequency: moved from row 3 to row 1, the new
    // entry is renumbered from 3 to 1.
    dialog->SG_sysfreq->Model().MoveRow(3, 1);
    EXPECT_EQ(Cell(0, 1), "   1");
    EXPECT_EQ(Cell(1, 1), " 852.0125");
    // The box is checked after loading, so Space clears it. A cleared box goes with the stored
    // status bit "Enabled", the reverse of what one might expect.
    dialog->CheckBox1->SetFocus();
    QTest::keyClick(Focused(), Qt::Key_Space);
    dialog->Btn_OKClick(nullptr);
    ASSERT_EQ(system.Lcns.size(), 3u);
    // The cell " 852.0125" is stored without the point and padded with a zero to eight digits,
    // giving "08520125". It comes first because the stored order is the order of the rows.
    EXPECT_EQ(system.Lcns[0]->Frequency, "08520125");
    EXPECT_EQ(system.Lcns[0]->LcnNumber, "");
    EXPECT_EQ(system.StatusBit, "Enabled");
    EXPECT_EQ(closedChanged, true);
    // The system must be complete by the time the close is reported. Storing anything after that
    // would make these two differ.
    EXPECT_EQ(linesAtClose, Lines(system));
}

TEST_F(MotorolaDialog, DeleteNeedsADataRowAndRenumbers)
{
    Open(Read("motorola.kls"));
    // Row 0 is the header, so there is nothing to delete and the handler asks for a selection
    // instead.
    dialog->SG_sysfreq->SetSelection({1, 0, 1, 0});
    dialog->Btn_DFreqClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select a frequency"});
    // Deleting the first frequency moves " 851.6125" up to row 1 and " New" to row 2, which takes
    // the count from four rows to three.
    dialog->SG_sysfreq->SetSelection({1, 1, 1, 1});
    dialog->Btn_DFreqClick(nullptr);
    EXPECT_EQ(Cell(1, 1), " 851.6125");
    EXPECT_EQ(Cell(0, 2), " New");
    EXPECT_EQ(dialog->SG_sysfreq->RowCount(), 3);
}

TEST_F(MotorolaDialog, PastedListIsRenumberedAndCheckedAtOk)
{
    Open(Read("motorola.kls"));
    // Pasting takes text as it is, without checking it as a frequency. The check comes at OK,
    // which names the row, leaves the system as it was and keeps the dialog open.
    clipboard.text = "not a frequency\r\n";
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 3);
    dialog->SG_sysfreq->SetSelection({1, 3, 1, 3});
    dialog->PM_PasteClick(nullptr);
    EXPECT_EQ(Cell(0, 3), "   3");
    EXPECT_EQ(Cell(0, 4), " New");
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Row 3: Invalid frequency (not a frequency)"});
    EXPECT_EQ(Lines(system), before);
    EXPECT_EQ(closings, 0);
}

// One case of the alert rule: the value in the loaded system, the index picked in the tone list,
// and the value expected after OK.
struct AlertCase {
    const char* name;
    const char* stored;
    int tone;
    const char* result;
};

class MotorolaAlert : public MotorolaDialog, public testing::WithParamInterface<AlertCase> {};

// The result depends on the old value as well as on the pick. Index 1 over "Enabled" counts as
// unchanged and keeps the word, while index 4 replaces it with "4". Index 0 turns the alert off in
// the notation already used: "6" becomes "0", but "Enabled" becomes "Disabled".
TEST_P(MotorolaAlert, ToneListAndStoredValue)
{
    TKALD_system loaded = Read("motorola.kls");
    loaded.EmergencyAlert = GetParam().stored;
    Open(std::move(loaded));
    dialog->CB_alert_mode->SetItemIndex(GetParam().tone);
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.EmergencyAlert, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Table, MotorolaAlert,
                         testing::Values(AlertCase{"PickedToneReplacesEnabled", "Enabled", 4, "4"},
                                         AlertCase{"UnchangedToneKeepsEnabled", "Enabled", 1, "Enabled"},
                                         AlertCase{"ToneOverZero", "0", 4, "4"},
                                         AlertCase{"OffOverSix", "6", 0, "0"},
                                         AlertCase{"OffOverEnabled", "Enabled", 0, "Disabled"},
                                         AlertCase{"ToneOverDisabled", "Disabled", 3, "3"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MotorolaDialog, MfidIsWrittenBackAsLoadedAndAnEmptyOneStaysEmpty)
{
    // Both rounds use the same dialog, so the second also shows that "2" does not linger from the
    // first load. An empty value must not be filled in with a default.
    for (const char* mfid : {"2", ""}) {
        TKALD_system loaded = Read("motorola.kls");
        loaded.Mfid = mfid;
        Open(std::move(loaded));
        dialog->Btn_OKClick(nullptr);
        EXPECT_EQ(system.Mfid, mfid);
    }
}

TEST_F(MotorolaDialog, OkAndCancelAreDisabledWhileASubDialogIsOpen)
{
    Open(Read("motorola.kls"));
    dialog->Btn_MOT_FleetClick(nullptr);
    EXPECT_TRUE(Frm_MOT_Fleet->Visible());
    EXPECT_FALSE(dialog->Btn_OK->Enabled());
    EXPECT_FALSE(dialog->Btn_Cancel->Enabled());
    EXPECT_FALSE(dialog->Btn_MOT_Fleet->Enabled());
    // Calling the handler directly gets past the disabled button, so this reaches the handler's
    // own guard, which must refuse while the fleet map is open.
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please close Fleet Map window"});
    Render(Frm_MOT_Fleet, "motorola_fleet");
    Frm_MOT_Fleet->Btn_CancelClick(nullptr);
    EXPECT_FALSE(Frm_MOT_Fleet->Visible());
    EXPECT_TRUE(dialog->Btn_OK->Enabled());
    EXPECT_TRUE(dialog->Btn_Cancel->Enabled());
    EXPECT_TRUE(dialog->Btn_MOT_Fleet->Enabled());
    // The count of open sub-dialogs must fall back to zero on Cancel as well, otherwise OK would
    // stay blocked.
    EXPECT_EQ(dialog->OpenChildCount, 0);
}

TEST_F(MotorolaDialog, ATypedKeyOpensThePresetListAndEnterMovesOn)
{
    Open(Read("motorola.kls"));
    dialog->Btn_MOT_FleetClick(nullptr);
    // Key events go to whichever widget has the focus, and that is only dependable once the window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm_MOT_Fleet->Widget()));
    Frm_MOT_Fleet->ComboBox1->SetFocus();
    Pump();
    const int index = Frm_MOT_Fleet->ComboBox1->ItemIndex();
    // In a closed combo box Qt normally uses a letter to search for a matching item. Here the key
    // may only drop the list down, so the index has to stay the same.
    QTest::keyClick(Focused(), 'p');
    EXPECT_TRUE(Frm_MOT_Fleet->ComboBox1->DroppedDown());
    EXPECT_EQ(Frm_MOT_Fleet->ComboBox1->ItemIndex(), index);
    Frm_MOT_Fleet->ComboBox1->SetDroppedDown(false);
    // The focus is set again after the list is closed, so that Enter reaches the combo box itself
    // and not its popup.
    Frm_MOT_Fleet->ComboBox1->SetFocus();
    Pump();
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_NE(Focused(), Frm_MOT_Fleet->ComboBox1->Widget());
    EXPECT_FALSE(Frm_MOT_Fleet->ComboBox1->DroppedDown());
    Frm_MOT_Fleet->Btn_CancelClick(nullptr);
}

TEST_F(MotorolaDialog, FleetMapSwitchesTheSystemBetweenType1AndType2AndBack)
{
    Open(Read("motorola.kls"));
    ASSERT_EQ(system.Type, "M81S");
    dialog->Btn_MOT_FleetClick(nullptr);
    Frm_MOT_Fleet->ComboBox1->SetFocus();
    // Index 0 stands for Type 2. Confirming both dialogs turns M81S into M82S and empties the
    // preset, which only Type 1 uses.
    Frm_MOT_Fleet->ComboBox1->SetItemIndex(0);
    Frm_MOT_Fleet->ComboBox1Change(nullptr);
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.Type, "M82S");
    EXPECT_EQ(system.FleetMapPreset, "");
    // OK has closed the dialog, so it is shown and loaded again with the system it just wrote. The
    // fleet map must now open at index 0.
    dialog->Show();
    dialog->LoadSystem(&system, Closed());
    EXPECT_TRUE(dialog->Btn_MOT_Fleet->Enabled());
    dialog->Btn_MOT_FleetClick(nullptr);
    EXPECT_EQ(Frm_MOT_Fleet->ComboBox1->ItemIndex(), 0);
    Frm_MOT_Fleet->ComboBox1->SetItemIndex(9);  // Preset 8
    Frm_MOT_Fleet->ComboBox1Change(nullptr);
    // A preset fixes all eight block sizes, so the lists show them but cannot be changed.
    for (int b = 0; b < 8; ++b) EXPECT_FALSE(Frm_MOT_Fleet->SizeLists[static_cast<size_t>(b)]->Enabled());
    EXPECT_EQ(SelectedItemText(*Frm_MOT_Fleet->SizeLists[7]), "SIZE CODE 4");
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.Type, "M81S");
    // The stored preset counts from zero and the list has two entries ahead of the presets: index
    // 9 is Preset 8 and is stored as "7".
    EXPECT_EQ(system.FleetMapPreset, "7");
    EXPECT_EQ(closings, 2);
}

TEST_F(MotorolaDialog, FleetMapOkThenMotorolaCancelLeavesTheSystem)
{
    Open(Read("motorola.kls"));
    dialog->Btn_MOT_FleetClick(nullptr);
    Frm_MOT_Fleet->ComboBox1->SetItemIndex(3);
    Frm_MOT_Fleet->ComboBox1Change(nullptr);
    // OK in the fleet map only hands the choice to the options dialog. The system is not written
    // until that dialog's own OK, so Cancel there still drops everything.
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    dialog->Btn_CancelClick(nullptr);
    EXPECT_EQ(Lines(system), before);
    EXPECT_EQ(closedChanged, false);
}

TEST_F(MotorolaDialog, CustomBlockSpanThroughTheList)
{
    TKALD_system loaded = Read("motorola.kls");
    loaded.FleetMapBlock = {"4", "4", "4", "4", "4", "4", "4", "4"};
    Open(std::move(loaded));
    dialog->Btn_MOT_FleetClick(nullptr);
    // Size code 13 spans four blocks. Chosen in block 4 it takes blocks 4 to 7, so the lists of 5,
    // 6 and 7 show dashes and are disabled.
    Frm_MOT_Fleet->SizeLists[4]->SetItemIndex(13);
    Frm_MOT_Fleet->BlockSelect(4);
    for (int b = 5; b < 8; ++b) {
        EXPECT_EQ(SelectedItemText(*Frm_MOT_Fleet->SizeLists[static_cast<size_t>(b)]), "------------");
        EXPECT_FALSE(Frm_MOT_Fleet->SizeLists[static_cast<size_t>(b)]->Enabled());
    }
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.FleetMapBlock[4], "13");
    // Covered blocks are stored empty. Their former "4" must not survive, since the span already
    // accounts for them.
    EXPECT_EQ(system.FleetMapBlock[5], "");
    EXPECT_EQ(system.FleetMapBlock[7], "");
}

TEST_F(MotorolaDialog, M92HasNeitherSubDialogAndKeepsItsMaps)
{
    TKALD_system loaded = Read("motorola.kls");
    loaded.Type = "M92";
    loaded.Lcns.clear();
    Open(std::move(loaded));
    EXPECT_FALSE(dialog->Btn_MOT_Fleet->Enabled());
    EXPECT_FALSE(dialog->Btn_MOT_Band->Enabled());
    // This is a copy and not a reference, so the comparison after OK is with the values from
    // before it.
    const auto blocks = system.FleetMapBlock;
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.FleetMapBlock, blocks);
    EXPECT_EQ(system.Type, "M92");
}

TEST_F(MotorolaDialog, BandPlanDefaultsOffsetChecksAndOk)
{
    TKALD_system loaded = Read("motorola.kls");
    loaded.Type = "MV2";
    loaded.Lcns.clear();
    Open(std::move(loaded));
    EXPECT_TRUE(dialog->Btn_MOT_Band->Enabled());
    dialog->Btn_MOT_BandClick(nullptr);
    TFrm_MOT_Band* band = Frm_MOT_Band;
    ASSERT_TRUE(QTest::qWaitForWindowActive(band->Widget()));
    // With no band plan of its own the system gets the defaults for MV2: base 136.0000, step 50.0
    // kHz and offset 380 in the first row.
    EXPECT_EQ(Trim(band->BaseEdits[0]->Text()), "136.0000");
    EXPECT_EQ(SelectedItemText(*band->StepLists[0]), "50.0 kHz");
    EXPECT_EQ(band->OffsetEdits[0]->Text(), "380");
    EXPECT_EQ(band->BaseEdits[1]->Text(), "0.0000");
    // A base of 0.0000 marks an unused row. Its step is disabled, and so is the base of the row
    // after it, so rows can only be filled from the top down.
    EXPECT_FALSE(band->StepLists[1]->Enabled());
    EXPECT_FALSE(band->BaseEdits[2]->Enabled());
    EXPECT_EQ(band->StepLists[0]->Items().Count(), 32);
    Render(band, "motorola_band");
    // An offset outside the range is refused, also when OK is pressed with it still typed.
    band->OffsetEdits[0]->SetFocus();
    Pump();
    // Valid offsets run from 380 to 759, so 760 is the first one too high. The focus is still in
    // the field, which means OK must do the check itself and stay open when it fails.
    band->OffsetEdits[0]->SetText("760");
    band->Button2Click(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Invalid Offset"});
    EXPECT_TRUE(band->Visible());
    band->OffsetEdits[0]->SetText("400");
    band->BaseEdits[1]->SetFocus();
    Pump();
    band->BaseEdits[1]->SetText("150");
    ASSERT_EQ(Focused(), band->BaseEdits[1]->Widget());
    // Enter accepts "150" as a base, which brings the row into use: its step and the next row's
    // base become available.
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_TRUE(band->StepLists[1]->Enabled());
    EXPECT_TRUE(band->BaseEdits[2]->Enabled());
    band->Button2Click(nullptr);
    EXPECT_FALSE(band->Visible());
    dialog->Btn_OKClick(nullptr);
    // Each row takes three entries in the order base, step, offset. Index 2 is the first row's
    // offset, and 3 and 4 are the second row's base and step. That step was never picked, so it is
    // the default.
    EXPECT_EQ(system.BandPlan[2], "400");
    EXPECT_EQ(Trim(system.BandPlan[3]), "150.0000");
    EXPECT_EQ(system.BandPlan[4], "50.0 kHz");
}

// Keys in the band plan: Enter checks and moves on only past a good text, Esc puts back the
// last accepted one, Enter in a step list moves on.
TEST_F(MotorolaDialog, BandPlanKeysCheckMoveOnAndRestore)
{
    TKALD_system loaded = Read("motorola.kls");
    loaded.Type = "MU2";
    loaded.Lcns.clear();
    Open(std::move(loaded));
    dialog->Btn_MOT_BandClick(nullptr);
    TFrm_MOT_Band* band = Frm_MOT_Band;
    ASSERT_TRUE(QTest::qWaitForWindowActive(band->Widget()));
    band->OffsetEdits[0]->SetFocus();
    Pump();
    // 379 is one below the lowest valid offset. Enter reports it and leaves the focus in the
    // field.
    band->OffsetEdits[0]->SetText("379");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Invalid Offset"});
    EXPECT_EQ(Focused(), band->OffsetEdits[0]->Widget());
    // Esc belongs to the field here: it brings back 380, the last accepted text, and must not
    // close the window.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_EQ(band->OffsetEdits[0]->Text(), "380");
    EXPECT_TRUE(band->Visible());
    band->OffsetEdits[0]->SetText("759");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_NE(Focused(), band->OffsetEdits[0]->Widget());
    // The one message is still the one for 379, so 759, the upper limit, was accepted without
    // another.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    band->StepLists[0]->SetFocus();
    Pump();
    QTest::keyClick(Focused(), Qt::Key_Down);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_NE(Focused(), band->StepLists[0]->Widget());
    band->Button2Click(nullptr);
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(Trim(system.BandPlan[0]), "406.0000");
    EXPECT_EQ(system.BandPlan[1], BandPlanStepText(16));
    EXPECT_EQ(system.BandPlan[2], "759");
}

}  // namespace

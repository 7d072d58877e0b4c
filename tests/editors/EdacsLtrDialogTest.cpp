// The EDACS and LTR option dialogs: loading each layout, editing through handlers and real
// keys, the checks, New and Delete, OK and Cancel with the end reported after the system is
// written, and the LCNs a table cannot show.

#include "editors/forms/EDACS_Options.h"
#include "editors/forms/LTR_Options.h"
#include "tests/editors/TrunkDialogFixture.h"

namespace {

// Flattens the LCNs in list order to number:frequency:status, so one vector comparison checks
// count, order and content. The frequency appears as stored, eight digits in steps of 100 Hz:
// 08510125 is 851.0125 MHz.
std::vector<AnsiString> Lcns(const TKALD_system& system)
{
    std::vector<AnsiString> out;
    for (const auto& lcn : system.Lcns) out.push_back(lcn->LcnNumber + ":" + lcn->Frequency + ":" + lcn->Status);
    return out;
}

// Drives the dialog through its own controls. Tests that change the system before it is loaded
// skip Open and work on Frm_EDACS, which leaves the dialog pointer null.
class EdacsDialog : public TrunkDialogFixture {
protected:
    void Open(const char* file)
    {
        application.CreateForm(Frm_EDACS);
        dialog = Frm_EDACS;
        OpenDialog(dialog, Read(file));
    }
    // The column comes first, then the row. Column 0 holds the row's number, column 1 the
    // frequency and column 2 the lockout status; row 0 is the header.
    AnsiString Cell(int col, int row) const { return dialog->SG_sysfreq->Cells(col, row); }
    TFrm_EDACS* dialog = nullptr;
};

TEST_F(EdacsDialog, TableShowsTheLcnsInTheirRows)
{
    Open("edacs.kls");
    // One header row and a fixed row for each of the 30 LCNs, filled or not.
    EXPECT_EQ(dialog->SG_sysfreq->RowCount(), 31);
    EXPECT_EQ(Cell(0, 0), " LCN");
    // Row numbers are right-aligned to four characters, hence two blanks before 30 and three
    // before 2.
    EXPECT_EQ(Cell(0, 30), "  30");
    EXPECT_EQ(Cell(1, 1), " 851.0125");
    EXPECT_EQ(Cell(2, 2), "LOCKOUT");
    EXPECT_TRUE(dialog->RG_talkgroup->Visible());
    EXPECT_TRUE(dialog->RB_AFS->Checked());
    EXPECT_TRUE(dialog->Btn_DelFreq->Visible());
    EXPECT_FALSE(dialog->Btn_NFreq->Visible());
    EXPECT_TRUE(dialog->GroupBox1->Visible());
    EXPECT_EQ(SelectedItemText(*dialog->CB_alert_mode), "3");
    EXPECT_EQ(SelectedItemText(*dialog->CB_alert_level), "5");
    Render(dialog, "edacs_options");
}

TEST_F(EdacsDialog, GridAndButtonsFollowTheBottomEdgeWithTheEditorOverItsCell)
{
    Open("edacs.kls");
    // The editor is opened before the resize, so the resize has to move an editor that is already
    // showing.
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 12);
    dialog->SG_DblClick(nullptr);
    const int height = dialog->SG_sysfreq->Height();
    dialog->SetClientSize(470, 620);
    Pump();
    EXPECT_EQ(dialog->SG_sysfreq->Height(), height + 200);
    EXPECT_GT(dialog->Btn_OK->Top(), dialog->SG_sysfreq->Top() + dialog->SG_sysfreq->Height());
    const TRect cell = dialog->SG_sysfreq->CellRect(1, 12);
    // CellRect is relative to the grid, so the grid's own Top is added; the box sits 2 pixels
    // inside the cell's corner.
    EXPECT_EQ(dialog->Grid->Edit1->Top(), cell.Top + dialog->SG_sysfreq->Top() + 2);
    Render(dialog, "edacs_options_tall");
}

TEST_F(EdacsDialog, TypedFrequencyAndOkWriteTheSystemBeforeTheEnd)
{
    Open("edacs.kls");
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 5);
    TypeKeys("853.5");
    ASSERT_TRUE(dialog->Grid->Edit1->Visible());
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_FALSE(dialog->Grid->Edit1->Visible());
    // The commit normalises the typed text: 853.5 becomes a leading blank and four decimals, and
    // OK later stores it as 08535000.
    EXPECT_EQ(Cell(1, 5), " 853.5000");
    // Row 5 was empty, so its first frequency also gives it the default status; Enter then goes on
    // to row 6.
    EXPECT_EQ(Cell(2, 5), "UNLOCKED");
    EXPECT_EQ(dialog->SG_sysfreq->Row(), 6);
    // The Lockout toggle by Space on a row with a frequency, not on an empty one.
    dialog->SG_sysfreq->Model().SetCurrentCell(2, 5);
    QTest::keyClick(Focused(), Qt::Key_Space);
    EXPECT_EQ(Cell(2, 5), "LOCKOUT");
    dialog->SG_sysfreq->Model().SetCurrentCell(2, 7);
    QTest::keyClick(Focused(), Qt::Key_Space);
    EXPECT_EQ(Cell(2, 7), "");
    dialog->CheckBox2->SetFocus();
    QTest::keyClick(Focused(), Qt::Key_Space);
    dialog->RB_Decimal->Click();
    dialog->Btn_OKClick(nullptr);
    // Rows without a frequency are left out, and the others keep their row number as LCN: after 1
    // and 2 comes 5, not 3.
    EXPECT_EQ(Lcns(system), (std::vector<AnsiString>{"1:08510125:UNLOCKED", "2:08520125:LOCKOUT",
                                                     "5:08535000:LOCKOUT"}));
    EXPECT_EQ(system.AfsFormat, "DECIMAL");
    EXPECT_EQ(system.Attenuator, "ON");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(closedChanged, true);
    // Compares the lines captured when the end was reported with the system as it is now. They
    // would differ if OK reported the end first and stored the edits afterwards.
    EXPECT_EQ(linesAtClose, Lines(system));
    EXPECT_FALSE(dialog->Visible());
}

// 851.0125 already belongs to LCN 1. The refused exit keeps the editor open with ExitOk false; Esc
// then gives the edit up without another check, and the cell stays empty.
TEST_F(EdacsDialog, DuplicateFrequencyKeepsTheEditorOpenAndTheCell)
{
    Open("edacs.kls");
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 3);
    TypeKeys("851.0125");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Frequency already exists"});
    EXPECT_TRUE(dialog->Grid->Edit1->Visible());
    EXPECT_FALSE(dialog->Grid->ExitOk);
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->Grid->Edit1->Visible());
    EXPECT_EQ(Cell(1, 3), "");
}

TEST_F(EdacsDialog, EmptyingTheEditorEmptiesTheRowAndKeepsItsNumber)
{
    Open("edacs.kls");
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 2);
    dialog->SG_DblClick(nullptr);
    ASSERT_TRUE(dialog->Grid->Edit1->Visible());
    // An empty text is a valid edit that clears the frequency together with its status. The number
    // stays because the rows of this table stand for fixed LCNs.
    dialog->Grid->Edit1->SetText("");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(0, 2), "   2");
}

TEST_F(EdacsDialog, PastedTextThatIsNoFrequencyIsRefusedAtOkNamingTheLcn)
{
    Open("edacs.kls");
    // The line break ends the clipboard row and does not become part of the cell.
    clipboard.text = "hello\r\n";
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 4);
    // A selection reads left, top, right, bottom, so this is the single cell in column 1, row 4.
    dialog->SG_sysfreq->SetSelection({1, 4, 1, 4});
    dialog->PM_PasteClick(nullptr);
    // Pasting stores the text as it comes, without the check that the editor makes on leaving. OK
    // therefore has to check the whole table itself.
    EXPECT_EQ(Cell(1, 4), "hello");
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"LCN 4: Invalid frequency (hello)"});
    // A refused OK reports no end, keeps the window up and leaves the system untouched, even
    // though the grid holds the bad text.
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(Lines(system), before);
    // The second paste lands in the same cell. Its text has no leading blank while LCN 1 shows
    // one, so the duplicate is found by frequency and not by comparing the cell texts.
    clipboard.text = "851.0125\r\n";
    dialog->PM_PasteClick(nullptr);
    // The recorded boxes accumulate, so the first refusal is dropped before the second is checked.
    boxes.Clear();
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"LCN 4: Frequency already exists (LCN 1)"});
    EXPECT_EQ(Lines(system), before);
}

TEST_F(EdacsDialog, CancelAndTheCloseBoxLeaveTheSystemAlone)
{
    Open("edacs.kls");
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 6);
    TypeKeys("860");
    QTest::keyClick(Focused(), Qt::Key_Return);
    dialog->Btn_CancelClick(nullptr);
    EXPECT_EQ(Lines(system), before);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(closedChanged, false);
    // Cancel hides the dialog without destroying it, so the same object is shown and loaded again.
    // The empty row 6 shows that loading refills the grid from the system and drops the abandoned
    // 860.
    dialog->Show();
    dialog->LoadSystem(&system, Closed());
    EXPECT_EQ(Cell(1, 6), "");
    // Starts as caHide so that the caNone found afterwards must come from the handler. The window
    // is hidden all the same, and the end is reported as a second, unchanged closing.
    TCloseAction action = TCloseAction::caHide;
    dialog->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caNone);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(closedChanged, false);
}

TEST_F(EdacsDialog, LcnsOutsideTheTableAreReportedWhenTheDialogOpens)
{
    application.CreateForm(Frm_EDACS);
    system = Read("edacs.kls");
    // The LCN is added before loading, which is why Open is not used. Number 31 is one past the
    // table's last row.
    system.AddLcn().LcnNumber = "31";
    system.Lcns.back()->Frequency = "08530125";
    Frm_EDACS->Show();
    Frm_EDACS->LoadSystem(&system, Closed());
    // Both findings, the LCN without a row and the replaced LCN 1, share a single message box.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("LCN \"31\" (853.0125 MHz) has no row in the table"), AnsiString::npos);
    EXPECT_NE(boxes.Texts()[0].find("LCN 1 (851.0125 MHz) is replaced by 853.0125 MHz"), AnsiString::npos);
}

// In this list the numbers exist on screen only. It starts with one frequency, New is pressed
// twice to make three, and deleting the middle one leaves two, stored with empty LCN numbers.
TEST_F(EdacsDialog, ScatListNumbersItsRowsAndStoresThemUnnumbered)
{
    Open("scat.kls");
    EXPECT_EQ(Cell(0, 0), " No.");
    EXPECT_FALSE(dialog->RG_talkgroup->Visible());
    EXPECT_FALSE(dialog->Panel1->Visible());
    EXPECT_FALSE(dialog->GroupBox1->Visible());
    EXPECT_TRUE(dialog->Btn_NFreq->Visible());
    dialog->Btn_NFreqClick(nullptr);
    EXPECT_EQ(Cell(0, 2), "   2");
    EXPECT_FALSE(Trim(Cell(1, 2)).empty());
    // New proposes a frequency that differs from the one already listed, so the added row does not
    // start out as a duplicate.
    EXPECT_NE(Cell(1, 2), Cell(1, 1));
    dialog->Btn_NFreqClick(nullptr);
    dialog->SG_sysfreq->SetSelection({1, 2, 1, 2});
    dialog->Btn_DFreqClick(nullptr);
    // Deleting here closes the gap: the third row moves up to number 2 and row 3 loses its number.
    // The numbered LCN tables keep their rows in place instead.
    EXPECT_EQ(Cell(0, 2), "   2");
    EXPECT_EQ(Cell(0, 3), "");
    Render(dialog, "edacs_scat_options");
    dialog->Btn_OKClick(nullptr);
    ASSERT_EQ(system.Lcns.size(), 2u);
    EXPECT_EQ(system.Lcns[0]->LcnNumber, "");
    EXPECT_EQ(system.Lcns[0]->Frequency, "08660000");
    // The AFS choice is hidden for this kind of list, and OK stores it empty.
    EXPECT_EQ(system.AfsFormat, "");
    EXPECT_EQ(system.ICall, "OFF");
}

TEST_F(EdacsDialog, EnterInARadioButtonMovesOnAndKeepsTheChoice)
{
    Open("edacs.kls");
    dialog->RB_Decimal->SetFocus();
    // Lets the focus change settle, since the next key goes to whichever widget has the focus.
    Pump();
    QTest::keyClick(Focused(), Qt::Key_Space);
    ASSERT_TRUE(dialog->RB_Decimal->Checked());
    // Space makes the choice; Enter must move on to the next control without changing it.
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Focused(), dialog->CB_I_Call->Widget());
    EXPECT_TRUE(dialog->RB_Decimal->Checked());
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.AfsFormat, "DECIMAL");
}

TEST_F(EdacsDialog, ShowingTheWindowPutsBackTheHeadersAndLoadingNamesTheList)
{
    application.CreateForm(Frm_EDACS);
    dialog = Frm_EDACS;
    EXPECT_EQ(Cell(0, 0), "LCN");
    OpenDialog(dialog, Read("scat.kls"));
    ASSERT_EQ(Cell(0, 0), " No.");
    dialog->Btn_CancelClick(nullptr);
    // A marker in a header that loading the list did not change: Show has to rewrite all three
    // headers, not just the first.
    dialog->SG_sysfreq->SetCell(1, 0, "x");
    dialog->Show();
    // Show resets the first header to LCN whatever list was loaded last. The window therefore has
    // to be shown before the system is loaded, or the No. heading of a SCAT list would be lost.
    EXPECT_EQ(Cell(0, 0), " LCN");
    EXPECT_EQ(Cell(1, 0), "Frequency");
    EXPECT_EQ(Cell(2, 0), "Lockout");
}

TEST_F(EdacsDialog, StoredEnabledAlertIsShownAsTone1AndStoredSo)
{
    application.CreateForm(Frm_EDACS);
    system = Read("edacs.kls");
    system.EmergencyAlert = "Enabled";
    Frm_EDACS->Show();
    Frm_EDACS->LoadSystem(&system, Closed());
    // The word Enabled is not one of the tone numbers, so loading maps it to tone 1. Pressing OK
    // without an edit then replaces the stored word with 1.
    EXPECT_EQ(SelectedItemText(*Frm_EDACS->CB_alert_mode), "1");
    Frm_EDACS->Btn_OKClick(nullptr);
    EXPECT_EQ(system.EmergencyAlert, "1");
}

// Same scheme as the EDACS fixture, with a single sample system whose table holds LCNs 1 and 20,
// the first and last rows.
class LtrDialog : public TrunkDialogFixture {
protected:
    void Open()
    {
        application.CreateForm(Frm_LTR);
        dialog = Frm_LTR;
        OpenDialog(dialog, Read("ltr.kls"));
    }
    AnsiString Cell(int col, int row) const { return dialog->SG_sysfreq->Cells(col, row); }
    TFrm_LTR* dialog = nullptr;
};

TEST_F(LtrDialog, LoadsTheTableOf20AndTheOptions)
{
    Open();
    // The header row and 20 LCN rows.
    EXPECT_EQ(dialog->SG_sysfreq->RowCount(), 21);
    EXPECT_EQ(Cell(1, 1), " 860.1250");
    EXPECT_EQ(Cell(1, 20), " 862.1250");
    EXPECT_EQ(SelectedItemText(*dialog->CB_mod), "NFM");
    EXPECT_TRUE(dialog->Panel1->Visible());
    EXPECT_FALSE(dialog->CheckBox1->Checked());
    Render(dialog, "ltr_options");
}

TEST_F(LtrDialog, EditDeleteAndOkStoreTheRowsWithTheirNumbers)
{
    Open();
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 5);
    TypeKeys("861");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    // Tab commits like Enter, with the same formatting, but goes on to the next column of the same
    // row.
    EXPECT_EQ(Cell(1, 5), " 861.0000");
    EXPECT_EQ(dialog->SG_sysfreq->Col(), 2);
    dialog->SG_sysfreq->SetSelection({1, 20, 1, 20});
    // Deleting clears the frequency and status of row 20 and keeps its number, so no other LCN is
    // renumbered.
    dialog->Btn_DFreqClick(nullptr);
    EXPECT_EQ(Cell(1, 20), "");
    EXPECT_EQ(Cell(2, 20), "");
    EXPECT_EQ(Cell(0, 20), "  20");
    dialog->CB_mod->SetItemIndex(1);
    dialog->CheckBox1->SetChecked(true);
    dialog->Btn_OKClick(nullptr);
    // LCN 20 is gone, 5 is new, and the empty rows between 1 and 5 are not stored.
    EXPECT_EQ(Lcns(system), (std::vector<AnsiString>{"1:08601250:UNLOCKED", "5:08610000:UNLOCKED"}));
    EXPECT_EQ(system.Modulation, "FM");
    EXPECT_EQ(system.Attenuator, "ON");
    EXPECT_EQ(closedChanged, true);
    EXPECT_EQ(linesAtClose, Lines(system));
}

TEST_F(LtrDialog, HeaderAndFixedColumnOpenNoEditor)
{
    Open();
    const TRect header = dialog->SG_sysfreq->CellRect(1, 0);
    dialog->SG_MouseDown(nullptr, TMouseButton::mbLeft, TShiftState{}, header.Left + 3, header.Top + 3);
    // The current cell is an ordinary one at this point, so it is the preceding press on the
    // header that stops the double click. A press inside a cell lifts that again.
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 3);
    dialog->SG_DblClick(nullptr);
    EXPECT_FALSE(dialog->Grid->Edit1->Visible());
    const TRect cell = dialog->SG_sysfreq->CellRect(1, 3);
    dialog->SG_MouseDown(nullptr, TMouseButton::mbLeft, TShiftState{}, cell.Left + 3, cell.Top + 3);
    dialog->SG_DblClick(nullptr);
    EXPECT_TRUE(dialog->Grid->Edit1->Visible());
}

TEST_F(LtrDialog, EnterInTheCheckBoxMovesOnAndKeysPickTheModulation)
{
    Open();
    dialog->CheckBox1->SetFocus();
    Pump();
    QTest::keyClick(Focused(), Qt::Key_Space);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Focused(), dialog->CB_mod->Widget());
    // Up from NFM reaches FM, the entry before it in the list.
    QTest::keyClick(Focused(), Qt::Key_Up);
    EXPECT_EQ(SelectedItemText(*dialog->CB_mod), "FM");
    dialog->Btn_OKClick(nullptr);
    EXPECT_EQ(system.Attenuator, "ON");
    EXPECT_EQ(system.Modulation, "FM");
}

// Shift+Tab on the first cell and Tab on the last one leave the grid; Enter moves down a row,
// Delete empties the selected cells, F2 opens the editor.
TEST_F(LtrDialog, GridKeysLeaveMoveEmptyAndEdit)
{
    Open();
    QWidget* grid = dialog->SG_sysfreq->Widget();
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 1);
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(Focused(), grid);
    // Leaving took the focus away, and keys go to the focused widget, so the grid is focused again
    // before the next key.
    dialog->SG_sysfreq->SetFocus();
    dialog->SG_sysfreq->Model().SetCurrentCell(2, 20);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_NE(Focused(), grid);
    dialog->SG_sysfreq->SetFocus();
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 1);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(dialog->SG_sysfreq->Row(), 2);
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 1);
    // Columns 1 and 2 of row 1: Delete empties both selected cells but leaves the number in the
    // fixed column.
    dialog->SG_sysfreq->SetSelection({1, 1, 2, 1});
    QTest::keyClick(Focused(), Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(0, 1), "   1");
    QTest::keyClick(Focused(), Qt::Key_F2);
    EXPECT_TRUE(dialog->Edit1->Visible());
}

TEST_F(LtrDialog, CancelKeepsTheSystem)
{
    Open();
    dialog->SG_sysfreq->SetSelection({1, 1, 1, 1});
    // The deletion changes the grid alone; the system would be written by OK, which is not pressed
    // here.
    dialog->Btn_DFreqClick(nullptr);
    dialog->Btn_CancelClick(nullptr);
    EXPECT_EQ(Lines(system), before);
    EXPECT_EQ(closedChanged, false);
}

}  // namespace

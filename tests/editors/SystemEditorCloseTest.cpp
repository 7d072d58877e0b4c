/*
 * Covers how the system editor is left and what it does with pending edits on the way. Exit asks
 * the host to close and tells it whether there are changes, and the host may refuse. Saving clears
 * the change mark only if something was written, and printing works from the edited values without
 * storing them. An open trunk option window blocks closing until it is gone.
 */
#include "tests/editors/SystemEditorFixture.h"

#include "editors/forms/Motorola_Options.h"
#include "model/SystemReport.h"

namespace {

using SystemEditorClose = SystemEditorFixture;

TEST_F(SystemEditorClose, AnUnchangedSystemClosesWithoutChanges)
{
    Open("conventional.kls");
    editor->M_F_ExitClick(nullptr);
    // The flag passed to the host says whether there are unsaved changes. Once the close is
    // accepted the editor lets go of its system and empties the row clipboard.
    EXPECT_EQ(host.systemCloseRequests, std::vector<bool>{false});
    EXPECT_EQ(editor->System, nullptr);
    EXPECT_TRUE(editor->RowClipboard.empty());
}

TEST_F(SystemEditorClose, ARefusedCloseKeepsEveryEditIncludingTheShownGrid)
{
    Open("conventional.kls");
    editor->CurrentGrid->SetCell(1, 1, "Edited");
    editor->Modified = true;
    editor->CurrentGrid->SetSelection({1, 1, 1, 1});
    editor->M_E_CopyClick(nullptr);
    // The host's false is a refusal, so the editor must stay fully usable.
    host.onCloseSystem = [](AnsiString&, TKALD_system*, bool) { return false; };
    editor->M_F_ExitClick(nullptr);
    ASSERT_NE(editor->System, nullptr);
    EXPECT_EQ(editor->System->ScannerName, "North");
    EXPECT_EQ(editor->CurrentGrid->Cells(1, 1), "Edited");
    // The shown grid is written into the system on the way out, before the refusal, and is not
    // taken back: grid row 1 is channel 0.
    EXPECT_EQ(editor->System->ChannelGroups[0]->Channels[0]->Name, "Edited");
    EXPECT_FALSE(editor->RowClipboard.empty());
    EXPECT_TRUE(editor->Modified);
}

TEST_F(SystemEditorClose, ASaveThatWroteNothingKeepsTheChangesMarked)
{
    Open("conventional.kls");
    editor->Edit4->SetText("South");
    saveWrites = false;
    editor->M_F_SaveClick(nullptr);
    // The save was attempted but wrote nothing, so the changes must still count as unsaved.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(editor->Modified);
    saveWrites = true;
    editor->M_F_SaveClick(nullptr);
    EXPECT_FALSE(editor->Modified);
    editor->M_F_ExitClick(nullptr);
    EXPECT_EQ(host.systemCloseRequests, std::vector<bool>{false});
}

TEST_F(SystemEditorClose, PrintPrintsTheEditedValuesAndLeavesTheSystemAlone)
{
    Open("conventional.kls");
    editor->Edit4->SetText("Printed");
    editor->CurrentGrid->SetCell(1, 2, "On paper");
    // The stored system is captured as file lines before printing, because the edits may reach the
    // paper but not the system.
    TStringList before;
    WriteSystemFile(*editor->System, before, error);
    editor->M_F_PrintClick(nullptr);
    ASSERT_EQ(host.printed.size(), 1u);
    const TStringList& lines = host.printed[0];
    EXPECT_EQ(lines[0], "System File Name = North");
    EXPECT_EQ(lines[1], "");
    TKALD_system expected;
    // The expected report is built from a copy with the same two edits made by hand; grid row 2 is
    // channel index 1. The heading keeps the file name "North", as only the system's name was
    // edited.
    expected.Assign(*editor->System);
    expected.Name = "Printed";
    expected.ChannelGroups[0]->Channels[1]->Name = "On paper";
    TStringList report;
    report.Add("System File Name = North");
    report.Add("");
    BuildSystemReport(expected, report);
    EXPECT_EQ(lines.Lines(), report.Lines());
    TStringList after;
    WriteSystemFile(*editor->System, after, error);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(editor->Modified);
}

TEST_F(SystemEditorClose, HelpAndAboutGoToTheHost)
{
    Open("conventional.kls");
    editor->M_H_ContentsClick(nullptr);
    editor->M_H_AboutKALDClick(nullptr);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_EQ(host.aboutShown, 1);
    EXPECT_EQ(editor->M_H_AboutKALD->Caption(), "About QM740C_KALD");
}

TEST_F(SystemEditorClose, AnOpenTrunkOptionWindowRefusesTheCloseBoxAndDisablesClose)
{
    application.CreateForm(Frm_MOT);
    Open("motorola.kls");
    editor->Btn_T_OptionClick(nullptr);
    EXPECT_TRUE(Frm_MOT->Visible());
    EXPECT_EQ(editor->OpenTrunkDialogs, 1);
    EXPECT_FALSE(editor->M_F_Exit->Enabled());
    EXPECT_FALSE(editor->Btn_T_Option->Enabled());
    TCloseAction action = TCloseAction::caHide;
    editor->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caNone);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please close Trunk Option window"});
    // Hiding the window is enough to bring the count to zero and enable Exit again. It does not
    // mark the system as changed; that depends on the flag given to TrunkOptionsClosed.
    Frm_MOT->Hide();
    EXPECT_EQ(editor->OpenTrunkDialogs, 0);
    EXPECT_TRUE(editor->M_F_Exit->Enabled());
    EXPECT_FALSE(editor->Modified);
    editor->TrunkOptionsClosed(true);
    EXPECT_TRUE(editor->Modified);
    // The action still holds caNone from the refused attempt, so FormClose has to set caHide
    // itself.
    editor->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caHide);
}

}  // namespace

/*
 * Works the channel and talk group grids of the system editor through keys, double clicks, menu
 * handlers and mouse events, and checks the cells as well as what a save writes. A test opens a
 * data file, usually with Show so that the grid has the focus, changes cells and often ends with
 * SavedSystem, which saves through the menu and parses the written lines into a fresh system.
 * Column 0 holds the row number and row 0 the header, so data row r is saved as channel r - 1.
 * Messages and clipboard text stay in the fixture's fakes, where the tests read them back.
 */
#include "tests/editors/SystemEditorFixture.h"

#include <QAbstractScrollArea>

namespace {

class SystemEditorGrid : public SystemEditorFixture {
protected:
    // The window must be active before the grid is given the focus, because Focused() asks the
    // application for the focus widget and keys are sent there. A failed assertion in here ends
    // only Show, not the test that called it.
    void Show(const char* file)
    {
        Open(file);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
        Grid()->SetFocus();
        Pump();
    }
    // Makes the cell current and opens its editor as a double click does.
    void DoubleClick(int col, int row)
    {
        // The handler is given only the grid and no cell, so the cell has to be made current
        // first.
        Grid()->Model().SetCurrentCell(col, row);
        editor->StringGridDblClick(Grid());
        Pump();
    }
    // Asked again for each key, because the focus moves between presses: the first letter goes to
    // the grid, the next one to the cell editor that it opened.
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Parses the saved lines instead of looking at editor->System, so a value counts only if it
    // survives writing and reading. Saving has effects of its own: it commits an open cell editor
    // and clears Modified.
    TKALD_system SavedSystem()
    {
        const TStringList lines = Save();
        TKALD_system system;
        ReadSystemFile(system, lines, error);
        return system;
    }
};

TEST_F(SystemEditorGrid, TypingInANameCellOpensTheEditorAndEnterStoresIt)
{
    Show("conventional.kls");
    Grid()->Model().SetCurrentCell(1, 2);
    // This key reaches the grid, which opens Edit1 with the letter already in it; the next key
    // then goes to Edit1.
    QTest::keyClick(Focused(), 'X');
    QTest::keyClick(Focused(), 'y');
    ASSERT_TRUE(editor->Edit1->Visible());
    EXPECT_EQ(editor->Edit1->Text(), "Xy");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_FALSE(editor->Edit1->Visible());
    // The grid pads a name with blanks to 16 characters, here "Xy" and 14 blanks, while the saved
    // name has none.
    EXPECT_EQ(Grid()->Cells(1, 2), "Xy              ");
    EXPECT_EQ(Grid()->Row(), 3);
    EXPECT_TRUE(editor->Modified);
    const TKALD_system system = SavedSystem();
    const TKALD_cgroup& group = *system.ChannelGroups[0];
    EXPECT_EQ(group.Channels[1]->Name, "Xy");
    // Renaming the channel must leave its step as it was loaded.
    EXPECT_EQ(group.Channels[1]->Step, "1250");
    EXPECT_FALSE(editor->Modified);
}

// Tab stores the text as Enter does, but goes one column to the right in the same row instead of
// one row down.
TEST_F(SystemEditorGrid, TabInTheEditorMovesToTheNextCell)
{
    Show("conventional.kls");
    Grid()->Model().SetCurrentCell(1, 1);
    // Focused() is evaluated once for the whole string, so a single letter is typed: further ones
    // would be sent to the same widget, not to the editor that the first one opens.
    QTest::keyClicks(Focused(), "Q");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_FALSE(editor->Edit1->Visible());
    EXPECT_EQ(Grid()->Cells(1, 1), "Q               ");
    EXPECT_EQ(Grid()->Col(), 2);
    EXPECT_EQ(Grid()->Row(), 1);
}

// Each case fills either cell or message. An empty message means that the text is accepted and
// picks the first branch of the test.
struct FrequencyCase {
    const char* name;
    const char* typed;
    AnsiString cell;     // after Enter
    AnsiString message;  // shown, the editor then staying open
};

class SystemEditorFrequency : public SystemEditorGrid, public testing::WithParamInterface<FrequencyCase> {};

TEST_P(SystemEditorFrequency, IsCheckedWhenTheEditorIsLeft)
{
    Show("conventional.kls");
    DoubleClick(2, 1);
    ASSERT_TRUE(editor->Edit1->Visible());
    editor->Edit1->SetText(GetParam().typed);
    QTest::keyClick(Focused(), Qt::Key_Return);
    if (GetParam().message.empty()) {
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_FALSE(editor->Edit1->Visible());
        EXPECT_EQ(Grid()->Cells(2, 1), GetParam().cell);
        return;
    }
    // A refused text leaves the editor open with InvalidValid state unresolved, so the user can go
    // on typing in it.
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{GetParam().message});
    EXPECT_TRUE(editor->Edit1->Visible());
    EXPECT_FALSE(editor->InputValid);
    // A tab change is refused until the text is mended or the edit left with Esc.
    EXPECT_FALSE(editor->TabControl1->SelectTab(1));
    // Esc drops the refused text without checking it again. The old frequency is back in the cell,
    // and the tab change refused a moment ago now succeeds.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_FALSE(editor->Edit1->Visible());
    EXPECT_EQ(Grid()->Cells(2, 1), " 154.5250");
    EXPECT_TRUE(editor->TabControl1->SelectTab(1));
}

// An accepted frequency gets four decimals and a leading blank, so "155.7" becomes " 155.7000".
// Blank text is no error and keeps the old value. "15a.5" is not a number, while "3000" is one but
// lies outside the accepted range.
INSTANTIATE_TEST_SUITE_P(Cases, SystemEditorFrequency,
                         testing::Values(FrequencyCase{"Rounded", "155.7", " 155.7000", ""},
                                         FrequencyCase{"EmptyKeepsTheOld", "  ", " 154.5250", ""},
                                         FrequencyCase{"Invalid", "15a.5", "", "Invalid frequency"},
                                         FrequencyCase{"OutOfRange", "3000", "", "Frequency out of range"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemEditorGrid, ATgidTakesOnlyWhatATalkGroupIdHolds)
{
    Show("ltr.kls");
    for (const char* typed : {"1 00", "10,0", "{ID:1}"}) {
        // Each pass expects exactly one message, so the one from the pass before has to go.
        boxes.Clear();
        DoubleClick(2, 1);
        editor->Edit2->SetText(typed);
        QTest::keyClick(Focused(), Qt::Key_Return);
        EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{InvalidNameMessage()}) << typed;
        QTest::keyClick(Focused(), Qt::Key_Escape);
        EXPECT_EQ(Grid()->Cells(2, 1), "100001") << typed;
    }
    DoubleClick(2, 1);
    editor->Edit2->SetText("100009");
    QTest::keyClick(Focused(), Qt::Key_Return);
    const TKALD_system system = SavedSystem();
    EXPECT_EQ(system.TalkGroups[0]->Tgids[0]->Tgid, "100009");
    // Storing the first id must not disturb its neighbour's values.
    EXPECT_EQ(system.TalkGroups[0]->Tgids[1]->Priority, "ON");
}

TEST_F(SystemEditorGrid, SaveAndCloseCommitTheOpenEditorFirst)
{
    Show("conventional.kls");
    DoubleClick(1, 1);
    editor->Edit1->SetText("Typed");
    // Enter was never pressed: the save itself has to take the text out of the open editor, or the
    // old name would be written.
    EXPECT_EQ(SavedSystem().ChannelGroups[0]->Channels[0]->Name, "Typed");
    EXPECT_FALSE(editor->Edit1->Visible());

    DoubleClick(1, 3);
    editor->Edit1->SetText("Closed");
    TKALD_system closed;
    // The save above cleared Modified, so the true expected here comes from committing "Closed" on
    // exit. The system is copied inside the handler, because editor->System is null once the exit
    // is done.
    host.onCloseSystem = [&](AnsiString&, TKALD_system* system, bool modified) {
        EXPECT_TRUE(modified);
        closed.Assign(*system);
        return true;
    };
    editor->M_F_ExitClick(nullptr);
    EXPECT_EQ(editor->System, nullptr);
    EXPECT_EQ(closed.ChannelGroups[0]->Channels[2]->Name, "Closed");
}

// A double click flips a two-valued cell without opening an editor. Tone lockout has a value only
// beside a tone code; beside "Search" it shows "----" and the double click changes nothing.
TEST_F(SystemEditorGrid, TogglesFlipAndToneLockoutOnlyBesideACode)
{
    Show("conventional.kls");
    DoubleClick(3, 1);
    EXPECT_EQ(Grid()->Cells(3, 1), "LOCKOUT");
    DoubleClick(7, 2);
    EXPECT_EQ(Grid()->Cells(7, 2), "OFF");
    DoubleClick(9, 3);  // beside "Search"
    EXPECT_EQ(Grid()->Cells(9, 3), "----");
    DoubleClick(9, 2);  // beside "DCS 023"
    EXPECT_EQ(Grid()->Cells(9, 2), "OFF");
    const TKALD_system system = SavedSystem();
    EXPECT_EQ(system.ChannelGroups[0]->Channels[0]->Lockout, "LOCKOUT");
    EXPECT_EQ(system.ChannelGroups[0]->Channels[1]->Attenuator, "OFF");
    EXPECT_EQ(system.ChannelGroups[0]->Channels[1]->ToneLockout, "OFF");
}

TEST_F(SystemEditorGrid, APickListSetsTheCellAndEscKeepsIt)
{
    Show("conventional.kls");
    DoubleClick(5, 1);
    ASSERT_TRUE(editor->ComboBox2->Visible());
    EXPECT_EQ(editor->ComboBox2->Items().Count(), 16);
    EXPECT_EQ(editor->ComboBox2->Text(), "1");
    // In this list the item index equals the level it shows, so item 12 reads "12" and the "1"
    // shown before was item 1.
    editor->ComboBox2->SetItemIndex(12);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_FALSE(editor->ComboBox2->Visible());
    EXPECT_EQ(Grid()->Cells(5, 1), "12");
    DoubleClick(6, 2);
    EXPECT_EQ(editor->ComboBox2->Text(), "NFM");
    editor->ComboBox2->SetItemIndex(4);
    // Item 4 was already chosen in the box, yet Esc must leave the cell at its old value.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_EQ(Grid()->Cells(6, 2), "NFM");
    EXPECT_EQ(SavedSystem().ChannelGroups[0]->Channels[0]->AlertLevel, "12");
}

TEST_F(SystemEditorGrid, TabInAnOpenPickListTakesTheHighlightedItemAndMovesToTheNextCell)
{
    Show("conventional.kls");
    DoubleClick(5, 1);
    ASSERT_TRUE(editor->ComboBox2->DroppedDown());
    EXPECT_EQ(editor->ComboBox2->Text(), "1");
    // The list opens at item 1, so two steps down highlight item 3. Tab has to take that item,
    // although Enter never confirmed it.
    QTest::keyClick(Focused(), Qt::Key_Down);
    QTest::keyClick(Focused(), Qt::Key_Down);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    Pump();
    EXPECT_FALSE(editor->ComboBox2->DroppedDown());
    EXPECT_FALSE(editor->ComboBox2->Visible());
    // The index noted when Tab was pressed must match the item that ends up in the cell.
    EXPECT_EQ(editor->ComboTabIndex, 3);
    EXPECT_EQ(Grid()->Cells(5, 1), "3");
    EXPECT_EQ(Grid()->Col(), 6);
    EXPECT_TRUE(Grid()->Focused());
    EXPECT_EQ(SavedSystem().ChannelGroups[0]->Channels[0]->AlertLevel, "3");
}

// While the tone dialog is open the editor is disabled and cannot be closed. OK writes the tone
// and adjusts the lockout beside it, Cancel writes nothing, and both enable the editor again.
TEST_F(SystemEditorGrid, TheToneDialogSetsTheToneAndItsLockoutAndBlocksClosing)
{
    Show("conventional.kls");
    DoubleClick(8, 1);
    ASSERT_TRUE(Frm_set_tone->Visible());
    EXPECT_FALSE(editor->Enabled());
    EXPECT_EQ(Frm_set_tone->RadioGroup1->ItemIndex(), 3);
    EXPECT_EQ(Frm_set_tone->ComboBox1->Text(), "100.0Hz");
    // Starts with a value that would let the form close, so the caNone found afterwards can only
    // come from FormClose.
    TCloseAction action = TCloseAction::caHide;
    editor->FormClose(nullptr, action);
    EXPECT_EQ(action, TCloseAction::caNone);
    editor->M_F_ExitClick(nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(host.systemCloseRequests.empty());

    Frm_set_tone->RadioGroup1->ClickItem(0);
    Frm_set_tone->Btn_OK->Click();
    EXPECT_FALSE(Frm_set_tone->Visible());
    EXPECT_TRUE(editor->Enabled());
    EXPECT_EQ(Grid()->Cells(8, 1), "None");
    // Without a tone there is nothing to lock out, so the neighbouring cell falls back to "----".
    EXPECT_EQ(Grid()->Cells(9, 1), "----");

    DoubleClick(8, 3);  // "Search" beside "----"
    // Changing from "Search" to a code turns the lockout from "----" into "OFF", the reverse of
    // the step above.
    Frm_set_tone->RadioGroup1->ClickItem(2);
    Frm_set_tone->Btn_OK->Click();
    EXPECT_EQ(Grid()->Cells(8, 3), "DCS 023");
    EXPECT_EQ(Grid()->Cells(9, 3), "OFF");
    DoubleClick(8, 2);
    Frm_set_tone->Btn_Cancel->Click();
    EXPECT_EQ(Grid()->Cells(8, 2), "DCS 023");
    EXPECT_TRUE(editor->Enabled());
    const TKALD_system system = SavedSystem();
    // The file has its own spelling: "None" in the grid is saved as "NONE" and "DCS 023" as
    // "D023".
    EXPECT_EQ(system.ChannelGroups[0]->Channels[0]->Tone, "NONE");
    EXPECT_EQ(system.ChannelGroups[0]->Channels[2]->Tone, "D023");
}

TEST_F(SystemEditorGrid, RowsCopiedPastedAndDeletedKeepTheirStepsAndTheCurrentCellStaysInside)
{
    Show("conventional.kls");
    // One selected cell is enough, since this copy takes whole rows.
    Grid()->SetSelection({2, 2, 2, 2});
    editor->M_E_CopyClick(nullptr);
    EXPECT_TRUE(editor->Modified);
    EXPECT_TRUE(editor->M_E_Paste->Enabled());
    Grid()->SetSelection({1, 1, 1, 1});
    // The rows go in before the selected one. The steps 0, 1250, 500 become 1250, 0, 1250, 500,
    // and deleting rows 3 and 4 leaves 1250, 0, as checked at the end.
    editor->M_E_PasteClick(nullptr);
    EXPECT_EQ(Grid()->RowCount(), 5);
    EXPECT_EQ(Grid()->Cells(0, 4), "   4");
    // The current cell is put in a row about to be deleted. With two data rows left it has to move
    // up to row 2.
    Grid()->Model().SetCurrentCell(3, 4);
    Grid()->SetSelection({3, 3, 3, 4});
    editor->M_E_DeleteClick(nullptr);
    EXPECT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(Grid()->Row(), 2);
    const TKALD_system system = SavedSystem();
    const TChannelList& channels = system.ChannelGroups[0]->Channels;
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0]->Step, "1250");
    EXPECT_EQ(channels[1]->Step, "0");
}

TEST_F(SystemEditorGrid, CuttingEveryRowHidesTheGridAndPasteShowsItAgain)
{
    Show("conventional.kls");
    editor->M_E_SelectAllChannelsClick(nullptr);
    editor->M_E_CutClick(nullptr);
    EXPECT_FALSE(editor->StringGrid1->Visible());
    EXPECT_TRUE(SavedSystem().ChannelGroups[0]->Channels.empty());
    ASSERT_TRUE(editor->TabControl1->SelectTab(1));
    // The second group has one channel of its own. The three cut rows go in before it, which makes
    // four data rows and the header, with "Mutual Aid" last.
    editor->M_E_PasteClick(nullptr);
    EXPECT_TRUE(editor->StringGrid1->Visible());
    EXPECT_EQ(Grid()->RowCount(), 5);
    const TKALD_system system = SavedSystem();
    ASSERT_EQ(system.ChannelGroups[1]->Channels.size(), 4u);
    EXPECT_EQ(system.ChannelGroups[1]->Channels[0]->Name, "Dispatch");
    EXPECT_EQ(system.ChannelGroups[1]->Channels[3]->Name, "Mutual Aid");
}

TEST_F(SystemEditorGrid, ADraggedRowIsRenumberedAndSavedInGridOrder)
{
    Show("conventional.kls");
    // The steps 0, 1250, 500 become 500, 0, 1250: a step travels with its row, while the numbers
    // in column 0 are given out afresh.
    Grid()->Model().MoveRow(3, 1);
    EXPECT_EQ(Grid()->Cells(0, 1), "   1");
    EXPECT_EQ(Grid()->Cells(1, 1), "{Unnamed channel}");
    const TKALD_system system = SavedSystem();
    EXPECT_EQ(system.ChannelGroups[0]->Channels[0]->Name, "{Unnamed channel}");
    EXPECT_EQ(system.ChannelGroups[0]->Channels[0]->Step, "500");
    EXPECT_EQ(system.ChannelGroups[0]->Channels[1]->Step, "0");
}

TEST_F(SystemEditorGrid, NewChannelAppendsTheDefaultRowSavedWithFrequencyZero)
{
    Show("conventional.kls");
    ASSERT_TRUE(editor->TabControl1->SelectTab(1));
    editor->Btn_NCH->Click();
    EXPECT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(Grid()->Row(), 2);
    const TKALD_system system = SavedSystem();
    ASSERT_EQ(system.ChannelGroups[1]->Channels.size(), 2u);
    // The new row has no frequency yet and is still saved, as eight zeros.
    EXPECT_EQ(system.ChannelGroups[1]->Channels[1]->Frequency, "00000000");
}

// The pop-up menu copies and pastes blocks of cells as clipboard text, unlike the edit menu, which
// moves whole channels. A single value fills the whole selection, here three rows.
TEST_F(SystemEditorGrid, ThePopUpsPasteTilesTheClipboardOrSaysWhyNot)
{
    Show("conventional.kls");
    clipboard.text = "ON\r\n";
    Grid()->SetSelection({7, 1, 7, 3});
    editor->PM_PasteClick(nullptr);
    EXPECT_EQ(Grid()->Cells(7, 3), "ON");
    // Two cells side by side do not fit when pasted at column 10, so a message is shown.
    clipboard.text = "a\tb\r\n";
    Grid()->SetSelection({10, 1, 10, 1});
    editor->PM_PasteClick(nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind with position 0 tests only how the message begins; the text after the line break is
    // left open.
    EXPECT_EQ(boxes.Texts()[0].rfind("The clipboard contents cannot be pasted here.\n", 0), 0u);
    Grid()->SetSelection({2, 1, 3, 2});
    editor->PM_CopyClick(nullptr);
    // Cells are parted by tabs and each row ends with a line break, the last one too. The
    // frequency keeps its leading blank.
    EXPECT_EQ(clipboard.text, " 154.5250\tUNLOCKED\r\n 460.5750\tLOCKOUT\r\n");
}

TEST_F(SystemEditorGrid, AMouseDoubleClickEditsACellButNotTheHeader)
{
    Show("conventional.kls");
    // A scroll area receives its mouse events on the viewport, and the cell rectangles are used as
    // positions in it.
    auto* viewport = static_cast<QAbstractScrollArea*>(Grid()->Widget())->viewport();
    const auto doubleClick = [&](int col, int row) {
        const TRect r = Grid()->CellRect(col, row);
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        Pump();
    };
    doubleClick(3, 2);
    EXPECT_EQ(Grid()->Cells(3, 2), "UNLOCKED");
    EXPECT_TRUE(editor->Modified);
    // A double click on the header must not toggle the row below, so the cell in row 1 is checked
    // as well.
    doubleClick(3, 0);
    EXPECT_EQ(Grid()->Cells(3, 0), "Lockout");
    EXPECT_EQ(Grid()->Cells(3, 1), "UNLOCKED");
    doubleClick(1, 1);
    ASSERT_TRUE(editor->Edit1->Visible());
    EXPECT_EQ(editor->Edit1->Text(), "Dispatch");
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_EQ(Grid()->Cells(1, 1), "Dispatch        ");
}

// Typing stops at 16 characters, so the Q is dropped. The caption "{Unnamed channel}" has 17
// already and still takes another, because text in braces is exempt.
TEST_F(SystemEditorGrid, TheSixteenCharacterRuleHoldsInTheCellEditorButNotForACaption)
{
    Show("conventional.kls");
    DoubleClick(1, 1);
    editor->Edit1->SetText("");
    QTest::keyClicks(Focused(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(editor->Edit1->Text(), "ABCDEFGHIJKLMNOP");
    QTest::keyClick(Focused(), Qt::Key_Escape);
    DoubleClick(1, 3);
    // Puts the cursor behind the closing brace, so that the X is added to the caption and does not
    // replace any of it.
    QTest::keyClick(Focused(), Qt::Key_End);
    QTest::keyClick(Focused(), 'X');
    EXPECT_EQ(editor->Edit1->Text(), "{Unnamed channel}X");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Cells(1, 3), "{Unnamed channel}X");
}

class SystemEditorRoundTrip : public SystemEditorGrid, public testing::WithParamInterface<const char*> {};

// The expected text is the file read, given its type defaults and written again, not the raw file,
// since a save goes through the same writer. No keys are sent, so Open is enough here.
TEST_P(SystemEditorRoundTrip, SavingAnUnchangedSystemChangesNothingInTheFile)
{
    Open(GetParam());
    EXPECT_EQ(Save().Text(), Canonical(GetParam()).Text());
    EXPECT_FALSE(editor->Modified);
}

INSTANTIATE_TEST_SUITE_P(Files, SystemEditorRoundTrip,
                         testing::Values("conventional.kls", "racing.kls", "motorola.kls", "edacs.kls", "ltr.kls",
                                         "scat.kls"));

}  // namespace

// The configuration editor's in-place cell editing offscreen, with real keys: what opens on
// which column, how Enter, Esc and Tab end an edit, and a refused input keeping its editor.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "editors/forms/Edit_Config.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/qt/Application.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace {

// The condition is never true, so events are processed until the limit of 30 runs out. This lets
// focus changes and queued work settle before a test looks at the form.
void Pump() { ProcessEventsUntil([] { return false; }, 30); }

// Opens the filled configuration in a real editor form, with a fake clipboard and scripted message
// boxes. A test usually picks a cell with At, sends keys with Key or Type, and then checks the
// grid's cells, the editors and the recorded box texts.
class ConfigEditorCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.CreateForm(mainForm);
        application.CreateForm(form);
        TStringList lines;
        ASSERT_TRUE(lines.LoadFromFile(std::string(KALD_TEST_DATA_DIR) + "/filled.klc"));
        form->Show();
        ASSERT_TRUE(form->OpenConfig("Filled", &lines));
        Pump();
    }
    // Shows the grid's page, focuses the grid on the cell.
    void At(TStringGrid* grid, int page, int col, int row)
    {
        // The page comes first, because a grid on a hidden page cannot take the focus. A failed
        // assertion here leaves only At, so the calling test still goes on.
        ASSERT_TRUE(form->PageControl1->SelectPage(page));
        Pump();
        grid->SetFocus();
        Pump();
        grid->Model().SetCurrentCell(col, row);
    }
    // Looked up anew for every key, since the focus moves between a grid and its editor while a
    // test runs.
    static QWidget* Focused() { return QApplication::focusWidget(); }
    static void Key(Qt::Key key)
    {
        QTest::keyClick(Focused(), key);
        Pump();
    }
    // One key at a time: the first opens an editor, which takes the rest.
    static void Type(const char* text)
    {
        for (; *text; ++text) {
            QTest::keyClick(Focused(), *text);
            Pump();
        }
    }

    // Members are destroyed in reverse order, so the application goes before the host, the folder,
    // the clipboard and the boxes. The folder is declared before the host because the host is
    // given its path.
    ScriptedMessageBoxes boxes;
    FakeClipboard clipboard;
    SystemFolder folder{"Police"};
    FakeEditorHost host{folder.Path()};
    TApplication application;
    TForm* mainForm = nullptr;
    TFrm_Edit_Config* form = nullptr;
};

TEST_F(ConfigEditorCells, F2OpensTheHoldEditorARefusedTextKeepsItAndEnterStoresTheNext)
{
    At(form->SG_CUS, kPageCustom, 12, 2);
    Key(Qt::Key_F2);
    ASSERT_TRUE(form->ED_CUS->Visible());
    EXPECT_TRUE(form->ED_CUS->Focused());
    // Opening a text editor already marks the configuration as modified, before any text has
    // changed.
    EXPECT_EQ(form->Modified, 1);
    form->ED_CUS->SetText("256");
    Key(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Hold Time is out of range"}));
    EXPECT_TRUE(form->ED_CUS->Visible());
    EXPECT_TRUE(form->ED_CUS->Focused());
    // A refused text keeps editor, focus and row as they were, so the next Enter tries the same
    // cell again.
    EXPECT_EQ(form->InputValid, 0);
    EXPECT_EQ(form->SG_CUS->Row(), 2);
    form->ED_CUS->SetText("12 sec");
    Key(Qt::Key_Return);
    EXPECT_FALSE(form->ED_CUS->Visible());
    EXPECT_EQ(form->InputValid, 1);
    // The unit is dropped and the number is padded in the cell. The padding does not reach the
    // saved record, which holds "12".
    EXPECT_EQ(form->SG_CUS->Cells(12, 2), " 12");
    EXPECT_EQ(form->SG_CUS->Row(), 3);
    EXPECT_TRUE(form->SG_CUS->Focused());
    form->M_SaveClick(nullptr);
    // Grid row 2 is record 1, because row 0 is the header. The record is read after M_SaveClick,
    // which brings the grid's text into Config.
    EXPECT_EQ(form->Config->CustomSearches[1].HoldTime, "12");
}

TEST_F(ConfigEditorCells, ATypedCharacterReplacesTheTextAndEscLeavesTheCell)
{
    At(form->SG_TO, kPageToneOut, 8, 1);
    const AnsiString before = form->SG_TO->Cells(8, 1);
    Type("5");
    ASSERT_TRUE(form->ED_TO->Visible());
    // The typed key both opens the editor and becomes its whole text; the cell's old text is not
    // kept in front of it.
    EXPECT_EQ(form->ED_TO->Text(), "5");
    EXPECT_EQ(form->ED_TO->MaxLength(), 6);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form->ED_TO->Visible());
    EXPECT_EQ(form->SG_TO->Cells(8, 1), before);
    // Esc restores the cell but does not take back the modified mark set when the editor opened.
    EXPECT_EQ(form->Modified, 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ConfigEditorCells, TabStoresTheCellAndMovesOnWrappingAtTheLastCell)
{
    At(form->SG_WXS, kPageWeather, 8, 5);
    Type("012345");
    Key(Qt::Key_Tab);
    EXPECT_FALSE(form->ED_WXS->Visible());
    EXPECT_EQ(form->SG_WXS->Cells(8, 5), "012345");
    EXPECT_EQ(form->SG_WXS->Col(), 9);
    Type("1");
    Key(Qt::Key_Tab);
    // Tab checks the text just as Enter does, so the refused code keeps the focus in its editor.
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Invalid FIPS code : 1"}));
    ASSERT_TRUE(form->ED_WXS->Focused());
    // Three dashes are accepted in place of a FIPS code.
    form->ED_WXS->SetText("---");
    Key(Qt::Key_Tab);
    EXPECT_EQ(form->SG_WXS->Cells(9, 5), "---");
    // Column 9 is the last one, so Tab goes back to column 1 of the same row; column 0 holds the
    // row's label and is passed over.
    EXPECT_EQ(form->SG_WXS->Col(), 1);
    EXPECT_EQ(form->SG_WXS->Row(), 5);
}

TEST_F(ConfigEditorCells, SpaceTogglesAndALetterOnAToggleDoesNothing)
{
    At(form->SG_SS, kPageService, 1, 2);
    const AnsiString status = form->SG_SS->Cells(1, 2);
    Key(Qt::Key_Space);
    EXPECT_NE(form->SG_SS->Cells(1, 2), status);
    EXPECT_EQ(form->Modified, 1);
    Type("x");
    // The letter neither toggled the cell back nor opened an editor, so the next Space is the
    // second toggle and restores the first status.
    EXPECT_NE(form->SG_SS->Cells(1, 2), status);
    Key(Qt::Key_Space);
    EXPECT_EQ(form->SG_SS->Cells(1, 2), status);
    At(form->SG_CUS, kPageCustom, 11, 1);
    const AnsiString lockout = form->SG_CUS->Cells(11, 1);
    Key(Qt::Key_Space);
    EXPECT_EQ(form->SG_CUS->Cells(11, 1), lockout == "L/O" ? "---" : "L/O");
}

TEST_F(ConfigEditorCells, AHeaderPressStopsTheDoubleClickUntilADataCellIsPressed)
{
    At(form->SG_TO, kPageToneOut, 4, 1);
    const AnsiString att = form->SG_TO->Cells(4, 1);
    // The press at height 5 falls in the title row. After it, neither F2 nor Space may change the
    // cell.
    form->StringGridTitleClicked(form->SG_TO, TMouseButton::mbLeft, {}, 60, 5);
    Key(Qt::Key_F2);
    Key(Qt::Key_Space);
    EXPECT_EQ(form->SG_TO->Cells(4, 1), att);
    // The press at height 60 falls among the data rows and lets cells be edited again, so the
    // following F2 toggles.
    form->StringGridTitleClicked(form->SG_TO, TMouseButton::mbLeft, {}, 60, 60);
    form->SG_TO->Model().SetCurrentCell(4, 1);
    Key(Qt::Key_F2);
    EXPECT_NE(form->SG_TO->Cells(4, 1), att);
}

TEST_F(ConfigEditorCells, APickListOpensOnTheCellsEntryEnterStoresAndEscKeeps)
{
    At(form->SG_SS, kPageService, 2, 1);
    const AnsiString hold = form->SG_SS->Cells(2, 1);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form->CB_SS->Visible());
    EXPECT_EQ(form->CB_SS->Items().Count(), 256);
    // The list and the grid write a hold time differently, so the list's text is converted to the
    // grid's form before comparing.
    EXPECT_EQ(ConvHoldTime('E', form->CB_SS->Text()), hold);
    // The list's index equals the seconds: entry 30 is stored as " 30 sec".
    form->CB_SS->SetItemIndex(30);
    Key(Qt::Key_Return);
    EXPECT_FALSE(form->CB_SS->Visible());
    EXPECT_EQ(form->SG_SS->Cells(2, 1), " 30 sec");
    EXPECT_EQ(form->SG_SS->Row(), 2);
    At(form->SG_TO, kPageToneOut, 5, 3);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form->CB_TO->Visible());
    EXPECT_EQ(form->CB_TO->Text(), "INFINITE");
    // A new choice is made in the list first, so that Esc has something to discard.
    form->CB_TO->SetItemIndex(0);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form->CB_TO->Visible());
    EXPECT_EQ(form->SG_TO->Cells(5, 3), "INFINITE");
}

TEST_F(ConfigEditorCells, ACoarserStepRoundsBothBoundsAndReportsABoundItCannotTake)
{
    TGridModel& grid = form->SG_CUS->Model();
    grid.SetCell(3, 2, "  28.0050");
    grid.SetCell(4, 2, "1400.0000");
    At(form->SG_CUS, kPageCustom, 5, 2);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form->CB_CUS->Visible());
    // With a 10k step, 28.0050 lies halfway between 28.0000 and 28.0100 and is rounded up.
    // 1400.0000 is already a multiple of the step, but it is out of range, so it is reported and
    // left as it was. The new step is stored all the same.
    form->CB_CUS->SetItemIndex(StepIndex("10k"));
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.Cells(5, 2), "10k");
    EXPECT_EQ(grid.Cells(3, 2), "  28.0100");
    EXPECT_EQ(grid.Cells(4, 2), "1400.0000");
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Frequency out of range : 1400.0000"}));
}

TEST_F(ConfigEditorCells, ASeventeenthCharacterOfANameIsUndone)
{
    At(form->SG_CUS, kPageCustom, 2, 3);
    Type("ABCDEFGHIJKLMNOPQ");
    ASSERT_TRUE(form->ED_CUS->Visible());
    // The text has 17 letters, A to Q, and the limit is 16, so the Q does not stay.
    EXPECT_EQ(form->ED_CUS->Text(), "ABCDEFGHIJKLMNOP");
    Key(Qt::Key_Return);
    EXPECT_EQ(form->SG_CUS->Cells(2, 3), "ABCDEFGHIJKLMNOP");
}

}  // namespace

namespace {

TEST_F(ConfigEditorCells, OpenEditorsCanBePictured)
{
    // Runs only when the variable names a folder. It saves one picture with a text editor open and
    // one with a pick list open, for a person to look at, and checks nothing about them.
    const char* dir = std::getenv("KALD_GRAB_DIR");
    if (!dir) GTEST_SKIP() << "KALD_GRAB_DIR not set";
    At(form->SG_CUS, kPageCustom, 2, 3);
    Key(Qt::Key_F2);
    form->Widget()->grab().save(QString::fromLatin1(dir) + "/config-cell-edit.png");
    Key(Qt::Key_Escape);
    At(form->SG_TO, kPageToneOut, 3, 2);
    Key(Qt::Key_F2);
    form->Widget()->grab().save(QString::fromLatin1(dir) + "/config-cell-list.png");
}

}  // namespace

namespace {

TEST_F(ConfigEditorCells, PasteRowKeepsTheRowsNumberAndCutEmptiesTheRow)
{
    At(form->SG_CUS, kPageCustom, 2, 7);
    const std::vector<AnsiString> seventh = form->SG_CUS->Model().RowCells(7);
    ASSERT_TRUE(form->M_E_Cut->Enabled());
    form->M_E_Cut->Click();
    // The row also goes to the system clipboard, as the grid's block copy gives it.
    AnsiString rowText;
    // The block starts at column 1, so the row's number is not copied. Cells "7", "A", "B" would
    // give "A", a tab and "B", with the line end added in the check below.
    for (size_t c = 1; c < seventh.size(); ++c) rowText += (c > 1 ? "\t" : "") + seventh[c];
    EXPECT_EQ(clipboard.text, rowText + "\r\n");
    // Cutting empties the data cells but leaves the number, which belongs to the position and not
    // to the contents.
    EXPECT_EQ(form->SG_CUS->Cells(0, 7), seventh[0]);
    EXPECT_EQ(form->SG_CUS->Cells(2, 7), "");
    EXPECT_EQ(form->SG_CUS->Cells(12, 7), "");
    EXPECT_EQ(form->Modified, 1);
    EXPECT_TRUE(form->M_E_Paste->Enabled());
    form->SG_CUS->Model().SetCurrentCell(2, 3);
    // The system clipboard is emptied so that a paste taken from it could not produce the expected
    // row.
    clipboard.text.clear();
    form->M_E_Paste->Click();
    EXPECT_EQ(clipboard.text, "");  // Paste Row takes its own row, not the system clipboard
    std::vector<AnsiString> expected = seventh;
    // All cells come from row 7 except the number, which stays that of the target row.
    expected[0] = " 3";
    EXPECT_EQ(form->SG_CUS->Model().RowCells(3), expected);
    form->M_SaveClick(nullptr);
    EXPECT_EQ(form->Config->CustomSearches[2].Index, "3");
    // Row 3 is saved as record 2 and holds the limit cut from row 7, written in the record as
    // digits without a decimal point.
    EXPECT_EQ(form->Config->CustomSearches[2].LowerLimit, "04060000");
}

TEST_F(ConfigEditorCells, CopyRowOnTheWeatherGridCopiesWithoutChangingAnything)
{
    At(form->SG_WXS, kPageWeather, 3, 1);
    const std::vector<AnsiString> first = form->SG_WXS->Model().RowCells(1);
    form->M_E_Copy->Click();
    EXPECT_EQ(clipboard.sets, 1);
    // The 8 extra characters are a tab, the six digits and another tab.
    EXPECT_EQ(clipboard.text.substr(0, first[1].size() + 8), first[1] + "\t012345\t");
    // Copying leaves the mark at 0; only the paste below sets it.
    EXPECT_EQ(form->Modified, 0);
    EXPECT_EQ(form->SG_WXS->Model().RowCells(1), first);
    form->SG_WXS->Model().SetCurrentCell(1, 4);
    form->M_E_Paste->Click();
    std::vector<AnsiString> expected = first;
    // The label in column 0 stays that of row 4, just as on the custom search grid.
    expected[0] = "SAME4";
    EXPECT_EQ(form->SG_WXS->Model().RowCells(4), expected);
    EXPECT_EQ(form->Modified, 1);
    // A page change empties the row clipboard.
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageToneOut));
    EXPECT_EQ(form->RowClipboard.Count(), 0);
    EXPECT_FALSE(form->M_E_Paste->Enabled());
}

TEST_F(ConfigEditorCells, TheToneOutRowNumberedZeroIsTheRecordOfIndexZero)
{
    At(form->SG_TO, kPageToneOut, 1, 10);
    EXPECT_EQ(form->SG_TO->Cells(0, 10), "0");
    Type("Z");
    Key(Qt::Key_Return);
    form->M_SaveClick(nullptr);
    const auto& tones = form->Config->ToneOuts;
    // The tenth row is labelled 0, so the record is searched by its Index and not by the row's
    // position.
    const auto zero = std::find_if(tones.begin(), tones.end(), [](const auto& t) { return t.Index == "0"; });
    ASSERT_NE(zero, tones.end());
    // The name is compared in the form ConvAlphaTag gives it, because the saved name need not be
    // the bare typed letter.
    EXPECT_EQ(zero->Name, ConvAlphaTag('E', "Z"));
}

}  // namespace

namespace {

TEST_F(ConfigEditorCells, ABandLimitIsTypedAndARefusedOneKeepsItsEditor)
{
    At(form->SG_BCSband, kPageBroadcast, 1, 2);
    Type("88a");
    Key(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Invalid frequency"}));
    ASSERT_TRUE(form->ED_BCS->Focused());
    // The text is completed to four decimals and padded to nine characters, so "162.55" becomes "
    // 162.5500".
    form->ED_BCS->SetText("162.55");
    Key(Qt::Key_Tab);
    EXPECT_FALSE(form->ED_BCS->Visible());
    EXPECT_EQ(form->SG_BCSband->Cells(1, 2), " 162.5500");
    EXPECT_EQ(form->SG_BCSband->Col(), 2);
    EXPECT_EQ(form->Modified, 1);
}

}  // namespace

namespace {

// Each grid's double-click handler opens that grid's editor (or toggles its cell), and each
// editor's exit handler stores its cell.
TEST_F(ConfigEditorCells, EveryGridsOwnHandlersOpenAndCloseItsEditors)
{
    struct Case {
        TStringGrid* grid;
        int page, col, row;
        // Each handler is a different method, so a lambda without captures wraps it and converts
        // to this plain function pointer.
        void (*dblClick)(TFrm_Edit_Config&, TObject*);
        TControl* editor;
    };
    const Case cases[] = {
        {form->SG_BCSband, kPageBroadcast, 1, 1, [](TFrm_Edit_Config& f, TObject* s) { f.SG_DblClick(s); }, form->ED_BCS},
        {form->SG_SS, kPageService, 2, 1, [](TFrm_Edit_Config& f, TObject* s) { f.SG_SSDblClick(s); }, form->CB_SS},
        {form->SG_CUS, kPageCustom, 2, 1, [](TFrm_Edit_Config& f, TObject* s) { f.SG_CUSDblClick(s); }, form->ED_CUS},
        {form->SG_WXS, kPageWeather, 1, 1, [](TFrm_Edit_Config& f, TObject* s) { f.SG_WXSDblClick(s); }, form->ED_WXS},
        {form->SG_TO, kPageToneOut, 3, 1, [](TFrm_Edit_Config& f, TObject* s) { f.SG_TODblClick(s); }, form->CB_TO},
    };
    for (const Case& c : cases) {
        // Adds the page number to any failure message, since all grids share the same checks.
        SCOPED_TRACE(c.page);
        At(c.grid, c.page, c.col, c.row);
        const TRect cell = c.grid->CellRect(c.col, c.row);
        // A press just inside the cell clears HeaderClicked. If it were still set by a press on a
        // title, the double-click would open nothing.
        form->StringGridTitleClicked(c.grid, TMouseButton::mbLeft, {}, cell.Left + 3, cell.Top + 3);
        ASSERT_EQ(form->HeaderClicked, 0);
        c.dblClick(*form, c.grid);
        Pump();
        ASSERT_TRUE(c.editor->Visible());
        // Enter on the unchanged text must be accepted and close the editor; the empty box list at
        // the end confirms that no value was refused.
        Key(Qt::Key_Return);
        EXPECT_FALSE(c.editor->Visible());
    }
    // The quick key grid has no editor: a double-click toggles the cell directly, here to
    // "Disable".
    At(form->SG_SQK, kPageQuickKeys, 1, 4);
    form->SG_QKDblClick(form->SG_SQK);
    EXPECT_EQ(form->SG_SQK->Cells(1, 4), "Disable");
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace

namespace {

TEST_F(ConfigEditorCells, SaveLeavesTheClickedCellCurrentAndSelected)
{
    struct Case {
        TStringGrid* grid;
        int page, col, row;
    };
    const Case cases[] = {
        {form->SG_BCSband, kPageBroadcast, 2, 4}, {form->SG_SS, kPageService, 3, 5}, {form->SG_CUS, kPageCustom, 4, 3},
        {form->SG_WXS, kPageWeather, 3, 2},       {form->SG_TO, kPageToneOut, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(form->PageControl1->SelectPage(c.page));
        Pump();
        const TRect r = c.grid->CellRect(c.col, c.row);
        // The click goes to the viewport, the child widget that receives a scroll area's mouse
        // events, and is aimed at the middle of the cell.
        QTest::mouseClick(static_cast<QAbstractScrollArea*>(c.grid->Widget())->viewport(), Qt::LeftButton,
                          Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        Pump();
        ASSERT_TRUE(c.grid->Focused());
        ASSERT_EQ(c.grid->Col(), c.col);
        ASSERT_EQ(c.grid->Row(), c.row);
        // Saving by the keyboard leaves the focus question to the form: the grid must still have
        // it afterwards.
        QTest::keyClick(Focused(), Qt::Key_S, Qt::ControlModifier);
        Pump();
        EXPECT_TRUE(c.grid->Focused());
        EXPECT_EQ(c.grid->Col(), c.col);
        EXPECT_EQ(c.grid->Row(), c.row);
        const TGridRect s = c.grid->Model().Selection();
        // The selection must be exactly the clicked cell, with left equal to right and top equal
        // to bottom, and not a block or an old cell.
        EXPECT_EQ((std::vector<int>{s.Left, s.Top, s.Right, s.Bottom}), (std::vector<int>{c.col, c.row, c.col, c.row}));
        if (c.grid == form->SG_CUS) {
            EXPECT_TRUE(form->M_E_Copy->Enabled());
        }
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace

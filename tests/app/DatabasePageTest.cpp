/*
 * Drives the main window's database page through its buttons, menu items and keys, and checks the
 * lists, the message boxes and the files on disk. Most tests put files, show the page, select an
 * entry by its listed name (without extension) and then act. Answers to message boxes are queued
 * before the click that raises them, because the click returns after the whole action has run.
 * Rename and copy share an inline editor, which locks its list until the name is committed or
 * given up.
 */
#include "editors/forms/Edit_Config.h"
#include "tests/app/DatabaseFixture.h"

namespace {

using DatabasePage = DatabaseFixture;

TEST_F(DatabasePage, ShowingThePageListsBothFoldersSortedWithoutLetterCase)
{
    PutConfig("zulu.klc");
    PutConfig("Alpha.klc");
    PutConfig("bravo.klc");
    // Not in the expected list: the extension's letter case counts here, although sorting ignores
    // case.
    PutConfig("Other.KLC");
    PutSystem("North.kls", "x");
    PutSystem("a_b.kls", "x");
    ShowDatabasePage();
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"Alpha", "bravo", "zulu"}));
    // Byte order would put "North" first, since N is 78 and a is 97. The underscore of the file
    // a_b.kls is listed as a slash.
    EXPECT_EQ(Items(Frm_KALD->ListBox3), std::vector<AnsiString>({"a/b", "North"}));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, true));
}

TEST_F(DatabasePage, MissingFoldersAreReportedAndLeaveTheirListsEmpty)
{
    PutSystem("North.kls", "x");
    // One folder is missing at a time, which shows that the other list is still filled.
    Frm_KALD->ConfigFolder = folder + "gone/";
    ShowDatabasePage();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"Scanner Configuration folder not found. " + folder + "gone/"}));
    EXPECT_TRUE(Items(Frm_KALD->ListBox2).empty());
    EXPECT_EQ(Items(Frm_KALD->ListBox3), std::vector<AnsiString>({"North"}));
    // Texts adds up over the test, so the first message is dropped before the second check.
    boxes.Clear();
    Frm_KALD->ConfigFolder = configs;
    Frm_KALD->SystemFolder = folder + "none/";
    // Reads the folders again without a page change.
    Frm_KALD->RefreshDatabaseLists();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"System Data Base folder not found. " + folder + "none/"}));
    EXPECT_TRUE(Items(Frm_KALD->ListBox3).empty());
}

TEST_F(DatabasePage, TheEditorsListOfDatabaseSystemsAppends)
{
    PutSystem("North.kls", "x");
    auto* items = new TListBox(Frm_KALD->GroupBox3);
    items->Items().Add("kept");
    // Adds to the list it is given without clearing it, so "kept" stays in front of the file's
    // name.
    Frm_KALD->ListDatabaseFiles(systems + "*.kls", &items->Items());
    EXPECT_EQ(Items(items), std::vector<AnsiString>({"kept", "North"}));
}

// One deletion: files carry their extension, while selected and the two results use the listed
// names. The answer is the button pressed in the question box, and an empty selectedAfter means
// that no item is selected.
struct DeleteCase {
    const char* label;
    std::vector<std::string> files;
    const char* selected;
    int answer;
    std::vector<AnsiString> listAfter;
    AnsiString selectedAfter;
};

class Delete : public DatabaseFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, AsksFirstAndSelectsTheNextItem)
{
    const DeleteCase& c = GetParam();
    for (const std::string& f : c.files) PutConfig(f);
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, c.selected);
    // Has to be queued before the click, which shows the question and acts on the answer before it
    // returns.
    boxes.QueueAnswer(c.answer);
    Frm_KALD->Btn_Del_Con->Click();
    // Stops the test here when no box was shown, as the next lines read the first one.
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].Text, "Selected file will be deleted. OK?");
    // The mask keeps the bits for the set of buttons and drops the others, such as the icon.
    EXPECT_EQ(boxes.Shown()[0].Flags & MB_TYPEMASK, MB_OKCANCEL);
    EXPECT_EQ(Items(Frm_KALD->ListBox2), c.listAfter);
    EXPECT_EQ(Selected(Frm_KALD->ListBox2), c.selectedAfter);
    // The file must survive exactly when the answer was not OK.
    EXPECT_EQ(Exists(configs + c.selected + ".klc"), c.answer != IDOK);
}

// The selection keeps its index where it can: deleting b at index 1 of three selects c, which
// moves up to index 1. Deleting c at index 2 leaves two items, so it falls back to b at index 1.
// Deleting the only item selects nothing.
const DeleteCase kDeleteCases[] = {
    {"LastOfThree", {"a.klc", "b.klc", "c.klc"}, "c", IDOK, {"a", "b"}, "b"},
    {"MiddleOfThree", {"a.klc", "b.klc", "c.klc"}, "b", IDOK, {"a", "c"}, "c"},
    {"OnlyItem", {"a.klc"}, "a", IDOK, {}, ""},
    {"Cancelled", {"a.klc", "b.klc"}, "a", IDCANCEL, {"a", "b"}, "a"},
};

// The label becomes part of the test's name, where googletest does not accept spaces or
// punctuation, so labels are single words.
INSTANTIATE_TEST_SUITE_P(Cases, Delete, ::testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DatabasePage, EmptySelectionsAreRefusedWithTheirTexts)
{
    // Both folders are empty, so neither list has anything to select.
    ShowDatabasePage();
    Frm_KALD->Btn_Del_Con->Click();
    Frm_KALD->Btn_Cp_Con->Click();
    Frm_KALD->Btn_Rn_Con->Click();
    Frm_KALD->Btn_Del_Sys->Click();
    Frm_KALD->Btn_Cp_Sys->Click();
    // The menu's Delete serves both lists and its text names both, while Rename asks for a
    // configuration only.
    Frm_KALD->M_A_Delete->Click();
    Frm_KALD->M_A_Rename->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({
                                 "Please select a configuration name",
                                 "Please select a configuration name",
                                 "Please select a configuration name",
                                 "Please select a system name",
                                 "Please select a system name",
                                 "Please select a Configuration name or System name",
                                 "Please select a Configuration name",
                             }));
}

TEST_F(DatabasePage, DeleteKeyOfTheListDeletes)
{
    PutConfig("a.klc");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "a");
    boxes.QueueAnswer(IDOK);
    // Sent to the list's own widget, so the list's key handling is tested rather than the button.
    QTest::keyClick(Frm_KALD->ListBox2->Widget(), Qt::Key_Delete);
    EXPECT_FALSE(Exists(configs + "a.klc"));
}

TEST_F(DatabasePage, CopyTakesTheFirstFreeNameAndOpensTheInlineEditor)
{
    std::string source;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(std::string(KALD_TEST_DATA_DIR) + "/conventional.kls", source, error));
    // The names c#0 and c#1 are already taken, the second in other letter case, so the copy must
    // get c#2.
    PutSystem("North.kls", source);
    PutSystem("c#0North.kls", "x");
    PutSystem("C#1NORTH.kls", "x");  // taken in another letter case
    ShowDatabasePage();
    Select(Frm_KALD->ListBox3, "North");
    Frm_KALD->Btn_Cp_Sys->Click();
    // The copy is compared with the source as a string list writes it back, not with the source's
    // raw bytes.
    TStringList expected;
    ASSERT_TRUE(expected.LoadFromFile(systems + "North.kls"));
    EXPECT_EQ(ReadFile(systems + "c#2North.kls"), expected.Text());
    EXPECT_EQ(Selected(Frm_KALD->ListBox3), "c#2North");
    EXPECT_TRUE(Frm_KALD->Edit2->Visible());
    EXPECT_EQ(Frm_KALD->Edit2->Text(), "c#2North");
    // The list stays locked while its inline editor is open.
    EXPECT_FALSE(Frm_KALD->ListBox3->Enabled());
    // The pending rename is aimed at the new copy, not at the file it was made from.
    EXPECT_EQ(Frm_KALD->RenamePath, systems + "c#2North.kls");
    // Leaving the name as it is keeps the copy's name.
    QTest::keyClick(Frm_KALD->Edit2->Widget(), Qt::Key_Return);
    EXPECT_FALSE(Frm_KALD->Edit2->Visible());
    EXPECT_TRUE(Frm_KALD->ListBox3->Enabled());
    EXPECT_TRUE(Exists(systems + "c#2North.kls"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DatabasePage, CopyOfAVanishedFileSaysSoAndChangesNothing)
{
    PutConfig("a.klc");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "a");
    // The list is not told, so the entry stays selected while its file is gone.
    std::filesystem::remove(configs + "a.klc");
    Frm_KALD->Btn_Cp_Con->Click();
    // Copy and Rename both look for the file first, hence two equal messages and no inline editor.
    Frm_KALD->Btn_Rn_Con->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"File does not exist", "File does not exist"}));
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"a"}));
    EXPECT_FALSE(Frm_KALD->Edit1->Visible());
}

TEST_F(DatabasePage, RenameInPlaceWithEnter)
{
    // The contents differ, so the checks can tell that the file itself was moved.
    PutConfig("abc.klc", "abc");
    PutConfig("zzz.klc", "zzz");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "abc");
    Frm_KALD->Btn_Rn_Con->Click();
    ASSERT_TRUE(Frm_KALD->Edit1->Visible());
    EXPECT_TRUE(Frm_KALD->Edit1->Focused());
    Frm_KALD->Edit1->SetText("zz top");
    QTest::keyClick(Frm_KALD->Edit1->Widget(), Qt::Key_Return);
    EXPECT_FALSE(Frm_KALD->Edit1->Visible());
    // Closing the editor with Enter hands the focus back to the list.
    EXPECT_TRUE(Frm_KALD->ListBox2->Focused());
    // In place: the sorted list does not move the item.
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"zz top", "zzz"}));
    EXPECT_EQ(ReadFile(configs + "zz top.klc"), "abc");
    EXPECT_FALSE(Exists(configs + "abc.klc"));
}

TEST_F(DatabasePage, ALetterCaseChangeRenamesTheSameFile)
{
    PutConfig("abc.klc", "abc");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "abc");
    Frm_KALD->Btn_Rn_Con->Click();
    // The new name equals the old one when letter case is ignored, so the check for an existing
    // file must not count the file being renamed.
    Frm_KALD->Edit1->SetText("ABC");
    QTest::keyClick(Frm_KALD->Edit1->Widget(), Qt::Key_Return);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ReadFile(configs + "ABC.klc"), "abc");
    EXPECT_FALSE(Exists(configs + "abc.klc"));
}

TEST_F(DatabasePage, ARefusedNameKeepsTheEditorOpenUntilEsc)
{
    PutConfig("abc.klc", "abc");
    PutConfig("XYZ.klc", "xyz");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "abc");
    Frm_KALD->Btn_Rn_Con->Click();
    // Collides with XYZ.klc although the letter case differs.
    Frm_KALD->Edit1->SetText("xyz");
    QTest::keyClick(Frm_KALD->Edit1->Widget(), Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"File already exists"}));
    EXPECT_TRUE(Frm_KALD->Edit1->Visible());
    EXPECT_FALSE(Frm_KALD->ListBox2->Enabled());
    // A menu command commits first: the refusal shows again and nothing else runs.
    Frm_KALD->M_A_Delete->Click();
    // Two texts, because the first refusal is still recorded; no delete question is among them.
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"File already exists", "File already exists"}));
    EXPECT_TRUE(Exists(configs + "abc.klc"));
    // Esc gives the rename up, so it needs no valid name to close the editor.
    QTest::keyClick(Frm_KALD->Edit1->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(Frm_KALD->Edit1->Visible());
    EXPECT_TRUE(Frm_KALD->ListBox2->Enabled());
    EXPECT_EQ(ReadFile(configs + "abc.klc"), "abc");
    EXPECT_EQ(ReadFile(configs + "XYZ.klc"), "xyz");
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"abc", "XYZ"}));
}

TEST_F(DatabasePage, InlineEditorRefusalsShowTheirTexts)
{
    PutConfig("abc.klc");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "abc");
    Frm_KALD->Btn_Rn_Con->Click();
    // A name of blanks, one with an underscore and one of 17 letters. A refusal leaves the editor
    // open, so the next text can be tried at once.
    for (const char* text : {"  ", "a_b", "ABCDEFGHIJKLMNOPQ"}) {
        Frm_KALD->Edit1->SetText(text);
        EXPECT_FALSE(Frm_KALD->CommitInlineRename());
    }
    const std::vector<AnsiString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Enter a non-empty name");
    // Compares just the start of the message: rfind from position 0 gives 0 only for a prefix.
    EXPECT_EQ(texts[1].rfind("Invalid character in name.", 0), 0u);
    EXPECT_EQ(texts[2], "Too long name : ABCDEFGHIJKLMNOPQ");
    EXPECT_TRUE(Exists(configs + "abc.klc"));
}

TEST_F(DatabasePage, LeavingTheEditorCommitsTheRename)
{
    PutConfig("abc.klc");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "abc");
    Frm_KALD->Btn_Rn_Con->Click();
    Frm_KALD->Edit1->SetText("moved");
    Frm_KALD->ListBox3->SetFocus();  // the focus leaves the editor
    EXPECT_FALSE(Frm_KALD->Edit1->Visible());
    EXPECT_TRUE(Exists(configs + "moved.klc"));
}

TEST_F(DatabasePage, EnteringOneListClearsTheOthersSelection)
{
    PutConfig("a.klc");
    PutSystem("North.kls", "x");
    ShowDatabasePage();
    Select(Frm_KALD->ListBox2, "a");
    // At most one list keeps a selection this way, which lets the Action menu tell which list it
    // is to act on.
    Frm_KALD->ListBox3->SetFocus();
    EXPECT_EQ(Frm_KALD->ListBox2->ItemIndex(), -1);
    Select(Frm_KALD->ListBox3, "North");
    boxes.QueueAnswer(IDOK);
    Frm_KALD->M_A_Delete->Click();  // acts on the system list
    EXPECT_FALSE(Exists(systems + "North.kls"));
    EXPECT_TRUE(Exists(configs + "a.klc"));
}

TEST_F(DatabasePage, TheActionMenuFollowsThePage)
{
    // Straight after SetUp the items are still off; showing the page turns them on.
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));
    ShowDatabasePage();
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, true));
    Frm_KALD->PageControl1->SelectPage(0);
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));
    // The page made the shown one by the program (the Window menu) counts too.
    Frm_KALD->PageControl1->SetActivePage(Frm_KALD->TabSheet2);
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, true));
}

}  // namespace

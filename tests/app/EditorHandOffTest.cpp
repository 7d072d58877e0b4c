/*
 * Follows an entry from the main window's lists into its editor and back: opening locks that
 * kind's buttons and the Action menu, closing asks about changes, saves, unlocks and selects the
 * entry. SetUp provides one system, North, and one configuration, Home, both listed before a test
 * starts. Editors stay open beside the main window, so tests call them directly, while the save
 * question and the name dialogs are modal and must be scripted before the call that opens them.
 * OpenEditorCount in the main window ties the two editors together, as the menu and Exit wait for
 * the last one to close.
 */
#include "app/NewConfig.h"
#include "app/NewSystem.h"
#include "app/Print.h"
#include "app/SaveCfgName.h"
#include "app/SaveSysName.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "model/ConfigFile.h"
#include "model/SystemFile.h"
#include "model/SystemReport.h"
#include "tests/app/DatabaseFixture.h"
#include "tests/support/FakePrinter.h"

#include <algorithm>
#include <cerrno>

namespace {

// Adds one valid file to each folder and helpers that open them as a user does, by selecting the
// entry and clicking Edit.
class EditorHandOff : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        std::string error;
        ASSERT_TRUE(ReadWholeFile(std::string(KALD_TEST_DATA_DIR) + "/conventional.kls", conventional, error));
        PutSystem("North.kls", conventional);
        // Home.klc comes from the program's own writer with default values, so it does not depend
        // on a data file.
        TKALD_config config;
        config.ApplyDefaults();
        TStringList lines;
        AnsiString text;
        WriteConfigFile(config, lines, text);
        PutConfig("Home.klc", lines.Text());
        // Comes last, because the page lists the files that exist when it is shown.
        ShowDatabasePage();
    }

    void EditConfig(const AnsiString& name)
    {
        Select(Frm_KALD->ListBox2, name);
        Frm_KALD->Btn_Edit_Con->Click();
    }
    void EditSystem(const AnsiString& name)
    {
        Select(Frm_KALD->ListBox3, name);
        Frm_KALD->Btn_Edit_Sys->Click();
    }
    // In the order New, Edit, Delete, Copy, Rename. The system buttons below have no Rename.
    std::vector<bool> ConfigButtons() const
    {
        return {Frm_KALD->Btn_New_Con->Enabled(), Frm_KALD->Btn_Edit_Con->Enabled(),
                Frm_KALD->Btn_Del_Con->Enabled(), Frm_KALD->Btn_Cp_Con->Enabled(),
                Frm_KALD->Btn_Rn_Con->Enabled()};
    }
    std::vector<bool> SystemButtons() const
    {
        return {Frm_KALD->Btn_New_Sys->Enabled(), Frm_KALD->Btn_Edit_Sys->Enabled(),
                Frm_KALD->Btn_Del_Sys->Enabled(), Frm_KALD->Btn_Cp_Sys->Enabled()};
    }
    // A "Save as ..." name dialog answered with a name and OK.
    static ScriptedModals::Action NameAndOk(TForm* dialog, TEdit* edit, TButton* ok, AnsiString name)
    {
        // Captures copies, since the action runs after this function has returned. It also checks
        // that the expected dialog is the one that opened.
        return [dialog, edit, ok, name](TForm& shown) {
            EXPECT_EQ(&shown, dialog);
            edit->SetText(name);
            ok->Click();
        };
    }

    std::string conventional;
};

TEST_F(EditorHandOff, EditOpensTheConfigurationAndLocksItsList)
{
    EditConfig("Home");
    ASSERT_TRUE(Frm_Edit_Config->Visible());
    EXPECT_EQ(Frm_Edit_Config->Caption(), "Scanner Configuration Editor - Home");
    EXPECT_EQ(Frm_Edit_Config->ConfigName, "Home");
    ASSERT_NE(Frm_Edit_Config->Config, nullptr);
    EXPECT_EQ(Frm_Edit_Config->Modified, 0);
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 1);
    // Just the configuration side is locked: a system can still be opened at the same time. The
    // Action menu serves both lists and goes off as a whole.
    EXPECT_EQ(ConfigButtons(), std::vector<bool>(5, false));
    EXPECT_EQ(SystemButtons(), std::vector<bool>(4, true));
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));
    // A page change does not give the menu back while the editor is open.
    Frm_KALD->PageControl1->SelectPage(0);
    Frm_KALD->PageControl1->SelectPage(1);
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));
    // Nor do the list's keys reach the locked buttons.
    Select(Frm_KALD->ListBox2, "Home");
    QTest::keyClick(Frm_KALD->ListBox2->Widget(), Qt::Key_Delete);
    QTest::keyClick(Frm_KALD->ListBox2->Widget(), Qt::Key_Return);
    // A Delete key that got through would have shown the delete question.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(Exists(configs + "Home.klc"));

    // Unchanged: closing asks nothing.
    Frm_Edit_Config->M_ExitClick(nullptr);
    EXPECT_TRUE(modals.Shown().empty());
    EXPECT_FALSE(Frm_Edit_Config->Visible());
    // Closing gives up the editor's data, so a non-null Config goes with an open editor.
    EXPECT_EQ(Frm_Edit_Config->Config, nullptr);
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 0);
    EXPECT_EQ(ConfigButtons(), std::vector<bool>(5, true));
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, true));
    // The closed editor's entry is selected again in the list.
    EXPECT_EQ(Selected(Frm_KALD->ListBox2), "Home");
}

TEST_F(EditorHandOff, TheConfigurationEditorPrintsItsReportWithItsSystems)
{
    // North comes first in the file, but the report is expected to give Gone Away first. That
    // system has no file in the folder and is still printed.
    PutConfig("Trip.klc", "System,North\r\nSystem,\"Gone Away\"\r\nVolumeLevel,3\r\n");
    ShowDatabasePage();
    EditConfig("Trip");
    ASSERT_TRUE(Frm_Edit_Config->Visible());
    FakePrintService printer;
    // Accepts the print dialog, and must be queued before the print command opens it.
    printer.QueueDialogAnswer(true);
    Frm_Edit_Config->M_PrintClick(nullptr);
    ASSERT_EQ(printer.Printed().size(), 1u);
    const std::vector<AnsiString>& lines = printer.Printed()[0].Lines.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Configuration Name = Trip");
    // The printer aligns the first Tab; the systems follow their heading in the list's order.
    const auto heading = std::find(lines.begin(), lines.end(), "Systems");
    ASSERT_NE(heading, lines.end());
    // The heading and its two systems are the last three lines, so a further line after them would
    // fail here.
    ASSERT_EQ(lines.end() - heading, 3);
    EXPECT_NE(heading[1].find("Gone Away"), AnsiString::npos);
    EXPECT_NE(heading[2].find("North"), AnsiString::npos);
    EXPECT_EQ(Frm_Edit_Config->Modified, 0);
}

TEST_F(EditorHandOff, TheSystemEditorPrintsItsReportAndLeavesTheSystemAsItWas)
{
    EditSystem("North");
    ASSERT_TRUE(Frm_Sys_Editor->Visible());
    // A fixed time for both writes, so a difference between them can come only from the system.
    const TFileStamp stamp{false, "", "", [] { return std::tm{}; }};
    TStringList before;
    AnsiString error;
    // Writing the system to lines gives a snapshot that can be compared after printing.
    WriteSystemFile(*Frm_Sys_Editor->System, before, error, stamp);
    TStringList report;
    report.Add("System File Name = North");
    report.Add("");
    BuildSystemReport(*Frm_Sys_Editor->System, report);
    TStringList expected;
    // The expected lines go through the same report and line formatting as the printed ones, so
    // this checks the hand-over to the printer, not the wording of the report.
    TP_Print::FormatLines(&report, &expected);

    FakePrintService printer;
    printer.QueueDialogAnswer(true);
    Frm_Sys_Editor->M_F_PrintClick(nullptr);
    ASSERT_EQ(printer.Printed().size(), 1u);
    EXPECT_EQ(printer.Printed()[0].Lines.Lines(), expected.Lines());

    TStringList after;
    WriteSystemFile(*Frm_Sys_Editor->System, after, error, stamp);
    EXPECT_EQ(after.Lines(), before.Lines());
    EXPECT_FALSE(Frm_Sys_Editor->Modified);
}

TEST_F(EditorHandOff, EditOpensTheSystemWhichShowsItself)
{
    EditSystem("North");
    ASSERT_TRUE(Frm_Sys_Editor->Visible());
    EXPECT_EQ(Frm_Sys_Editor->Caption(), "System Editor - North");
    ASSERT_NE(Frm_Sys_Editor->System, nullptr);
    // ScannerName holds the name the entry is listed under, while Name comes from the file's
    // contents.
    EXPECT_EQ(Frm_Sys_Editor->System->ScannerName, "North");
    EXPECT_EQ(Frm_Sys_Editor->System->Name, "Fire Dept");
    EXPECT_EQ(SystemButtons(), std::vector<bool>(4, false));
    EXPECT_EQ(ConfigButtons(), std::vector<bool>(5, true));
    // Action > Edit and the list's double click do not start the open editor over.
    Frm_Sys_Editor->System->Name = "edited";
    // The handlers are called directly because the locked button would ignore a click. Loading the
    // file again would replace "edited" with "Fire Dept".
    Frm_KALD->ListBox3DblClick(nullptr);
    Frm_KALD->Btn_Edit_SysClick(nullptr);
    EXPECT_EQ(Frm_Sys_Editor->System->Name, "edited");
}

TEST_F(EditorHandOff, AFileThatIsNoSystemIsRefusedAndNothingChanges)
{
    std::string bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(std::string(KALD_TEST_DATA_DIR) + "/not-a-system.kls", bytes, error));
    PutSystem("Notes.kls", bytes);
    // The file was added after the page was shown, so without this the entry could not be
    // selected.
    Frm_KALD->RefreshDatabaseLists();
    EditSystem("Notes");
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"System file is invalid or corrupted."}));
    EXPECT_FALSE(Frm_Sys_Editor->Visible());
    EXPECT_EQ(SystemButtons(), std::vector<bool>(4, true));
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 0);
    // A refused file must keep its bytes.
    EXPECT_EQ(ReadFile(systems + "Notes.kls"), bytes);
}

TEST_F(EditorHandOff, AFileTheReaderStoppedInOpensWithItsErrorShown)
{
    // Unlike a file that is no system at all, one that breaks off part way is opened with what was
    // read, and the error is shown as well.
    std::string bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(std::string(KALD_TEST_DATA_DIR) + "/cut-short.kls", bytes, error));
    PutSystem("Cut.kls", bytes);
    Frm_KALD->RefreshDatabaseLists();
    EditSystem("Cut");
    EXPECT_TRUE(Frm_Sys_Editor->Visible());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Unrecognizable .kls record : ", 0), 0u);
    EXPECT_EQ(ReadFile(systems + "Cut.kls"), bytes);
}

TEST_F(EditorHandOff, AnEntryWhoseFileVanishedIsNotOpened)
{
    Select(Frm_KALD->ListBox2, "Home");
    std::filesystem::remove(configs + "Home.klc");
    // The entry is still selected, so the click gets as far as looking for the file.
    Frm_KALD->Btn_Edit_Con->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"File does not exist"}));
    EXPECT_FALSE(Frm_Edit_Config->Visible());
    // The system list has no selection, which is refused earlier and with another text.
    Frm_KALD->Btn_Edit_Sys->Click();
    EXPECT_EQ(boxes.Texts().back(), "Please select a system name");
}

// A new configuration counts as changed: closing asks, and the answer decides.
TEST_F(EditorHandOff, ClosingANewConfigurationAsksAndEachAnswerActs)
{
    // closes tells whether the editor goes away, file is the file the answer writes, and nameAfter
    // is the editor's name afterwards, which changes only when a save under another name succeeds.
    struct Case {
        const char* label;
        // A function, so the actions are queued when the case runs. Queued while the table is
        // built, the answers of all cases would stand in one line.
        std::function<void()> queue;
        bool closes;
        const char* file;  // written, or nullptr
        AnsiString nameAfter;
    };
    // Button1 saves, Button2 saves under another name, Button3 discards and Button4 cancels.
    // Cancelling the name dialog after Button2 also cancels the close, so SaveAsCancel ends like
    // Cancel.
    const Case cases[] = {
        {"Cancel", [&] { modals.Queue(Press(&TFrm_save_dlg::Button4)); }, false, nullptr, "Fresh"},
        {"No", [&] { modals.Queue(Press(&TFrm_save_dlg::Button3)); }, true, nullptr, "Fresh"},
        {"Save", [&] { modals.Queue(Press(&TFrm_save_dlg::Button1)); }, true, "Fresh.klc", "Fresh"},
        {"SaveAsOk",
         [&] {
             modals.Queue(Press(&TFrm_save_dlg::Button2));
             modals.Queue(NameAndOk(Frm_save_cfg_name, Frm_save_cfg_name->Edit1, Frm_save_cfg_name->Button1,
                                    "Other"));
         },
         true, "Other.klc", "Other"},
        {"SaveAsCancel",
         [&] {
             modals.Queue(Press(&TFrm_save_dlg::Button2));
             modals.Queue([](TForm&) { Frm_save_cfg_name->Button2->Click(); });
         },
         false, nullptr, "Fresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Frm_KALD->NewConfig("Fresh");
        ASSERT_TRUE(Frm_Edit_Config->Visible());
        // Marked as changed from the start, as no file holds it yet.
        EXPECT_EQ(Frm_Edit_Config->Modified, 1);
        c.queue();
        Frm_Edit_Config->M_ExitClick(nullptr);
        // Each scripted dialog must really have been shown.
        EXPECT_EQ(modals.Pending(), 0);
        EXPECT_EQ(Frm_Edit_Config->Visible(), !c.closes);
        EXPECT_EQ(Frm_Edit_Config->ConfigName, c.nameAfter);
        EXPECT_EQ(Frm_Edit_Config->Config == nullptr, c.closes);
        if (c.file) {
            EXPECT_TRUE(Exists(configs + c.file));
            EXPECT_EQ(Selected(Frm_KALD->ListBox2), c.nameAfter);
        }
        // Home is one entry; a written file makes it two.
        EXPECT_EQ(Items(Frm_KALD->ListBox2).size(), 1u + (c.file ? 1 : 0));
        if (!c.closes) {
            // Cancelled: the data stays and the next close asks again.
            EXPECT_EQ(ConfigButtons(), std::vector<bool>(5, false));
            // Discards the data, so the next case starts without an open editor.
            modals.Queue(Press(&TFrm_save_dlg::Button3));
            Frm_Edit_Config->M_ExitClick(nullptr);
            EXPECT_FALSE(Frm_Edit_Config->Visible());
        }
        EXPECT_EQ(Frm_KALD->OpenEditorCount, 0);
        // Removing a file that does not exist is no error, so both names can be tried in each
        // case. The refresh then brings the list back to Home alone.
        for (const char* f : {"Fresh.klc", "Other.klc"}) std::filesystem::remove(configs + f);
        Frm_KALD->RefreshDatabaseLists();
    }
    EXPECT_EQ(modals.Shown().front(), "Confirm");
}

TEST_F(EditorHandOff, TheCloseBoxAsksTheSameQuestion)
{
    Frm_KALD->NewConfig("Fresh");
    modals.Queue(Press(&TFrm_save_dlg::Button4));
    // Takes the window's own close path instead of the menu's Exit; cancelling must keep the
    // window open here too.
    Frm_Edit_Config->Close();
    EXPECT_TRUE(Frm_Edit_Config->Visible());
    modals.Queue(Press(&TFrm_save_dlg::Button1));
    Frm_Edit_Config->Close();
    EXPECT_FALSE(Frm_Edit_Config->Visible());
    EXPECT_TRUE(Exists(configs + "Fresh.klc"));
}

TEST_F(EditorHandOff, ASaveThatFailsKeepsTheEditorOpenWithItsData)
{
    EditSystem("North");
    // Closing takes the panel's name into the system, which marks it changed.
    Frm_Sys_Editor->Edit4->SetText("edited");
    // With its folder gone the file cannot be opened for writing, whatever the user answers.
    std::filesystem::remove_all(systems);
    modals.Queue(Press(&TFrm_save_dlg::Button1));
    Frm_Sys_Editor->M_F_ExitClick(nullptr);
    EXPECT_EQ(boxes.Texts(),
              std::vector<AnsiString>({"Error in opening file for write : " + systems + "North.kls"}));
    EXPECT_TRUE(Frm_Sys_Editor->Visible());
    // The data must outlive the failed save, or the user's changes would be lost with it.
    ASSERT_NE(Frm_Sys_Editor->System, nullptr);
    EXPECT_EQ(Frm_Sys_Editor->System->Name, "edited");
    EXPECT_EQ(SystemButtons(), std::vector<bool>(4, false));
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 1);
    // Once the folder is back, the same close saves.
    std::filesystem::create_directories(systems);
    modals.Queue(Press(&TFrm_save_dlg::Button1));
    Frm_Sys_Editor->M_F_ExitClick(nullptr);
    EXPECT_FALSE(Frm_Sys_Editor->Visible());
    // Reads the saved file back with the program's own reader to see that the edit reached the
    // disk.
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(systems + "North.kls"));
    TKALD_system saved;
    AnsiString error;
    ReadSystemFile(saved, lines, error);
    EXPECT_EQ(saved.Name, "edited");
}

// The name dialog found the file in another letter case and the user let it be replaced: the
// save writes over that file rather than adding a second one beside it.
TEST_F(EditorHandOff, SaveAsOverAFileInAnotherLetterCaseReplacesIt)
{
    const std::string before = ReadFile(configs + "Home.klc");
    Frm_KALD->NewConfig("Fresh");
    // Makes the new contents differ from Home.klc, so the check on the file's bytes can tell that
    // it was replaced.
    Frm_Edit_Config->Config->Model = "replaced";
    modals.Queue(Press(&TFrm_save_dlg::Button2));
    modals.Queue(NameAndOk(Frm_save_cfg_name, Frm_save_cfg_name->Edit1, Frm_save_cfg_name->Button1, "HOME"));
    // Answers the question about replacing the file, which the name dialog raises when OK is
    // clicked.
    boxes.QueueAnswer(IDOK);
    Frm_Edit_Config->M_ExitClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"File exists. Do you want to replace it?"}));
    EXPECT_FALSE(Frm_Edit_Config->Visible());
    EXPECT_FALSE(Exists(configs + "HOME.klc"));
    EXPECT_NE(ReadFile(configs + "Home.klc"), before);
    // Still one entry, in the file's spelling and not in the one typed.
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"Home"}));
    EXPECT_EQ(Selected(Frm_KALD->ListBox2), "Home");
}

TEST_F(EditorHandOff, TheSaveCommandAsksWithoutNoAndKeepsTheEditorOpen)
{
    EditSystem("North");
    // Runs while the save question is open, the one time its caption and hidden button can be
    // checked.
    modals.Queue([](TForm&) {
        EXPECT_EQ(Frm_save_dlg->Label1->Caption(), "Saving to Data Base");
        EXPECT_FALSE(Frm_save_dlg->Button3->Visible());
        Frm_save_dlg->Button2->Click();
    });
    // Second in the queue: the click on Button2 above leads to the name dialog.
    modals.Queue(NameAndOk(Frm_save_sys_name, Frm_save_sys_name->Edit1, Frm_save_sys_name->Button1, "South"));
    Frm_Sys_Editor->M_F_SaveClick(nullptr);
    EXPECT_TRUE(Frm_Sys_Editor->Visible());
    // After saving under another name the editor goes on with that name; North.kls is not what
    // later saves write to.
    EXPECT_EQ(Frm_Sys_Editor->SystemName, "South");
    EXPECT_EQ(Frm_Sys_Editor->Caption(), "System Editor - South");
    EXPECT_TRUE(Exists(systems + "South.kls"));
    EXPECT_FALSE(Frm_Sys_Editor->Modified);
    // Cancel saves nothing, so the changes stay marked.
    Frm_Sys_Editor->Modified = true;
    modals.Queue(Press(&TFrm_save_dlg::Button4));
    Frm_Sys_Editor->M_F_SaveClick(nullptr);
    EXPECT_TRUE(Frm_Sys_Editor->Modified);
    // Resets the mark set above, so that closing has nothing to ask about.
    Frm_Sys_Editor->Modified = false;
    Frm_Sys_Editor->M_F_ExitClick(nullptr);  // unchanged: no question
    EXPECT_FALSE(Frm_Sys_Editor->Visible());
    EXPECT_EQ(modals.Pending(), 0);
    // The entry is selected by the editor's present name, not by the one it was opened with.
    EXPECT_EQ(Selected(Frm_KALD->ListBox3), "South");
}

// The plain save question's "Save as": a write that fails keeps the old name and the changes
// marked, and says why; nothing is added to the list.
TEST_F(EditorHandOff, ASaveAsWhoseWriteFailsKeepsTheOldName)
{
    EditSystem("North");
    Frm_Sys_Editor->Modified = true;
    modals.Queue(Press(&TFrm_save_dlg::Button2));
    modals.Queue(NameAndOk(Frm_save_sys_name, Frm_save_sys_name->Edit1, Frm_save_sys_name->Button1, "South"));
    {
        // Lets writes to South.kls fail as on a full disk. The braces end the fault before the
        // checks.
        ScopedFileFault fault(FileFaultStep::Write, ENOSPC, "South.kls");
        Frm_Sys_Editor->M_F_SaveClick(nullptr);
    }
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"Write error at file : " + systems + "South.kls"}));
    EXPECT_TRUE(Frm_Sys_Editor->Visible());
    EXPECT_EQ(Frm_Sys_Editor->SystemName, "North");
    EXPECT_EQ(Frm_Sys_Editor->Caption(), "System Editor - North");
    EXPECT_TRUE(Frm_Sys_Editor->Modified);
    // The failed write must leave no partial file under the new name.
    EXPECT_FALSE(Exists(systems + "South.kls"));
    EXPECT_EQ(Items(Frm_KALD->ListBox3), std::vector<AnsiString>({"North"}));
}

TEST_F(EditorHandOff, TheSaveQuestionsKeys)
{
    // withNo chooses between the two questions: the one on closing, which offers No, and the save
    // command's, which hides it.
    struct KeyCase {
        const char* label;
        bool withNo;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    };
    // N answers No even while that button is hidden, so callers of the save command have to expect
    // that answer. S works with Shift or Alt held. Enter gives Cancel because it presses the
    // focused button.
    const KeyCase cases[] = {
        {"N", true, Qt::Key_N, Qt::NoModifier, kNoAnswer},
        {"NWhileNoIsHidden", false, Qt::Key_N, Qt::NoModifier, kNoAnswer},
        {"ShiftS", true, Qt::Key_S, Qt::ShiftModifier, kSaveAnswer},
        {"AltS", false, Qt::Key_S, Qt::AltModifier, kSaveAnswer},
        {"EnterOnTheFocusedCancel", true, Qt::Key_Return, Qt::NoModifier, kCancelAnswer},
        {"Esc", false, Qt::Key_Escape, Qt::NoModifier, kCancelAnswer},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Capturing c by reference is sound because the question below runs this action before the
        // loop moves on.
        modals.Queue([&](TForm& form) {
            // The focus starts on Cancel, so a stray Enter neither saves nor discards.
            EXPECT_EQ(form.Widget()->focusWidget(), Frm_save_dlg->Button4->Widget());
            QTest::keyClick(form.Widget()->focusWidget(), c.key, c.modifiers);
        });
        EXPECT_EQ(c.withNo ? Frm_save_dlg->AskSaveChanges() : Frm_save_dlg->AskSaveToDataBase(), c.answer);
        EXPECT_FALSE(Frm_save_dlg->Visible());
    }
}

TEST_F(EditorHandOff, NInTheSaveCommandSavesNothing)
{
    EditConfig("Home");
    const std::string before = ReadFile(configs + "Home.klc");
    // No is hidden in this question but N still answers it; the command must then neither write
    // the file nor close the editor.
    modals.Queue([](TForm& form) { QTest::keyClick(form.Widget()->focusWidget(), Qt::Key_N); });
    Frm_Edit_Config->M_SaveClick(nullptr);
    EXPECT_EQ(ReadFile(configs + "Home.klc"), before);
    EXPECT_TRUE(Frm_Edit_Config->Visible());
}

TEST_F(EditorHandOff, ExitComesBackWhenTheLastEditorCloses)
{
    EditConfig("Home");
    EditSystem("North");
    // Both editors count, so the first close below takes this to 1 and the second to 0, where Exit
    // and the menu come back.
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 2);
    Frm_KALD->Btn_Exit->SetEnabled(false);  // as a running write leaves it
    Frm_KALD->M_F_Exit->SetEnabled(false);
    Frm_Edit_Config->M_ExitClick(nullptr);
    EXPECT_FALSE(Frm_KALD->Btn_Exit->Enabled());
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));  // the system editor is still open
    Frm_Sys_Editor->M_F_ExitClick(nullptr);
    EXPECT_TRUE(Frm_KALD->Btn_Exit->Enabled());
    EXPECT_TRUE(Frm_KALD->M_F_Exit->Enabled());
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, true));
}

TEST_F(EditorHandOff, ClosingOnTheScannerViewPageUnlocksWithoutRefreshing)
{
    EditConfig("Home");
    Frm_KALD->PageControl1->SelectPage(0);
    // Written while the other page is shown; it would appear in the list if closing read the
    // folder again.
    PutConfig("Later.klc");
    Frm_Edit_Config->M_ExitClick(nullptr);
    EXPECT_EQ(ConfigButtons(), std::vector<bool>(5, true));
    EXPECT_EQ(Items(Frm_KALD->ListBox2), std::vector<AnsiString>({"Home"}));
    // The menu stays off because page 0 is shown, although no editor is open any more.
    EXPECT_EQ(ActionItems(), std::vector<bool>(5, false));
}

TEST_F(EditorHandOff, ANewDialogLeftOpenDoesNotStartAnOpenEditorOver)
{
    // This dialog is not modal, so the main window can still open an editor beside it.
    Frm_KALD->Btn_New_Con->Click();
    ASSERT_TRUE(Frm_NConfig->Visible());
    EditConfig("Home");
    // Opening an editor hides the pending dialog.
    EXPECT_FALSE(Frm_NConfig->Visible());
    Frm_Edit_Config->Config->Model = "edited";
    // Stands for the dialog's late OK. With an editor open it must do nothing, so the name, the
    // edited Model and the count stay as they are.
    Frm_KALD->NewConfig("Fresh");
    EXPECT_EQ(Frm_Edit_Config->ConfigName, "Home");
    EXPECT_EQ(Frm_Edit_Config->Config->Model, "edited");
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 1);
}

TEST_F(EditorHandOff, TheActionMenuOpensTheSelectedEntry)
{
    // The configuration list has no selection, so the menu's Edit goes to the system list.
    Select(Frm_KALD->ListBox3, "North");
    Frm_KALD->M_A_Edit->Click();
    EXPECT_TRUE(Frm_Sys_Editor->Visible());
    EXPECT_FALSE(Frm_KALD->M_A_Edit->Enabled());
}

}  // namespace

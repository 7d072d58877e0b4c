/*
 * Runs the dialogs that ask for a system or configuration name against a test database. The
 * modeless ones are clicked step by step and must refuse a bad name by staying open, then hand a
 * good one to the matching editor. The save-as dialogs are modal, so their key strokes and the
 * answers to message boxes are queued before ShowModal is called and are used up while it runs.
 * The boxes, the modal queue and the folders come from DatabaseFixture.
 */
#include "app/NewConfig.h"
#include "app/NewSystem.h"
#include "app/SaveCfgName.h"
#include "app/SaveSysName.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "model/ValueText.h"
#include "tests/app/DatabaseFixture.h"

namespace {

using NameDialogs = DatabaseFixture;

TEST_F(NameDialogs, TheSystemTypesMapToTheirCodes)
{
    const char* const codes[] = {"CNV", "M82S", "M82P", "M92", "MV2", "MU2", "M81S",
                                 "M81P", "MP25", "EDN", "EDW", "EDS", "LTR", "RACE"};
    ASSERT_EQ(Frm_NSys->ComboBox1->Items().Count(), 14);
    EXPECT_EQ(Frm_NSys->ComboBox1->Items().Strings(0), "Conventional");
    EXPECT_EQ(Frm_NSys->ComboBox1->Items().Strings(11), "EDACS S.C.A.T.");
    EXPECT_EQ(Frm_NSys->ComboBox1->Items().Strings(13), "Racing");
    // The position in the combo box is the type's number, so both lists must keep the same order:
    // item 11, EDACS S.C.A.T., gives EDS and item 13, Racing, gives RACE.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(SystemTypeCode(i), codes[i]) << i;
}

TEST_F(NameDialogs, NewSystemRefusesBadAndTakenNamesAndOpensTheEditorOnce)
{
    PutSystem("NORTH.kls", "x");
    Frm_KALD->Btn_New_Sys->Click();
    ASSERT_TRUE(Frm_NSys->Visible());
    EXPECT_EQ(Frm_NSys->Caption(), "New System name");
    EXPECT_EQ(Frm_NSys->Edt_Sys_Name->MaxLength(), 16);
    // Each refusal leaves the window open, which is why the next name can be typed without opening
    // it again. The name north is taken although the file is NORTH.kls, because case does not
    // count.
    for (const char* name : {"   ", "north", "a,b"}) {
        Frm_NSys->Edt_Sys_Name->SetText(name);
        Frm_NSys->Btn_OK->Click();
        EXPECT_TRUE(Frm_NSys->Visible());
    }
    const std::vector<AnsiString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Please enter a valid system name");
    EXPECT_EQ(texts[1], "File already exists");
    // A search backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves its remaining text free.
    EXPECT_EQ(texts[2].rfind("Invalid character in name.", 0), 0u);
    EXPECT_FALSE(Frm_Sys_Editor->Visible());

    Frm_NSys->Edt_Sys_Name->SetText("Track");
    Frm_NSys->ComboBox1->SetItemIndex(13);
    // The Return key in the name field must do what OK does.
    QTest::keyClick(Frm_NSys->Edt_Sys_Name->Widget(), Qt::Key_Return);
    EXPECT_FALSE(Frm_NSys->Visible());
    ASSERT_TRUE(Frm_Sys_Editor->Visible());
    EXPECT_EQ(Frm_KALD->OpenEditorCount, 1);
    EXPECT_EQ(Frm_Sys_Editor->System->Type, "RACE");
    EXPECT_EQ(Frm_Sys_Editor->System->Name, "Track");
    EXPECT_EQ(Frm_Sys_Editor->System->ScannerName, "Track");
    EXPECT_TRUE(Frm_Sys_Editor->Modified);
    EXPECT_FALSE(Exists(systems + "Track.kls"));  // written only when saved
}

TEST_F(NameDialogs, NewSystemStartsEmptyAndConventionalEachTime)
{
    // The same window object serves every request, so values left by a cancelled one would show up
    // in the next unless opening resets them.
    Frm_NSys->Show();
    Frm_NSys->Edt_Sys_Name->SetText("left over");
    Frm_NSys->ComboBox1->SetItemIndex(5);
    Frm_NSys->Btn_Cancel->Click();
    EXPECT_FALSE(Frm_NSys->Visible());
    Frm_KALD->Btn_New_Sys->Click();
    EXPECT_EQ(Frm_NSys->Edt_Sys_Name->Text(), "");
    EXPECT_EQ(Frm_NSys->ComboBox1->ItemIndex(), 0);
}

TEST_F(NameDialogs, NewConfigurationOpensTheEditorWithTheCleanName)
{
    ShowDatabasePage();
    Frm_KALD->Btn_New_Con->Click();
    ASSERT_TRUE(Frm_NConfig->Visible());
    EXPECT_EQ(Frm_NConfig->Caption(), "New Scanner Configuration");
    Frm_NConfig->Edt_Config->SetText(" ");
    Frm_NConfig->Btn_OK->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>({"Please enter a valid configuration name"}));
    Frm_NConfig->Edt_Config->SetText("My Scan?");
    Frm_NConfig->Btn_OK->Click();
    EXPECT_FALSE(Frm_NConfig->Visible());
    ASSERT_TRUE(Frm_Edit_Config->Visible());
    EXPECT_EQ(Frm_Edit_Config->ConfigName, "My Scan?");
    EXPECT_EQ(Frm_Edit_Config->Modified, 1);
    // Saved under the mapped file name.
    modals.Queue(Press(&TFrm_save_dlg::Button1));
    // The new configuration counts as modified, so leaving the editor asks whether to save. The
    // question mark in the name becomes an equals sign in the file name, while the list still
    // shows the name as typed.
    Frm_Edit_Config->M_ExitClick(nullptr);
    EXPECT_TRUE(Exists(configs + "My Scan=.klc"));
    EXPECT_EQ(Selected(Frm_KALD->ListBox2), "My Scan?");
}

TEST_F(NameDialogs, TheNewDialogsEscCancels)
{
    Frm_KALD->Btn_New_Con->Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm_NConfig->Widget()));
    QTest::keyClick(Frm_NConfig->Edt_Config->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(Frm_NConfig->Visible());
    EXPECT_FALSE(Frm_Edit_Config->Visible());
}

// One run of the save-as dialog; texts holds the message boxes expected, in order.
struct SaveAsCase {
    const char* label;
    std::vector<const char*> typed;  // each followed by OK
    std::vector<int> answers;        // to the replace question
    int result;
    std::vector<AnsiString> texts;
};

class SaveAs : public DatabaseFixture, public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAs, ChecksTheNameAndAsksBeforeReplacing)
{
    const SaveAsCase& c = GetParam();
    PutConfig("Taken.klc");
    for (int answer : c.answers) boxes.QueueAnswer(answer);
    for (const char* typed : c.typed) {
        // The text is copied into the closure, which runs later, inside ShowModal.
        const AnsiString text = typed;
        modals.Queue([text](TForm&) {
            Frm_save_cfg_name->Edit1->SetText(text);
            Frm_save_cfg_name->Button1->Click();
        });
    }
    EXPECT_EQ(Frm_save_cfg_name->ShowModal(), c.result);
    EXPECT_EQ(boxes.Texts(), c.texts);
    if (c.result == mrOk) {
        EXPECT_EQ(Frm_save_cfg_name->Edit1->Text(), c.typed.back());
    }
    // One entry, even when two names were tried: a refused name keeps the same dialog open.
    EXPECT_EQ(modals.Shown(), std::vector<AnsiString>({"Configuration Name"}));
}

// In ReplaceRefusedThenAnotherName the existing Taken.klc raises the question, IDCANCEL returns to
// the dialog and Fresh is then accepted without a second question.
const SaveAsCase kSaveAsCases[] = {
    {"FreeName", {"Fresh"}, {}, mrOk, {}},
    {"ReplaceAccepted", {"taken"}, {IDOK}, mrOk, {"File exists. Do you want to replace it?"}},
    {"ReplaceRefusedThenAnotherName", {"Taken", "Fresh"}, {IDCANCEL}, mrOk,
     {"File exists. Do you want to replace it?"}},
    {"TooLongThenCancel", {"ABCDEFGHIJKLMNOPQR"}, {}, mrCancel, {"Too long name : ABCDEFGHIJKLMNOPQR"}},
    {"BlanksOnly", {"    "}, {}, mrCancel, {"Please enter a valid configuration name"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveAs, ::testing::ValuesIn(kSaveAsCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NameDialogs, SaveAsDialogsStartEmptyAndEndOnlyThroughTheirButtons)
{
    Frm_save_sys_name->Edit1->SetText("left over");
    modals.Queue([](TForm&) {
        // Checked inside the queued step, because the field is cleared by showing the dialog and
        // not before.
        EXPECT_EQ(Frm_save_sys_name->Edit1->Text(), "");
        Frm_save_sys_name->Button2->Click();
    });
    EXPECT_EQ(Frm_save_sys_name->ShowModal(), mrCancel);
    EXPECT_EQ(Frm_save_sys_name->Caption(), "System Name");
    EXPECT_EQ(Frm_save_sys_name->Label1->Caption(), "Enter new System File Name");
    EXPECT_EQ(Frm_save_sys_name->BorderStyle(), TFormBorderStyle::bsDialog);
}

}  // namespace

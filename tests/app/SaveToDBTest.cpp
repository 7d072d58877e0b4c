// The "Save to Data Base Options" window over temporary folders: what it shows, the refusals,
// the question about an existing configuration, a rename, and the files it writes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QTest>

#include "app/SaveToDB.h"
#include "model/RadioSystem.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/Edit.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own folder tree, a configuration with the systems Fire, Police and Harbor, and
// a form the test itself has to show. Answers to message boxes are queued before the click that
// asks.
class SaveToDBTest : public ::testing::Test {
protected:
    SaveToDBTest()
    {
        // mkdtemp writes the generated name over the trailing XXXXXX, so it needs a writable
        // buffer, and root can be taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "kald-savedb-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "cfg");
        fs::create_directory(root / "sys");
        for (const char* name : {"Fire", "Police", "Harbor"}) {
            auto system = std::make_unique<TKALD_system>();
            system->Type = "CNV";
            system->Name = name;
            system->ScannerName = name;
            system->ApplyTypeDefaults();
            config->Systems.AddObject(name, std::move(system));
        }
        // Police.kls exists before the window opens and makes Police the one conflicting system.
        // Its 5 bytes (three letters, CR, LF) let a test tell an untouched file from a rewritten
        // one.
        std::ofstream(root / "sys" / "Police.kls") << "old\r\n";
        // The lambdas look up the fixture's members when called, so a test that resets config
        // later makes ReadConfig return null.
        TSaveToDBServices s;
        s.ReadConfig = [this] { return config.get(); };
        s.ConfigFolder = [this] { return (root / "cfg").string() + "/"; };
        s.SystemFolder = [this] { return (root / "sys").string() + "/"; };
        s.RefreshDatabaseListsIfShown = [this] { ++refreshes; };
        form->SetServices(s);
    }
    ~SaveToDBTest() override
    {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::vector<AnsiString> Captions() const
    {
        std::vector<AnsiString> captions;
        for (int i = 0; i < form->CheckListBox1->Items().Count(); ++i)
            captions.push_back(form->CheckListBox1->Items().Strings(i));
        return captions;
    }
    // Setting the text does not leave the edit, so the exit handler is called by hand to have the
    // name taken over.
    void Name(const char* text)
    {
        form->Edit1->SetText(text);
        form->Edit1Exit(form->Edit1);
    }

    ScriptedMessageBoxes boxes;
    fs::path root;
    std::unique_ptr<TKALD_config> config = std::make_unique<TKALD_config>();
    int refreshes = 0;
    // Members are destroyed in reverse order: form goes first, while config, refreshes and root,
    // which its services use, still exist.
    TOwned<TFrm_SaveToDB> form{NewForm<TFrm_SaveToDB>(nullptr)};
};

TEST_F(SaveToDBTest, ShowingMarksTheConflictsAndBlocksOk)
{
    form->Show();
    EXPECT_EQ(form->Caption(), "Save to Data Base Options");
    EXPECT_EQ(Captions(), (std::vector<AnsiString>{"Fire", "Police : Already exists", "Harbor"}));
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->CheckBox3->Checked());
    // Two things hold OK back here: no name is entered and Police conflicts. The next steps clear
    // them one at a time.
    EXPECT_FALSE(form->Btn_OK->Enabled());
    EXPECT_TRUE(form->Label2->Visible());  // no name yet
    EXPECT_TRUE(form->Button4->Enabled());

    Name("Home");
    EXPECT_FALSE(form->Label2->Visible());
    EXPECT_FALSE(form->Btn_OK->Enabled());
    form->CheckBox3->SetChecked(true);
    form->CheckBox3Click(nullptr);
    EXPECT_EQ(Captions()[1], "Police : Replaces existing file");
    EXPECT_TRUE(form->Btn_OK->Enabled());

    form->CheckBox2->SetChecked(false);
    form->CheckBox2Click(nullptr);
    EXPECT_EQ(Captions(), (std::vector<AnsiString>{"Fire", "Police", "Harbor"}));
    EXPECT_FALSE(form->CheckListBox1->ItemEnabled(0));
    EXPECT_FALSE(form->Button3->Enabled());
}

TEST_F(SaveToDBTest, OkWritesTheTickedFilesAndHides)
{
    form->Show();
    Name("Home");
    form->CheckListBox1->SetChecked(1, false);  // the existing one stays as it is
    form->CheckListBox1ClickCheck(nullptr);
    ASSERT_TRUE(form->Btn_OK->Enabled());
    form->Btn_OKClick(nullptr);
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(fs::exists(root / "cfg" / "Home.klc"));
    EXPECT_TRUE(fs::exists(root / "sys" / "Fire.kls"));
    EXPECT_TRUE(fs::exists(root / "sys" / "Harbor.kls"));
    // Still the 5 bytes written by the fixture: an unticked system is not written.
    EXPECT_EQ(fs::file_size(root / "sys" / "Police.kls"), 5u);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SaveToDBTest, AnExistingConfigurationIsReplacedOnlyWhenTheUserSaysSo)
{
    // Lower case here against Home in the edit: the name is matched without regard to case, so OK
    // has to ask.
    std::ofstream(root / "cfg" / "home.klc") << "old\r\n";
    form->Show();
    Name("Home");
    // Turning the system files off takes the Police conflict away, so OK can reach the question
    // about the configuration.
    form->CheckBox2->SetChecked(false);
    form->CheckBox2Click(nullptr);
    boxes.QueueAnswer(IDCANCEL);
    form->Btn_OKClick(nullptr);
    EXPECT_EQ(boxes.Texts(),
              std::vector<AnsiString>{"Configuration already exists in Data Base. Replace ?"});
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
    boxes.QueueAnswer(IDOK);
    form->Btn_OKClick(nullptr);
    EXPECT_FALSE(form->Visible());
    // The file there is replaced, in the letter case it has.
    EXPECT_GT(fs::file_size(root / "cfg" / "home.klc"), 5u);
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
    EXPECT_FALSE(fs::exists(root / "sys" / "Fire.kls"));
}

TEST_F(SaveToDBTest, RenamingTheConflictFreesOk)
{
    form->Show();
    Name("Home");
    form->Button3Click(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select a System file"});
    form->CheckListBox1->SetItemIndex(1);
    form->Button3Click(nullptr);
    EXPECT_TRUE(form->Edit2->Visible());
    EXPECT_EQ(form->Edit2->Text(), "Police");
    EXPECT_FALSE(form->CheckListBox1->Enabled());

    // FIRE equals Fire in row 0 once case is ignored. The refusal leaves Edit2 open for another
    // try.
    form->Edit2->SetText("FIRE");
    form->Edit2Exit(form->Edit2);
    EXPECT_EQ(boxes.Texts().back(), "Error : Same file name exists in configuration.");
    EXPECT_TRUE(form->Edit2->Visible());

    form->Edit2->SetText("County");
    form->Edit2Exit(form->Edit2);
    EXPECT_FALSE(form->Edit2->Visible());
    EXPECT_TRUE(form->CheckListBox1->Enabled());
    EXPECT_EQ(Captions()[1], "County : Renamed");
    // The rename reaches the configuration's own list as well, not just the caption shown.
    EXPECT_EQ(config->Systems[1], "County");
    EXPECT_TRUE(form->Btn_OK->Enabled());
    form->Btn_OKClick(nullptr);
    EXPECT_TRUE(fs::exists(root / "sys" / "County.kls"));
}

TEST_F(SaveToDBTest, OkRefusesWhenTheReadIsGone)
{
    form->Show();
    Name("Home");
    // The form is already shown when the configuration goes, so OK has to ask ReadConfig again and
    // cope with null.
    config.reset();
    form->Btn_OKClick(nullptr);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"There is no scanner data to save."});
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
}

TEST_F(SaveToDBTest, FindErrorWarningWalksTheConflictsAndTheName)
{
    form->Show();
    form->Button4Click(nullptr);
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), 1);
    form->Button4Click(nullptr);  // past the end: the name is missing
    // The search goes from row 1 to the name, which has no row and so leaves -1 selected, then
    // starts over at row 1.
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), -1);
    form->Button4Click(nullptr);
    EXPECT_EQ(form->CheckListBox1->ItemIndex(), 1);
}

TEST_F(SaveToDBTest, EscapeInTheNameBringsBackWhatItHad)
{
    form->Show();
    form->Edit1->SetText("First");
    // EditEnter has to come between the two texts: it keeps First as the value that Escape (key
    // 27) restores.
    form->EditEnter(form->Edit1);
    form->Edit1->SetText("Second");
    WORD key = 27;
    form->EditKeyDown(form->Edit1, key, {});
    EXPECT_EQ(form->Edit1->Text(), "First");
}

}  // namespace

namespace {

// Enter in the name edit may press OK before the edit is left: the name saved is still the one
// the edit shows.
TEST_F(SaveToDBTest, EnterInTheNameSavesUnderTheNameShown)
{
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    Name("Home");
    form->CheckListBox1->SetChecked(1, false);
    form->CheckListBox1ClickCheck(nullptr);
    ASSERT_TRUE(form->Btn_OK->Enabled());
    form->Edit1->SetFocus();
    // A name the edit refuses keeps the window and writes nothing.
    form->Edit1->SetText("Aw;ay");
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Pressing OK after the refused Enter must not fall back to Home, the last accepted name.
    form->Btn_OKClick(nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
    ASSERT_FALSE(boxes.Texts().empty());
    // rfind with position 0 can match at the start alone, so 0 means that the text begins with
    // this sentence.
    EXPECT_EQ(boxes.Texts().back().rfind("Invalid character in name.", 0), 0u);

    form->Edit1->SetText("Away");
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Enter may already have saved and hidden the window; OK is pressed only when it is still
    // open.
    if (form->Visible()) form->Btn_OKClick(nullptr);
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(fs::exists(root / "cfg" / "Away.klc"));
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
}

}  // namespace

// The options dialog of TFrm_Setup: the port list from a fake device folder, typed and missing
// ports, speeds, the folder checks with their messages, Browse, and the edit keys with real key
// events.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/forms/Setup.h"
#include "tests/support/PtyPair.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace fs = std::filesystem;

namespace {

// Gives the dialog a private device folder and a host that keeps the options in memory. The
// settings are both what Show reads and what OK writes, so a test can show the dialog again and
// see what was stored.
class SetupOptionsTest : public ::testing::Test {
protected:
    SetupOptionsTest() : root(fs::path(testing::TempDir()) / FolderName())
    {
        fs::remove_all(root);
        fs::create_directories(root / "dev/serial/by-id");
        fs::create_directories(root / "Configs");
        fs::create_directories(root / "Systems");
        std::ofstream(root / "a-file") << "not a folder";
        // Plain files stand for the device nodes of the port list.
        for (const char* name : {"ttyUSB1", "ttyACM0", "ttyUSB0", "tty1"}) std::ofstream(root / "dev" / name) << "";
        // The by-id entry sits two folders deeper than the other nodes, and the port list must
        // find it as well.
        std::ofstream(root / "dev/serial/by-id/usb-Halvex_QM740C-if00") << "";
        // Points the search for ports at the fake folder, so the real ports of the machine do not
        // change the results.
        form->DeviceRoot = (root / "dev").string();
        settings.WindowsFamily = "WinNT";
        settings.BaudRate = 57600;
        settings.PortName = Dev("ttyACM0");
        settings.SystemName = "QM740C001";
        // The host has three parts: hand out the options, take the stored ones, and refresh. The
        // last two are counted, so a test can tell that nothing was stored from the same values
        // being stored again.
        form->SetOptionsHost(TSetupOptionsHost{
            [this] { return settings; },
            [this](const TSetupOptions& stored) {
                settings = stored;
                ++stores;
            },
            [this] { ++refreshes; }});
    }
    ~SetupOptionsTest() override { fs::remove_all(root); }

    // One folder per test case, as the cases run in parallel.
    static std::string FolderName()
    {
        std::string name = std::string("kald-options-") + testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised case holds a slash, as in
        // "TheStoredSpeedIsSelectedOrElseTheModelsLast/Offered". Left in, it would make a nested
        // folder, and removing the root would leave its parent behind.
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    std::string Dev(const char* name) const { return (root / "dev" / name).string(); }
    std::string Folder(const char* name) const { return (root / name).string(); }
    std::vector<AnsiString> Ports() const
    {
        std::vector<AnsiString> items;
        for (int i = 0; i < form->ComboBox1->Items().Count(); ++i) items.push_back(form->ComboBox1->Items().Strings(i));
        return items;
    }
    // Key events and focus changes need an active window, so the tests that type call this instead
    // of a plain Show. It returns void because ASSERT_TRUE can only be used in such a function.
    void ShowActive()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    QWidget* FocusWidget() const { return QApplication::focusWidget(); }

    fs::path root;
    TSetupOptions settings;
    int stores = 0;
    int refreshes = 0;
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser chooser;
    // Declared last so that it is destroyed before the settings, counters and scripted dialogs
    // that its callbacks use.
    TOwned<TFrm_Setup> form{NewForm<TFrm_Setup>(nullptr)};
};

TEST_F(SetupOptionsTest, TheWindowIsTheSetupOptionsDialog)
{
    form->Show();
    EXPECT_EQ(form->Caption(), "Setup Options");
    EXPECT_EQ(form->ClientWidth(), 353);
    EXPECT_EQ(form->ClientHeight(), 244);
    EXPECT_EQ(form->FormStyle(), TFormStyle::fsStayOnTop);
    EXPECT_FALSE(form->CheckBox1->Visible());
    EXPECT_FALSE(form->Edit4->Visible());
}

TEST_F(SetupOptionsTest, ThePortListHoldsThePresentDevicesSortedAndTheStoredPortIsSelected)
{
    // Another page is made active first, to show that Show goes back to the first page.
    form->PageControl1->SetActivePage(form->TabSheet3);
    form->Show();
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    // The order is that of the path texts, so "serial" comes before "ttyACM0" and "ttyUSB0". The
    // fake folder also holds tty1, which is not offered.
    EXPECT_EQ(Ports(), (std::vector<AnsiString>{Dev("serial/by-id/usb-Halvex_QM740C-if00"), Dev("ttyACM0"),
                                                Dev("ttyUSB0"), Dev("ttyUSB1")}));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(form->ComboBox1->Text(), Dev("ttyACM0"));
}

// An adapter that is unplugged while the dialog is not shown must not cost the user the setting.
TEST_F(SetupOptionsTest, AStoredPortThatIsNotPresentIsShownAndOkKeepsIt)
{
    settings.PortName = Dev("ttyUSB7");
    form->Show();
    // An index of -1 means that no list entry is selected; the stored name stands in the text part
    // of the box only, and OK takes the port from that text.
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->ComboBox1->Text(), Dev("ttyUSB7"));
    form->OK_button->Click();
    EXPECT_EQ(settings.PortName, Dev("ttyUSB7"));
}

TEST_F(SetupOptionsTest, WithoutAStoredPortTheFirstPortIsSelected)
{
    settings.PortName = "";
    form->Show();
    // The first entry of the sorted list is the by-id link, so OK stores that path although the
    // user picked nothing.
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    form->OK_button->Click();
    EXPECT_EQ(settings.PortName, Dev("serial/by-id/usb-Halvex_QM740C-if00"));
}

// The link opens "COMn" as the n-th present device (adapters in number order, then the links),
// so the dialog shows that device; a name with no device behind it is shown and kept.
TEST_F(SetupOptionsTest, AComNameSelectsTheDeviceItStandsFor)
{
    // The numbering differs from the order of the list: ttyUSB0, ttyUSB1, ttyACM0, then the by-id
    // link. So COM2 is ttyUSB1 and COM3 is ttyACM0, in upper or lower case. There are four
    // devices, so COM9 has none and stays as it is.
    const std::vector<std::pair<AnsiString, AnsiString>> cases{
        {"COM2", Dev("ttyUSB1")},
        {"com3", Dev("ttyACM0")},
        {"COM9", "COM9"}};
    for (const auto& [stored, shown] : cases) {
        settings.PortName = stored;
        form->Show();
        EXPECT_EQ(form->ComboBox1->Text(), shown) << stored;
        form->OK_button->Click();
        // OK replaces the COM name by the path shown, so the setting no longer depends on how many
        // devices are present.
        EXPECT_EQ(settings.PortName, shown) << stored;
    }
}

TEST_F(SetupOptionsTest, ATypedPseudoTerminalPathIsStoredAndShownAgain)
{
    PtyPair pty;
    ShowActive();
    form->ComboBox1->SetFocus();
    // Selects the stored port so that the typed path replaces it instead of being added to it.
    static_cast<QComboBox*>(form->ComboBox1->Widget())->lineEdit()->selectAll();
    QTest::keyClicks(form->ComboBox1->Widget(), QString::fromStdString(pty.SlavePath()));
    form->OK_button->Click();
    EXPECT_EQ(settings.PortName, pty.SlavePath());
    EXPECT_FALSE(form->Visible());

    form->Show();
    EXPECT_EQ(form->ComboBox1->Text(), pty.SlavePath());
    // A typed path is kept as the setting but does not become an entry of the list.
    EXPECT_EQ(form->ComboBox1->Items().IndexOf(pty.SlavePath()), -1);
}

TEST_F(SetupOptionsTest, WithoutAnyPortTheListOffersCom1ToCom6)
{
    // The form exists already at this point; removing the folder still takes effect because the
    // list is filled when the dialog is shown.
    fs::remove_all(root / "dev");
    settings.PortName = "COM1";
    form->Show();
    EXPECT_EQ(Ports(), (std::vector<AnsiString>{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
}

// One stored speed, the index the dialog must select for it, and the speed that OK must then
// store.
struct SpeedCase {
    const char* name;
    int stored;
    int selected;
    int storedOnOk;
};

class SetupSpeedTest : public SetupOptionsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SetupSpeedTest, TheStoredSpeedIsSelectedOrElseTheModelsLast)
{
    settings.BaudRate = GetParam().stored;
    form->Show();
    // The indexes below rest on five speeds, from 9600 at index 0 to 115200 at index 4.
    ASSERT_EQ(form->RadioGroup1->Items().Count(), 5);
    EXPECT_EQ(form->RadioGroup1->Items().Strings(0), "9600 bps");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), GetParam().selected);
    form->OK_button->Click();
    EXPECT_EQ(settings.BaudRate, GetParam().storedOnOk);
}

// 38400 is offered, so index 2 is selected and the value is kept. 4800 and 0 are not offered; both
// select the last entry, and OK then overwrites the setting with 115200.
INSTANTIATE_TEST_SUITE_P(Speeds, SetupSpeedTest,
                         ::testing::Values(SpeedCase{"Offered", 38400, 2, 38400},
                                           SpeedCase{"Unknown", 4800, 4, 115200},
                                           SpeedCase{"Zero", 0, 4, 115200}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SetupOptionsTest, OkStoresTheChoicesHidesAndRefillsTheLists)
{
    settings.ConfigFolder = Folder("Configs") + "/";
    form->Show();
    form->RadioGroup1->SetItemIndex(0);
    // Index 3 of the sorted list is ttyUSB1.
    form->ComboBox1->SetItemIndex(3);
    // Typed without the closing slash; OK adds it both to the stored value and to the text in the
    // edit.
    form->Edit3->SetText(Folder("Systems"));
    // Edit4 and CheckBox1 are not visible in the dialog, yet OK still stores their values.
    form->Edit4->SetText("Mine");
    form->CheckBox1->SetChecked(false);
    form->OK_button->Click();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(settings.BaudRate, 9600);
    EXPECT_EQ(settings.PortName, Dev("ttyUSB1"));
    EXPECT_EQ(settings.ConfigFolder, Folder("Configs") + "/");
    EXPECT_EQ(settings.SystemFolder, Folder("Systems") + "/");
    EXPECT_EQ(form->Edit3->Text(), Folder("Systems") + "/");
    EXPECT_EQ(settings.SystemName, "Mine");
    EXPECT_FALSE(settings.AutoLoad);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SetupOptionsTest, AnEmptySystemFolderIsAcceptedAndStoredEmpty)
{
    // The filled folder gets its slash while the empty one stays empty; a lone slash would turn no
    // folder into the root folder.
    settings.ConfigFolder = Folder("Configs");
    settings.SystemFolder = "";
    form->Show();
    form->OK_button->Click();
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(settings.SystemFolder, "");
    EXPECT_EQ(settings.ConfigFolder, Folder("Configs") + "/");
}

// The two folders to store, relative to the test's root, and the one that the message must name.
struct FolderCase {
    const char* name;
    const char* config;
    const char* system;
    const char* reported;  // the folder named in the message
};

class SetupFolderTest : public SetupOptionsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SetupFolderTest, AMissingFolderIsReportedAndNothingIsStored)
{
    settings.ConfigFolder = Folder(GetParam().config);
    settings.SystemFolder = Folder(GetParam().system);
    form->Show();
    // Picks a valid new port as well, so the check of PortName below shows that a bad folder holds
    // back the good choices too.
    form->ComboBox1->SetItemIndex(3);
    form->OK_button->Click();
    // The whole list is compared, so a second message would fail the case; with both folders
    // missing only the first is reported.
    EXPECT_EQ(boxes.Texts(),
              std::vector<AnsiString>{"ERROR: Folder not found -- \"" + Folder(GetParam().reported) + "/\""});
    EXPECT_TRUE(form->Visible());
    // The dialog opened on the first page; the failed check turns to the page with the folder
    // edits so that the user sees what to correct.
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(settings.PortName, Dev("ttyACM0"));
    // The edit gets its slash even when the check of that folder fails.
    EXPECT_EQ(form->Edit2->Text(), Folder(GetParam().config) + "/");
}

// "Configs/../a-file" leads through an existing folder to a plain file. The message and the edit
// keep the ".." as typed, so the path is not rewritten.
INSTANTIATE_TEST_SUITE_P(Folders, SetupFolderTest,
                         ::testing::Values(FolderCase{"BothMissingOnlyTheFirst", "NoConfigs", "NoSystems", "NoConfigs"},
                                           FolderCase{"SystemMissing", "Configs", "NoSystems", "NoSystems"},
                                           FolderCase{"ConfigIsAFile", "Configs/../a-file", "Systems",
                                                      "Configs/../a-file"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SetupOptionsTest, CancelAndTheCloseBoxForgetTheChanges)
{
    form->Show();
    form->Edit2->SetText("changed");
    form->Cancel_Button->Click();
    EXPECT_FALSE(form->Visible());
    form->Show();
    // Show fills the edit from the settings again, and the stored folder is empty, so the
    // cancelled text is gone.
    EXPECT_EQ(form->Edit2->Text(), "");
    form->Edit2->SetText("changed");
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SetupOptionsTest, BrowseStartsAtTheFolderAndTakesTheChoiceWithItsSeparator)
{
    form->Show();
    form->Edit2->SetText(Folder("Configs"));
    chooser.QueueChoice(Folder("Systems"));
    form->Button3->Click();
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].Kind, FileChooserKind::Folder);
    // The dialog starts at the text of the edit as it stands, without a slash; only the chosen
    // folder gets one.
    EXPECT_EQ(chooser.Requests()[0].InitialDir, Folder("Configs"));
    EXPECT_EQ(form->Edit2->Text(), Folder("Systems") + "/");
}

TEST_F(SetupOptionsTest, ACancelledBrowseOfAMissingFolderEmptiesTheEdit)
{
    form->Show();
    form->Edit3->SetText(Folder("Gone"));
    chooser.QueueCancel();
    form->Button4->Click();
    // The folder does not exist, so the chooser is given no start folder, and the cancel then
    // leaves the edit empty instead of putting the old text back.
    EXPECT_EQ(chooser.Requests()[0].InitialDir, "");
    EXPECT_EQ(form->Edit3->Text(), "");
}

TEST_F(SetupOptionsTest, EscRestoresTheTextTheEditHadWhenItGotTheFocus)
{
    settings.ConfigFolder = "/first/";
    ShowActive();
    // Edit2 is on this page, and an edit on a hidden page cannot take the focus.
    form->PageControl1->SetActivePage(form->TabSheet3);
    form->Edit2->SetFocus();
    ASSERT_EQ(FocusWidget(), form->Edit2->Widget());
    QTest::keyClicks(form->Edit2->Widget(), "more");
    EXPECT_EQ(form->Edit2->Text(), "/first/more");
    QTest::keyClick(form->Edit2->Widget(), Qt::Key_Escape);
    // The text goes back to what EntryText kept on entry, not to an empty edit.
    EXPECT_EQ(form->Edit2->Text(), "/first/");
    EXPECT_EQ(form->EntryText, "/first/");
    // Esc is used up by the edit; it does not also cancel the dialog.
    EXPECT_TRUE(form->Visible());
}

TEST_F(SetupOptionsTest, EnterEndsTheEditAndMovesToTheNextTabStop)
{
    ShowActive();
    form->PageControl1->SetActivePage(form->TabSheet3);
    form->Edit2->SetFocus();
    QTest::keyClicks(form->Edit2->Widget(), "abc");
    // Selects the whole text first, so that the check for an empty selection below has something
    // to show.
    static_cast<QLineEdit*>(form->Edit2->Widget())->selectAll();
    QTest::keyClick(form->Edit2->Widget(), Qt::Key_Return);
    EXPECT_TRUE(form->EditDone);
    EXPECT_EQ(form->Edit2->Text(), "abc");
    EXPECT_EQ(form->Edit2->SelLength(), 0);
    EXPECT_EQ(FocusWidget(), form->Button3->Widget());
    // Enter only ends the edit here; it does not act as a click on OK.
    EXPECT_EQ(stores, 0);
}

TEST_F(SetupOptionsTest, EnterInThePortBoxMovesTheFocusOn)
{
    ShowActive();
    QWidget* box = form->ComboBox1->Widget();
    form->ComboBox1->SetFocus();
    ASSERT_EQ(FocusWidget(), box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NE(FocusWidget(), box);
    EXPECT_NE(FocusWidget(), nullptr);
    // Moving on with Enter leaves the selected port unchanged.
    EXPECT_EQ(form->ComboBox1->Text(), Dev("ttyACM0"));
    EXPECT_TRUE(form->Visible());
}

}  // namespace

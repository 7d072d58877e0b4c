// The main window's scanner status display: every status code, the blinking, the connection
// states and the restoring of the controls, on real controls offscreen.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/ScannerStatus.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

namespace {

// Runs the status display on real controls, with hooks that mostly append their name to calls, so
// a test compares the steps taken and their order as one list. Tests steer the answers of other
// hooks through members such as readStarts, readHeld and loadError.
class ScannerStatusTest : public ::testing::Test {
protected:
    ScannerStatusTest()
    {
        c.Label5 = new TLabel(form.get());
        c.Label6 = new TLabel(form.get());
        for (TButton** b : {&c.Btn_Con, &c.Btn_Dis, &c.Btn_Online, &c.Btn_Exit, &c.Btn_WtScn,
                            &c.Btn_Save})
            *b = new TButton(form.get());
        auto* menu = new TMainMenu(form.get());
        auto* file = new TMenuItem(menu, "File");
        auto* action = new TMenuItem(menu, "Action");
        c.M_F_Con_Scan = new TMenuItem(file, "Connect to  Scanner");
        c.M_F_Dis_Scan = new TMenuItem(file, "Disconnect Scanner");
        c.M_F_On_Con = new TMenuItem(file, "Online Control");
        c.M_F_Print = new TMenuItem(file, "Print");
        c.M_F_Save = new TMenuItem(file, "Save");
        c.M_F_Exit = new TMenuItem(file, "Exit(Alt+F4)");
        c.M_A_WritetoScanner = new TMenuItem(action, "Write to Scanner");
        c.PageControl1 = new TPageControl(form.get());
        c.TabSheet1 = new TTabSheet(c.PageControl1);
        c.TabSheet2 = new TTabSheet(c.PageControl1);
        c.PageControl1->SetActivePage(c.TabSheet1);

        TScannerStatusHooks h;
        // note is called with string literals, which live for the whole program, so the returned
        // lambda may keep the bare pointer.
        const auto note = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        h.ShowConfigurationInfo = note("ShowConfigurationInfo");
        h.AppendSystemRead = note("AppendSystemRead");
        h.AppendReadEnd = note("AppendReadEnd");
        h.HideScannerView = note("HideScannerView");
        h.PrepareScannerView = note("PrepareScannerView");
        h.ReleaseReadData = note("ReleaseReadData");
        h.WriteWindowConnected = note("WriteWindowConnected");
        h.WriteWindowResetState = note("WriteWindowResetState");
        h.StartRead = [this] {
            calls.push_back("StartRead");
            return readStarts;
        };
        h.CompletedReadHeld = [this] { return readHeld; };
        h.SelectedConfigName = [this] { return AnsiString(selected); };
        h.ConfigFolder = [this] { return AnsiString(folder); };
        h.WriteWindowReset = note("WriteWindowReset");
        // Logs the number of lines received, then returns loadError through the out parameter:
        // empty text stands for success and the word none for a stop without a message.
        h.WriteWindowLoadConfiguration = [this](const TStringList& lines, AnsiString& error) {
            calls.push_back("Load " + std::to_string(lines.Count()));
            error = loadError;
        };
        h.WriteWindowUpdateEstimates = note("UpdateEstimates");
        h.ShowWriteWindow = note("ShowWriteWindow");
        h.AddLog = [this](const AnsiString& line) { calls.push_back("Log " + line); };
        h.HideMainWindow = note("HideMainWindow");
        h.ClosePort = note("ClosePort");
        h.ShowFrontPanel = [this](int ms) { calls.push_back("ShowFrontPanel " + std::to_string(ms)); };
        h.StsTimer = [] { return 250; };
        status = std::make_unique<TScannerStatus>(c, h);
    }

    // Visible and enabled of the buttons, enabled of the menu items.
    std::string Controls() const
    {
        // A control gives its name and flags: v or - for visible, e or - for enabled. Dis-- is a
        // button both hidden and disabled, Save-e one hidden yet enabled; menu items start with m
        // and have the enabled flag alone.
        std::string s;
        const auto b = [&s](const char* name, TButton* button) {
            s += std::string(name) + (button->Visible() ? "v" : "-") + (button->Enabled() ? "e " : "- ");
        };
        const auto m = [&s](const char* name, TMenuItem* item) {
            s += std::string(name) + (item->Enabled() ? "e " : "- ");
        };
        b("Online", c.Btn_Online);
        b("Con", c.Btn_Con);
        b("Dis", c.Btn_Dis);
        b("Write", c.Btn_WtScn);
        b("Save", c.Btn_Save);
        m("mOnline", c.M_F_On_Con);
        m("mCon", c.M_F_Con_Scan);
        m("mDis", c.M_F_Dis_Scan);
        m("mWrite", c.M_A_WritetoScanner);
        m("mSave", c.M_F_Save);
        return s;
    }

    // Declared ahead of form and status, so it exists before them and is destroyed after them;
    // tests move time with Advance instead of waiting.
    VirtualClock clock;
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TScannerStatusControls c;
    std::unique_ptr<TScannerStatus> status;
    std::vector<std::string> calls;
    bool readStarts = true;
    bool readHeld = false;
    std::string selected;
    std::string folder = std::string(KALD_TEST_DATA_DIR) + "/";
    std::string loadError;
    ScriptedMessageBoxes boxes;
};

// One status code with its effect on a label that is already blinking. calls must match exactly,
// order included, so an empty list means that no logged hook ran.
struct StatusCase {
    const char* code;
    const char* label5;  // expected text; "=" unchanged
    bool blinking;
    std::vector<std::string> calls;
};

class StatusCodeTest : public ScannerStatusTest,
                       public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusCodeTest, TextBlinkAndStep)
{
    const StatusCase& p = GetParam();
    // A marker text, so the cases with = can show that the caption was left alone.
    c.Label5->SetCaption("before");
    // Blinking is on before the code arrives: a code that ends it is seen to do so, and one that
    // does not concern it, such as Memory usage 42%, has to leave it on.
    status->StartBlink();
    calls.clear();
    status->ShowScannerStatus(p.code);
    EXPECT_EQ(c.Label5->Caption(), std::string(p.label5) == "=" ? "before" : p.label5);
    EXPECT_EQ(status->Lb5blink.Enabled(), p.blinking);
    EXPECT_EQ(calls, p.calls);
    // A stop can come while the label is in its hidden half, so it must also be shown again.
    if (!p.blinking) {
        EXPECT_TRUE(c.Label5->Visible());
    }
}

using V = std::vector<std::string>;
// Idle and MER empty the label and drop the read data; the other codes that stop the blinking
// leave a final text. END asks for AppendReadEnd alone because no read for the write window is
// under way.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, StatusCodeTest,
    ::testing::Values(
        StatusCase{"Idle", "", false, V{"HideScannerView", "ReleaseReadData"}},
        StatusCase{"MER", "", false, V{"HideScannerView", "ReleaseReadData"}},
        StatusCase{"MDL", "Reading scanner model...", true, V{}},
        StatusCase{"CFG", "Reading configuration...", true, V{}},
        StatusCase{"SYS", "Reading system information...", true, V{"ShowConfigurationInfo"}},
        StatusCase{"SYSNAM", "=", true, V{"AppendSystemRead"}},
        StatusCase{"END", "Scanner connected", false, V{"AppendReadEnd"}},
        StatusCase{"CLR", "Erasing Scanner memory", true, V{}},
        StatusCase{"WCF", "Writing configuration", true, V{}},
        StatusCase{"WSY", "Writing system data", true, V{}},
        StatusCase{"Memory usage 42%", "=", true, V{}},
        StatusCase{"WEND", "Write to Scanner done", false, V{}},
        StatusCase{"WER", "Scanner Write error", false, V{}},
        StatusCase{"MFL", "Scanner Memory Full", false, V{}},
        StatusCase{"CER", "Scanner Communication error", false, V{}},
        StatusCase{"SNR", "Scanner not ready", false, V{}},
        StatusCase{"CEW", "Scanner Communication error", false, V{}},
        StatusCase{"SNW", "Scanner not ready", false, V{}},
        StatusCase{"MEMORY 5%", "=", true, V{}},  // the prefix test counts case
        StatusCase{"idle", "=", true, V{}}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so other characters
        // are dropped: Memory usage 42%, at index 10, becomes Memoryusage42_10. The index keeps
        // names unique even if two codes shrink to the same text.
        std::string name;
        for (char ch : std::string(info.param.code))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name + "_" + std::to_string(info.index);
    });

TEST_F(ScannerStatusTest, TheMemoryTextGoesToTheMemoryLabel)
{
    status->ShowScannerStatus("Memory usage 42%");
    EXPECT_EQ(c.Label6->Caption(), "Memory usage 42%");
    status->ShowScannerStatus("MEM 7");
    EXPECT_EQ(c.Label6->Caption(), "Memory usage 42%");
}

TEST_F(ScannerStatusTest, TheLabelBlinksEveryHalfSecond)
{
    status->ShowScannerStatus("MDL");
    EXPECT_TRUE(c.Label5->Visible());
    // The label starts visible and flips at 500, 1000 and 1500 ms, so END arrives in a hidden half
    // and has to show it at once.
    clock.Advance(500);
    EXPECT_FALSE(c.Label5->Visible());
    clock.Advance(500);
    EXPECT_TRUE(c.Label5->Visible());
    clock.Advance(500);
    EXPECT_FALSE(c.Label5->Visible());
    status->ShowScannerStatus("END");
    EXPECT_TRUE(c.Label5->Visible());
    clock.Advance(2000);
    EXPECT_TRUE(c.Label5->Visible());
}

TEST_F(ScannerStatusTest, ConnectionStates)
{
    // The map is walked in key order and the controls are not reset between states, so each state
    // is applied on top of the one before. State 0 offers connecting, 2 disconnecting and saving,
    // while 1 and 3 leave nothing listed here to press.
    const std::map<int, std::string> want{
        {0, "Onlineve Conve Dis-- Writeve Save-e mOnlinee mCone mDis- mWrite- mSave- "},
        {1, "Onlinev- Conv- Dis-- Writev- Save-e mOnline- mCon- mDis- mWrite- mSave- "},
        {2, "Onlineve Con-- Disve Writeve Saveve mOnlinee mCon- mDise mWrite- mSavee "},
        {3, "Onlinev- Conv- Dis-- Writev- Save-e mOnline- mCon- mDis- mWrite- mSave- "},
    };
    for (const auto& [state, controls] : want) {
        status->SetConnectionState(static_cast<unsigned char>(state));
        // Write to Scanner is never hidden and Save never disabled: they have no such row.
        EXPECT_EQ(Controls(), controls) << state;
    }
    // On the "Data Base" page the menu's Write to Scanner follows the button.
    c.PageControl1->SetActivePage(c.TabSheet2);
    // The page is read while the state is applied, so no page change event is needed. State 0
    // enables the button and the menu item copies it, while on the first page the same state left
    // the item disabled.
    status->SetConnectionState(0);
    EXPECT_TRUE(c.M_A_WritetoScanner->Enabled());
    EXPECT_FALSE(c.M_F_Save->Enabled());
}

TEST_F(ScannerStatusTest, AReadThatEndsConnects)
{
    status->Btn_ConClick(nullptr);
    EXPECT_EQ(calls, (V{"PrepareScannerView", "StartRead"}));
    EXPECT_EQ(status->ConnectionState, 1);
    EXPECT_FALSE(c.Label6->Visible());
    status->ShowScannerStatus("END");
    EXPECT_EQ(status->ConnectionState, 2);
    EXPECT_TRUE(status->ReadDone);
    EXPECT_TRUE(c.M_F_Print->Enabled());
    EXPECT_TRUE(c.Btn_Dis->Visible());
    status->Btn_DisClick(nullptr);
    EXPECT_EQ(status->ConnectionState, 0);
    EXPECT_FALSE(status->ReadDone);
    EXPECT_EQ(calls.back(), "ReleaseReadData");
}

TEST_F(ScannerStatusTest, AReadThatDoesNotStartRestoresTheControlsAndTheWriteWindow)
{
    readStarts = false;
    status->ConnectForWrite();
    EXPECT_EQ(c.Label5->Caption(), "Scanner Communication error");
    EXPECT_EQ(calls, (V{"PrepareScannerView", "StartRead", "WriteWindowResetState"}));
    // The flag has to fall on failure too; if it stayed set, a later END could be taken as the end
    // of a read for the write window.
    EXPECT_FALSE(status->ConnectingForWrite);
    EXPECT_TRUE(c.Btn_Con->Visible());
    EXPECT_TRUE(c.Btn_Con->Enabled());
    EXPECT_FALSE(c.Btn_Dis->Visible());
}

TEST_F(ScannerStatusTest, AReadForTheWriteWindowKeepsTheStateAndOffersSave)
{
    status->SetConnectionState(3);
    status->ConnectForWrite();
    status->ShowScannerStatus("END");
    // END of an ordinary read gives state 2; with ConnectingForWrite set it gives 1 and finishes
    // with the call to the write window.
    EXPECT_EQ(status->ConnectionState, 1);
    EXPECT_EQ(calls.back(), "WriteWindowConnected");
    EXPECT_FALSE(status->ConnectingForWrite);
    EXPECT_TRUE(c.Btn_Save->Visible());
    EXPECT_TRUE(c.M_F_Save->Enabled());
}

TEST_F(ScannerStatusTest, AfterAWriteConnectOrDisconnectFollowsTheReadHeld)
{
    c.PageControl1->SetActivePage(c.TabSheet1);
    status->SetConnectionState(3);
    // With a completed read still held there is something to disconnect from, so Btn_Dis replaces
    // Btn_Con; once readHeld is false the choice turns round.
    readHeld = true;
    status->ShowScannerStatus("WEND");
    EXPECT_FALSE(c.Btn_Con->Visible());
    EXPECT_TRUE(c.Btn_Dis->Visible());
    EXPECT_TRUE(c.Btn_Dis->Enabled());
    EXPECT_TRUE(c.Btn_Save->Visible());
    // Restoring enables Write to Scanner whichever page is shown.
    EXPECT_TRUE(c.M_A_WritetoScanner->Enabled());
    readHeld = false;
    status->ShowScannerStatus("WER");
    EXPECT_TRUE(c.Btn_Con->Visible());
    EXPECT_FALSE(c.Btn_Dis->Visible());
    EXPECT_TRUE(c.Btn_Exit->Enabled());
}

TEST_F(ScannerStatusTest, PageChange)
{
    // ReadDone is set directly, so no read has to run first. Print follows it, Save also needs the
    // first page, and the Write to Scanner item follows its button on the second page.
    status->ReadDone = true;
    c.PageControl1->SetActivePage(c.TabSheet2);
    c.Btn_WtScn->SetEnabled(true);
    status->PageControl1Change();
    EXPECT_TRUE(c.M_F_Print->Enabled());
    EXPECT_TRUE(c.M_A_WritetoScanner->Enabled());
    EXPECT_FALSE(c.M_F_Save->Enabled());
    c.PageControl1->SetActivePage(c.TabSheet1);
    status->PageControl1Change();
    EXPECT_FALSE(c.M_A_WritetoScanner->Enabled());
    EXPECT_TRUE(c.M_F_Save->Enabled());
    status->ReadDone = false;
    status->PageControl1Change();
    EXPECT_FALSE(c.M_F_Print->Enabled());
    EXPECT_FALSE(c.M_F_Save->Enabled());
}

struct WriteCase {
    const char* name;
    const char* selected;
    const char* loadError;
    std::vector<std::string> boxes;
    std::vector<std::string> calls;
    int state;
};

class WriteToScannerTest : public ScannerStatusTest,
                           public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteToScannerTest, HandOff)
{
    const WriteCase& p = GetParam();
    selected = p.selected;
    loadError = p.loadError;
    status->SetConnectionState(0);
    status->Btn_WtScnClick(nullptr);
    // Kept in a variable because begin and end must come from one and the same container.
    const std::vector<AnsiString> texts = boxes.Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), p.boxes);
    EXPECT_EQ(calls, p.calls);
    EXPECT_EQ(status->ConnectionState, p.state);
}

// An empty name and a name without a file end before the write window is reset; a load error is
// both shown and logged; the word none stops quietly. Loaded alone reaches ShowWriteWindow and
// state 3. Load 2 is the line count handed over for Home.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteToScannerTest,
    ::testing::Values(
        WriteCase{"NothingSelected", "", "", V{"Please select a configuration name"}, V{}, 0},
        WriteCase{"FileGone", "Gone", "", V{"File does not exist"}, V{}, 0},
        WriteCase{"Loaded", "Home", "", V{},
                  V{"WriteWindowReset", "Load 2", "UpdateEstimates", "ShowWriteWindow"}, 3},
        WriteCase{"LoadError", "Home", "Bad system", V{"Bad system"},
                  V{"WriteWindowReset", "Load 2", "Log Bad system"}, 0},
        WriteCase{"SilentStop", "Home", "none", V{}, V{"WriteWindowReset", "Load 2"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScannerStatusTest, WriteToScannerShowsAnEmptyMemoryLabel)
{
    selected = "Home";
    c.Label6->SetCaption("Memory usage 10%");
    // Hidden and with old text, so both the showing and the clearing are seen.
    c.Label6->Hide();
    status->Btn_WtScnClick(nullptr);
    EXPECT_TRUE(c.Label6->Visible());
    EXPECT_EQ(c.Label6->Caption(), "");
}

TEST_F(ScannerStatusTest, OnlineControlHandsOverToTheFrontPanel)
{
    status->Btn_OnlineClick(nullptr);
    // The main window goes and the port is closed before the front panel opens; 250 is the value
    // from StsTimer passed on.
    EXPECT_EQ(calls, (V{"HideMainWindow", "ClosePort", "ShowFrontPanel 250"}));
}

TEST(ListedSystemName, BracesOfACaptionGo)
{
    // The two braces are dropped independently, so a caption with just one is handled too. A lone
    // { gives empty text, an empty caption stays empty, and other signs such as # are kept.
    EXPECT_EQ(ListedSystemName("{System 1A}"), "System 1A");
    EXPECT_EQ(ListedSystemName("{Fire"), "Fire");
    EXPECT_EQ(ListedSystemName("Fire}"), "Fire");
    EXPECT_EQ(ListedSystemName("Fire#1"), "Fire#1");
    EXPECT_EQ(ListedSystemName("{"), "");
    EXPECT_EQ(ListedSystemName(""), "");
}

}  // namespace

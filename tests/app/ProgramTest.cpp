/*
 * Runs the whole program inside the test process, from the creation of its windows to the writing
 * of its settings and log. A typical test writes the settings file, calls Launch, moves the
 * virtual clock past the start screen, works the main window through its buttons and menus, and
 * reads the files again after EndProgram has freed the windows. That order matters, because
 * settings are read at the start and written only when the windows go. Two tests call WinMain
 * itself, with an application of its own, and drive it from a timer inside its message loop.
 */
#include "app/AboutBox.h"
#include "app/KALD_Main.h"
#include "app/Print.h"
#include "app/ProgramEntry.h"
#include "app/Start.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "link/forms/OaP_Setup.h"
#include "link/forms/Setup.h"
#include "online/forms/QM740C.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/PtyPair.h"
#include "tests/support/PtyScanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Adds the program's real start sequence to the folders, clock and scripted boxes of
// ProgramFixture.
class ProgramTest : public ProgramFixture {
protected:
    // Creating the windows reads the settings file; starting then applies the saved placements and
    // shows the start screen. Anything a test wants read at the start must be written before this
    // call.
    void Launch()
    {
        CreateProgramWindows(*application);
        StartProgram(*application);
    }

    // Visible windows in the order of their creation. Components of the application that are not
    // forms are passed over.
    std::vector<TForm*> VisibleForms() const
    {
        std::vector<TForm*> visible;
        for (int i = 0; i < application->ComponentCount(); ++i)
            if (auto* form = dynamic_cast<TForm*>(application->Components(i)); form && form->Visible())
                visible.push_back(form);
        return visible;
    }
};

TEST_F(ProgramTest, EveryWindowOnceInItsOrderWithTheMainWindowFirst)
{
    Launch();
    // The order is part of the contract: the first window created is the main window, and the
    // others are expected at fixed positions. A window added or moved in between shifts the
    // indexes below.
    EXPECT_EQ(application->ComponentCount(), 26);
    EXPECT_EQ(application->MainForm(), Frm_KALD);
    EXPECT_EQ(application->Components(0), Frm_KALD);
    EXPECT_EQ(application->Components(2), Frm_AboutBox);
    EXPECT_EQ(application->Components(11), Frm_Start);
    EXPECT_EQ(application->Components(18), Frm_Setup);
    EXPECT_EQ(application->Components(25)->Owner(), application.get());
    EXPECT_EQ(Frm_KALD->Caption(), "QM740C Halvex Trellis");
    EXPECT_EQ(Frm_KALD->ProductTag, "QM740C KALD");
    EXPECT_EQ(Frm_KALD->VersionText, "Ver. 1.0.0.0");
    EXPECT_EQ(Frm_KALD->WindowsFamily, "WinNT");
}

TEST_F(ProgramTest, TheLinkWindowsReadAndWriteTheMainWindowsSettings)
{
    WriteFile(IniPath(), "[OaP]\nPCVolume=65\n");
    Launch();
    // The On-Air window reaches the main window only through these bindings, so the test calls
    // them as that window would.
    OaPSetupBindings& onAir = OaPBindings();
    EXPECT_EQ(onAir.Link, static_cast<TScannerLink*>(Frm_Setup));
    EXPECT_EQ(onAir.ProgramFolder, DataFolder());
    EXPECT_EQ(onAir.ReadSettings().PCVolume, 65);
    // Settings travel as one whole record, so a change starts from the values just read; writing a
    // fresh record would reset the other fields.
    OnAirSettings changed = onAir.ReadSettings();
    changed.Preamble1 = 99;
    onAir.WriteSettings(changed);
    EXPECT_EQ(Frm_KALD->Preamble1, 99);
    onAir.AddLog(" OaP-send[1] MDL = 00");
    ASSERT_EQ(Frm_KALD->LogLines->Count(), 1);
    // Searched for and not compared, as the log may put text of its own before the entry.
    EXPECT_NE(Frm_KALD->LogLines->Strings(0).find(" OaP-send[1] MDL = 00"), std::string::npos);
}

TEST_F(ProgramTest, OnlyTheStartScreenFirstThenTheMainWindowOnItsFirstPage)
{
    Launch();
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{Frm_Start});
    Frm_KALD->PageControl1->SetActivePageIndex(1);
    Frm_KALD->PageControl1->SetActivePage(Frm_KALD->TabSheet1);
    // The start screen lasts exactly 2000 ms of virtual time: at 1999 it is still alone, and one
    // more millisecond swaps it for the main window.
    clock.Advance(1999);
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{Frm_Start});
    clock.Advance(1);
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{Frm_KALD});
    EXPECT_EQ(Frm_KALD->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(Frm_KALD->Label1->Caption(), "QM740C");
    EXPECT_EQ(Frm_KALD->M_H_About_KALD->Caption(), "About QM740C_KALD");
    EXPECT_EQ(Frm_KALD->PageControl1->Height(),
              Frm_KALD->ClientHeight() - Frm_KALD->PageControl1->Top() - 5);
    EXPECT_FALSE(Frm_Start->Tim_Start.Running());
    // A timer that kept running would fire again in this span and could bring the windows into a
    // wrong state.
    clock.Advance(10000);
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{Frm_KALD});
}

TEST_F(ProgramTest, SavedPlacementsAreAppliedWhileTheStartScreenShows)
{
    // Four kinds of stored placement, each as left, top, width, height: one that fits, one that
    // only moves its window, one with no width, and one that is a single pixel wider than the work
    // area of 1024 by 738.
    WriteFile(IniPath(), "[Screen]\nF100=(100,50,640,480)\nF110=(300,200,10,10)\nF400=(5,5,0,300)\n"
                         "F500=(0,0,1025,738)\n");
    CreateProgramWindows(*application);
    // Taken between creating and starting, since starting is the step that applies placements.
    const int setupWidth = Frm_Setup->Width();
    const int setupHeight = Frm_Setup->Height();
    const std::string configEditorBefore = GetFormPlacement(Frm_Edit_Config);
    const std::string systemEditorBefore = GetFormPlacement(Frm_Sys_Editor);
    StartProgram(*application);
    EXPECT_EQ(GetFormPlacement(Frm_KALD), "(100,50,640,480)");
    // Restore size 0: moved, size kept.
    EXPECT_EQ(Frm_Setup->Left(), 300);
    EXPECT_EQ(Frm_Setup->Top(), 200);
    EXPECT_EQ(Frm_Setup->Width(), setupWidth);
    EXPECT_EQ(Frm_Setup->Height(), setupHeight);
    EXPECT_EQ(GetFormPlacement(Frm_Edit_Config), configEditorBefore);  // a width of 0 does not apply
    EXPECT_EQ(GetFormPlacement(Frm_Sys_Editor), systemEditorBefore);   // does not fit the work area
}

// Centred on the other rectangle, or pushed onto the work area of 1024 by 738 where that is off it.
testing::AssertionResult CentredOn(TForm* form, TForm* on)
{
    // With the other window at left 300 and 640 wide, a form 400 wide belongs at 300 + (640 - 400)
    // / 2 = 420, within the limit of 1024 - 400 = 624. The form must not be larger than the work
    // area, because std::clamp needs an upper bound that is not below the lower one.
    const int left = std::clamp(on->Left() + (on->Width() - form->Width()) / 2, 0, 1024 - form->Width());
    const int top = std::clamp(on->Top() + (on->Height() - form->Height()) / 2, 0, 738 - form->Height());
    if (form->Left() == left && form->Top() == top) return testing::AssertionSuccess();
    return testing::AssertionFailure() << form->Caption() << " at " << GetFormPlacement(form) << ", not at ("
                                       << left << "," << top << ",...)";
}

// On a first run no form lies in the top left corner over the main window: the main window is
// centred on the work area, every other form on it, and a form never shown stores that place.
TEST_F(ProgramTest, OnAFirstRunEveryFormHasItsPlaceAndANeverShownOneStoresIt)
{
    Launch();
    // Centred on the work area: (1024 - 790) / 2 = 117 and (738 - 506) / 2 = 116.
    EXPECT_EQ(GetFormPlacement(Frm_KALD), "(117,116,790,506)");
    // Row 0 is the main window itself, which was checked against the work area above.
    for (size_t row = 1; row < FormTable.size(); ++row)
        EXPECT_TRUE(CentredOn(FormTable[row].Form(), Frm_KALD)) << FormTable[row].ScreenKey;
    clock.Advance(2000);
    Frm_KALD->M_S_OptionsClick(nullptr);
    EXPECT_TRUE(CentredOn(Frm_Setup, Frm_KALD));
    Frm_KALD->M_F_Exit->Click();
    EndProgram();
    const std::string ini = ReadFile(IniPath());
    EXPECT_NE(ini.find("F100=(117,116,790,506)"), std::string::npos) << ini;
    // No window may be stored in the top left corner, not even one that was never opened.
    EXPECT_EQ(ini.find("=(0,0,"), std::string::npos) << ini;
}

// A form first shown after the main window was put back where the user left it opens on it.
TEST_F(ProgramTest, AFormFirstShownOpensCentredOnTheMainWindowWhereverItIs)
{
    // The main window gets a stored place away from the centre, so a form centred on the work area
    // instead of on that window would be noticed.
    WriteFile(IniPath(), "[Screen]\nF100=(300,100,640,480)\nF540=(20,30,10,10)\n");
    Launch();
    clock.Advance(2000);
    Frm_KALD->M_S_OptionsClick(nullptr);
    EXPECT_TRUE(CentredOn(Frm_Setup, Frm_KALD));
    // Spelled out without the clamping, to show that the form really follows the main window's
    // left edge of 300.
    EXPECT_EQ(Frm_Setup->Left(), 300 + (640 - Frm_Setup->Width()) / 2);
    // One that its placement moved stays there.
    Frm_set_tone->Show();
    EXPECT_EQ(Frm_set_tone->Left(), 20);
    EXPECT_EQ(Frm_set_tone->Top(), 30);
}

TEST_F(ProgramTest, NoWorkAreaNoPlacements)
{
    WriteFile(IniPath(), "[Screen]\nF100=(100,50,640,480)\n");
    // An empty rectangle means that the work area is unknown; no stored placement can be checked
    // against it, so none is applied.
    SetWorkAreaOverride(TRect{});
    Launch();
    EXPECT_NE(GetFormPlacement(Frm_KALD), "(100,50,640,480)");
}

// Which editors are open when the user exits, whether the expected one is minimised, and the
// message that must appear.
struct RefusalCase {
    const char* name;
    bool configEditor;
    bool systemEditor;
    bool minimised;
    const char* message;
};

class CloseRefusal : public ProgramTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CloseRefusal, TheOpenEditorComesBackAndTheProgramGoesOn)
{
    Launch();
    clock.Advance(2000);
    // With both editors open the configuration editor is asked for first, so it is the one that
    // must come back.
    TForm* expected = GetParam().configEditor ? static_cast<TForm*>(Frm_Edit_Config) : Frm_Sys_Editor;
    if (GetParam().configEditor) Frm_Edit_Config->Show();
    if (GetParam().systemEditor) Frm_Sys_Editor->Show();
    if (GetParam().minimised) expected->SetWindowState(TWindowState::wsMinimized);
    Frm_KALD->Btn_Exit->Click();
    EXPECT_FALSE(application->Terminated());
    // Exactly one message, even with two editors open: the check stops at the first.
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{GetParam().message});
    EXPECT_EQ(boxes.Captions(), std::vector<AnsiString>{"QM740C_KALD"});
    EXPECT_EQ(expected->WindowState(), TWindowState::wsNormal);
    EXPECT_TRUE(expected->Visible());
    // The fixture clears the placements before each test, so an empty first entry shows that the
    // refusal comes before any recording.
    EXPECT_TRUE(FormPlacements[0].empty());  // nothing recorded
}

INSTANTIATE_TEST_SUITE_P(
    Editors, CloseRefusal,
    ::testing::Values(
        RefusalCase{"ConfigurationEditor", true, false, false, "Please close configuration editor"},
        RefusalCase{"ConfigurationEditorMinimised", true, false, true, "Please close configuration editor"},
        RefusalCase{"SystemEditor", false, true, false, "Please close system editor"},
        RefusalCase{"SystemEditorMinimised", false, true, true, "Please close system editor"},
        RefusalCase{"BothConfigurationFirst", true, true, true, "Please close configuration editor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ARunningWriteRefusesTheCloseSilently)
{
    Launch();
    clock.Advance(2000);
    // A disabled Exit button is how the main window knows that a write is running.
    Frm_KALD->Btn_Exit->SetEnabled(false);
    // Closes through the window itself, because a click on the disabled button would do nothing
    // and prove nothing.
    Frm_KALD->Widget()->close();  // the close box or Alt+F4
    EXPECT_FALSE(application->Terminated());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProgramTest, ANormalCloseRecordsAllFourteenPlacementsAndTheEndWritesThem)
{
    Launch();
    clock.Advance(2000);
    // Moving a window that stays hidden shows that placements are recorded for every form and not
    // just for visible ones.
    Frm_QM740C->SetBounds(40, 30, 200, 100);  // never shown
    Frm_KALD->SetBounds(282, 225, 790, 506);
    Frm_KALD->M_F_Exit->Click();
    // Exit only asks the message loop to end. The windows still exist here, so the recorded texts
    // can be compared with them.
    EXPECT_TRUE(application->Terminated());
    for (size_t row = 0; row < FormTable.size(); ++row)
        EXPECT_EQ(FormPlacements[row], GetFormPlacement(FormTable[row].Form())) << FormTable[row].ScreenKey;
    EXPECT_EQ(FormPlacements[0], "(282,225,790,506)");
    EXPECT_EQ(FormPlacements[4], "(40,30,200,100)");
    EndProgram();
    const std::string ini = ReadFile(IniPath());
    // Checks the section, its CR LF line ends and the order in which the first two keys follow
    // each other.
    EXPECT_NE(ini.find("[Screen]\r\nF100=(282,225,790,506)\r\nF110=("), std::string::npos) << ini;
    EXPECT_NE(ini.find("F300=(40,30,200,100)\r\n"), std::string::npos);
    EXPECT_NE(ini.find("F540=("), std::string::npos);
}

TEST_F(ProgramTest, TheMainWindowIsFreedLastWithItsLogStillThere)
{
    WriteFile(IniPath(), "[Misc]\nlog=Yes\n");
    Launch();
    clock.Advance(2000);
    // A window freed before the main window may still log (the link closing its port does).
    TNotifyEvent ownDestroy = Frm_Setup->OnDestroy;
    // The handler already installed is copied and called first, so the window's own cleanup still
    // happens. The log line then needs a living main window, which holds only if that window is
    // freed after this one.
    Frm_Setup->OnDestroy = [ownDestroy](TObject* sender) {
        if (ownDestroy) ownDestroy(sender);
        Frm_KALD->AddLog(" port closed");
    };
    Frm_KALD->Close();
    EndProgram();
    EXPECT_NE(ReadFile(LogPath()).find(" port closed\r\n"), std::string::npos);
    // The global pointers are cleared when their windows go, so code that checks them for null can
    // tell.
    EXPECT_EQ(Frm_KALD, nullptr);
    EXPECT_EQ(Frm_Setup, nullptr);
}

class SessionEnd : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEnd, EndsAtOnceAndSavesNothing)
{
    WriteFile(IniPath(), "[COM]\nport=/dev/ttyS1\nAutoLoad=NO\n[Misc]\nlog=Yes\n");
    Launch();
    clock.Advance(2000);
    Frm_KALD->AddLog("a line");
    // Sends the signal to this very process. The program must turn it into an orderly end and not
    // die from it.
    std::raise(GetParam());
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    // The exit code starts at -1, so the loop runs until the session end has stored one, but for
    // no more than 100 rounds, so a lost signal fails the test and does not hang it.
    for (int i = 0; i < 100 && endedWith < 0; ++i) loop.processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(endedWith, 0);
    // Equal to the last byte: no placements were added and the bare LF line ends are still there,
    // where a saved file would have CR LF.
    EXPECT_EQ(ReadFile(IniPath()), "[COM]\nport=/dev/ttyS1\nAutoLoad=NO\n[Misc]\nlog=Yes\n");
    // Logging is on and a line was added, so a normal end would have left a log file. The text is
    // what ReadFile returns for a file it cannot read.
    EXPECT_EQ(ReadFile(LogPath()), "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGHUP"; });

TEST_F(ProgramTest, TheWholeProgramRunsAndEndsWithExitCodeZero)
{
    // WinMain makes and frees its own application and windows.
    application.reset();
    // Runs once the message loop inside WinMain turns. The virtual clock passes the start screen
    // at once, and the click on Exit lets WinMain return.
    QTimer::singleShot(0, [this] {
        clock.Advance(2000);
        if (Frm_KALD && Frm_KALD->Visible()) Frm_KALD->Btn_Exit->Click();
    });
    // The test runner's own folder stays out of this: the program file is named.
    const auto workingFolder = std::filesystem::current_path();
    const int exitCode = WinMain(folder + "QM740C_KALD");
    // WinMain changes the working folder of the process. It is put back before the assertion, so
    // that a failure does not leave the other tests in a folder that TearDown deletes.
    std::filesystem::current_path(workingFolder);
    ASSERT_EQ(exitCode, 0);
    EXPECT_NE(ReadFile(IniPath()).find("[Screen]\r\nF100=("), std::string::npos);
}

// Deleting the folder the program was built in must not delete the user's settings and data.
TEST_F(ProgramTest, NothingTheUserMakesLandsBesideTheProgramFile)
{
    WriteFile(IniPath(), "[Misc]\nlog=Yes\n");
    application.reset();
    QTimer::singleShot(0, [this] {
        clock.Advance(2000);
        if (Frm_KALD) Frm_KALD->AddLog("a line");
        if (Frm_KALD && Frm_KALD->Visible()) Frm_KALD->Btn_Exit->Click();
    });
    const auto workingFolder = std::filesystem::current_path();
    ASSERT_EQ(WinMain(folder + "QM740C_KALD"), 0);
    const auto workedIn = std::filesystem::current_path();
    std::filesystem::current_path(workingFolder);
    // The program works in its data folder; the slash is added because current_path returns the
    // path without one.
    EXPECT_EQ(workedIn.string() + "/", DataFolder());
    std::vector<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        beside.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before the comparison.
    std::sort(beside.begin(), beside.end());
    // Both folders belong to the fixture, which points the user's configuration and data folders
    // into this one. Nothing else may lie here.
    EXPECT_EQ(beside, (std::vector<std::string>{"config", "data"}));
    EXPECT_NE(ReadFile(LogPath()).find("a line"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(DataFolder().c_str(), &info), 0);
    // The mask keeps the nine permission bits; 0700 leaves the folder to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ProgramTest, APortableInstallKeepsEverythingBesideTheProgramFile)
{
    // A settings file beside the program file is what makes the install portable, so it has to
    // exist before Launch.
    WriteFile(folder + "QM740C_KALD.INI", "[Misc]\nlog=Yes\n");
    Launch();
    EXPECT_EQ(Frm_KALD->SettingsFolder, folder);
    EXPECT_EQ(Frm_KALD->ProgramFolder, folder);
    Frm_KALD->AddLog("a line");
    EndProgram();
    EXPECT_NE(ReadFile(folder + "KALD.log").find("a line"), std::string::npos);
    EXPECT_NE(ReadFile(folder + "QM740C_KALD.INI").find("[Screen]"), std::string::npos);
    // The user's own folders are not even created, so nothing is left behind when the portable
    // folder is removed.
    EXPECT_FALSE(std::filesystem::exists(folder + "config"));
    EXPECT_FALSE(std::filesystem::exists(folder + "data"));
}

// A program body, the exit code it must lead to and the message boxes it must cause.
struct EscapeCase {
    const char* name;
    std::function<void()> body;
    int exitCode;
    std::vector<AnsiString> shown;
};

class EscapingException : public ProgramTest, public ::testing::WithParamInterface<EscapeCase> {};

// What escapes the start or the message loop is shown, and the program ends with 1, not 0.
TEST_P(EscapingException, IsShownAndEndsTheProgramWithItsCode)
{
    EXPECT_EQ(RunProgramBody(*application, GetParam().body), GetParam().exitCode);
    EXPECT_EQ(boxes.Texts(), GetParam().shown);
    if (!GetParam().shown.empty()) {
        EXPECT_EQ(boxes.Captions(), std::vector<AnsiString>{"QM740C_KALD"});
    }
}

// The library's exception text gets a full stop when it has none, while a text that already ends
// with one is shown as it is. A thrown value that is no exception carries no text, yet it still
// brings up a box and the code 1.
INSTANTIATE_TEST_SUITE_P(
    Bodies, EscapingException,
    ::testing::Values(EscapeCase{"NormalEnd", [] {}, 0, {}},
                      EscapeCase{"ClassLibraryException", [] { throw Exception("No room for the log"); }, 1,
                                 {"No room for the log."}},
                      EscapeCase{"StandardException", [] { throw std::runtime_error("Bad state."); }, 1,
                                 {"Bad state."}},
                      EscapeCase{"AnythingElse", [] { throw 42; }, 1, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AboutBoxShowsNameAndVersionAndClosesOnlyThroughOk)
{
    Launch();
    clock.Advance(2000);
    Frm_KALD->M_H_About_KALD->Click();
    ASSERT_TRUE(Frm_AboutBox->Visible());
    EXPECT_EQ(Frm_AboutBox->Caption(), "QM740C KALD");
    EXPECT_EQ(Frm_AboutBox->ProductName->Caption(), "QM740C KALD");
    EXPECT_EQ(Frm_AboutBox->Comments->Caption(), "QM740C Halvex Trellis");
    EXPECT_EQ(Frm_AboutBox->Version->Caption(), "Ver. 1.0.0.0");
    Frm_AboutBox->Widget()->close();  // Alt+F4
    // A close request from outside is ignored; only the OK button below hides the box.
    EXPECT_TRUE(Frm_AboutBox->Visible());
    Frm_AboutBox->HvxWeb->OnClick(Frm_AboutBox->HvxWeb);
    EXPECT_EQ(shell.Opened(), std::vector<AnsiString>{kMakerHomePage});
    Frm_AboutBox->Btn_OK->Click();
    EXPECT_FALSE(Frm_AboutBox->Visible());
}

TEST_F(ProgramTest, HeaderPictureOpensTheScannerPage)
{
    Launch();
    Frm_KALD->Image2->OnClick(Frm_KALD->Image2);
    EXPECT_EQ(shell.Opened(), std::vector<AnsiString>{kMakerScannerPage});
    EXPECT_TRUE(Frm_KALD->Image2->HasPicture());
    EXPECT_EQ(Frm_Start->Image1->PictureWidth(), 700);
    EXPECT_EQ(Frm_Start->Image1->PictureHeight(), 365);
}

TEST_F(ProgramTest, HelpContentsPrefersTheHlpFileThenTheChmElseSaysNoneIsInstalled)
{
    Launch();
    // Neither help file exists yet, so the shell is not called and the message names both places
    // that were searched.
    Frm_KALD->M_H_Contents->Click();
    EXPECT_TRUE(shell.Opened().empty());
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"No help file is installed: neither \"" + folder +
                                                      "QM740C.hlp\" nor \"" + folder +
                                                      "QM740C KALD Help.chm\" was found."}));
    WriteFile(folder + "QM740C KALD Help.chm", "help");
    Frm_KALD->M_H_Contents->Click();
    // The first help file is still there, so this step shows that the hlp file wins when both
    // exist.
    WriteFile(folder + "QM740C.hlp", "help");
    Frm_KALD->M_H_Contents->Click();
    EXPECT_EQ(shell.Opened(),
              (std::vector<AnsiString>{folder + "QM740C KALD Help.chm", folder + "QM740C.hlp"}));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ProgramTest, OptionsFromTheSetupMenuShowTheSettingsAndOkStoresThemInTheMainWindow)
{
    std::filesystem::create_directories(folder + "Configs");
    WriteFile(folder + "Configs/Home.klc", "");
    WriteFile(IniPath(), "[COM]\nport=COM1\nspeed=38400\n");
    Launch();
    clock.Advance(2000);
    Frm_KALD->ConfigFolder = folder + "Configs";
    // Under a device root that does not exist no real port is found, so the box offers COM names
    // whatever hardware the test machine has: COM1 is shown and item 2 is COM3.
    Frm_Setup->DeviceRoot = folder + "no-devices";
    Frm_KALD->M_S_Options->Click();
    ASSERT_TRUE(Frm_Setup->Visible());
    // Item 2 of the speed group stands for 38400, and item 4, chosen below, for 115200.
    EXPECT_EQ(Frm_Setup->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(Frm_Setup->ComboBox1->Text(), "COM1");
    EXPECT_EQ(Frm_Setup->Edit2->Text(), folder + "Configs");
    Frm_Setup->RadioGroup1->SetItemIndex(4);
    Frm_Setup->ComboBox1->SetItemIndex(2);
    Frm_Setup->OK_button->Click();
    EXPECT_FALSE(Frm_Setup->Visible());
    EXPECT_EQ(Frm_KALD->BaudRate, 115200);
    EXPECT_EQ(Frm_KALD->PortName, "COM3");
    // The folder was entered without a final slash; storing it adds one, so file names can be
    // appended directly.
    EXPECT_EQ(Frm_KALD->ConfigFolder, folder + "Configs/");
    EXPECT_TRUE(boxes.Texts().empty());
    // The lists are filled again from the stored folders.
    ASSERT_EQ(Frm_KALD->ListBox2->Items().Count(), 1);
    EXPECT_EQ(Frm_KALD->ListBox2->Items().Strings(0), "Home");
}

// The whole loop through the menu: Cancel and the close box forget the changes, a missing
// folder is refused with nothing stored, OK hands the choices (a typed pseudo-terminal among
// them) to the main window, the settings file keeps them and the next start shows them again.
TEST_F(ProgramTest, TheOptionsLoopFromTheSetupMenuToTheSettingsFileAndBack)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder + "dev");
    // An empty file with a port's name is enough to be listed as a device under the test's own
    // root.
    WriteFile(folder + "dev/ttyUSB0", "");
    fs::create_directories(folder + "Configs");
    WriteFile(folder + "Configs/Home.klc", "");
    fs::create_directories(folder + "Other");
    WriteFile(folder + "Other/Car.klc", "");
    WriteFile(IniPath(), "[COM]\nport=COM1\nspeed=38400\n[DataBase]\nklc_Path=" + folder + "Configs\n");
    PtyPair pty;
    Launch();
    clock.Advance(2000);
    Frm_Setup->DeviceRoot = folder + "dev";
    // An assertion in a lambda leaves only the lambda, so after a failure here the test itself
    // goes on.
    auto showOptions = [this] {
        Frm_KALD->M_S_Options->Click();
        ASSERT_TRUE(Frm_Setup->Visible());
        EXPECT_EQ(Frm_Setup->PageControl1->ActivePage(), Frm_Setup->TabSheet1);
    };
    // The state before any accepted change, checked again after each way of not accepting one.
    auto mainWindowUnchanged = [this] {
        EXPECT_EQ(Frm_KALD->BaudRate, 38400);
        EXPECT_EQ(Frm_KALD->PortName, "COM1");
        EXPECT_EQ(Frm_KALD->ConfigFolder, folder + "Configs/");
        EXPECT_EQ(Frm_KALD->SystemFolder, "");
    };

    showOptions();
    EXPECT_EQ(Frm_Setup->RadioGroup1->ItemIndex(), 2);
    // The stored COM1 is shown as the first serial device. The main window keeps the old name
    // until OK is pressed.
    EXPECT_EQ(Frm_Setup->ComboBox1->Text(), folder + "dev/ttyUSB0");
    EXPECT_EQ(Frm_Setup->Edit2->Text(), folder + "Configs/");
    Frm_Setup->RadioGroup1->SetItemIndex(0);
    Frm_Setup->Edit2->SetText(folder + "Other");
    Frm_Setup->Cancel_Button->Click();
    EXPECT_FALSE(Frm_Setup->Visible());
    mainWindowUnchanged();

    showOptions();
    // Opening the window fills it from the main window again, so nothing of the cancelled entries
    // is left.
    EXPECT_EQ(Frm_Setup->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(Frm_Setup->Edit2->Text(), folder + "Configs/");
    Frm_Setup->ComboBox1->SetText(pty.SlavePath());
    Frm_Setup->Close();
    EXPECT_FALSE(Frm_Setup->Visible());
    mainWindowUnchanged();

    showOptions();
    EXPECT_EQ(Frm_Setup->ComboBox1->Text(), folder + "dev/ttyUSB0");
    Frm_Setup->Edit2->SetText(folder + "Missing");
    Frm_Setup->OK_button->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"ERROR: Folder not found -- \"" + folder + "Missing/\""});
    EXPECT_TRUE(Frm_Setup->Visible());
    // The window turns to the page that holds the wrong folder, so the user sees which entry to
    // correct.
    EXPECT_EQ(Frm_Setup->PageControl1->ActivePage(), Frm_Setup->TabSheet3);
    mainWindowUnchanged();

    Frm_Setup->Edit2->SetText(folder + "Other");
    Frm_Setup->ComboBox1->SetText(pty.SlavePath());
    Frm_Setup->RadioGroup1->SetItemIndex(4);
    Frm_Setup->OK_button->Click();
    EXPECT_FALSE(Frm_Setup->Visible());
    EXPECT_EQ(Frm_KALD->BaudRate, 115200);
    EXPECT_EQ(Frm_KALD->PortName, pty.SlavePath());
    EXPECT_EQ(Frm_KALD->ConfigFolder, folder + "Other/");
    EXPECT_EQ(Frm_KALD->SystemFolder, "");
    ASSERT_EQ(Frm_KALD->ListBox2->Items().Count(), 1);
    EXPECT_EQ(Frm_KALD->ListBox2->Items().Strings(0), "Car");
    // Still the one message from the missing folder: the accepted OK adds none.
    EXPECT_EQ(boxes.Texts().size(), 1u);

    EndProgram();
    const std::string ini = ReadFile(IniPath());
    EXPECT_NE(ini.find("port=" + pty.SlavePath() + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("speed=115200\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("klc_Path=" + folder + "Other/\r\n"), std::string::npos) << ini;
    // No system folder was ever set, and an unset folder gets no key in the file.
    EXPECT_EQ(ini.find("kls_Path"), std::string::npos) << ini;

    // A second application on the same program file plays the next start; it can learn the choices
    // only from the settings file.
    application = std::make_unique<TApplication>();
    application->SetExeName(folder + "QM740C_KALD");
    Launch();
    clock.Advance(2000);
    Frm_Setup->DeviceRoot = folder + "dev";
    showOptions();
    EXPECT_EQ(Frm_Setup->RadioGroup1->ItemIndex(), 4);
    EXPECT_EQ(Frm_Setup->ComboBox1->Text(), pty.SlavePath());
    EXPECT_EQ(Frm_Setup->Edit2->Text(), folder + "Other/");
    EXPECT_EQ(Frm_Setup->Edit3->Text(), "");
}

// The close box of the options window is Cancel: a reading that uses the link goes on.
TEST_F(ProgramTest, TheOptionsCloseBoxLeavesTheReadingsLinkOpen)
{
    // A simulated scanner behind a pseudo-terminal, so the link runs over a real port without
    // hardware.
    SimScanner scanner;
    PtyScanner pty(scanner);
    Launch();
    clock.Advance(2000);
    std::vector<AnsiString> replies;
    Frm_Setup->Clients().ScannerViewReply = [&replies](uint8_t, const AnsiString& reply) { replies.push_back(reply); };
    // Replaces the pause after opening the port, so the test does not have to sit through it.
    Frm_Setup->WaitAfterOpen = [](int) {};
    ASSERT_TRUE(Frm_Setup->OpenPort(57600, pty.PortName(), {1000, 3, 1, 0, 1, 1, 2}));
    Frm_KALD->M_S_Options->Click();
    ASSERT_TRUE(Frm_Setup->Visible());
    Frm_Setup->Close();
    EXPECT_FALSE(Frm_Setup->Visible());
    ASSERT_TRUE(Frm_Setup->Link().IsOpen());
    Frm_Setup->SendCommand("MDL", 5);
    // Replies cross the pseudo-terminal in real time, which the virtual clock cannot move, so a
    // real timer limits the wait to ten seconds.
    QElapsedTimer waited;
    waited.start();
    while (replies.empty() && waited.elapsed() < 10000) QCoreApplication::processEvents();
    EXPECT_EQ(replies, std::vector<AnsiString>{"MDL,QM740C"});
    // The simulated scanner and the list of replies are locals of this test, while the window
    // lives until TearDown, so the port is closed while they still exist.
    Frm_Setup->ClosePort();
}

TEST_F(ProgramTest, PrintOnTheScannerViewPagePrintsTheReportsOfTheRead)
{
    FakePrintService printer;
    printer.QueueDialogAnswer(true);
    Launch();
    clock.Advance(2000);
    TKALD_config config;
    Frm_KALD->ScannerViewPage->ShowConfigurationInfo(config);
    // A copy of what the page shows, taken before printing, to compare the printout with.
    const TStringList shown = Frm_KALD->ScannerViewPage->Lst_Box_Info->Items().ToStringList();
    ASSERT_GT(shown.Count(), 10);
    Frm_KALD->PageControl1->SelectPage(0);
    Frm_KALD->M_F_Print->Click();
    ASSERT_EQ(printer.Printed().size(), 1u);
    TStringList expected;
    // The expected lines go through the same formatting as the printout, so this test is about
    // which lines reach the printer and not about their alignment.
    TP_Print::FormatLines(&shown, &expected);
    EXPECT_EQ(printer.Printed()[0].Lines.Lines(), expected.Lines());
}

TEST_F(ProgramTest, PrintOnTheDataBasePagePrintsTheNamesOfBothLists)
{
    FakePrintService printer;
    printer.QueueDialogAnswer(true);
    std::filesystem::create_directories(folder + "Configs");
    WriteFile(folder + "Configs/Home.klc", "");
    // Only the configuration folder is set. The list of systems stays empty, so the second heading
    // ends the printout.
    WriteFile(IniPath(), "[DataBase]\nklc_Path=" + folder + "Configs\n");
    Launch();
    clock.Advance(2000);
    Frm_KALD->PageControl1->SelectPage(1);
    Frm_KALD->M_F_Print->Click();
    ASSERT_EQ(printer.Printed().size(), 1u);
    EXPECT_EQ(printer.Printed()[0].Lines.Lines(),
              (std::vector<AnsiString>{"***** Scanner Configuration Names *****", "Home", "",
                                       "*****  System Names in Data Base  *****"}));
}

}  // namespace

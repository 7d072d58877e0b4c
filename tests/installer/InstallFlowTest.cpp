// The install flow over fakes: each way through it, each answer and each failure.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/installer/InstallFakes.h"
#include "tests/installer/TempFolder.h"

namespace {

// One set of values that belong together: kCode heads the ProductCode entry of the setup file and
// is the key of the fake record, kLocation is what that record returns, and kProgram and kRemover
// are kLocation with a file name put straight behind it. If one of them changes, the others have
// to follow, or the flow no longer finds the old version.
const char* const kCode = "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}";
const char* const kLocation = "/opt/kald/";
const char* const kProgram = "/opt/kald/QM740C_KALD";
const char* const kRemover = "/opt/kald/uninstall";

const char* const kOldSystem =
    "This software may not operate properly \nif you are not running Windows 98SE or later. \n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
const char* const kSmallScreen =
    "This software may not operate properly \nif screen resolution is less than 1024x768. \n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
// Differs from kSmallScreen only by the blank line before "Press". The NT dialog and the 9x
// message box carry different texts, and the tests compare whole strings, so the two constants
// can't be merged.
const char* const kSmallScreenDialog =
    "This software may not operate properly \nif screen resolution is less than 1024x768. \n\n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
// Serves twice: as the first text of the confirmation box on systems other than NT, and as the
// yes/no question asked when there is no process list.
const char* const kNotRunning = "Please make sure KALD is not running before installation";
const char* const kUninstall =
    "The installer will uninstall the old version \nbefore installing the new one.\n\n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";

// Puts a valid setup file on a temporary medium and runs one form over the fakes. A test first
// arranges the fakes, then presses the button, then reads the event list. Without further
// arrangement the system is NT with a 1280x1024 screen, an empty process list that can be had, and
// no old version on record.
class InstallFlow : public ::testing::Test {
protected:
    InstallFlow()
    {
        f.system.mediumFolder = medium.Path();
        PutSetup(std::string("ProductCode=") + kCode + "\nInstallerName=setup.bin\nApplicationName=QM740C_KALD\n");
    }

    // Replaces the whole file, so a test that leaves out a key really has it missing, even though
    // the constructor has already written a complete file.
    void PutSetup(const std::string& mainSection) { medium.Put("ZTSS/Setup.ini", "[Main]\n" + mainSection); }
    std::string SetupFolder() const { return medium.Path() + "ZTSS"; }
    // Built from SetupFolder, which ends without a slash. The flow must give exactly this
    // spelling, since the events are compared as text.
    std::string Installer() const { return SetupFolder() + "/setup.bin"; }
    void Installed() { f.records.locations[kCode] = kLocation; }
    // The program stands behind an unrelated one, so a match has to come from looking through the
    // list and not just at its first entry.
    void Running() { f.processes.files = std::vector<AnsiString>{"/usr/bin/bash", kProgram}; }
    void Win9x(const char* csdVersion) { f.system.version = {TSystemFamily::Win9x, csdVersion}; }

    // Builds the form at the first call, not with the fixture, because the form takes its system
    // data at the start. Changes to f.system therefore belong before the first Press() or Flow().
    // The fakes themselves are shared, so later changes to the process list are still seen.
    TInstallForm& Flow()
    {
        if (!flow) flow.emplace(f.Services());
        return *flow;
    }
    // Repeated presses go to the same form, as with a user who stays on the start screen and tries
    // again.
    TFlowEnd Press() { return Flow().Button1Click(); }
    TEvents Events() const { return f.events; }

    TempFolder medium;
    InstallFakes f;
    // Declared after f and so destroyed before it; the form works on the fakes inside f and must
    // not outlive them.
    std::optional<TInstallForm> flow;
};

constexpr TFlowEnd kStay = TFlowEnd::StayOnStartScreen;
// Does not tell whether an installer was started: cancelling the removal ends the program too.
// Tests that care also look at the events or at the starter.
constexpr TFlowEnd kEnd = TFlowEnd::EndProgram;

AnsiString Box(const char* text) { return AnsiString("box: ") + text; }
AnsiString Dialog(const char* text) { return AnsiString("dialog: ") + text; }

// The service pack text is kept for Win9x alone, so "ignored" on NT and "SE" on the other system
// both come out empty. The process list needs two things: an NT system and a list that is
// available.
TEST_F(InstallFlow, TheSystemSizeAndProcessListAreTakenAtTheStart)
{
    struct Case {
        TSystemVersion version;
        const char* name;
        const char* csd;
        bool processList;
    };
    // The fake list is available in these three rows, so the false values come from the system
    // family alone.
    const Case cases[] = {
        {{TSystemFamily::WinNT, "ignored"}, "WinNT", "", true},
        {{TSystemFamily::Win9x, "SE"}, "Win98", "SE", false},
        {{TSystemFamily::Other, "SE"}, "Win3.1", "", false},
    };
    for (const Case& c : cases) {
        f.system.version = c.version;
        f.system.screen = {1600, 900};
        const TInstallForm form(f.Services());
        EXPECT_EQ(form.OSName(), c.name);
        EXPECT_EQ(form.CSDVersion(), c.csd) << c.name;
        EXPECT_EQ(form.ProcessListLoaded(), c.processList) << c.name;
        EXPECT_EQ(form.ScreenWidth(), 1600);
        EXPECT_EQ(form.ScreenHeight(), 900);
    }
    // The opposite case: the right family, but no list to be had.
    f.processes.available = false;
    f.system.version = {TSystemFamily::WinNT, ""};
    EXPECT_FALSE(TInstallForm(f.Services()).ProcessListLoaded());
}

// This is only what the box holds before the flow uses it. When a question is asked, the flow
// hands over its own text, such as kUninstall.
TEST_F(InstallFlow, TheConfirmationBoxStartsWithTheTextForTheSystem)
{
    EXPECT_EQ(MsgDialogInitialText("Win98"), kNotRunning);
    EXPECT_EQ(MsgDialogInitialText("Win3.1"), kNotRunning);
    EXPECT_EQ(MsgDialogInitialText("WinNT"),
              "The installer will uninstall the old version before you install the new one.\n\n   Are you sure?");
}

// With no record for the product code there is nothing to remove, and NT then asks nothing. The
// hourglass is not followed by a "restore", because the launcher ends as soon as the installer has
// started.
TEST_F(InstallFlow, NotInstalledStartsTheInstallerAtOnceWithoutAQuestion)
{
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "start: " + Installer()}));
    ASSERT_EQ(f.starter.starts.size(), 1u);
    EXPECT_TRUE(f.starter.starts[0].Arguments.empty());
    EXPECT_EQ(f.starter.starts[0].WorkingFolder, SetupFolder());
}

// The process list is read anew at each press. The first press finds kProgram in it and stays; the
// second finds it gone and goes on to the removal on the same form.
TEST_F(InstallFlow, ARunningOldVersionIsReportedAndASecondPressAfterItEndedGoesOn)
{
    Installed();
    Running();
    EXPECT_EQ(Press(), kStay);
    // The cursor is restored before the box, so the user does not answer under an hourglass, and
    // once more on the way back to the start screen.
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Box("/opt/kald/QM740C_KALD is running!"), "restore"}));
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].Caption, "Windows Installer");
    EXPECT_EQ(f.boxes.Shown()[0].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_FALSE(f.windows.hourglass);

    f.processes.files = std::vector<AnsiString>{"/usr/bin/bash"};
    // Leaves only the second press in the list, so its order can be compared as a whole.
    f.events.clear();
    // Needed for the second press: with no answer queued, the fake dialog returns mrCancel and the
    // launcher would end without a removal.
    f.windows.dialogAnswers = {mrOk};
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Dialog(kUninstall), "hourglass",
                                 AnsiString("run: ") + kRemover, "restore", "start: " + Installer()}));
}

// The removal is one program with three separate arguments, not a command line in one string. It
// runs in the setup folder, and a removal that ends with code 0 brings no message box.
TEST_F(InstallFlow, AnInstalledOldVersionIsRemovedQuietlyInTheSetupFolderBeforeTheInstallerStarts)
{
    Installed();
    f.windows.dialogAnswers = {mrOk};
    EXPECT_EQ(Press(), kEnd);
    ASSERT_EQ(f.starter.runs.size(), 1u);
    const TCommand& removal = f.starter.runs[0];
    EXPECT_EQ(removal.Program, kRemover);
    EXPECT_EQ(removal.Arguments, (std::vector<AnsiString>{"/x", kCode, "/q"}));
    EXPECT_EQ(removal.WorkingFolder, SetupFolder());
    // The limit is in milliseconds, and the report of a removal that took too long names the same
    // number.
    EXPECT_EQ(f.starter.timeLimits, std::vector<int>{65535});
    ASSERT_EQ(f.starter.starts.size(), 1u);
    // The start has to be the last event: starting the installer before the remover has ended
    // would have both at work on the same program.
    EXPECT_EQ(f.events.back(), "start: " + Installer());
    EXPECT_TRUE(f.boxes.Shown().empty());
}

// Cancel here means kEnd, not kStay. The event list stops at the dialog, so neither the remover
// nor the installer was called.
TEST_F(InstallFlow, CancellingTheRemovalEndsTheLauncherWithoutRemovingAnything)
{
    Installed();
    f.windows.dialogAnswers = {mrCancel};
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Dialog(kUninstall)}));
}

// Shows that the check is made again after the removal. The first check finds no kProgram, the
// dialog is accepted, and the remover "runs" and ends with code 0; by then kProgram is in the
// list, so the second check reports it and the installer is not started.
TEST_F(InstallFlow, AnOldVersionStartedDuringTheRemovalKeepsTheInstallerFromStarting)
{
    Installed();
    f.windows.dialogAnswers = {mrOk};
    // Called inside RunAndWait, after the first check and before the second, the only moment at
    // which this case can arise.
    f.starter.duringRun = [this] { Running(); };
    EXPECT_EQ(Press(), kStay);
    EXPECT_TRUE(f.starter.starts.empty());
    EXPECT_EQ(f.boxes.Texts(), std::vector<AnsiString>{"/opt/kald/QM740C_KALD is running!"});
    EXPECT_FALSE(f.windows.hourglass);
}

// The path looked for is the recorded location plus the application name, compared as a whole and
// with letter case. The three entries each miss it in one way: other letter case, a longer name,
// another folder.
TEST_F(InstallFlow, ARunningProgramMatchesOnlyByItsExactPath)
{
    Installed();
    f.processes.files = std::vector<AnsiString>{"/opt/kald/qm740c_kald", "/opt/kald/QM740C_KALD.bak",
                                                "/opt/QM740C_KALD"};
    EXPECT_EQ(Flow().CheckOldVersion(kCode, "QM740C_KALD"), kOldVersionInstalled);
    // The code decides first: without a record the answer is "not installed", whatever the process
    // list holds.
    EXPECT_EQ(Flow().CheckOldVersion("{00000000-0000-0000-0000-000000000000}", "QM740C_KALD"),
              kOldVersionNotInstalled);
    f.processes.files = std::nullopt;  // the list cannot be had: nothing counts as running
    EXPECT_EQ(Flow().CheckOldVersion(kCode, "QM740C_KALD"), kOldVersionInstalled);
    EXPECT_TRUE(f.boxes.Shown().empty());
}

// Without a list the flow can't see whether the old version runs, so a yes/no box takes the place
// of both the check and the removal dialog. Yes therefore also agrees to the removal, and no
// "dialog" event may appear.
TEST_F(InstallFlow, WithoutTheProcessListTheUserIsAskedAndYesRemovesAndInstalls)
{
    Installed();
    f.processes.available = false;
    f.boxes.QueueAnswer(IDYES);
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Box(kNotRunning), "hourglass",
                                 AnsiString("run: ") + kRemover, "restore", "start: " + Installer()}));
    // The mask leaves just the bits for the buttons, so the icon is not part of this check.
    EXPECT_EQ(f.boxes.Shown()[0].Flags & MB_TYPEMASK, MB_YESNO);
    EXPECT_TRUE(f.windows.dialogAnswers.empty());
}

// No returns to the start screen, unlike Cancel in the removal dialog, which ends the launcher:
// the user can close the program and press again.
TEST_F(InstallFlow, WithoutTheProcessListNoKeepsTheStartScreen)
{
    Installed();
    f.processes.available = false;
    f.boxes.QueueAnswer(IDNO);
    EXPECT_EQ(Press(), kStay);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Box(kNotRunning)}));
}

// The question comes even with nothing installed, but Yes then leads straight to the installer.
// The record, not the answer, decides whether a remover is run.
TEST_F(InstallFlow, WithoutTheProcessListAndNothingInstalledYesInstallsWithoutARemoval)
{
    f.processes.available = false;
    f.boxes.QueueAnswer(IDYES);
    EXPECT_EQ(Press(), kEnd);
    EXPECT_TRUE(f.starter.runs.empty());
    EXPECT_EQ(f.starter.starts.size(), 1u);
}

// The limits themselves are still accepted: 1024x768 passes, while 1023x768 and 1024x767 are each
// warned about, so one side that is too small is enough. NT warns through its dialog, 9x through a
// message box, with slightly different texts.
TEST_F(InstallFlow, AScreenBelow1024By768BringsTheResolutionWarning)
{
    struct Case {
        const char* name;
        TScreenSize screen;
        bool warned;
    };
    const Case cases[] = {
        {"exactly 1024x768", {1024, 768}, false},
        {"1023 wide", {1023, 768}, true},
        {"767 high", {1024, 767}, true},
        {"no screen", {0, 0}, true},
    };
    for (const Case& c : cases) {
        for (const TSystemFamily family : {TSystemFamily::WinNT, TSystemFamily::Win9x}) {
            // New fakes for each combination, so that neither events nor queued answers carry over
            // from the one before.
            InstallFakes fakes;
            fakes.system.mediumFolder = medium.Path();
            fakes.system.screen = c.screen;
            // "SE" keeps the service pack warning of 9x away, so the resolution warning would be
            // the first box.
            fakes.system.version = {family, "SE"};
            fakes.boxes.QueueAnswer(IDCANCEL);  // the 9x warning box: stop
            TInstallForm form(fakes.Services());
            // A cancelled warning ends the program on both families; NT gets its cancel from the
            // empty answer queue of the dialog. Without a warning, NT installs and ends, while on
            // 9x the queued IDCANCEL meets the "not running" question, where anything but Yes
            // stays. So {1024, 768} gives kEnd on NT and kStay on 9x.
            EXPECT_EQ(form.Button1Click(), c.warned ? kEnd : (family == TSystemFamily::WinNT ? kEnd : kStay))
                << c.name;
            const bool nt = family == TSystemFamily::WinNT;
            const AnsiString warning = nt ? Dialog(kSmallScreenDialog) : Box(kSmallScreen);
            // Counts the one event instead of comparing the whole list, since the rest of the list
            // differs between the two families.
            EXPECT_EQ(std::count(fakes.events.begin(), fakes.events.end(), warning), c.warned ? 1 : 0)
                << c.name << (nt ? " NT" : " 9x");
            // Cancelled, nothing else happens.
            if (c.warned) {
                EXPECT_TRUE(fakes.starter.starts.empty()) << c.name;
            }
        }
    }
}

// This question is asked with the hourglass still up: there is no "restore" before the dialog,
// unlike with the removal question. With nothing installed, the installer follows directly.
TEST_F(InstallFlow, TheResolutionWarningAcceptedGoesOn)
{
    f.system.screen = {800, 600};
    f.windows.dialogAnswers = {mrOk};
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", Dialog(kSmallScreenDialog), "start: " + Installer()}));
}

// The screen is too small in each case, so both warnings could be due. The single cancelled box
// then shows which one comes first: kOldSystem where the service pack is not accepted,
// kSmallScreen where it is.
TEST_F(InstallFlow, On9xTheServicePackWarningComesFirstUnlessItIsExactlySE)
{
    struct Case {
        const char* name;
        TSystemVersion version;
        bool warned;
    };
    // The text must equal "SE" to the letter; "se" and " SE" are warned about. "SE" on another
    // system does not help, because the form keeps no service pack text for that family.
    const Case cases[] = {
        {"Windows 98 SE", {TSystemFamily::Win9x, "SE"}, false},
        {"Windows 98", {TSystemFamily::Win9x, ""}, true},
        {"lower case", {TSystemFamily::Win9x, "se"}, true},
        {"with a blank", {TSystemFamily::Win9x, " SE"}, true},
        {"another system, even with SE", {TSystemFamily::Other, "SE"}, true},
    };
    for (const Case& c : cases) {
        InstallFakes fakes;
        fakes.system.mediumFolder = medium.Path();
        fakes.system.version = c.version;
        fakes.system.screen = {800, 600};
        TInstallForm form(fakes.Services());
        fakes.boxes.QueueAnswer(IDCANCEL);
        EXPECT_EQ(form.Button1Click(), kEnd) << c.name;
        ASSERT_EQ(fakes.boxes.Shown().size(), 1u) << c.name;
        EXPECT_EQ(fakes.boxes.Texts()[0], c.warned ? kOldSystem : kSmallScreen) << c.name;
        EXPECT_EQ(fakes.boxes.Shown()[0].Flags & MB_TYPEMASK, MB_OKCANCEL) << c.name;
        EXPECT_EQ(fakes.boxes.Shown()[0].Caption, "KALD Installer") << c.name;
    }
}

// The longest way through the 9x branch: two warnings, the question, the removal, then the
// installer. The start screen is hidden only after the remover has ended and just before the
// start, which NT does not do at all.
TEST_F(InstallFlow, On9xYesRemovesHidesTheStartScreenAndStartsTheInstaller)
{
    Win9x("");
    Installed();
    f.system.screen = {800, 600};
    // Answers are taken in the order of the boxes: service pack, resolution, then "not running".
    for (const int answer : {IDOK, IDOK, IDYES}) f.boxes.QueueAnswer(answer);
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", Box(kOldSystem), Box(kSmallScreen), "restore", Box(kNotRunning),
                                 "hourglass", AnsiString("run: ") + kRemover, "restore", "hide",
                                 "start: " + Installer()}));
    EXPECT_EQ(f.starter.runs[0].Arguments, (std::vector<AnsiString>{"/x", kCode, "/q"}));
}

// "SE" and the default screen keep both warnings away, so the question is the first box. After No
// the start screen has not been hidden, and the second press on the same form asks again.
TEST_F(InstallFlow, On9xNoKeepsTheStartScreenAndNothingInstalledNeedsNoRemoval)
{
    Win9x("SE");
    f.boxes.QueueAnswer(IDNO);
    EXPECT_EQ(Press(), kStay);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Box(kNotRunning)}));

    f.events.clear();
    f.boxes.QueueAnswer(IDYES);
    EXPECT_EQ(Press(), kEnd);
    EXPECT_EQ(Events(), (TEvents{"hourglass", "restore", Box(kNotRunning), "hide", "start: " + Installer()}));
}

// Each fault ends the press before anything is run. The box must name the setup file besides the
// reason, and several faults in one file still give one box.
TEST_F(InstallFlow, BadSetupValuesAreReportedAndKeepTheStartScreen)
{
    struct Case {
        const char* name;
        const char* setup;  // the whole file; nullptr: no file
        const char* says;
    };
    const Case cases[] = {
        {"no setup file", nullptr, "cannot be read: No such file or directory."},
        {"empty file", "", "ProductCode is missing"},
        {"no product code", "[Main]\nInstallerName=setup.bin\nApplicationName=QM740C_KALD\n",
         "ProductCode is missing"},
        {"keys in another section",
         "[Other]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nInstallerName=a\nApplicationName=b\n",
         "InstallerName is missing"},
        {"no installer name", "[Main]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nApplicationName=x\n",
         "InstallerName is missing"},
        {"no application name", "[Main]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nInstallerName=x\n",
         "ApplicationName is missing"},
        {"installer outside the setup folder",
         "[Main]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nInstallerName=../setup.bin\n"
         "ApplicationName=QM740C_KALD\n",
         "InstallerName \"../setup.bin\""},
        {"application in a subfolder",
         "[Main]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nInstallerName=setup.bin\n"
         "ApplicationName=bin/QM740C_KALD\n",
         "ApplicationName \"bin/QM740C_KALD\""},
        {"product code as an option",
         "[Main]\nProductCode=--all\nInstallerName=setup.bin\nApplicationName=QM740C_KALD\n",
         "ProductCode \"--all\" in the setup file"},
    };
    for (const Case& c : cases) {
        // A folder of its own, because the fixture's medium already holds a valid setup file, and
        // the row with nullptr needs one without any.
        TempFolder folder;
        if (c.setup) folder.Put("ZTSS/Setup.ini", c.setup);
        InstallFakes fakes;
        fakes.system.mediumFolder = folder.Path();
        // With an old version on record, a flow that passed over a bad InstallerName would reach
        // the removal dialog, be cancelled there for lack of an answer and return kEnd instead of
        // kStay.
        fakes.records.locations[kCode] = kLocation;
        TInstallForm form(fakes.Services());
        EXPECT_EQ(form.Button1Click(), kStay) << c.name;
        ASSERT_EQ(fakes.boxes.Shown().size(), 1u) << c.name;
        const MessageBoxRequest& box = fakes.boxes.Shown()[0];
        EXPECT_NE(box.Text.find(c.says), AnsiString::npos) << c.name << ": " << box.Text;
        EXPECT_NE(box.Text.find(folder.Path() + "ZTSS/Setup.ini"), AnsiString::npos) << c.name;
        EXPECT_EQ(box.Flags, MB_OK | MB_ICONERROR) << c.name;
        EXPECT_TRUE(fakes.starter.runs.empty()) << c.name;
        EXPECT_TRUE(fakes.starter.starts.empty()) << c.name;
        EXPECT_FALSE(fakes.windows.hourglass) << c.name;
    }
}

// The values are all checked before reporting, in the order product code, installer, application,
// with one line for each and no line break at the end.
TEST_F(InstallFlow, EverySetupFaultIsReportedOnItsOwnLine)
{
    // The last group of this code has 11 digits instead of 12. ".." holds no slash, yet it is
    // still not a file name inside the folder.
    PutSetup("ProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F4}\nInstallerName=..\n");
    EXPECT_EQ(Press(), kStay);
    const AnsiString path = SetupFolder() + "/Setup.ini";
    EXPECT_EQ(f.boxes.Texts(),
              std::vector<AnsiString>{
                  "ProductCode \"{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F4}\" in the setup file " + path +
                  " is not a product code of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.\n"
                  "InstallerName \"..\" in the setup file " + path +
                  " is not a plain file name inside the setup folder.\n"
                  "ApplicationName is missing in the setup file " + path + " (section [Main])."});
}

// A removal counts as done only if it exited with code 0; the four rows are the other ways it can
// end. The user then decides: for exit code 3, Cancel gives kStay and no start, OK gives kEnd and
// one start.
TEST_F(InstallFlow, AFailedRemovalIsReportedAndTheInstallerWaitsForTheUsersWord)
{
    struct Case {
        const char* name;
        TRunResult result;
        const char* says;
    };
    const Case cases[] = {
        {"not started", {TRunResult::TEnd::NotStarted, 0, "No such file or directory"},
         "The remover of the old version, /opt/kald/uninstall, could not be started: No such file or directory."},
        {"exit code", {TRunResult::TEnd::Exited, 3, ""},
         "The remover of the old version, /opt/kald/uninstall, ended with exit code 3."},
        {"signal", {TRunResult::TEnd::Signalled, 9, ""},
         "The remover of the old version, /opt/kald/uninstall, was ended by signal 9."},
        {"time limit", {TRunResult::TEnd::TimedOut, 0, ""},
         "The remover of the old version, /opt/kald/uninstall, did not end within 65535 ms."},
    };
    for (const Case& c : cases) {
        for (const int answer : {IDCANCEL, IDOK}) {
            InstallFakes fakes;
            fakes.system.mediumFolder = medium.Path();
            fakes.records.locations[kCode] = kLocation;
            // Accepts the removal itself. That question goes through the dialog, so the queued
            // message box answer is left for the failure report, the only box shown.
            fakes.windows.dialogAnswers = {mrOk};
            fakes.starter.runResult = c.result;
            fakes.boxes.QueueAnswer(answer);
            TInstallForm form(fakes.Services());
            EXPECT_EQ(form.Button1Click(), answer == IDOK ? kEnd : kStay) << c.name;
            ASSERT_EQ(fakes.boxes.Shown().size(), 1u) << c.name;
            const MessageBoxRequest& box = fakes.boxes.Shown()[0];
            EXPECT_EQ(box.Text, AnsiString(c.says) +
                                    "\n\nPress \"OK\" to start the installer anyway \nor \"Cancel\" to stop.")
                << c.name;
            EXPECT_EQ(box.Flags, MB_OKCANCEL | MB_ICONWARNING) << c.name;
            EXPECT_EQ(fakes.starter.starts.size(), answer == IDOK ? 1u : 0u) << c.name;
            EXPECT_FALSE(fakes.windows.hourglass) << c.name;
        }
    }
}

// The first answer is for the "not running" question, the second for the failure report. The
// hiding comes after both, so a user who stops here still has the start screen.
TEST_F(InstallFlow, A9xRemovalThatFailsIsReportedBeforeTheStartScreenHides)
{
    Win9x("SE");
    Installed();
    f.starter.runResult = {TRunResult::TEnd::TimedOut, 0, ""};
    f.boxes.QueueAnswer(IDYES);
    f.boxes.QueueAnswer(IDCANCEL);
    EXPECT_EQ(Press(), kStay);
    EXPECT_TRUE(f.starter.starts.empty());
    EXPECT_TRUE(f.windows.startScreenVisible);
    // The flag above would also be true after a hide and a show; the count proves that the screen
    // was never hidden in between.
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "hide"), 0);
}

// On 9x the start screen is already hidden when the start fails, so it has to be shown again; on
// NT it was never hidden. Both must end with a visible screen and a normal cursor.
TEST_F(InstallFlow, AnInstallerThatDoesNotStartIsReportedAndTheStartScreenStays)
{
    struct Case {
        const char* name;
        TSystemFamily family;
    };
    for (const Case& c : {Case{"NT", TSystemFamily::WinNT}, Case{"9x", TSystemFamily::Win9x}}) {
        InstallFakes fakes;
        fakes.system.mediumFolder = medium.Path();
        fakes.system.version = {c.family, "SE"};
        fakes.starter.startResult = {false, "Exec format error"};
        fakes.boxes.QueueAnswer(IDYES);  // 9x: KALD is not running
        TInstallForm form(fakes.Services());
        EXPECT_EQ(form.Button1Click(), kStay) << c.name;
        const AnsiString report = "box: The installer " + Installer() + " could not be started: Exec format error.";
        ASSERT_FALSE(fakes.events.empty());
        // The report being last means that the cursor and the start screen are put back before the
        // box opens, not after the user has closed it.
        EXPECT_EQ(fakes.events.back(), report) << c.name;
        EXPECT_EQ(fakes.boxes.Shown().back().Flags, MB_OK | MB_ICONERROR) << c.name;
        EXPECT_TRUE(fakes.windows.startScreenVisible) << c.name;
        EXPECT_FALSE(fakes.windows.hourglass) << c.name;
    }
}

}  // namespace

/*
 * Carries one press of the start button from the setup file to the started installer. The
 * constructor records the screen and the system once, and Button1Click reads the medium's
 * settings, builds the remover's and the installer's commands and then takes one of two paths by
 * system name. The older systems rely on the user's answers alone, while the NT path also searches
 * the process list through CheckOldVersion. Both paths use RunRemoval before StartInstaller, and
 * the returned TFlowEnd tells the caller whether the start screen stays.
 */
#include "installer/InstallFlow.h"

namespace {

const char* const kOldSystemText =
    "This software may not operate properly \nif you are not running Windows 98SE or later. \n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
const char* const kSmallScreenText =
    "This software may not operate properly \nif screen resolution is less than 1024x768. \n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
const char* const kSmallScreenDialogText =
    "This software may not operate properly \nif screen resolution is less than 1024x768. \n\n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
const char* const kNotRunningText = "Please make sure KALD is not running before installation";
const char* const kUninstallText =
    "The installer will uninstall the old version \nbefore installing the new one.\n\n"
    "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.";
const char* const kWindowsInstaller = "Windows Installer";

// Button1Click and MsgDialogInitialText compare these strings literally, so a changed spelling
// here must be changed there too.
AnsiString NameOf(TSystemFamily family)
{
    switch (family) {
    case TSystemFamily::Win9x: return "Win98";
    case TSystemFamily::WinNT: return "WinNT";
    case TSystemFamily::Other: break;
    }
    return "Win3.1";
}

// Empty when the removal did its work.
AnsiString RemovalFailure(const TRunResult& result, const AnsiString& remover)
{
    // The text starts a sentence that each failing case completes. With code 3 after a normal end
    // it reads "... ended with exit code 3."
    const AnsiString who = "The remover of the old version, " + remover + ",";
    switch (result.End) {
    case TRunResult::TEnd::NotStarted: return who + " could not be started: " + result.Error + ".";
    case TRunResult::TEnd::Exited:
        // Exit code 0 is the one outcome that counts as success; a signal, a timeout and a failed
        // start all yield a text.
        if (result.Code == 0) return "";
        return who + " ended with exit code " + std::to_string(result.Code) + ".";
    case TRunResult::TEnd::Signalled:
        return who + " was ended by signal " + std::to_string(result.Code) + ".";
    case TRunResult::TEnd::TimedOut:
        return who + " did not end within " + std::to_string(kRemovalTimeLimitMs) + " ms.";
    }
    return "";
}

}  // namespace

AnsiString MsgDialogInitialText(const AnsiString& osName)
{
    // Any name but exactly "WinNT" gets the reminder to close the program.
    if (osName == "WinNT")
        return "The installer will uninstall the old version before you install the new one."
               "\n\n   Are you sure?";
    return kNotRunningText;
}

std::optional<TCommand> RemovalCommand(const AnsiString& installLocation,
                                       const AnsiString& productCode, const AnsiString& setupFolder)
{
    // An empty location is the sign that nothing is installed. The nullopt reaches RunRemoval,
    // which then reports success without running anything.
    if (installLocation.empty()) return std::nullopt;
    // The location already ends with "/", so the file name is appended directly: "/opt/app/" gives
    // "/opt/app/uninstall".
    return TCommand{installLocation + "uninstall", {"/x", productCode, "/q"}, setupFolder};
}

TCommand InstallerCommand(const AnsiString& setupFolder, const AnsiString& installerName)
{
    // Unlike an install location, the setup folder has no closing slash, so one is added:
    // "/media/cd/ZTSS" and "setup" give "/media/cd/ZTSS/setup".
    return TCommand{setupFolder + "/" + installerName, {}, setupFolder};
}

TInstallForm::TInstallForm(TInstallServices services) : services_(services)
{
    const TScreenSize screen = services_.System.ScreenSize();
    FScreenWidth = screen.Width;
    FScreenHeight = screen.Height;
    const TSystemVersion version = services_.System.Version();
    FOSName = NameOf(version.Family);
    // The service-pack text is kept for Win9x alone, where "SE" decides whether the old-system
    // question is asked. On the other families it stays empty.
    if (version.Family == TSystemFamily::Win9x) FCSDVersion = version.CSDVersion;
    // FPsapi stays false outside the NT family, so CheckOldVersion does not ask for the process
    // list there.
    if (version.Family == TSystemFamily::WinNT) FPsapi = services_.Processes.Available();
}

// One short side is enough: 1280x720 is too small, while exactly 1024x768 passes.
bool TInstallForm::ScreenTooSmall() const { return FScreenWidth < 1024 || FScreenHeight < 768; }

// The caller names the button that means consent, IDOK with MB_OKCANCEL or IDYES with MB_YESNO.
// Any other result counts as a refusal.
bool TInstallForm::Confirmed(const AnsiString& text, unsigned buttons, int yes)
{
    return services_.Boxes.Show(MessageBoxRequest{text, kLauncherTitle, buttons | MB_ICONQUESTION}) == yes;
}

bool TInstallForm::RunRemoval(const std::optional<TCommand>& removal)
{
    // Nothing is installed, so there is nothing to remove.
    if (!removal) return true;
    TInstallWindows& windows = services_.Windows;
    windows.ShowHourglass();
    const TRunResult result = services_.Starter.RunAndWait(*removal, kRemovalTimeLimitMs);
    // The cursor comes back before a failure box can appear, so the user does not answer it under
    // the hourglass.
    windows.RestoreCursor();
    const AnsiString failure = RemovalFailure(result, removal->Program);
    if (failure.empty()) return true;
    // After a failure the user has the last word: OK makes this return true as if the removal had
    // worked, and the caller goes on to the installer.
    return services_.Boxes.Show(MessageBoxRequest{
               failure + "\n\nPress \"OK\" to start the installer anyway \nor \"Cancel\" to stop.",
               kLauncherTitle, MB_OKCANCEL | MB_ICONWARNING}) == IDOK;
}

bool TInstallForm::StartInstaller(const TCommand& installer, bool startScreenHidden)
{
    const TStartResult started = services_.Starter.Start(installer);
    if (started.Started) return true;
    // The older path hides the start screen before starting the installer. It has to return before
    // the error box, since the caller then reports that it stays up.
    if (startScreenHidden) services_.Windows.SetStartScreenVisible(true);
    services_.Windows.RestoreCursor();
    services_.Boxes.Show(MessageBoxRequest{
        "The installer " + installer.Program + " could not be started: " + started.Error + ".",
        kLauncherTitle, MB_OK | MB_ICONERROR});
    return false;
}

// Refusing a compatibility question or the uninstall notice ends the program. A bad setup file, a
// program still running, a removal the user gave up on or a failed start keeps the start screen
// for another try.
TFlowEnd TInstallForm::Button1Click()
{
    constexpr TFlowEnd stay = TFlowEnd::StayOnStartScreen;
    constexpr TFlowEnd end = TFlowEnd::EndProgram;
    TInstallWindows& windows = services_.Windows;
    windows.ShowHourglass();

    const AnsiString setupFolder = SetupFolderOf(services_.System.MediumFolder());
    const TSetupRead setup = ReadSetupIni(setupFolder);
    // Both commands below are built from these values, so nothing may use them before this test
    // has passed.
    if (!setup.Ok) {
        windows.RestoreCursor();
        services_.Boxes.Show(MessageBoxRequest{setup.Error, kLauncherTitle, MB_OK | MB_ICONERROR});
        return stay;
    }
    const TSetupValues& values = setup.Values;
    const std::optional<TCommand> removal = RemovalCommand(
        services_.Uninstall.InstallLocation(values.ProductCode), values.ProductCode, setupFolder);
    const TCommand installer = InstallerCommand(setupFolder, values.InstallerName);

    if (FOSName == "Win98" || FOSName == "Win3.1") {
        // Only "Win98" with "SE" skips the question. "Win98" with an empty service-pack text and
        // "Win3.1" both have to be confirmed.
        if (!(FOSName == "Win98" && FCSDVersion == "SE") && !Confirmed(kOldSystemText, MB_OKCANCEL, IDOK))
            return end;
        if (ScreenTooSmall() && !Confirmed(kSmallScreenText, MB_OKCANCEL, IDOK)) return end;
        windows.RestoreCursor();
        // There is no process list on this path, so the user's answer is the only check that the
        // program is closed.
        if (!Confirmed(kNotRunningText, MB_YESNO, IDYES)) return stay;
        if (!RunRemoval(removal)) return stay;
        // Hidden only now, after the last question. The true passed below tells StartInstaller to
        // bring the screen back if the start fails.
        windows.SetStartScreenVisible(false);
        return StartInstaller(installer, true) ? end : stay;
    }
    if (FOSName != "WinNT") return end;

    if (ScreenTooSmall() && windows.ShowMsgDialog(kSmallScreenDialogText) != mrOk) return end;
    // Without a process list the removal runs in the else branch and state keeps this value, so
    // the tests below do not run the removal a second time.
    int state = kOldVersionNotInstalled;
    if (FPsapi) {
        state = CheckOldVersion(values.ProductCode, values.ApplicationName);
    } else {
        windows.RestoreCursor();
        if (!Confirmed(kNotRunningText, MB_YESNO, IDYES)) return stay;
        if (!RunRemoval(removal)) return stay;
    }
    // CheckOldVersion has already shown its box, so no second message is needed here.
    if (state == kOldVersionRunning) {
        windows.RestoreCursor();
        return stay;
    }
    if (state == kOldVersionInstalled) {
        windows.RestoreCursor();
        if (windows.ShowMsgDialog(kUninstallText) != mrOk) return end;
        if (!RunRemoval(removal)) return stay;
    }
    // Looks again because the program may have been started while a dialog was open or the remover
    // ran. Only "running" stops the flow; "installed" passes, as happens when the user chose to go
    // on after a failed removal.
    if (CheckOldVersion(values.ProductCode, values.ApplicationName) == kOldVersionRunning) {
        windows.RestoreCursor();
        return stay;
    }
    // The start screen was not hidden on this path, hence false.
    return StartInstaller(installer, false) ? end : stay;
}

int TInstallForm::CheckOldVersion(const AnsiString& productCode, const AnsiString& applicationName)
{
    // The record is looked up afresh at each call, so the second check in Button1Click sees what
    // the remover changed.
    const AnsiString installLocation = services_.Uninstall.InstallLocation(productCode);
    if (installLocation.empty()) return kOldVersionNotInstalled;
    const AnsiString programPath = installLocation + applicationName;
    // Without the process list no process counts as running.
    if (!FPsapi) return kOldVersionInstalled;
    const std::optional<std::vector<AnsiString>> running = services_.Processes.ProgramFiles();
    // A list that cannot be had is treated like an empty one: the version counts as installed and
    // not running.
    if (!running) return kOldVersionInstalled;
    for (const AnsiString& file : *running) {
        // The whole path must match character for character, so a program of the same name in
        // another folder does not count. The first match ends the search, so several running
        // copies give one box.
        if (file != programPath) continue;
        services_.Windows.RestoreCursor();
        services_.Boxes.Show(MessageBoxRequest{programPath + " is running!", kWindowsInstaller,
                                               MB_OK | MB_ICONINFORMATION});
        return kOldVersionRunning;
    }
    return kOldVersionInstalled;
}

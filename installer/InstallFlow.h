#pragma once
// The launcher's install flow, which the start screen's "Start Installation" runs: it checks
// the system and the screen, makes sure the installed program is not running, removes an
// installed older version with its own remover and starts the medium's installer. It holds no
// window; everything it asks of the machine and the user goes through the injected services.

#include <optional>

#include "installer/InstallServices.h"
#include "installer/SetupIni.h"
#include "platform/core/AnsiString.h"
#include "platform/qt/Dialogs.h"

// The application's title, the caption of the launcher's own message boxes.
inline constexpr const char* kLauncherTitle = "KALD Installer";
// How long the flow waits for the old version's remover to end.
inline constexpr int kRemovalTimeLimitMs = 65535;

struct TInstallServices {
    const TSystemInfo& System;
    const TUninstallRecords& Uninstall;
    const TProcessList& Processes;
    TProgramStarter& Starter;
    TInstallWindows& Windows;
    MessageBoxService& Boxes;
};

// How a press of "Start Installation" ends: the start screen stays up for another try, or the
// program ends with exit code 0.
enum class TFlowEnd { StayOnStartScreen, EndProgram };

// What CheckOldVersion finds.
constexpr int kOldVersionRunning = 0;
constexpr int kOldVersionInstalled = 1;
constexpr int kOldVersionNotInstalled = 2;

class TInstallForm {
public:
    // Takes the screen size and the system version once, as the launcher starts.
    explicit TInstallForm(TInstallServices services);

    TFlowEnd Button1Click();
    // 0: the old version is running (the user has been told), 1: installed and not running,
    // 2: not installed.
    int CheckOldVersion(const AnsiString& productCode, const AnsiString& applicationName);

    // "Win98", "WinNT" or "Win3.1".
    const AnsiString& OSName() const { return FOSName; }
    const AnsiString& CSDVersion() const { return FCSDVersion; }
    bool ProcessListLoaded() const { return FPsapi; }
    int ScreenWidth() const { return FScreenWidth; }
    int ScreenHeight() const { return FScreenHeight; }

private:
    bool ScreenTooSmall() const;
    bool Confirmed(const AnsiString& text, unsigned buttons, int yes);
    // Runs the removal when there is one; false when it failed and the user stopped.
    bool RunRemoval(const std::optional<TCommand>& removal);
    // Starts the installer; false (the user told why, over the start screen) when it did not.
    bool StartInstaller(const TCommand& installer, bool startScreenHidden);

    TInstallServices services_;
    // The process list stands in for the process-status library: "loaded" on the NT family when
    // the system can list processes.
    bool FPsapi = false;
    int FScreenWidth = 0;
    int FScreenHeight = 0;
    AnsiString FOSName;
    AnsiString FCSDVersion;
};

// The text the launcher's confirmation box starts with, by the system's name.
AnsiString MsgDialogInitialText(const AnsiString& osName);

// The old version's remover: the file "uninstall" in its install folder, asked to remove the
// product quietly ("/x" product code "/q"), in the setup folder. Nothing when not installed.
std::optional<TCommand> RemovalCommand(const AnsiString& installLocation,
                                       const AnsiString& productCode, const AnsiString& setupFolder);
// The medium's installer, without arguments, in the setup folder.
TCommand InstallerCommand(const AnsiString& setupFolder, const AnsiString& installerName);

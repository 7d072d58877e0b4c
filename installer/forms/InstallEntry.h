#pragma once
// The launcher's start-up: the start screen first (so it is the main form), then the install
// flow, then the confirmation box; then the message loop until the launcher ends.

#include <optional>

#include "installer/InstallFlow.h"

class TApplication;

// The install flow of the running launcher, as the start screen and the confirmation box
// reach it.
extern TInstallForm* InstallForm;

// Creates the launcher's windows and its flow over these services; flow holds the flow while
// the caller keeps it (InstallForm points at it).
void CreateLauncherWindows(TApplication& application, const TInstallServices& services,
                           std::optional<TInstallForm>& flow);
// Ends the launcher with exit code 0 (the message loop ends).
void EndLauncher();
// The whole launcher over this machine's services: titles the application "KALD Installer",
// creates the windows and runs the message loop. Needs the QApplication and the platform
// services installed.
int LauncherMain();

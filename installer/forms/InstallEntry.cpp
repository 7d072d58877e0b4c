/*
 * Builds the launcher's windows and install flow, runs the message loop and takes everything down
 * again. LauncherMain owns the services and the flow as locals; the forms reach the flow through
 * InstallForm, which may be used only while that local lives.
 */
#include "installer/forms/InstallEntry.h"

#include "installer/LinuxSystem.h"
#include "installer/ProcessList.h"
#include "installer/ProgramStarter.h"
#include "installer/UninstallRecords.h"
#include "installer/forms/AboutBox.h"
#include "installer/forms/MsgUnit.h"
#include "installer/forms/StartScreenWindows.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"

TInstallForm* InstallForm = nullptr;

void CreateLauncherWindows(TApplication& application, const TInstallServices& services,
                           std::optional<TInstallForm>& flow)
{
    application.CreateForm(Frm_AboutBox);
    flow.emplace(services);
    // Set before MsgDialog is created, because its FormCreate reads OSName through this pointer.
    InstallForm = &*flow;
    application.CreateForm(MsgDialog);
}

void EndLauncher()
{
    if (Application) Application->Terminate();
}

int LauncherMain()
{
    TApplication application;
    application.SetTitle(kLauncherTitle);
    try {
        const TLinuxSystem system(PrimaryScreenSize(), application.ExeName());
        const TUninstallFile uninstall(UninstallRecordFile());
        const TProcFsProcessList processes;
        TPosixProgramStarter starter;
        TStartScreenWindows windows;
        // Declared after the services, so it is destroyed before them.
        std::optional<TInstallForm> flow;
        CreateLauncherWindows(application,
                              TInstallServices{system, uninstall, processes, starter, windows,
                                               CurrentMessageBoxService()},
                              flow);
        application.Run();
        InstallForm = nullptr;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed flow here, so the pointer is cleared before
        // ShowException runs.
        InstallForm = nullptr;
        application.ShowException(error);
    }
    return 0;
}

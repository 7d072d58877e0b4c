/*
 * Fills two sets of callbacks from the functions in main and hands them to the windows. The
 * reading window gets the options window's link and a way to hide the save window; the save window
 * gets a way to fetch the configuration from the reading window. Both sets hold references to the
 * windows, so view and save must live as long as the callbacks can be called.
 */
#include "app/ScannerWiring.h"

#include "app/SaveToDB.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "platform/qt/Dialogs.h"

void WireReadingAndSave(TFrm_Setup& setup, TFrm_Scanner_View& view, TFrm_SaveToDB& save,
                        TMainWindowForReading main)
{
    TScannerReadServices services;
    services.ShowScannerStatus = main.ShowScannerStatus;
    services.AddLogLine = main.AddLogLine;
    services.TickCount = main.TickCount;
    services.BaudRate = main.BaudRate;
    services.PortName = main.PortName;
    services.ShowWarning = [](const AnsiString& text) {
        CurrentMessageBoxService().Show({text, "Warning", MB_OK | MB_ICONERROR});
    };
    // The save window works on the read's data: it goes before they do.
    services.ReleasingReadData = [&save] {
        if (save.Visible()) save.Hide();
    };
    view.Connect(setup.Link(), std::move(services));

    TSaveToDBServices saveServices;
    // Null until the reading is complete, so a partly read configuration never reaches the save
    // window.
    saveServices.ReadConfig = [&view]() -> TKALD_config* {
        return view.ReadComplete() ? view.Config() : nullptr;
    };
    saveServices.ConfigFolder = main.ConfigFolder;
    saveServices.SystemFolder = main.SystemFolder;
    saveServices.Stamp = main.Stamp;
    saveServices.RefreshDatabaseListsIfShown = main.RefreshDatabaseListsIfShown;
    save.SetServices(std::move(saveServices));
}

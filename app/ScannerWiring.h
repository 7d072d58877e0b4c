#pragma once
// Wires the scanner reading's window to the options window's link and to the main window, and
// the save window to what the reading holds. The program entry calls it once all windows exist.

#include <functional>

#include "model/FileStamp.h"
#include "platform/core/AnsiString.h"

class TFrm_Scanner_View;
class TFrm_SaveToDB;
class TFrm_Setup;

// What the main window gives the reading and the save window.
struct TMainWindowForReading {
    std::function<void(const AnsiString& code)> ShowScannerStatus;
    std::function<void(const AnsiString& line)> AddLogLine;  // into its log lines, as it stands
    std::function<long long()> TickCount;
    std::function<int()> BaudRate;
    std::function<AnsiString()> PortName;
    std::function<AnsiString()> ConfigFolder;
    std::function<AnsiString()> SystemFolder;
    std::function<TFileStamp()> Stamp;
    std::function<void()> RefreshDatabaseListsIfShown;
};

void WireReadingAndSave(TFrm_Setup& setup, TFrm_Scanner_View& view, TFrm_SaveToDB& save,
                        TMainWindowForReading main);

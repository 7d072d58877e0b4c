#pragma once
// What the front panel needs of the main window: the serial settings, the log, the way back
// when online control ends, the status display, the About box and the help. The main window
// implements it and installs it; a test installs its own.

#include "platform/core/AnsiString.h"

class TFrontPanelHost {
public:
    virtual ~TFrontPanelHost() = default;
    virtual int BaudRate() const = 0;
    virtual AnsiString PortName() const = 0;
    virtual void AddLog(const AnsiString& line) = 0;
    virtual void ShowMainWindow() = 0;
    virtual void ShowScannerStatus(const AnsiString& code) = 0;
    virtual void ShowAboutBox() = 0;
    virtual void ShowHelp() = 0;
};

#pragma once
// Opening a web page or a file with the desktop's handler, through a service that the program
// installs (QDesktopServices) and tests replace with a recorder. Targets go to the desktop as
// URLs, never through a shell command line.

#include <string_view>

#include "platform/core/AnsiString.h"

class ShellService {
public:
    virtual ~ShellService() = default;
    // An "http://" or "https://" address, or a file path. False when nothing opened it.
    virtual bool Open(const AnsiString& target) = 0;
};

// Until one is installed, nothing is opened.
ShellService& CurrentShellService();
void SetShellService(ShellService* service);

bool ShellOpen(std::string_view target);

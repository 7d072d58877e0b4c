#pragma once
// What the install flow asks of the machine and of its windows. The launcher installs the real
// services (installer/LinuxSystem.h, ProcessList.h, ProgramStarter.h, UninstallRecords.h and the
// window side in installer/forms/); tests install fakes.

#include <optional>
#include <vector>

#include "platform/core/AnsiString.h"

// The system family in the terms of the flow's texts: "Win98", "WinNT" or "Win3.1".
enum class TSystemFamily { Win9x, WinNT, Other };

struct TSystemVersion {
    TSystemFamily Family = TSystemFamily::WinNT;
    // The service-pack text the system reports ("SE" on Windows 98 SE).
    AnsiString CSDVersion;
};

struct TScreenSize {
    int Width = 0;
    int Height = 0;
};

class TSystemInfo {
public:
    virtual ~TSystemInfo() = default;
    virtual TSystemVersion Version() const = 0;
    // The whole screen in pixels.
    virtual TScreenSize ScreenSize() const = 0;
    // The folder of the launcher on the installation medium, ending with "/".
    virtual AnsiString MediumFolder() const = 0;
};

class TUninstallRecords {
public:
    virtual ~TUninstallRecords() = default;
    // The install folder an installed version recorded under its product code, ending with
    // "/"; empty when it is not installed.
    virtual AnsiString InstallLocation(const AnsiString& productCode) const = 0;
};

class TProcessList {
public:
    virtual ~TProcessList() = default;
    // Whether running processes can be listed at all.
    virtual bool Available() const = 0;
    // The program file of every running process that can be seen; nullopt when the list
    // cannot be had.
    virtual std::optional<std::vector<AnsiString>> ProgramFiles() const = 0;
};

// A program to start: its file, its arguments (never a shell line) and its working folder.
struct TCommand {
    AnsiString Program;
    std::vector<AnsiString> Arguments;
    AnsiString WorkingFolder;
};

struct TStartResult {
    bool Started = false;
    AnsiString Error;  // why it did not start
};

struct TRunResult {
    enum class TEnd { NotStarted, Exited, Signalled, TimedOut };
    TEnd End = TEnd::NotStarted;
    int Code = 0;      // the exit code, or the signal
    AnsiString Error;  // why it did not start
};

class TProgramStarter {
public:
    virtual ~TProgramStarter() = default;
    // Starts the program and waits at most timeLimitMs for it to end; a program that is still
    // running then goes on running.
    virtual TRunResult RunAndWait(const TCommand& command, int timeLimitMs) = 0;
    // Starts the program and leaves it running.
    virtual TStartResult Start(const TCommand& command) = 0;
};

// The launcher's windows as the flow uses them.
class TInstallWindows {
public:
    virtual ~TInstallWindows() = default;
    // The hourglass over every window, and the cursor the user had before it.
    virtual void ShowHourglass() = 0;
    virtual void RestoreCursor() = 0;
    virtual void SetStartScreenVisible(bool visible) = 0;
    // Shows the launcher's own confirmation box with this text modally; its modal result.
    virtual int ShowMsgDialog(const AnsiString& text) = 0;
};

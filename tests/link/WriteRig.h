#pragma once
// A write session against the simulated scanner over a pseudo-terminal, through the program's
// serial component and command link; time-outs run on the virtual clock. The simulated scanner
// keeps what it is sent (ScannerMemory) and checks every command against the protocol's layouts.

#include <mutex>
#include <string>
#include <vector>

#include "link/CommandLink.h"
#include "link/OaP_Transmitter.h"
#include "link/SerialComm.h"
#include "link/WriteSession.h"
#include "tests/link/CountingPort.h"
#include "tests/link/LinkFixture.h"
#include "tests/link/WriteFakes.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/SimScanner.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/WindowQueue.h"

// Lets the scanner's memory answer every protocol command and records layout faults.
class CheckedScanner {
public:
    explicit CheckedScanner(SimScanner& scanner);
    std::vector<std::string> Faults() const;
    // The scanner's memory is used by the pseudo-terminal's thread: reach it only so.
    void SetCapacity(size_t items);
    int SystemCount() const;
    ScannerMemory Memory() const;
    // The scanner holds what an earlier scanner held.
    void Restore(const ScannerMemory& memory);

private:
    mutable std::mutex mutex_;
    ScannerMemory memory_;
    std::vector<std::string> faults_;
};

class WriteRig {
public:
    WriteRig();
    ~WriteRig();

    // Loads the configuration lines and recalculates, as the main window does before showing
    // the window.
    void Load(const TStringList& lines);
    // Starts the serial write and runs it until it ends; false when it did not start.
    bool Write();
    void RunToEnd();

    VirtualClock clock;
    LinkRecorder linkRec;
    WriteRecorder writeRec;
    TempFolder folder;
    SimScanner scanner;
    CheckedScanner checked{scanner};

private:
    void Settle();

    WindowQueue window_;
    PtyScanner pty_{scanner};
    TComm comm_{window_.Loop()};
    CountingPort port_{comm_};

public:
    TCommandLink link{port_, linkRec.Services()};
    TOaP_Transmitter transmitter;
    TWriteSession session;
};

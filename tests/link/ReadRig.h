#pragma once
// A scanner reading against a simulated scanner whose memory was programmed by the tests, over
// the program's command link: through the in-memory port, or through the real serial component
// on a pseudo-terminal. Time-outs run on the virtual clock.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/CommandLink.h"
#include "link/ScannerReading.h"
#include "link/SerialComm.h"
#include "tests/link/CountingPort.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/SimScanner.h"
#include "tests/support/WindowQueue.h"

// What the reading told the main window.
struct ReadRecorder {
    std::vector<std::string> statuses;
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    long long tick = 4711;
    std::string portName;
    // Runs on each status, as the main window would react.
    std::function<void(const std::string&)> onStatus;
    // Runs when a warning shows.
    std::function<void()> onWarning;

    TScannerReadServices Services()
    {
        TScannerReadServices s;
        s.ShowScannerStatus = [this](const AnsiString& code) {
            statuses.push_back(code);
            if (onStatus) onStatus(code);
        };
        s.AddLogLine = [this](const AnsiString& line) { log.push_back(line); };
        s.TickCount = [this] { return tick; };
        s.ShowWarning = [this](const AnsiString& text) {
            warnings.push_back(text);
            if (onWarning) onWarning();
        };
        s.BaudRate = [] { return 115200; };
        s.PortName = [this] { return AnsiString(portName); };
        return s;
    }
};

class ReadPortRig {
public:
    virtual ~ReadPortRig() = default;
    virtual TCommPort& Port() = 0;
    virtual std::string PortName() = 0;
    // Until every reply to what was sent has reached the link (and what that caused, too).
    virtual void Settle() = 0;
    SimScanner scanner;
};

class MemoryReadRig : public ReadPortRig {
public:
    TCommPort& Port() override { return port_; }
    std::string PortName() override { return "/dev/ttyUSB0"; }
    void Settle() override
    {
        while (port_.Deliver() > 0) {
        }
    }

private:
    MemoryScannerPort port_{&scanner};
};

class PtyReadRig : public ReadPortRig {
public:
    PtyReadRig() : port_(comm_) {}
    TCommPort& Port() override { return port_; }
    std::string PortName() override { return pty_.PortName(); }
    void Settle() override;

private:
    // Counts the hang-ups reported too, as the scanner can pull the cable.
    class HangupCountingPort : public CountingPort {
    public:
        using CountingPort::CountingPort;
        void SetOnRequestHangup(TNotifyEvent handler) override;
        size_t hangups = 0;
    };

    WindowQueue window_;
    // Set on the scanner's thread when it pulls the cable.
    std::atomic<bool> hungUp_{false};
    PtyScanner pty_{scanner, 0, [this](const std::string&, const SimOutput& out) {
                        if (out.hangup) hungUp_ = true;
                    }};
    TComm comm_{window_.Loop()};
    HangupCountingPort port_;
};

struct ReadRigKind {
    const char* name;
    std::function<std::unique_ptr<ReadPortRig>()> make;
};

std::vector<ReadRigKind> ReadRigKinds();

// The scanner, the link and the reading together.
class ReadHarness {
public:
    explicit ReadHarness(std::unique_ptr<ReadPortRig> rig);
    ~ReadHarness();

    // Starts a read and runs it to its end (or until nothing more happens); false when the read
    // did not start.
    bool Read();
    // Runs the read that was started until it ends.
    void RunToEnd();

    VirtualClock clock;
    LinkRecorder linkRec;
    ReadRecorder readRec;
    ScannerMemory memory;
    std::unique_ptr<ReadPortRig> rig;
    TCommandLink link;
    TScannerReading reading;
};

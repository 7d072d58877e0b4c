#pragma once
// An in-memory serial port for the link's tests: what the link sends is recorded and, when a
// simulated scanner is attached, answered by it; received bytes wait until the test delivers
// them, framed as the serial component frames them, the way posted lines wait for the window
// thread.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "link/CommPort.h"
#include "link/SerialLineFramer.h"
#include "tests/support/SimScanner.h"

class MemoryScannerPort : public TCommPort {
public:
    explicit MemoryScannerPort(SimScanner* scanner = nullptr) : scanner_(scanner) {}

    void SetBaudRate(uint32_t rate) override { baudRate = rate; }
    void SetCommName(const std::string& name) override { commName = name; }
    void SetOutx_XonXoffFlow(bool on) override { outxXonXoffFlow = on; }
    void StartComm() override;
    void StopComm() override;
    void SetSleepTime(uint32_t ms) override { sleepTime = ms; }
    void SendSerialData(const TStringList& lines, bool useSleepTime) override;
    void SetOnReceiveData(TReceiveDataEvent handler) override { onReceive_ = std::move(handler); }
    void SetOnRequestHangup(TNotifyEvent handler) override { onHangup_ = std::move(handler); }
    std::string LastError() const override { return lastError; }

    // Bytes from the scanner's side, delivered by Deliver.
    void Inject(const std::string& bytes) { pending_.push_back(bytes); }
    // Delivers every waiting line (and the lines their handlers cause); returns how many.
    size_t Deliver();
    // The line goes dead: the hang-up is delivered with the next Deliver.
    void Hangup() { hangupPending_ = true; }

    bool open = false;
    int starts = 0;
    int stops = 0;
    uint32_t baudRate = 0;
    std::string commName;
    bool outxXonXoffFlow = true;
    uint32_t sleepTime = 12345;
    std::vector<std::string> sent;  // every line written, without its CR
    std::optional<ECommsError> failStart;
    std::string lastError;  // as the component keeps it

private:
    SimScanner* scanner_;
    TReceiveDataEvent onReceive_;
    TNotifyEvent onHangup_;
    std::deque<std::string> pending_;
    bool hangupPending_ = false;
    TLineFramer framer_;
};

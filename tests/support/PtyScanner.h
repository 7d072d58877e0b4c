#pragma once
// Runs a SimScanner on the master side of a pseudo-terminal, in a thread of its own: the program
// opens PortName() as its serial port. Commands are the bytes up to each CR; each is answered
// after the configured latency (real time), pieces of a split reply a little apart so that they
// arrive as separate reads.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/PtyPair.h"
#include "tests/support/SimScanner.h"

class PtyScanner {
public:
    using ExchangeLog = std::function<void(const std::string& command, const SimOutput& output)>;

    explicit PtyScanner(SimScanner& scanner, int latencyMs = 0, ExchangeLog log = {});
    ~PtyScanner();
    PtyScanner(const PtyScanner&) = delete;
    PtyScanner& operator=(const PtyScanner&) = delete;

    const std::string& PortName() const { return pty_.SlavePath(); }

    // Waits until count commands have been handled and their replies written; false when
    // waitMs passed first.
    bool WaitForCommands(size_t count, int waitMs = 10000);
    size_t Handled() const { return handled_; }
    // CR-ended lines written so far.
    size_t LinesWritten() const { return linesWritten_; }
    // The line goes dead now (the cable is pulled).
    void Hangup();
    // Writes bytes that no command asked for (a reply to what the scanner heard on the air).
    void Send(const std::string& bytes);

private:
    void Run();
    void WriteAll(const std::string& bytes);

    SimScanner& scanner_;
    int latencyMs_;
    ExchangeLog log_;
    PtyPair pty_;
    int stopEvent_ = -1;
    std::atomic<bool> hangupAsked_{false};
    std::atomic<size_t> handled_{0};
    std::atomic<size_t> linesWritten_{0};
    std::mutex mutex_;
    std::mutex writeMutex_;
    std::condition_variable progress_;
    std::thread thread_;
};

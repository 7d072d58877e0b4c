#pragma once
// The simulated QM740C that holds what it is programmed with (ScannerMemoryServer.h), listening
// on a pseudo-terminal of its own (PtyScanner.h): the one scanner of the sim_scanner program and
// of the tests and benchmarks that talk to a scanner through a real port. A write can be read
// back from it. The line is opened last, once the scanner answers from the memory, and closed
// first.

#include <string>

#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/SimScanner.h"

class MemoryScanner {
public:
    explicit MemoryScanner(int latencyMs = 0, PtyScanner::ExchangeLog log = {},
                           const std::string& model = "QM740C");
    MemoryScanner(const MemoryScanner&) = delete;
    MemoryScanner& operator=(const MemoryScanner&) = delete;

    const std::string& PortName() const { return pty.PortName(); }
    // What the test's thread put into the memory reaches the scanner's thread (both take the
    // scanner's lock for it).
    void HandOver() { scanner.CommandCount(); }

    ScannerMemory memory;
    SimScanner scanner;

private:
    bool served_;

public:
    PtyScanner pty;
};

#pragma once
// What the write and reading benchmarks share: the program's write session with its services
// over a port, and a scanner memory programmed at the model's limits by that write.

#include <string>

#include "link/CommandLink.h"
#include "link/WriteSession.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/SimScanner.h"

// The write runs over the serial line only.
class NoOnAir : public TWriteOnAirLink {
public:
    bool OpenOnAir(int, const AnsiString&, const TReplyHandling&) override { return false; }
    bool SendOnAir(const AnsiString&, int, std::string&) override { return false; }
    void SetReplyHandling(const TReplyHandling&) override {}
    void ResetSequence() override {}
    void StopOnAir() override {}
};

TWriteServices BenchWriteServices(const std::string& folder, const std::string& port);
TLinkServices QuietLink();
// Every command of the protocol is answered from the memory.
void AnswerFromMemory(SimScanner& scanner, ScannerMemory& memory);
bool WriteEnded(const TWriteSession& session);
// Writes LimitsData's configuration with all its systems into the memory, through the program's
// write over the in-memory port; false when the write did not end well.
bool ProgramAtTheLimits(ScannerMemory& memory);

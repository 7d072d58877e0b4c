#pragma once
// The serial component's port that counts the lines out and in, so that a test knows when the
// line is quiet: every command answered and every reply delivered.

#include "link/CommPort.h"
#include "tests/support/PtyScanner.h"

class CountingPort : public TCommPortOverComm {
public:
    using TCommPortOverComm::TCommPortOverComm;
    void SendSerialData(const TStringList& lines, bool useSleepTime) override
    {
        for (const auto& line : lines) sent += line.empty() ? 0 : 1;
        TCommPortOverComm::SendSerialData(lines, useSleepTime);
    }
    void SetOnReceiveData(TReceiveDataEvent handler) override
    {
        TCommPortOverComm::SetOnReceiveData([this, handler](TObject* s, const char* b, uint16_t n) {
            ++received;
            if (handler) handler(s, b, n);
        });
    }
    // The scanner on the other end has answered all it was sent, and all it wrote has come in.
    bool Quiet(const PtyScanner& pty) const
    {
        return pty.Handled() >= sent && received >= pty.LinesWritten();
    }

    size_t sent = 0;
    size_t received = 0;
};

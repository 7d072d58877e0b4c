/*
 * Adapts the command link to the interface the reading works with. Calls are passed straight on
 * with their values in the same order, and nothing is stored here, so the open state, time-outs
 * and resends stay with the link.
 */
#pragma once
// The reading's view of the program's command link.

#include "link/CommandLink.h"
#include "link/ScannerReading.h"

class TCommandLinkReadLink : public TScannerReadLink {
public:
    explicit TCommandLinkReadLink(TCommandLink& link) : link_(link) {}
    bool OpenPort(int baudRate, const AnsiString& portName, int timeoutMs, int retries, int mode,
                  int timeoutCode, int errCode, int ngCode, int okCode) override
    {
        return link_.OpenPort(baudRate, portName, timeoutMs, retries, mode, timeoutCode, errCode,
                              ngCode, okCode);
    }
    void SetReplyHandling(int timeoutMs, int retries, int mode, int timeoutCode, int errCode,
                          int ngCode, int okCode) override
    {
        link_.SetReplyHandling(timeoutMs, retries, mode, timeoutCode, errCode, ngCode, okCode);
    }
    void SendCommand(const AnsiString& command, int okCode) override
    {
        link_.SendCommand(command, okCode);
    }
    void ClosePort() override { link_.ClosePort(); }

private:
    // Not owned: the link must outlive this adapter, and closing through it closes the link for
    // its other users too.
    TCommandLink& link_;
};

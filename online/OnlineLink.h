#pragma once
// What online control uses of the serial command link: its online mode (3000 ms reply
// time-out, 3 resends, one command in flight, status polls coalesced), the queue, the close.
// The link hands every matching reply to TOnlineSession::HandleResponse and a command that
// stayed unanswered to TOnlineSession::RxErrTimerTimer.

#include "link/CommandLink.h"
#include "platform/core/AnsiString.h"

class TOnlineLink {
public:
    virtual ~TOnlineLink() = default;
    // False when the port cannot be opened; the link has then told the user why.
    virtual bool OpenOnline(int baudRate, const AnsiString& portName) = 0;
    virtual void QueueCommand(const AnsiString& command) = 0;
    virtual void ClosePort() = 0;
};

class TOnlineCommandLink : public TOnlineLink {
public:
    explicit TOnlineCommandLink(TCommandLink& link) : link_(link) {}
    bool OpenOnline(int baudRate, const AnsiString& portName) override
    {
        return link_.OpenOnline(baudRate, portName);
    }
    void QueueCommand(const AnsiString& command) override { link_.QueueCommand(command); }
    void ClosePort() override { link_.ClosePort(); }

private:
    TCommandLink& link_;
};

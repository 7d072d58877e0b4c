/*
 * Adapts the program's serial command link and On-Air transmitter to the two interfaces the write
 * session sends through. Each call is passed straight on, with TReplyHandling spread into the
 * separate arguments the underlying object takes. The adapters keep no state of their own besides
 * a reference.
 */
#pragma once
// The write session's links over the program's own: the serial command link and the On-Air
// transmitter.

#include "link/CommandLink.h"
#include "link/OaP_Transmitter.h"
#include "link/WriteSession.h"

class TCommandLinkWriteLink : public TWriteSerialLink {
public:
    explicit TCommandLinkWriteLink(TCommandLink& link) : link_(link) {}
    bool OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h) override
    {
        // The reply codes go by position as time-out, error, NG and OK; a swapped pair would still
        // compile but lead replies to the wrong step.
        return link_.OpenPort(baudRate, portName, h.TimeoutMs, h.Retries, h.Mode, h.TimeoutCode,
                              h.ErrCode, h.NgCode, h.OkCode);
    }
    void SetReplyHandling(const TReplyHandling& h) override
    {
        link_.SetReplyHandling(h.TimeoutMs, h.Retries, h.Mode, h.TimeoutCode, h.ErrCode, h.NgCode,
                               h.OkCode);
    }
    void SendCommand(const AnsiString& command, int okCode) override
    {
        link_.SendCommand(command, okCode);
    }
    void ClosePort() override { link_.ClosePort(); }

private:
    // Not owned: the command link must outlive this adapter.
    TCommandLink& link_;
};

class TTransmitterWriteLink : public TWriteOnAirLink {
public:
    explicit TTransmitterWriteLink(TOaP_Transmitter& transmitter) : transmitter_(transmitter) {}
    bool OpenOnAir(int baudRate, const AnsiString& portName, const TReplyHandling& h) override
    {
        return transmitter_.OpenOnAir(baudRate, portName, h.TimeoutMs, h.Retries, h.Mode,
                                      h.TimeoutCode, h.ErrCode, h.NgCode, h.OkCode);
    }
    bool SendOnAir(const AnsiString& command, int okCode, std::string& error) override
    {
        // On false, the text left in error becomes the message the session shows for the failed
        // write.
        return transmitter_.SendOnAir(command, okCode, error);
    }
    void SetReplyHandling(const TReplyHandling& h) override
    {
        transmitter_.SetReplyHandling(h.TimeoutMs, h.Retries, h.Mode, h.TimeoutCode, h.ErrCode,
                                      h.NgCode, h.OkCode);
    }
    void ResetSequence() override { transmitter_.ResetSequence(); }
    void StopOnAir() override { transmitter_.StopOnAir(); }

private:
    // Held by reference only, so the transmitter has to live longer than the adapter.
    TOaP_Transmitter& transmitter_;
};

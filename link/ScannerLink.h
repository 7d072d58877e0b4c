#pragma once
// The contract between the command link and its clients, in one place: the reply handling that a
// client gives the link; the link as the scanner reading, the serial write and the On-Air
// transmitter use it (TCommandLink is the program's, tests give fakes); and the transmitter as
// the write uses it (TOaP_Transmitter is the program's). Window thread only.

#include <string>

#include "platform/core/AnsiString.h"

// How the link treats the replies of a client: the reply time-out, the resends allowed, the
// client (LinkMode), and the codes the client gets back for no reply, "ERR", "NG" and any other
// reply.
struct TReplyHandling {
    int TimeoutMs = 0;
    int Retries = 0;
    int Mode = 0;
    int TimeoutCode = 0;
    int ErrCode = 0;
    int NgCode = 0;
    int OkCode = 0;
    bool operator==(const TReplyHandling&) const = default;
};

class TScannerLink {
public:
    virtual ~TScannerLink() = default;
    // Opens the port for one client; false (after telling the user) when it does not open.
    virtual bool OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h) = 0;
    virtual void SetReplyHandling(const TReplyHandling& h) = 0;
    // One command out; its reply or time-out comes back with okCode as the OK code.
    virtual void SendCommand(const AnsiString& command, int okCode) = 0;
    // In simulation, a simulated reply follows shortly (after each On-Air frame).
    virtual void StartSimulationTimer() = 0;
    virtual void ClosePort() = 0;
};

// The On-Air transmitter as the write uses it.
class TWriteOnAirLink {
public:
    virtual ~TWriteOnAirLink() = default;
    virtual bool OpenOnAir(int baudRate, const AnsiString& portName, const TReplyHandling& h) = 0;
    // false, with error set, when the command cannot go out as a frame.
    virtual bool SendOnAir(const AnsiString& command, int okCode, std::string& error) = 0;
    virtual void SetReplyHandling(const TReplyHandling& h) = 0;
    virtual void ResetSequence() = 0;
    virtual void StopOnAir() = 0;
};

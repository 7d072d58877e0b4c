#pragma once
// The serial command link behind TFrm_Setup: one command in flight, the reply matched to it by
// its first three characters, time-outs and resends as the client's mode allows, every reply or
// time-out handed to exactly one client, and the two simulations (replies from a file, or made
// up here for the serial write). Plain logic: the port, the clock (TTimer), the log, the message
// box, the file chooser and the clients are all given to it. Window thread only.
//
// A client may close (or reopen) the link from inside any call the link makes to it; the link
// touches none of its state after such a call.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/CommPort.h"
#include "link/ScannerLink.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"

// LinkMode: the client of the link.
enum LinkMode : int { ModeOnline = 0, ModeScannerRead = 1, ModeSerialWrite = 2, ModeOnAirWrite = 3 };

// The main window's settings that the link reads when it needs them.
struct TLinkSettings {
    AnsiString Simulation;      // not empty: simulated replies
    bool ReplyTimeout = true;   // without simulation: whether a sent command starts its time-out
    AnsiString ModelName;       // the simulated "MDL" reply
    std::string ProgramFolder;  // where the reply-file chooser starts
};

struct TLinkServices {
    std::function<void(const AnsiString& line)> AddLog;
    std::function<TLinkSettings()> Settings;
    // A warning box with the text (plain text).
    std::function<void(const AnsiString& text)> ShowError;
    // The open-file dialog; no value when the user cancels.
    std::function<std::optional<std::string>(const AnsiString& title, const std::string& folder)>
        ChooseReplyFile;
    // Blocks the window thread for ms (the pause after opening).
    std::function<void(int ms)> Wait;
};

// Where replies go, by mode. What would go to a client left empty is dropped.
struct TLinkClients {
    std::function<void(const AnsiString& reply)> HandleResponse;  // front panel, mode 0
    std::function<void()> RxErrTimerTimer;                        // front panel lost the link
    std::function<void(uint8_t code, const AnsiString& reply)> ScannerViewReply;  // mode 1
    std::function<void(uint8_t code, const AnsiString& reply)> WriteToScanReply;  // modes 2, 3
};

class TCommandLink : public TScannerLink {
public:
    TCommandLink(TCommPort& port, TLinkServices services);
    ~TCommandLink() override;
    TCommandLink(const TCommandLink&) = delete;
    TCommandLink& operator=(const TCommandLink&) = delete;

    void SetClients(TLinkClients clients) { clients_ = std::move(clients); }
    TLinkClients& Clients() { return clients_; }

    bool OpenOnline(int baudRate, const AnsiString& portName);
    bool OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h) override;
    void SetReplyHandling(const TReplyHandling& h) override;
    void SendCommand(const AnsiString& command, int okCode) override;
    void QueueCommand(const AnsiString& command);
    void ResendCommand();
    void StartSimulationTimer() override;
    void ClosePort() override;
    bool IsOpen() const { return Queue != nullptr; }

    // OnReceiveData of the port: one line with its CR.
    void Commz1ReceiveData(TObject* sender, const char* buffer, uint16_t bufferLength);
    // OnRequestHangup of the port.
    void Commz1RequestHangup(TObject* sender);
    void OnlineReply(const AnsiString& reply);
    void Timer1Timer(TObject* sender);

    static int MaxOf(int a, int b) { return a > b ? a : b; }

    // The form's timer and fields, in the form's order.
    TTimer Timer1;
    // TimeoutMs, Retries, Mode, TimeoutCode, ErrCode, NgCode and OkCode of the form.
    TReplyHandling Handling;
    std::unique_ptr<TStringList> SimReplies;
    int SimIndex = 0;
    AnsiString StsReply;
    AnsiString LastCommand;
    AnsiString SimReply;
    int SimCounter = 0;
    int SimNumber = 0;
    std::unique_ptr<TStringList> Queue;
    int RetryCount = 0;
    bool StsPending = false;
    bool InFlight = false;

private:
    TLinkSettings CurrentSettings() const;
    bool Simulating() const;
    void Log(const AnsiString& line);
    void WriteLine(const AnsiString& command);
    // Restarts the reply time-out (a shorter one when simulating); start false leaves it off.
    void StartReplyTimer(bool start, bool simulating);
    void ReplyTimedOut();
    void SimulateOnline();
    void SimulateSerialWrite();
    uint8_t CodeForBody(const AnsiString& reply) const;
    void ToScannerView(int code, const AnsiString& reply);
    void ToWriteEngine(int code, const AnsiString& reply);

    TCommPort& port_;
    TLinkServices services_;
    TLinkClients clients_;
};

#pragma once
// The options window, as far as it carries the serial command link: its serial component
// Commz1, its reply timer Timer1 and its reply-file dialog OpenDialog1, wired to the link's
// logic (link/CommandLink.h). The dialog side of the window comes later.
//
// The main window's settings (Simulation, ReplyTimeout, ProgramFolder) and its log reach the link
// through SetMainWindow, which the program entry calls with Frm_KALD's fields and AddLog; the
// simulated model reply takes ModelName() of the model tables. The clients of the link (front
// panel, scanner reading, write window) register in Clients().

#include <functional>
#include <memory>

#include "link/CommandLink.h"
#include "link/OaP_Transmitter.h"
#include "link/SerialComm.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/Form.h"

class QObject;

class TFrm_Setup : public TForm, public OnAirLink {
public:
    explicit TFrm_Setup(TComponent* owner);
    ~TFrm_Setup() override;

    void SetMainWindow(std::function<TLinkSettings()> settings,
                       std::function<void(const AnsiString&)> addLog);
    TLinkClients& Clients() { return link_->Clients(); }
    TCommandLink& Link() { return *link_; }

    bool OpenOnline(int baudRate, const AnsiString& portName);
    bool OpenPort(int baudRate, const AnsiString& portName, int timeoutMs, int retries, int mode,
                  int timeoutCode, int errCode, int ngCode, int okCode) override;
    void SetReplyHandling(int timeoutMs, int retries, int mode, int timeoutCode, int errCode,
                          int ngCode, int okCode) override;
    void SendCommand(const AnsiString& command, int okCode);
    void QueueCommand(const AnsiString& command);
    void ResendCommand();
    void StartSimulationTimer() override;
    void ClosePort() override;
    void Commz1ReceiveData(TObject* sender, const char* buffer, uint16_t bufferLength);
    void OnlineReply(const AnsiString& reply);
    void Timer1Timer(TObject* sender);
    static int MaxOf(int a, int b) { return TCommandLink::MaxOf(a, b); }

    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);

    // The pause after opening blocks the window thread; tests make it instant.
    std::function<void(int ms)> WaitAfterOpen;

    // Published components (Timer1 is the link's own).
    std::unique_ptr<QObject> PostContext;  // owns the queue of the reader's posted lines
    std::unique_ptr<TComm> Commz1;
    TOpenDialog* OpenDialog1;
    TTimer& Timer1();

private:
    std::unique_ptr<TCommPortOverComm> port_;
    std::unique_ptr<TCommandLink> link_;
    std::function<TLinkSettings()> settings_;
    std::function<void(const AnsiString&)> addLog_;
};

extern TFrm_Setup* Frm_Setup;

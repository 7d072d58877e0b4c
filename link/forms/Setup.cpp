/*
 * Builds the serial component, stacks a port adapter and the command link on it, and forwards the
 * window's link calls to that link. Construction goes upward, from Commz1 to port_ to link_, and
 * the destructor goes back down. The services handed to the link are lambdas that read the
 * window's members when they are called, so the settings and log that SetMainWindow supplies later
 * still reach the link built here.
 */
#include "link/forms/Setup.h"

#include <QObject>

#include <chrono>
#include <thread>

#include "model/ModelTables.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtWindowLoop.h"

TFrm_Setup* Frm_Setup = nullptr;

TFrm_Setup::TFrm_Setup(TComponent* owner)
    : TForm(owner),
      PostContext(std::make_unique<QObject>()),
      Commz1(std::make_unique<TComm>(MakeQtWindowLoop(PostContext.get()))),
      OpenDialog1(new TOpenDialog(this))
{
    // The component as the window's form sets it.
    Commz1->SetCommName("COM1");
    Commz1->SetBaudRate(57600);
    Commz1->SetByteSize(TByteSize::_8);
    Commz1->SetParity(TParity::None);
    Commz1->SetStopBits(TStopBits::_1);
    Commz1->SetDtrControl(TDtrControl::DtrEnable);
    Commz1->SetRtsControl(TRtsControl::RtsEnable);
    Commz1->SetOutx_XonXoffFlow(true);
    Commz1->SetInx_XonXoffFlow(true);
    Commz1->SetReadIntervalTimeout(100);

    // The Wait service below looks this member up at each call, so a replacement set after
    // construction takes effect, and an empty function means no pause.
    WaitAfterOpen = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

    TLinkServices services;
    services.AddLog = [this](const AnsiString& line) {
        if (addLog_) addLog_(line);
    };
    services.Settings = [this] {
        // Until SetMainWindow has run the link gets default settings, but the model name is filled
        // in either way.
        TLinkSettings settings = settings_ ? settings_() : TLinkSettings{};
        settings.ModelName = ModelName();  // the current model's code, from the model tables
        return settings;
    };
    services.ShowError = [](const AnsiString& text) { ShowMessage(text); };
    services.ChooseReplyFile = [this](const AnsiString& title,
                                      const std::string& folder) -> std::optional<std::string> {
        OpenDialog1->Title = title;
        OpenDialog1->InitialDir = folder;
        // A cancelled dialog gives nullopt, so the link can tell it from a chosen file.
        if (!OpenDialog1->Execute()) return std::nullopt;
        return OpenDialog1->FileName;
    };
    services.Wait = [this](int ms) {
        if (WaitAfterOpen) WaitAfterOpen(ms);
    };
    // port_ stands on *Commz1 and link_ on *port_, so each must be destroyed before the object it
    // was built on.
    port_ = std::make_unique<TCommPortOverComm>(*Commz1);
    link_ = std::make_unique<TCommandLink>(*port_, std::move(services));

    CreateOptionsControls();

    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

TFrm_Setup::~TFrm_Setup()
{
    // The link goes first (it closes the port), then the component, then the posting queue.
    link_.reset();
    port_.reset();
    Commz1.reset();
    PostContext.reset();
    if (Frm_Setup == this) Frm_Setup = nullptr;
}

TTimer& TFrm_Setup::Timer1() { return link_->Timer1; }

void TFrm_Setup::SetMainWindow(std::function<TLinkSettings()> settings,
                               std::function<void(const AnsiString&)> addLog)
{
    // Either function may be empty, because the link's services test them before each use.
    settings_ = std::move(settings);
    addLog_ = std::move(addLog);
}

bool TFrm_Setup::OpenOnline(int baudRate, const AnsiString& portName)
{
    return link_->OpenOnline(baudRate, portName);
}

bool TFrm_Setup::OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h)
{
    return link_->OpenPort(baudRate, portName, h);
}

void TFrm_Setup::SetReplyHandling(const TReplyHandling& h) { link_->SetReplyHandling(h); }

void TFrm_Setup::SendCommand(const AnsiString& command, int okCode)
{
    link_->SendCommand(command, okCode);
}

void TFrm_Setup::QueueCommand(const AnsiString& command) { link_->QueueCommand(command); }

void TFrm_Setup::ResendCommand() { link_->ResendCommand(); }

void TFrm_Setup::StartSimulationTimer() { link_->StartSimulationTimer(); }

void TFrm_Setup::ClosePort() { link_->ClosePort(); }

void TFrm_Setup::Commz1ReceiveData(TObject* sender, const char* buffer, uint16_t bufferLength)
{
    link_->Commz1ReceiveData(sender, buffer, bufferLength);
}

void TFrm_Setup::OnlineReply(const AnsiString& reply) { link_->OnlineReply(reply); }

void TFrm_Setup::Timer1Timer(TObject* sender) { link_->Timer1Timer(sender); }

// The close box acts as Cancel: a read or write that uses the link goes on. The link closes
// with the window's end (FormDestroy).
void TFrm_Setup::FormClose(TObject* sender, TCloseAction& action)
{
    Cancel_ButtonClick(sender);
    action = TCloseAction::caHide;
}

void TFrm_Setup::FormDestroy(TObject*) { ClosePort(); }

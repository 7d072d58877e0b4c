#pragma once
// The options window. It carries the serial command link: its serial component Commz1, its
// reply timer Timer1 and its reply-file dialog OpenDialog1, wired to the link's logic
// (link/CommandLink.h). It is also the "Setup Options" dialog (Setup_Options.cpp): port,
// speed and database folders, read from and stored into the main window's settings through
// SetOptionsHost.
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
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/EditRules.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

class QObject;

// What the options dialog shows and stores of the main window's settings.
struct TSetupOptions {
    AnsiString WindowsFamily;  // only read
    int BaudRate = 0;
    AnsiString PortName;
    bool AutoLoad = true;
    AnsiString SystemName;
    AnsiString ConfigFolder;  // empty, or ends with "/"
    AnsiString SystemFolder;  // empty, or ends with "/"
};

// The main window's side: its settings, and the refill of its database lists after OK.
struct TSetupOptionsHost {
    std::function<TSetupOptions()> Read;
    std::function<void(const TSetupOptions&)> Store;
    std::function<void()> RefreshDatabaseLists;
};

class TFrm_Setup : public TForm, public TScannerLink {
public:
    explicit TFrm_Setup(TComponent* owner);
    ~TFrm_Setup() override;

    void SetMainWindow(std::function<TLinkSettings()> settings,
                       std::function<void(const AnsiString&)> addLog);
    TLinkClients& Clients() { return link_->Clients(); }
    TCommandLink& Link() { return *link_; }

    bool OpenOnline(int baudRate, const AnsiString& portName);
    bool OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h) override;
    void SetReplyHandling(const TReplyHandling& h) override;
    void SendCommand(const AnsiString& command, int okCode) override;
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

    // The options dialog.
    void SetOptionsHost(TSetupOptionsHost host) { optionsHost_ = std::move(host); }
    void FormShow(TObject* sender);
    void OK_Button_Click(TObject* sender);
    void Cancel_ButtonClick(TObject* sender);
    void Button3Click(TObject* sender);
    void Button4Click(TObject* sender);
    void EditEnter(TObject* sender);
    void EditExit(TObject* sender);
    void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void EditKeyPress(TObject* sender, char& key);
    void ComboBoxKeyPress(TObject* sender, char& key);
    // Completes the two folder texts and checks them; false with the error text of the first
    // folder that does not exist.
    bool CheckFolders(AnsiString& error);

    // Where the port list looks for devices; tests point it at a folder of their own.
    std::string DeviceRoot = "/dev";
    AnsiString EntryText;
    bool EditDone = false;

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet3;
    TRadioGroup* RadioGroup1;
    TGroupBox* GroupBox1;
    TComboBox* ComboBox1;
    TLabel* Label2;
    TEdit* Edit2;
    TButton* Button3;
    TLabel* Label3;
    TEdit* Edit3;
    TButton* Button4;
    TCheckBox* CheckBox1;
    TLabel* Label4;
    TEdit* Edit4;
    TButton* OK_button;
    TButton* Cancel_Button;

    // The pause after opening blocks the window thread; tests make it instant.
    std::function<void(int ms)> WaitAfterOpen;

    // Published components (Timer1 is the link's own).
    std::unique_ptr<QObject> PostContext;  // owns the queue of the writer's posted calls
    std::unique_ptr<TComm> Commz1;
    TOpenDialog* OpenDialog1;
    TTimer& Timer1();

private:
    void CreateOptionsControls();
    void BrowseFolder(TEdit* edit, const AnsiString& caption);

    TSetupOptionsHost optionsHost_;
    TEditKeyRules editRules_{EntryText, EditDone};
    std::unique_ptr<TCommPortOverComm> port_;
    std::unique_ptr<TCommandLink> link_;
    std::function<TLinkSettings()> settings_;
    std::function<void(const AnsiString&)> addLog_;
};

extern TFrm_Setup* Frm_Setup;

#pragma once
// "On-Air Programming Setup": the dialog that adjusts the sound volume with a test tone, and the
// window that carries the On-Air transmitter (link/OaP_Transmitter.h), which holds all of the
// logic. The write engine calls the transmitter's operations through this form.

#include <functional>
#include <memory>
#include <string>

#include "link/OaP_Transmitter.h"
#include "platform/qt/Form.h"

class TButton;
class TCheckBox;
class TComboBox;
class TLabel;
class TPageControl;
class TPanel;
class TRadioButton;
class TTabSheet;
class TTrackBar;

// What the form takes from the rest of the program when it is created: the link, the log, the
// write engine's reply handler, the program folder and the main window's On-Air values. The
// program entry sets them before it creates the form; tests set their own.
struct OaPSetupBindings {
    TScannerLink* Link = nullptr;
    TOaP_Transmitter::LogHandler AddLog;
    TOaP_Transmitter::ReplyHandler OnScannerReply;
    std::string ProgramFolder;
    std::function<OnAirSettings()> ReadSettings;
    std::function<void(const OnAirSettings&)> WriteSettings;
};
OaPSetupBindings& OaPBindings();

class TFrm_OaP_Setup : public TForm {
public:
    explicit TFrm_OaP_Setup(TComponent* owner);
    ~TFrm_OaP_Setup() override;

    TOaP_Transmitter& Transmitter() { return *transmitter_; }

    // The write engine's and the write window's calls.
    bool OpenOnAir(int baudRate, const AnsiString& portName, const TReplyHandling& h)
    {
        return transmitter_->OpenOnAir(baudRate, portName, h);
    }
    void ResetSequence() { transmitter_->ResetSequence(); }
    bool SendOnAir(const AnsiString& command, int okCode, std::string& error)
    {
        return transmitter_->SendOnAir(command, okCode, error);
    }
    void SetReplyHandling(const TReplyHandling& h) { transmitter_->SetReplyHandling(h); }
    void StopOnAir() { transmitter_->StopOnAir(); }

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void Button4Click(TObject* sender);
    void Button3Click(TObject* sender);
    void Button2Click(TObject* sender);
    void RadioButton1Click(TObject* sender);
    void TrackBar1Change(TObject* sender);
    void ComboBox2Change(TObject* sender);

    void ShowSettings();
    void ApplySettings();

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;   // "Audio Volume Settings"
    TPanel* TabSheet2;      // "Transceiver Settings": never shown, carries the settings
    TLabel* Label15;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label1;
    TLabel* Label4;
    TRadioButton* RadioButton1;  // "Yes"
    TRadioButton* RadioButton2;  // "No"
    TPanel* Panel1;
    TLabel* Label19;
    TLabel* Label12;
    TLabel* Label11;
    TLabel* Label16;
    TLabel* Label17;
    TPanel* Panel2;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label10;
    TLabel* Label18;
    TLabel* Label13;
    TLabel* Label14;
    TButton* Button4;
    TComboBox* ComboBox2;
    TComboBox* ComboBox1;
    TComboBox* ComboBox3;
    TComboBox* ComboBox5;
    TTrackBar* TrackBar1;
    TComboBox* ComboBox6;
    TButton* Button3;
    TButton* Button2;
    TCheckBox* CheckBox1;

private:
    class NoLink;
    std::unique_ptr<NoLink> noLink_;
    std::unique_ptr<TOaP_Transmitter> transmitter_;
    std::function<void(const OnAirSettings&)> writeSettings_;
};

extern TFrm_OaP_Setup* Frm_OaP_Setup;

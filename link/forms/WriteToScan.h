#pragma once
// "Write to Scanner process": the window in which the user writes one configuration with a
// choice of its systems into the scanner. The logic is the write session's
// (link/WriteSession.h); this form shows its state and hands the user's clicks to it.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "link/WriteSession.h"
#include "platform/qt/Form.h"
#include "platform/qt/Keys.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;
class TProgressBar;
class TSplitter;

// What the window takes from the rest of the program. The program entry sets these when the
// main window and the scanner view exist; until then the link of TFrm_Setup and the
// transmitter of TFrm_OaP_Setup are used directly, and the rest does nothing.
struct WriteToScanBindings {
    TScannerLink* Serial = nullptr;
    TWriteOnAirLink* OnAir = nullptr;
    std::function<void(const AnsiString& code)> ShowScannerStatus;  // TFrm_KALD
    std::function<void(const AnsiString& line)> AddLog;             // TFrm_KALD
    std::function<void(bool enabled)> SetExitEnabled;               // Btn_Exit and M_F_Exit
    std::function<int()> BaudRate;
    std::function<AnsiString()> PortName;
    std::function<std::string()> SystemFolder;
    std::function<void()> ConnectForWrite;            // TFrm_KALD::ConnectForWrite
    std::function<void()> RestoreControlsAfterWrite;  // TFrm_KALD::RestoreControlsAfterWrite
    std::function<bool(TKALD_config* config)> StartWrite;  // TFrm_KALD::StartWrite
    std::function<bool(TScannerCounts& counts)> GetScannerCounts;  // TFrm_Scanner_View
    std::function<void(const TScannerCounts& counts)> SetScannerCounts;
    std::function<const TKALD_config*()> ReadConfiguration;
    std::function<void()> ShowOnAirSetup;  // shows TFrm_OaP_Setup
};
WriteToScanBindings& WriteBindings();

class TFrm_Write_to_Scan : public TForm {
public:
    explicit TFrm_Write_to_Scan(TComponent* owner);
    ~TFrm_Write_to_Scan() override;

    TWriteSession& Session() { return *session_; }

    // Called by the main window.
    void Reset();
    void LoadConfiguration(const TStringList& lines, AnsiString& errorText);
    void UpdateEstimates();
    void Recalculate();
    void ScannerConnected();
    void ResetState();
    bool StartSerialWrite(TKALD_config* config);
    bool StartOnAirWrite(TKALD_config* config);

    // The write engine's entry: every reply and time-out of the write.
    void OnScannerReply(uint8_t code, const AnsiString& reply);

    void AddMessage(const AnsiString& text, int level);
    void SetWriteState(int state);
    void SetStatFont(TLabel* label, int mode);
    void ResetDisplay();

    void Button1Click(TObject* sender);
    void Button2Click(TObject* sender);
    void Button3Click(TObject* sender);
    void Button4Click(TObject* sender);
    void Button5Click(TObject* sender);
    void Button6Click(TObject* sender);
    void CheckBox1Click(TObject* sender);
    void CheckBox3Click(TObject* sender);
    void CheckBox4Click(TObject* sender);
    void CheckBox5Click(TObject* sender);
    void CheckListBox1ClickCheck(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);
    void FormResize(TObject* sender);
    void CheckBoxKeyPress(TObject* sender, char& key);
    void CheckListBoxKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void CheckListBoxExit(TObject* sender);

    TPanel* Panel1;
    TLabel* Label4;
    TListBox* ListBox1;
    std::array<TLabel*, kStatLabelCount> StatLabels{};  // Label5 .. Label11
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label3;
    TLabel* Label2;
    TPanel* Panel5;
    TPanel* Shape1;
    TLabel* Label12;
    TLabel* Label14;
    TProgressBar* ProgressBar1;
    TLabel* Label13;
    TEdit* Edit1;
    TButton* Button6;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TPanel* Panel2;
    TLabel* Label1;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckListBox* CheckListBox1;
    TButton* Button4;
    TButton* Button5;
    TSplitter* Splitter1;
    TPanel* Panel3;
    TCheckBox* CheckBox4;
    TListBox* ListBox2;

private:
    class BoundSerial;
    class BoundOnAir;
    void TakeOptions();
    void ShowSystems();
    void ShowStatistics();
    // Puts a statistic value on the line of its caption in ListBox1, for the value's font.
    void PlaceStatLabel(size_t index);
    void ShowProgress();
    void ApplyState();
    bool StartChosenWrite();

    std::unique_ptr<BoundSerial> serial_;
    std::unique_ptr<BoundOnAir> onAir_;
    std::unique_ptr<TWriteSession> session_;
    bool showingSystems_ = false;
};

extern TFrm_Write_to_Scan* Frm_Write_to_Scan;

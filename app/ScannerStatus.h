#pragma once
// The main window's scanner status display: the status codes that the reading, the write
// engine and the front panel send become the status text, a blinking label and the state of
// the connection controls. The main window gives it its controls (any may be missing) and the
// steps that belong to its other parts (the Scanner View lists, the reading, the write window).
// Window thread only.

#include <functional>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"

class TButton;
class TLabel;
class TMenuItem;
class TPageControl;
class TTabSheet;

struct TScannerStatusControls {
    TLabel* Label5 = nullptr;  // status text
    TLabel* Label6 = nullptr;  // memory use of a write
    TButton* Btn_Con = nullptr;
    TButton* Btn_Dis = nullptr;
    TButton* Btn_Online = nullptr;
    TButton* Btn_Exit = nullptr;
    TButton* Btn_WtScn = nullptr;
    TButton* Btn_Save = nullptr;
    TMenuItem* M_F_Con_Scan = nullptr;
    TMenuItem* M_F_Dis_Scan = nullptr;
    TMenuItem* M_F_On_Con = nullptr;
    TMenuItem* M_F_Print = nullptr;
    TMenuItem* M_F_Save = nullptr;
    TMenuItem* M_F_Exit = nullptr;
    TMenuItem* M_A_WritetoScanner = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;  // "Scanner View"
    TTabSheet* TabSheet2 = nullptr;  // "Data Base"
};

// What the other parts of the main window and its neighbours do at the status display's steps.
struct TScannerStatusHooks {
    std::function<void()> ShowConfigurationInfo;  // "SYS": the configuration's report
    std::function<void()> AppendSystemRead;       // "SYSNAM": the report of the system just read
    std::function<void()> AppendReadEnd;          // "END": the empty lines after the reports
    std::function<void()> HideScannerView;        // disconnected: lists hidden, "not connected"
    std::function<void()> PrepareScannerView;     // Connect: lists shown and emptied
    std::function<bool()> StartRead;              // the scanner reading
    std::function<bool()> CompletedReadHeld;
    std::function<void()> ReleaseReadData;
    std::function<void()> WriteWindowConnected;   // the read the write window asked for ended
    std::function<void()> WriteWindowResetState;  // it failed, or the controls were restored
    // Write to Scanner: the configuration selected in the database list ("" for none), its
    // folder, and the write window's steps (Reset, LoadConfiguration, UpdateEstimates, Show).
    std::function<AnsiString()> SelectedConfigName;
    std::function<AnsiString()> ConfigFolder;
    std::function<void()> WriteWindowReset;
    std::function<void(const TStringList& lines, AnsiString& error)> WriteWindowLoadConfiguration;
    std::function<void()> WriteWindowUpdateEstimates;
    std::function<void()> ShowWriteWindow;
    std::function<void(const AnsiString& line)> AddLog;
    // Online Control: the main window hides, the link closes, the front panel shows with the
    // status poll interval of the settings (0 keeps the panel's own).
    std::function<void()> HideMainWindow;
    std::function<void()> ClosePort;
    std::function<void(int stsTimer)> ShowFrontPanel;
    std::function<int()> StsTimer;
};

class TScannerStatus {
public:
    TScannerStatus(TScannerStatusControls controls, TScannerStatusHooks hooks);
    // The two flags kept where the main window's other parts read them.
    TScannerStatus(TScannerStatusControls controls, TScannerStatusHooks hooks, bool& readDone,
                   bool& connectingForWrite);

    void ShowScannerStatus(const AnsiString& code);
    // 0 idle, 1 reading, 2 connected, 3 write window open.
    void SetConnectionState(unsigned char state);
    void RestoreControls();
    void RestoreControlsAfterWrite() { RestoreControls(); }
    void ScannerReadDone();
    void ShowDisconnected();
    void StartBlink();
    void StopBlink();
    void Lb5blinkTimer(TObject* sender);

    void Btn_ConClick(TObject* sender);
    void Btn_DisClick(TObject* sender);
    void ConnectForWrite();
    void Btn_WtScnClick(TObject* sender);
    void Btn_OnlineClick(TObject* sender);
    // The part of the page change that is this display's: print, save and write items.
    void PageControl1Change();

    bool ScannerViewShown() const;
    bool DataBaseShown() const;

    TTimer Lb5blink;
    unsigned char ConnectionState = 0;

private:
    bool ownReadDone_ = false;
    bool ownConnectingForWrite_ = false;

public:
    // A scanner read has completed and its report is shown; the current read was started by
    // the write window.
    bool& ReadDone;
    bool& ConnectingForWrite;

private:
    TScannerStatusControls c_;
    TScannerStatusHooks hooks_;
};

// The name under which a system read shows in the systems list: a scanner caption in braces
// shows bare ("{System 1A}" shows "System 1A", and a lone brace at either end goes).
AnsiString ListedSystemName(const AnsiString& name);

#pragma once
// The On-Air transmitter: plays each command of an On-Air write as a frame of FSK audio into a
// transceiver that keys itself on sound (VOX), while the scanner's replies come back over the
// serial link straight to the write engine. It keeps the transceiver keyed between frames with
// a kick tone, puts a long preamble in front when it has to key up and a lead-in frame before the
// first frame, limits contiguous transmission with a pause, and waits after the commands that
// make the scanner create a system or a channel.
//
// Six timers drive it (TTimer, on the window thread). It reaches the rest of the program only
// through the small interfaces below, so tests run it on a virtual clock with a fake sound
// service and a recording link.

#include <functional>
#include <string>
#include <vector>

#include "link/ScannerLink.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Timer.h"

// The main window's On-Air settings (minutes, seconds, seconds, ms, percent, bytes, bytes).
struct OnAirSettings {
    int TransceiverSendTime = 3;
    int TransceiverPauseTime = 5;
    int TransceiverCutoffTime = 3;
    int VoxSetupTime = 0;
    int PCVolume = 50;
    int Preamble1 = 150;
    int Preamble2 = 20;
};

// What the set-up dialog shows of the transceiver settings: the selected index of each list
// (-1 for none) and the volume.
struct OaPDialogSelection {
    int SendTimeIndex = -1;  // "Infinite", "1" .. "10" minutes
    int PauseIndex = -1;     // "1" .. "10" seconds
    int PreambleIndex = -1;  // "100" .. "2000" ms, then an empty item
    int CutoffIndex = -1;    // "1" .. "5" seconds
    int Volume = 0;          // 0 .. 100
};

// The items of the dialog's lists.
const std::vector<AnsiString>& SendTimeItems();
const std::vector<AnsiString>& PauseTimeItems();
const std::vector<AnsiString>& PreambleItems();
const std::vector<AnsiString>& CutoffTimeItems();
const std::vector<AnsiString>& VolumeItems();

constexpr int TxIdle = 0;        // not keyed: the next frame needs the long preamble
constexpr int TxOn = 1;          // keyed: frames follow with the short preamble
constexpr int TxPeriodOver = 2;  // the contiguous time ran out while a frame was playing
constexpr int TxPausing = 3;     // the transceiver rests; commands wait

// The OK code of the lead-in frame "oaa" and the delay after it.
constexpr int kLeadInOkCode = 19;
constexpr int kLeadInDelayMs = 200;
// The longest command a frame carries (its carriage return makes 255 bytes).
constexpr int kMaxOnAirCommand = 254;

class TOaP_Transmitter : public TWriteOnAirLink {
public:
    using LogHandler = std::function<void(const AnsiString& text)>;
    // The write engine's reply handler: a reply code and the reply (empty on a time-out).
    using ReplyHandler = std::function<void(int code, const AnsiString& reply)>;

    TOaP_Transmitter(TScannerLink& link, LogHandler addLog, ReplyHandler onScannerReply,
                     std::string programFolder, const OnAirSettings& settings);
    TOaP_Transmitter(const TOaP_Transmitter&) = delete;
    TOaP_Transmitter& operator=(const TOaP_Transmitter&) = delete;

    // The write engine's calls. The link always runs in mode 3 for the transmitter.
    bool OpenOnAir(int baudRate, const AnsiString& portName, const TReplyHandling& h) override;
    void ResetSequence() override;
    // false, with error set, when the command is longer than a frame carries; nothing is sent.
    bool SendOnAir(const AnsiString& command, int okCode, std::string& error) override;
    void SetReplyHandling(const TReplyHandling& h) override;
    void StopOnAir() override;

    // Frame and tone files.
    // Builds the frame of the command (with its carriage return), logs it, writes its file and
    // starts playing it. The number of bits played including the tail; 0, with error set, when
    // the command does not fit a frame.
    int BuildFrame(const AnsiString& command, int sequence, int volume, int preamble,
                   std::string& error);
    int MakeToneWave(const AnsiString& bits, const AnsiString& name, int volume,
                     std::string& path);
    void MakeTestFiles();

    // The dialog's side.
    OaPDialogSelection ShowSettings();
    // Takes the dialog's lists back; true when the settings are to be copied to the main window
    // (TakenSettings gives them).
    bool ApplySettings(const OaPDialogSelection& selection, bool saveChecked);
    OnAirSettings TakenSettings() const;
    void SetVolume(int volume);
    // "Start Test Tone" / "Stop Test Tone": true when the tone now plays. A tone that cannot
    // start leaves it off, with error set (a machine without an audio output, say).
    bool ToggleTestTone(std::string& error);

    static int CsyDelay(int k) { return k * 1300 / 1000 + 100; }
    static int AccDelay(int k) { return k * 1300 / 1000 + 100; }

    // The state machine's handlers.
    void Cmd_delay_timerTimer();
    void TxPauseTimerTimer();
    void TxEndTimer();
    void TxOffTimerTimer();
    void VOXTimerTimer();
    void OaP_TimerTimer();

    void Transmit(AnsiString command, int okCode, bool continuing);
    bool StartVoxTone();
    bool PlayTestTone(std::string& error);
    void StopSound();

    const std::string& ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }

    TTimer OaP_Timer;
    TTimer TxPauseTimer;
    TTimer TxEnd;
    TTimer Cmd_delay_timer;
    TTimer TxOffTimer;
    TTimer VOXTimer;

    int CurrentOkCode = 0;
    AnsiString CurrentCommand;
    int TxState = TxIdle;
    bool CommandWaiting = false;
    TReplyHandling Handling;
    int FrameCounter = 255;
    AnsiString HeldCommand;
    int HeldOkCode = 0;
    bool LeadInSent = false;
    int CsyCount = 0;
    int AccCount = 0;
    bool TestToneOn = false;
    bool VoxToneOn = false;
    bool ToneFilesMade = false;
    std::string TestTonePath;
    std::string VoxKickPath;
    bool SaveSettings = false;
    int TxSendMs = 180000;
    int TxPauseMs = 5000;
    int TxCutoffMs = 3000;
    int VoxSetupMs = 0;
    int PreambleMs = 0;
    int Preamble1 = 150;
    int Preamble2 = 20;
    int PostDelayMs = 0;
    int Volume = 50;

private:
    void TakeSettings(const OnAirSettings& settings);
    void StartTimer(TTimer& timer, int intervalMs);
    void StopAllTimers();

    TScannerLink& link_;
    LogHandler addLog_;
    ReplyHandler onScannerReply_;
    std::string programFolder_;
};

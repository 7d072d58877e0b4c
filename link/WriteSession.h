#pragma once
// Writing one configuration with a choice of its systems into the scanner: the logic of the
// write window (TFrm_Write_to_Scan) without its widgets. It loads the configuration and checks
// each system against the model's limits, keeps the options, the system choice and the message
// list, estimates time and memory, builds the command list and runs the write engine, which
// answers every reply of the link with exactly one next command until the write ends.
//
// The engine reaches the serial link, the On-Air transmitter and the rest of the program only
// through the interfaces below, so tests drive it on a virtual clock with fakes. Window thread
// only: the link calls OnScannerReply from its receive event and its timer.
//
// Whatever the settings say about reply time-outs, every command that goes out over the serial
// line arms a watchdog of its own: a scanner that never answers ends the write after one
// time-out, so the window can never be left with dead buttons.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/ScannerLink.h"
#include "link/WriteEstimates.h"
#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"

// Step codes: each command goes out with the code of the step that handles its reply.
enum WriteStep : uint8_t {
    WsNoReply = 0,
    WsErrorReply = 1,
    WsBusy = 3,
    WsModel = 4,
    WsErase = 5,
    WsStartProgramming = 7,
    WsListVer = 8,
    WsList = 9,
    WsMemoryFull = 10,
    WsQuickSearchHold = 11,
    WsUnlock = 12,
    WsOnAirReady = 13,
    WsOnAirErase = 14,
    WsOnAirStart = 15,
    WsOnAirListVer = 16,
    WsOnAirList = 17,
    WsOnAirMemoryFull = 18,
    WsOnAirNoReply = 20,
    WsOnAirErrorReply = 21,
    WsOnAirStatus = 22,
    WsLeaveProgramming = 23,  // the "EPG" sent on the way out of a failed write
};

TReplyHandling SerialWriteHandling();  // {30000, 3, 2, 0, 1, 1, 2}
TReplyHandling OnAirWriteHandling();   // {2000, 10, 3, 20, 21, 21, 2}

// The rest of the program: the main window, the scanner reading, the command builders and the
// system files.
struct TWriteServices {
    std::function<void(const AnsiString& code)> ShowScannerStatus;
    std::function<void(const AnsiString& line)> AddLog;
    // A box with caption "Warning", the error icon and OK, in plain text.
    std::function<void(const AnsiString& text)> ShowWarning;
    std::function<void(bool enabled)> SetExitEnabled;
    std::function<int()> BaudRate;
    std::function<AnsiString()> PortName;
    // The scanner's counts from the last completed read; false when none is held.
    std::function<bool(TScannerCounts& counts)> GetScannerCounts;
    std::function<void(const TScannerCounts& counts)> SetScannerCounts;
    // The configuration the last completed read left (its lock-out lists), or null.
    std::function<const TKALD_config*()> ReadConfiguration;
    // The folder of the system files, with its trailing separator (empty: the current folder).
    std::function<std::string()> SystemFolder;
    std::function<void(const TKALD_config& config, TStringList& commands)> BuildConfigCommands;
    std::function<void(const TKALD_system& system, TStringList& commands)> BuildSystemCommands;
};

// What the window shows, told as it changes.
struct TWriteViewEvents {
    std::function<void(const AnsiString& text)> MessageAdded;
    std::function<void(int count)> MessagesTrimmed;  // only the first count lines stay
    std::function<void()> StateChanged;
    std::function<void()> StatisticsChanged;
    std::function<void()> ProgressChanged;
    std::function<void()> SystemsChanged;
};

enum MessageLevel : int { MsgInformation = 0, MsgWarning = 1, MsgError = 2 };

struct TSystemEntry {
    AnsiString Name;
    bool Checked = false;
    bool Enabled = false;
};

constexpr int kStatLabelCount = 7;  // Label5 .. Label11
enum StatLabel : int {
    StatTime = 0,
    StatMemory = 1,
    StatSystems = 2,
    StatGroups = 3,
    StatChannels = 4,  // stays empty
    StatEntries = 5,
    StatSpare = 6,  // stays empty
};

class TWriteSession {
public:
    TWriteSession(TScannerLink& serial, TWriteOnAirLink& onAir, TWriteServices services);
    ~TWriteSession();
    TWriteSession(const TWriteSession&) = delete;
    TWriteSession& operator=(const TWriteSession&) = delete;

    TWriteViewEvents& Events() { return events_; }

    // The window's operations.
    void Reset();
    void ResetDisplay();
    void LoadConfiguration(const TStringList& lines, AnsiString& errorText);
    void UpdateEstimates();
    void Recalculate() { UpdateEstimates(); }
    void ScannerConnected();
    void ResetState() { SetWriteState(0); }
    void SetWriteState(int state);
    int WriteState() const { return writeState_; }

    // Write: true when the write has started (the configuration is then released).
    bool StartWrite();
    bool StartSerialWrite(const TKALD_config& config);
    bool StartOnAirWrite(const TKALD_config& config);
    // The user confirmed the cancel; nothing happens unless a write runs.
    void RequestCancel();
    // The window closes: the configuration and any command list go.
    void ReleaseConfiguration();

    void OnScannerReply(uint8_t code, const AnsiString& reply);

    // Messages as listed (the filter applies when a message is added).
    void AddMessage(const AnsiString& text, int level);
    const std::vector<AnsiString>& Messages() const { return messages_; }

    // Options and the system choice; change them, then Recalculate.
    bool EraseMemory = true;
    bool WriteConfiguration = true;
    bool WriteSystems = true;
    bool OnAir = false;
    bool ErrorsOnly = false;
    bool ConfigurationWritable = true;  // false when the configuration file was not read whole
    std::vector<TSystemEntry> Systems;
    void SetAllChecked(bool checked);

    const TKALD_config* Configuration() const { return config_.get(); }
    bool HasConfiguration() const { return config_ != nullptr; }

    // The statistics labels.
    std::array<AnsiString, kStatLabelCount> StatText;
    std::array<int, kStatLabelCount> StatMode{};  // 0 plain, 1 red and bold
    TWriteTotals Totals;
    TScannerCounts ScannerCounts;
    bool CountsAvailable = false;
    int ErrorCount = 0;
    int MemorySize = 0;
    int BlocksUsed = 0;
    int RemainingBlocks = 0;  // from the "RMB" reply at the end of a serial write

    // The progress display.
    bool ProgressVisible = false;
    int ProgressMax = 100;
    int ProgressPosition = 0;
    AnsiString PercentText = "(100%)";
    AnsiString MemoryText;

    // The engine's state.
    TReplyHandling Handling;
    AnsiString SystemIndex;
    AnsiString GroupIndex;
    AnsiString ChannelIndex;
    AnsiString TgidIndex;
    std::unique_ptr<TStringList> CommandList;
    int NextCommand = 0;
    int AttemptCount = 0;
    bool CancelRequested = false;
    AnsiString UnlockCommand;
    int UnlockFreqNext = 0;
    int UnlockIdNext = 0;

    // Ends a write whose last command drew no reply at all (see the file comment).
    TTimer Watchdog;
    static constexpr int kWatchdogMarginMs = 2000;

private:
    // Load and checks.
    void CheckSystem(int index, const AnsiString& name, int& errorCount);
    std::vector<const TKALD_system*> ChosenSystems() const;
    void SetStat(int label, const AnsiString& text, int mode);

    // Command lists.
    // What both writes do before their list is built: a new list, the handling, the link
    // opened; false (nothing held) when it did not open.
    bool OpenWriteLink(bool onAir, const TReplyHandling& handling);
    void StartProgress(int progressMax);
    // Each system chosen for the write, under the name it is written with: its marker line,
    // its own commands, then what after adds for that name.
    void AddChosenSystems(const TKALD_config& config, TStringList& list,
                          const std::function<void(const AnsiString& systemName)>& after);
    void AddLockedOutIds(const TKALD_config& config, const AnsiString& systemName, TStringList& list);
    void BuildSerialList(const TKALD_config& config, TStringList& list);
    void BuildOnAirList(const TKALD_config& config, TStringList& list);

    // Engine steps.
    void SerialStep(uint8_t code, const AnsiString& reply);
    void OnAirStep(uint8_t code, const AnsiString& reply);
    void ModelStep(const AnsiString& reply);
    void QuickSearchHoldStep();
    void EraseStep();
    void UnlockStep();
    void StartProgrammingStep();
    void ListStep(const AnsiString& reply, bool onAir);
    void MemoryFullStep(const AnsiString& reply, bool onAir);
    void OnAirReadyStep(const AnsiString& reply);
    void OnAirEraseStep();
    void OnAirStartStep();
    void OnAirNoReplyStep();
    bool TakeNextLine(AnsiString& command, bool onAir);
    bool InsertIndex(AnsiString& command, const AnsiString& reply);
    void ShowListStart();
    void EndWrite(bool onAir);
    // A failure after "PRG" first takes the scanner out of programming mode with "EPG"; the
    // failure is told when that reply (or its time-out) comes.
    void Fail(const AnsiString& message, int level, const AnsiString& logLine,
              const AnsiString& box, const AnsiString& status);
    void EndFailure();
    void CloseLink();

    void Send(const AnsiString& command, int code);
    bool SendFrame(const AnsiString& command, int code);
    void PassHandling(const TReplyHandling& h);
    void ArmWatchdog(int timeoutMs);
    void WatchdogTimer();

    void Status(const AnsiString& code);
    void Log(const AnsiString& line);
    void Changed(const std::function<void()>& event);

    TScannerLink& serial_;
    TWriteOnAirLink& onAir_;
    TWriteServices services_;
    TWriteViewEvents events_;
    std::unique_ptr<TKALD_config> config_;
    std::vector<AnsiString> messages_;
    size_t loadMessageCount_ = 0;
    int writeState_ = 2;
    bool writingOnAir_ = false;
    int activeTimeoutMs_ = 0;
    // "PRG" has gone out over the serial line and no "EPG" since.
    bool programming_ = false;
    struct PendingFailure {
        AnsiString message;
        int level;
        AnsiString logLine;
        AnsiString box;
        AnsiString status;
    };
    std::unique_ptr<PendingFailure> failing_;
};

// Whether an index text can go into a command: decimal digits, optionally signed.
bool IsIndexText(const AnsiString& text);

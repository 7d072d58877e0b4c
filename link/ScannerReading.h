#pragma once
// Reading the whole scanner: a state machine that sends one query per reply over the command
// link (link mode 1), files every reply into a TKALD_config and its TKALD_system objects, and
// reports its progress as status codes ("MDL", "CFG", "SYS", "SYSNAM", "END", or "CER", "SNR",
// "MER" on failure). TFrm_Scanner_View wires it to the link and the main window.
//
// Window thread only: the link calls OnScannerReply from its receive event and its timer.
//
// Chains that the scanner reports (systems, groups, channels, talk-group IDs, system
// frequencies, locked-out frequencies and IDs) are followed only as far as the model can hold
// and only while no index repeats; a chain beyond that is taken as a read error, so a confused
// scanner cannot keep the reading going for ever.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <set>
#include <vector>

#include "link/ConfigReply.h"
#include "link/ScannerLink.h"
#include "link/WriteEstimates.h"
#include "model/RadioSystem.h"
#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// What the reading uses of the main window.
struct TScannerReadServices {
    std::function<void(const AnsiString& code)> ShowScannerStatus;
    // Appends one line, as it stands, to the main window's log lines.
    std::function<void(const AnsiString& line)> AddLogLine;
    std::function<long long()> TickCount;
    // A warning box (caption "Warning", error icon) with plain text.
    std::function<void(const AnsiString& text)> ShowWarning;
    std::function<int()> BaudRate;
    std::function<AnsiString()> PortName;
    // Called before the data of a read are freed, while they still exist: whatever works on
    // them (the save window) lets go of them now.
    std::function<void()> ReleasingReadData;
};

// The codes that come back with a reply: the link's own codes, then one step per command.
enum ReadCode : uint8_t {
    ReadTimeout = 0,   // no reply after the link's resends (or the line hung up)
    ReadError = 1,     // "ERR" after the resends, or "NG" outside "QSH" and "PRG"
    ReadInitialOk = 2, // the OK code the link is opened with; never a step
    StepQsh = 3,
    ReadNotReady = 4,  // "NG" to "QSH" or "PRG": the scanner is in a menu or a key entry
    StepMdl = 5,
    StepPrg = 6,
    StepVer = 7,
    StepMem = 8,
    StepSco = 9,
    StepClc = 10,
    StepCsg = 11,
    StepCsp = 12,
    StepSgp = 13,
    StepWeather = 14,
    StepOms = 15,
    StepPri = 16,
    StepBlt = 17,
    StepKbp = 18,
    StepBsv = 19,
    StepQsl = 20,
    StepGlf = 21,
    StepSih = 22,
    StepQgl = 23,
    StepSin = 24,
    StepChannelGroup = 26,
    StepCin = 27,
    StepLockedOutIds = 28,
    StepTrn = 29,
    StepTalkGroup = 30,
    StepFrequencyGroup = 31,
    StepTin = 32,
    StepTfq = 33,
    StepEpg = 34,
    StepRmb = 35,
    StepBbs = 36,
    StepSsp = 37,
    StepTon = 38,
    StepVol = 39,
    StepSql = 40,
    StepCnt = 41,
    StepAgv = 42,
    StepAir = 43,
    StepBar = 44,
};

class TScannerReading {
public:
    TScannerReading(TScannerLink& link, TScannerReadServices services);
    ~TScannerReading();
    TScannerReading(const TScannerReading&) = delete;
    TScannerReading& operator=(const TScannerReading&) = delete;

    // Frees what an earlier read left, opens the link and asks the model. False when the port
    // did not open (nothing is held then).
    bool StartRead();
    void OnScannerReply(uint8_t code, const AnsiString& reply);

    void ReadNextSystem();
    void StoreReadSystem();
    // Adds what the system holds to the counts (all but the free memory blocks).
    static void CountSystemItems(const TKALD_system& system, TScannerCounts& counts);
    static void SplitReply(TStringList& parts, const AnsiString& text);
    // The name under which a system called name joins a list that already holds names: name
    // itself, or name + "#" + the smallest n >= 1 that is free (letter case does not count).
    static AnsiString UniqueSystemName(const TStringList& names, const AnsiString& name);

    void FreeReadData();
    void ReleaseReadData() { FreeReadData(); }

    // The counts of a completed read; false (counts untouched) when none is held.
    bool GetScannerCounts(TScannerCounts& counts) const;
    // Taken only while a completed read is held.
    void SetScannerCounts(const TScannerCounts& counts);

    // True while a read runs (the link is open for it).
    bool Reading() const { return reading_; }
    // The system being read, and while "SYSNAM" is shown the one just stored (now held by
    // Config); null when none.
    TKALD_system* SystemBeingRead() const
    {
        return CurrentSystem ? CurrentSystem.get() : systemJustStored_;
    }

    AnsiString SentCommand;
    AnsiString SystemIndex;
    AnsiString HeadGroupIndex;
    AnsiString FirstItemIndex;
    AnsiString NextGroupIndex;
    AnsiString NextSystemIndex;
    AnsiString NextChannelIndex;
    AnsiString FirstTalkGroupIndex;
    AnsiString NextTgidIndex;
    AnsiString NextFrequencyIndex;
    int SystemCursor = 0;
    TScannerCounts ScannerCounts;
    TReplyHandling ReadReplyHandling;
    std::unique_ptr<TKALD_config> Config;
    std::unique_ptr<TKALD_system> CurrentSystem;
    bool ReadComplete = false;
    std::unique_ptr<TStringList> SinReplies;
    // The read counters that ParseConfigReply files the numbered replies by, with
    // CurrentSystemName, the name that quick keys and locked-out IDs are filed under.
    ReadCounters Counters;

private:
    enum class Failure { NoReply, ReadError, NotReady, WrongModel };

    void Send(const AnsiString& command, uint8_t step);
    void SendPieces(const AnsiString& command, uint8_t step);
    void Status(const AnsiString& code);
    void Log(const AnsiString& text);
    // A failure after "PRG" first takes the scanner out of programming mode with "EPG"; the
    // failure is told when that reply (or its time-out) comes.
    void Fail(Failure failure, const AnsiString& reply);
    void EndFailure(Failure failure, const AnsiString& reply);
    // The reading's link settings with ngCode for "NG".
    void ApplyReplyHandling(int ngCode);
    AnsiString LockedOutIdsCommand() const;
    void ParseConfig(const AnsiString& reply);
    void ParseSystem(const AnsiString& reply);

    void GlobalStep(uint8_t step, const AnsiString& reply);
    void SystemListStep(uint8_t step, const AnsiString& reply);
    void DetailStep(uint8_t step, const AnsiString& reply);

    void TakeSinLine(int position);
    void NameSystemsRead();
    void NextTrunkedSystemLockouts();
    void FinishSystem();
    void FinishAndGoOn();
    bool ChainLoops(std::set<AnsiString>& seen, const AnsiString& index, int limit,
                    const AnsiString& reply);
    void FollowGroup(const AnsiString& index, uint8_t step, const AnsiString& reply);
    void FollowItem(const AnsiString& index, uint8_t step, const AnsiString& reply);
    void AfterGroupItems(uint8_t groupStep, const AnsiString& reply);
    void FrequencyGroupOrFinish(const AnsiString& reply);

    TScannerLink& link_;
    TScannerReadServices services_;
    bool reading_ = false;
    // "PRG" has gone out and no "EPG" since.
    bool programming_ = false;
    std::optional<std::pair<Failure, AnsiString>> failing_;
    TKALD_system* systemJustStored_ = nullptr;
    // The unique name of each line of SinReplies, given before the quick keys are asked.
    std::vector<AnsiString> systemNames_;
    // Indexes seen in the chains of the system being read, and of the list being asked.
    std::set<AnsiString> systemsSeen_;
    std::set<AnsiString> groupsSeen_;
    std::set<AnsiString> itemsSeen_;
    std::set<AnsiString> listSeen_;
};

#pragma once
// One radio system as the program holds it: a TKALD_system owning its channel groups (with their
// channels), its system frequencies and its talk groups (with their talk-group IDs).
//
// Every value is a text in its stored form; an empty text means not set. A parent owns its lists
// and every element in them, and freeing the parent frees everything below it. Lists keep
// insertion order. A null entry in a list is allowed and skipped by every operation here.

#include <array>
#include <memory>
#include <vector>

#include "platform/core/AnsiString.h"

class TKALD_channel {
public:
    TKALD_channel() { Clear(); }
    void Clear();

    AnsiString Name;
    AnsiString Frequency;
    AnsiString Step;
    AnsiString Modulation;
    AnsiString Tone;
    AnsiString ToneLockout;
    AnsiString Lockout;
    AnsiString Priority;
    AnsiString Attenuator;
    AnsiString AlertMode;
    AnsiString AlertLevel;  // extended layout only
};

class TKALD_tgid {
public:
    TKALD_tgid() { Clear(); }
    void Clear();

    AnsiString Name;
    AnsiString Tgid;
    AnsiString Lockout;
    AnsiString AlertMode;
    AnsiString AlertLevel;  // extended layout only
    AnsiString Priority;    // extended layout only
};

class TKALD_lcn {
public:
    TKALD_lcn() { Clear(); }
    void Clear();

    AnsiString LcnNumber;  // not used by Motorola systems, whose frequencies are unnumbered
    AnsiString Frequency;
    AnsiString Status;  // extended layout only
};

using TChannelList = std::vector<std::unique_ptr<TKALD_channel>>;
using TTgidList = std::vector<std::unique_ptr<TKALD_tgid>>;

// A channel group, or a car of a racing system (car number in the first three characters of
// Name, the driver's name from the fifth on).
class TKALD_cgroup {
public:
    TKALD_cgroup() { Clear(); }
    TKALD_cgroup(const TKALD_cgroup&) = delete;
    TKALD_cgroup& operator=(const TKALD_cgroup&) = delete;
    TKALD_cgroup(TKALD_cgroup&&) = default;
    TKALD_cgroup& operator=(TKALD_cgroup&&) = default;

    void CreateList() { Channels.clear(); }
    void FreeList() { Channels.clear(); }
    void Clear();
    // Deep copy: the fields and a new copy of every channel of the source, in order.
    void Assign(const TKALD_cgroup& source);
    // Gives this group a list of new copies of the source's channels, in order, and leaves the
    // source untouched: how a group is duplicated under its own name. The source may be this
    // group itself.
    void CloneChannels(const TKALD_cgroup& source);

    TKALD_channel& AddChannel();

    AnsiString Name;
    AnsiString QuickKey;
    AnsiString Lockout;
    TChannelList Channels;
};

class TKALD_tgroup {
public:
    TKALD_tgroup() { Clear(); }
    TKALD_tgroup(const TKALD_tgroup&) = delete;
    TKALD_tgroup& operator=(const TKALD_tgroup&) = delete;
    TKALD_tgroup(TKALD_tgroup&&) = default;
    TKALD_tgroup& operator=(TKALD_tgroup&&) = default;

    void CreateList() { Tgids.clear(); }
    void FreeList() { Tgids.clear(); }
    void Clear();
    void Assign(const TKALD_tgroup& source);
    // As TKALD_cgroup::CloneChannels, with the six fields of every talk-group ID.
    void CloneTgids(const TKALD_tgroup& source);

    TKALD_tgid& AddTgid();

    AnsiString Name;
    AnsiString QuickKey;
    AnsiString Lockout;
    TTgidList Tgids;
};

using TCGroupList = std::vector<std::unique_ptr<TKALD_cgroup>>;
using TLcnList = std::vector<std::unique_ptr<TKALD_lcn>>;
using TTGroupList = std::vector<std::unique_ptr<TKALD_tgroup>>;

constexpr int kFleetMapBlocks = 8;
constexpr int kBandPlanTexts = 9;  // base, step, offset of plans 1 to 3

class TKALD_system {
public:
    // Every text empty, empty lists, FormatVariant the model's record variant.
    TKALD_system() { Clear(); }
    TKALD_system(const TKALD_system&) = delete;
    TKALD_system& operator=(const TKALD_system&) = delete;
    TKALD_system(TKALD_system&&) = default;
    TKALD_system& operator=(TKALD_system&&) = default;

    void CreateLists();
    void FreeLists();
    void Clear();
    // Fills the empty fields that the type uses with their defaults and empties the fields that
    // it does not use; nothing happens while Type is empty.
    void ApplyTypeDefaults();
    bool HasType() const { return !Type.empty(); }
    bool IsMotorola() const { return !Type.empty() && Type[0] == 'M'; }
    bool IsEdacs() const { return !Type.empty() && Type[0] == 'E'; }
    // Type is neither "CNV" nor "RACE".
    bool IsTrunked() const { return Type != "CNV" && Type != "RACE"; }
    static void SetIfEmpty(AnsiString& field, const AnsiString& value)
    {
        if (field.empty()) field = value;
    }
    // Deep copy; what this system held before is freed, nothing is shared afterwards.
    void Assign(const TKALD_system& source);

    TKALD_cgroup& AddChannelGroup();
    TKALD_lcn& AddLcn();
    TKALD_tgroup& AddTalkGroup();

    int FormatVariant = 0;  // 0 base record layout, 1 extended layout
    AnsiString ScannerName;  // the listing and saving name; not in the file, not reported
    AnsiString Type;
    AnsiString Name;
    AnsiString QuickKey;
    AnsiString HoldTime;
    AnsiString Lockout;
    AnsiString Attenuator;
    AnsiString DelayTime;
    AnsiString DataSkip;
    AnsiString EmergencyAlert;
    AnsiString EmergencyAlertLevel;
    AnsiString P25Mode;
    AnsiString P25Level;
    AnsiString IdSearch;
    AnsiString StatusBit;
    AnsiString EndCode;
    AnsiString AfsFormat;
    AnsiString ICall;
    AnsiString ControlChannelOnly;
    AnsiString Modulation;
    AnsiString Mfid;
    AnsiString FleetMapPreset;
    std::array<AnsiString, kFleetMapBlocks> FleetMapBlock;
    std::array<AnsiString, kBandPlanTexts> BandPlan;
    TCGroupList ChannelGroups;
    TLcnList Lcns;
    TTGroupList TalkGroups;
};

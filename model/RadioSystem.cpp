/*
 * Resets, deep-copies and extends the tree of a radio system. The constructors run Clear, so the
 * texts it sets are also what a new element starts with. A copy runs from the top down: the
 * system's Assign rebuilds its groups through CopyGroups, which calls Assign on each new group,
 * which in turn copies its channels or talk-group IDs through CopyList. The Add methods append a
 * fresh element and return a reference, which the caller fills in place.
 */
#include "model/RadioSystem.h"

#include "model/ModelTables.h"

namespace {

// Null entries are dropped, so the copy can be shorter than the source and later elements move up:
// {a, null, b} becomes {a, b}. The result is a separate list, which lets a caller overwrite the
// very list it copied from.
template <typename T>
std::vector<std::unique_ptr<T>> CopyList(const std::vector<std::unique_ptr<T>>& source)
{
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(source.size());
    for (const auto& item : source)
        if (item) copy.push_back(std::make_unique<T>(*item));
    return copy;
}

template <typename Group>
std::vector<std::unique_ptr<Group>> CopyGroups(const std::vector<std::unique_ptr<Group>>& source)
{
    std::vector<std::unique_ptr<Group>> copy;
    copy.reserve(source.size());
    for (const auto& group : source) {
        if (!group) continue;
        // Groups have no copy constructor, so an empty one is made first and filled by its own
        // Assign.
        copy.push_back(std::make_unique<Group>());
        copy.back()->Assign(*group);
    }
    return copy;
}

}  // namespace

void TKALD_channel::Clear()
{
    Name.clear();
    Frequency.clear();
    Step.clear();
    // From here on the fields restart with a value instead of an empty text, so code that fills
    // only empty fields leaves them alone.
    Modulation = "AUTO";
    Tone = "NONE";
    ToneLockout = "OFF";
    Lockout = "UNLOCKED";
    Priority = "OFF";
    Attenuator = "OFF";
    AlertMode = '0';
    AlertLevel = '1';
}

// Only Lockout restarts with a value; the alert fields and Priority become empty, unlike those of
// a channel.
void TKALD_tgid::Clear()
{
    Name.clear();
    Tgid.clear();
    Lockout = "UNLOCKED";
    AlertMode.clear();
    AlertLevel.clear();
    Priority.clear();
}

void TKALD_lcn::Clear()
{
    LcnNumber.clear();
    Frequency.clear();
    Status = "UNLOCKED";
}

void TKALD_cgroup::Clear()
{
    FreeList();
    CreateList();
    Name.clear();
    QuickKey = '.';
    Lockout = "UNLOCKED";
}

void TKALD_cgroup::Assign(const TKALD_cgroup& source)
{
    // A self-assign would only swap every channel for an equal copy and leave references to the
    // old ones dangling.
    if (&source == this) return;
    Name = source.Name;
    QuickKey = source.QuickKey;
    Lockout = source.Lockout;
    Channels = CopyList(source.Channels);
}

// Needs no self test: CopyList has finished the new list before the assignment frees the old one.
void TKALD_cgroup::CloneChannels(const TKALD_cgroup& source) { Channels = CopyList(source.Channels); }

TKALD_channel& TKALD_cgroup::AddChannel()
{
    Channels.push_back(std::make_unique<TKALD_channel>());
    // The list holds pointers, so this reference survives later additions; it ends when the
    // channel is removed or the list is replaced.
    return *Channels.back();
}

void TKALD_tgroup::Clear()
{
    FreeList();
    CreateList();
    Name.clear();
    QuickKey = '.';
    Lockout = "UNLOCKED";
}

void TKALD_tgroup::Assign(const TKALD_tgroup& source)
{
    if (&source == this) return;
    Name = source.Name;
    QuickKey = source.QuickKey;
    Lockout = source.Lockout;
    Tgids = CopyList(source.Tgids);
}

void TKALD_tgroup::CloneTgids(const TKALD_tgroup& source) { Tgids = CopyList(source.Tgids); }

TKALD_tgid& TKALD_tgroup::AddTgid()
{
    Tgids.push_back(std::make_unique<TKALD_tgid>());
    return *Tgids.back();
}

void TKALD_system::CreateLists()
{
    ChannelGroups.clear();
    Lcns.clear();
    TalkGroups.clear();
}

void TKALD_system::FreeLists()
{
    ChannelGroups.clear();
    Lcns.clear();
    TalkGroups.clear();
}

void TKALD_system::Clear()
{
    FreeLists();
    CreateLists();
    FormatVariant = ModelRecordVariant();
    // A text added to the class must be added to this list and to Assign, or an old value outlives
    // a Clear and gets lost in a copy.
    for (AnsiString* text :
         {&ScannerName, &Type, &Name, &QuickKey, &HoldTime, &Lockout, &Attenuator, &DelayTime,
          &DataSkip, &EmergencyAlert, &EmergencyAlertLevel, &P25Mode, &P25Level, &IdSearch,
          &StatusBit, &EndCode, &AfsFormat, &ICall, &ControlChannelOnly, &Modulation, &Mfid,
          &FleetMapPreset})
        text->clear();
    for (auto& block : FleetMapBlock) block.clear();
    for (auto& text : BandPlan) text.clear();
}

void TKALD_system::Assign(const TKALD_system& source)
{
    if (&source == this) return;
    // Copy the lists first: should an allocation fail, this system is left as it was.
    auto groups = CopyGroups(source.ChannelGroups);
    auto lcns = CopyList(source.Lcns);
    auto talkGroups = CopyGroups(source.TalkGroups);

    FormatVariant = source.FormatVariant;
    ScannerName = source.ScannerName;
    Type = source.Type;
    Name = source.Name;
    QuickKey = source.QuickKey;
    HoldTime = source.HoldTime;
    Lockout = source.Lockout;
    Attenuator = source.Attenuator;
    DelayTime = source.DelayTime;
    DataSkip = source.DataSkip;
    EmergencyAlert = source.EmergencyAlert;
    EmergencyAlertLevel = source.EmergencyAlertLevel;
    P25Mode = source.P25Mode;
    P25Level = source.P25Level;
    IdSearch = source.IdSearch;
    StatusBit = source.StatusBit;
    EndCode = source.EndCode;
    AfsFormat = source.AfsFormat;
    ICall = source.ICall;
    ControlChannelOnly = source.ControlChannelOnly;
    Modulation = source.Modulation;
    Mfid = source.Mfid;
    FleetMapPreset = source.FleetMapPreset;
    FleetMapBlock = source.FleetMapBlock;
    BandPlan = source.BandPlan;
    // Moving the finished lists in allocates nothing. The old groups are freed here, so references
    // into them end.
    ChannelGroups = std::move(groups);
    Lcns = std::move(lcns);
    TalkGroups = std::move(talkGroups);
}

TKALD_cgroup& TKALD_system::AddChannelGroup()
{
    ChannelGroups.push_back(std::make_unique<TKALD_cgroup>());
    return *ChannelGroups.back();
}

TKALD_lcn& TKALD_system::AddLcn()
{
    Lcns.push_back(std::make_unique<TKALD_lcn>());
    return *Lcns.back();
}

TKALD_tgroup& TKALD_system::AddTalkGroup()
{
    TalkGroups.push_back(std::make_unique<TKALD_tgroup>());
    return *TalkGroups.back();
}

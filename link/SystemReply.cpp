/*
 * Splits one reply into numbered fields and stores them through the parser that its prefix
 * selects. The replies build on each other: a channel or talk-group ID goes into the last group of
 * its kind, so replies must be fed in the order in which the groups own their items. "SIN" must
 * come before "TRN", whose band plan needs the system type. The model decides which number a field
 * has, and new items are filled before they are moved into the system.
 */
#include "link/SystemReply.h"

#include <memory>

#include "link/ReplyFields.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// Has the form of a converter but ignores the direction, so that Store can also take values that
// need no conversion.
AnsiString AsReported(char, std::string_view text) { return AnsiString(text); }

// The leading brace is what NameField in the command builder looks for: a name stored this way is
// sent back as an empty field.
AnsiString Braced(std::string_view caption) { return '{' + AnsiString(caption) + '}'; }

// A name the scanner made up for an unnamed item keeps its braces, so it is not taken for the
// user's.
void StoreName(const ReplyFields& r, AnsiString& member, int field,
               bool (*isCaption)(std::string_view))
{
    if (!r.Has(field)) return;
    const std::string_view name = r[field];
    // The caption test is passed in because groups, channels and IDs each have their own.
    member = isCaption(name) ? Braced(name) : ConvAlphaTag('T', name);
}

void ParseSystem(TKALD_system& s, const ReplyFields& r, bool extended)
{
    r.Store(s.Type, 1, ConvSystemType);
    if (r.Has(2)) {
        const std::string_view name = r[2];
        // ScannerName gets the name without braces even when it is a caption: a caption X gives
        // ScannerName X and Name {X}.
        s.ScannerName = ConvAlphaTag('T', name);
        s.Name = IsSystemCaption(name) ? Braced(name) : s.ScannerName;
    }
    r.Store(s.QuickKey, 3, ConvSystemQuickKey);
    r.Store(s.HoldTime, 4, AsReported);
    r.Store(s.Lockout, 5, ConvLockout);
    // Field 1 of the reply is the type, which the "SIN" command does not carry, so numbers here
    // are one higher than in SystemLine: the extended delay is field 6 here and field 5 there.
    if (extended) {
        r.Store(s.DelayTime, 6, ConvDelayTime);
        r.Store(s.DataSkip, 7, ConvOnOff);
        r.Store(s.Modulation, 8, ConvModulationAFN);
        r.Store(s.Attenuator, 9, ConvOnOff);
    } else {
        r.Store(s.Attenuator, 6, ConvOnOff);
        r.Store(s.DelayTime, 7, ConvDelayTime);
        r.Store(s.DataSkip, 8, ConvOnOff);
        r.Store(s.EmergencyAlert, 9, ConvEnabledDisabled);
    }
    r.Store(s.P25Mode, 10, ConvP25Mode);
    r.Store(s.P25Level, 11, ConvLevel20);
}

void ParseTrunk(TKALD_system& s, const ReplyFields& r, bool extended)
{
    r.Store(s.IdSearch, 1, ConvIdScanSearch);
    r.Store(s.StatusBit, 2, ConvEnabledDisabled);
    r.Store(s.EndCode, 3, ConvEnabledDisabled);
    r.Store(s.AfsFormat, 4, ConvTalkGroupFormat);
    r.Store(s.ICall, 5, ConvICall);
    r.Store(s.ControlChannelOnly, 6, ConvOnOff);
    int field = 7;
    // The extended layout puts two alert fields in front of the fleet map, which therefore starts
    // at field 9 instead of 7.
    if (extended) {
        r.Store(s.EmergencyAlert, 7, ConvEmergencyAlertMode);
        r.Store(s.EmergencyAlertLevel, 8, ConvEmergencyAlertLevel);
        field = 9;
    }
    r.Store(s.FleetMapPreset, field, ConvFleetMapPreset);
    if (r.Has(field + 1)) {
        // One size code per character; a character the field lacks gives size code 0.
        const std::string_view blocks = r[field + 1];
        for (size_t k = 0; k < s.FleetMapBlock.size(); ++k)
            s.FleetMapBlock[k] = ConvSizeCode('T', k < blocks.size() ? blocks.substr(k, 1)
                                                                      : std::string_view());
    }
    // Steps over the preset and the block sizes. The band plan then starts at field 9 in the base
    // layout and at 11 in the extended one, with three fields per plan.
    field += 2;
    for (int plan = 0; plan < 3; ++plan, field += 3) {
        r.Store(s.BandPlan[plan * 3], field, ConvFrequency);
        // The step's converter takes the type, so the system's "SIN" reply comes first.
        if (r.Has(field + 1))
            s.BandPlan[plan * 3 + 1] = ConvBandPlanStep('T', r[field + 1], s.Type);
        r.Store(s.BandPlan[plan * 3 + 2], field + 2, AsReported);
    }
    // The extended band plan fills fields 11 to 19, so this value sits directly behind it.
    if (extended) r.Store(s.Mfid, 20, ConvDefaultMode);
}

// Serves both group types, which share these member names. Field 1, the kind of group, has already
// been used by ParseGroup.
template <typename Group>
void FillGroup(Group& group, const ReplyFields& r)
{
    StoreName(r, group.Name, 2, IsGroupCaption);
    r.Store(group.QuickKey, 3, ConvGroupQuickKey);
    r.Store(group.Lockout, 4, ConvLockout);
}

void ParseGroup(TKALD_system& s, const ReplyFields& r)
{
    if (!r.Has(1)) return;
    // Only "T" makes a talk group; any other value makes a channel group.
    if (r[1] == "T") {
        auto group = std::make_unique<TKALD_tgroup>();
        FillGroup(*group, r);
        s.TalkGroups.push_back(std::move(group));
    } else {
        auto group = std::make_unique<TKALD_cgroup>();
        FillGroup(*group, r);
        s.ChannelGroups.push_back(std::move(group));
    }
}

void ParseChannel(TKALD_system& s, const ReplyFields& r, bool extended)
{
    if (s.ChannelGroups.empty() || !r.Has(1)) return;
    auto channel = std::make_unique<TKALD_channel>();
    TKALD_channel& c = *channel;
    StoreName(r, c.Name, 1, IsFrequencyCaption);
    r.Store(c.Frequency, 2, ConvFrequency);
    int field = 3;
    // The number advances only when the step is present, so the modulation is read from field 4 in
    // the base layout and from field 3 in the extended one.
    if (!extended) r.Store(c.Step, field++, ConvStep);
    r.Store(c.Modulation, field++, ConvModulation);
    r.Store(c.Tone, field++, ConvTone);
    r.Store(c.ToneLockout, field++, ConvOnOff);
    r.Store(c.Lockout, field++, ConvLockout);
    r.Store(c.Priority, field++, ConvOnOff);
    r.Store(c.Attenuator, field++, ConvOnOff);
    r.Store(c.AlertMode, field++, ConvAlertPattern);
    if (extended) r.Store(c.AlertLevel, field, ConvAlertLevel);
    s.ChannelGroups.back()->Channels.push_back(std::move(channel));
}

void ParseTgid(TKALD_system& s, const ReplyFields& r, bool extended)
{
    if (s.TalkGroups.empty() || !r.Has(1)) return;
    auto tgid = std::make_unique<TKALD_tgid>();
    TKALD_tgid& t = *tgid;
    StoreName(r, t.Name, 1, IsIdCaption);
    r.Store(t.Tgid, 2, ConvAlphaTag);
    r.Store(t.Lockout, 3, ConvLockout);
    // The priority takes field 4 in the extended layout and moves the alert pattern from 4 to 5.
    // It is read here although TgidLine sends that place empty.
    if (extended) {
        r.Store(t.Priority, 4, ConvOnOff);
        r.Store(t.AlertMode, 5, ConvAlertPattern);
        r.Store(t.AlertLevel, 6, ConvAlertLevel);
    } else {
        r.Store(t.AlertMode, 4, ConvAlertPattern);
    }
    s.TalkGroups.back()->Tgids.push_back(std::move(tgid));
}

// Frequencies belong to the system itself and need no group before them. Each reply appends an
// entry without a search for an equal one, so a reply fed twice is stored twice.
void ParseFrequency(TKALD_system& s, const ReplyFields& r, bool extended)
{
    if (!r.Has(1)) return;
    auto lcn = std::make_unique<TKALD_lcn>();
    r.Store(lcn->Frequency, 1, ConvFrequency);
    r.Store(lcn->LcnNumber, 2, AsReported);
    if (extended) r.Store(lcn->Status, 3, ConvLockout);
    s.Lcns.push_back(std::move(lcn));
}

}  // namespace

void ParseSystemReply(TKALD_system& system, const TStringList& lines)
{
    // The list must hold at least one line.
    const ReplyFields fields(lines[0]);
    // This has to come before the parsers: ParseGroup would take the "OK" of an acknowledged "GIN"
    // for a group kind and append an empty channel group.
    if (IsBareAnswer(fields.Body())) return;
    const bool extended = ModelHasFeature("582series");
    const std::string_view kind = fields.Prefix();
    if (kind == "SIN")
        ParseSystem(system, fields, extended);
    else if (kind == "TRN")
        ParseTrunk(system, fields, extended);
    else if (kind == "GIN")
        ParseGroup(system, fields);
    else if (kind == "CIN")
        ParseChannel(system, fields, extended);
    else if (kind == "TIN")
        ParseTgid(system, fields, extended);
    else if (kind == "TFQ")
        ParseFrequency(system, fields, extended);
}

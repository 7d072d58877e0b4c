/*
 * Turns the lines of a system file into a TKALD_system and back. ReadSystemFile splits each line,
 * has CheckSystemRecord name its kind and passes the fields to the matching Read function;
 * WriteSystemFile puts out the records that the system's type calls for. The two directions meet
 * in FormatVariant, which reading sets to 1 at a non-empty extended field and writing uses to
 * choose the layout. The Conv functions get 'T' on the way in and 'D' on the way out, so a field
 * that moves has to move in both directions.
 */
#include "model/SystemFile.h"

#include "model/Names.h"
#include "model/RecordText.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

// Every record reads at least this many fields after its last one, as empty texts.
constexpr int kPaddingFields = 6;

// The fields of one record being read into a system.
class RecordReader : public RecordFields {
public:
    RecordReader(std::vector<AnsiString> fields, TKALD_system& system)
        : RecordFields(std::move(fields)), system_(system)
    {
    }

    // A field of the extended layout, trimmed; one that is not empty shows that the file has
    // the extended layout.
    AnsiString Extended(size_t index) const
    {
        AnsiString stripped = Trimmed(index);
        // Changes the system although the method is const, because system_ is a reference. Nothing
        // here puts the variant back to 0, so one non-empty field in one record makes the whole
        // system extended.
        if (!stripped.empty()) system_.FormatVariant = 1;
        return stripped;
    }

private:
    TKALD_system& system_;
};

// Field 0 is the keyword, so values start at 1. Type is set here and ReadBandPlan converts its
// steps by it, so this record has to come before Band-Plan in the file.
void ReadSystemCT(TKALD_system& s, const RecordReader& f)
{
    s.Type = ConvSystemType('T', f[1]);
    s.Name = ConvAlphaTag('T', f[2]);
    s.QuickKey = ConvSystemQuickKey('T', f[3]);
    s.HoldTime = ConvHoldTime('T', f[4]);
    s.Lockout = ConvLockout('T', f[5]);
    s.Attenuator = ConvOnOff('T', f[6]);
    s.DelayTime = ConvDelayTime('T', f[7]);
    s.DataSkip = ConvOnOff('T', f[8]);
    // The base layout writes "Disabled"/"Enabled" here, which the pattern converter reads too.
    s.EmergencyAlert = ConvEmergencyAlertMode('T', f[9]);
    s.EmergencyAlertLevel = ConvEmergencyAlertLevel('T', f.Extended(10));
    s.P25Mode = ConvP25Mode('T', f.Extended(11));
    s.P25Level = ConvLevel20('T', f.Extended(12));
}

void ReadSystemT(TKALD_system& s, const RecordReader& f)
{
    s.IdSearch = ConvIdScanSearch('T', f[1]);
    s.StatusBit = ConvEnabledDisabled('T', f[2]);
    s.EndCode = ConvEnabledDisabled('T', f[3]);
    s.AfsFormat = ConvTalkGroupFormat('T', f[4]);
    s.ICall = ConvICall('T', f[5]);
    s.ControlChannelOnly = ConvOnOff('T', f[6]);
    s.Modulation = ConvModulationAFN('T', f.Extended(7));
    s.Mfid = ConvDefaultMode('T', f.Extended(8));
}

void ReadFleetMap(TKALD_system& s, const RecordReader& f)
{
    s.FleetMapPreset = ConvFleetMapPreset('T', f[1]);
    for (size_t i = 0; i < s.FleetMapBlock.size(); ++i) s.FleetMapBlock[i] = ConvSizeCode('T', f[2 + i]);
}

void ReadBandPlan(TKALD_system& s, const RecordReader& f)
{
    for (size_t plan = 0; plan < 3; ++plan) {
        // Each plan takes three fields after the keyword and three slots, for base, step and
        // offset: plan 1 reads fields 4, 5 and 6 into slots 3, 4 and 5.
        const size_t field = 1 + 3 * plan;
        s.BandPlan[3 * plan] = ConvFrequency('T', f[field]);
        s.BandPlan[3 * plan + 1] = ConvBandPlanStep('T', f[field + 1], s.Type);
        s.BandPlan[3 * plan + 2] = f[field + 2];
    }
}

// Serves channel groups and talk groups alike, since both records hold name, quick key and lockout
// in the same places; WriteGroup is the counterpart.
template <typename Group>
void ReadGroupFields(Group& g, const RecordReader& f)
{
    g.Name = ConvAlphaTag('T', f[1]);
    g.QuickKey = ConvGroupQuickKey('T', f[2]);
    g.Lockout = ConvLockout('T', f[3]);
}

void ReadChannel(TKALD_channel& c, const RecordReader& f)
{
    c.Name = ConvAlphaTag('T', f[1]);
    c.Frequency = ConvFrequency('T', f[2]);
    c.Step = ConvStep('T', f[3]);
    c.Modulation = ConvModulation('T', f[4]);
    c.Tone = ConvTone('T', f[5]);
    c.ToneLockout = ConvOnOff('T', f[6]);
    c.Lockout = ConvLockout('T', f[7]);
    c.Priority = ConvOnOff('T', f[8]);
    c.Attenuator = ConvOnOff('T', f[9]);
    c.AlertMode = ConvAlertPattern('T', f[10]);
    c.AlertLevel = ConvAlertLevel('T', f.Extended(11));
}

void ReadLcn(TKALD_lcn& l, const RecordReader& f)
{
    l.LcnNumber = f[1];
    l.Frequency = ConvFrequency('T', f[2]);
    // Called for its side effect alone: a status that is present marks the file as extended. The
    // next line reads the value itself, so without this call a file whose only extended field is
    // this one would be written back without its status.
    f.Extended(3);
    l.Status = ConvLockout('T', f[3]);
}

void ReadTgid(TKALD_tgid& t, const RecordReader& f)
{
    t.Name = ConvAlphaTag('T', f[1]);
    t.Tgid = ConvAlphaTag('T', f[2]);
    t.Lockout = ConvLockout('T', f[3]);
    t.AlertMode = ConvAlertPattern('T', f[4]);
    t.AlertLevel = ConvAlertLevel('T', f.Extended(5));
    t.Priority = ConvOnOff('T', f.Extended(6));
}

void WriteSystemCT(const TKALD_system& s, bool extended, TStringList& lines)
{
    std::vector<AnsiString> fields = {
        "SystemCT",
        ConvSystemType('D', s.Type),
        ConvAlphaTag('D', s.Name),
        ConvSystemQuickKey('D', s.QuickKey),
        s.HoldTime,
        ConvLockout('D', s.Lockout),
        ConvOnOff('D', s.Attenuator),
        ConvDelayTime('D', s.DelayTime),
        ConvOnOff('D', s.DataSkip),
        extended ? ConvEmergencyAlertMode('D', s.EmergencyAlert)
                 : ConvEnabledDisabled('D', s.EmergencyAlert),
    };
    // The extended fields follow the ten entries of the base layout, keyword included, so they
    // land at 10 to 12, where ReadSystemCT looks for them, and the earlier fields keep their
    // places in both layouts.
    if (extended) {
        fields.push_back(ConvEmergencyAlertLevel('D', s.EmergencyAlertLevel));
        fields.push_back(ConvP25Mode('D', s.P25Mode));
        fields.push_back(ConvLevel20('D', s.P25Level));
    }
    lines.Add(JoinCommaText(fields));
}

void WriteSystemT(const TKALD_system& s, bool extended, TStringList& lines)
{
    JoinedRecord r("SystemT");
    r << ConvIdScanSearch('D', s.IdSearch) << ConvEnabledDisabled('D', s.StatusBit)
      << ConvEnabledDisabled('D', s.EndCode) << ConvTalkGroupFormat('D', s.AfsFormat)
      << ConvICall('D', s.ICall) << ConvOnOff('D', s.ControlChannelOnly);
    if (extended) r << ConvModulationAFN('D', s.Modulation) << ConvDefaultMode('D', s.Mfid);
    lines.Add(r.Text());
}

void WriteFleetMap(const TKALD_system& s, TStringList& lines)
{
    JoinedRecord r("Fleet-Map");
    r << ConvFleetMapPreset('D', s.FleetMapPreset);
    for (const auto& block : s.FleetMapBlock) r << ConvSizeCode('D', block);
    lines.Add(r.Text());
}

void WriteBandPlan(const TKALD_system& s, TStringList& lines)
{
    JoinedRecord r("Band-Plan");
    for (size_t plan = 0; plan < 3; ++plan)
        r << ConvFrequency('D', s.BandPlan[3 * plan])
          << ConvBandPlanStep('D', s.BandPlan[3 * plan + 1], s.Type) << s.BandPlan[3 * plan + 2];
    lines.Add(r.Text());
}

template <typename Group>
void WriteGroup(const char* keyword, const Group& g, TStringList& lines)
{
    lines.Add(JoinCommaText({keyword, ConvAlphaTag('D', g.Name), ConvGroupQuickKey('D', g.QuickKey),
                             ConvLockout('D', g.Lockout)}));
}

void WriteChannel(const TKALD_channel& c, bool extended, TStringList& lines)
{
    std::vector<AnsiString> fields = {
        "Channel",
        ConvAlphaTag('D', c.Name),
        ConvFrequency('D', c.Frequency),
        ConvStep('D', c.Step),
        ConvModulation('D', c.Modulation),
        ConvTone('D', c.Tone),
        ConvOnOff('D', c.ToneLockout),
        ConvLockout('D', c.Lockout),
        ConvOnOff('D', c.Priority),
        ConvOnOff('D', c.Attenuator),
        ConvAlertPattern('D', c.AlertMode),
    };
    if (extended) fields.push_back(ConvAlertLevel('D', c.AlertLevel));
    lines.Add(JoinCommaText(fields));
}

void WriteLcns(const TKALD_system& s, bool extended, TStringList& lines)
{
    // Lcns can hold null slots, so a list that is not empty may still have nothing to write; the
    // FGroup line is left out then.
    bool any = false;
    for (const auto& lcn : s.Lcns) any = any || lcn != nullptr;
    if (!any) return;
    lines.Add("FGroup,\"System Frequency\"");
    for (const auto& lcn : s.Lcns) {
        if (!lcn) continue;
        JoinedRecord r("LCN");
        // A Motorola system gets an empty number rather than no field, which keeps the frequency
        // in field 2, where ReadLcn takes it from.
        r << (s.IsMotorola() ? AnsiString() : lcn->LcnNumber) << ConvFrequency('D', lcn->Frequency);
        if (extended) r << ConvLockout('D', lcn->Status);
        lines.Add(r.Text());
    }
}

void WriteTgid(const TKALD_tgid& t, bool extended, TStringList& lines)
{
    std::vector<AnsiString> fields = {
        "TGID",
        ConvAlphaTag('D', t.Name),
        ConvAlphaTag('D', t.Tgid),
        ConvLockout('D', t.Lockout),
        ConvAlertPattern('D', t.AlertMode),
    };
    if (extended) {
        fields.push_back(ConvAlertLevel('D', t.AlertLevel));
        fields.push_back(ConvOnOff('D', t.Priority));
    }
    lines.Add(JoinCommaText(fields));
}

}  // namespace

const TStringList& KlsRecordKeywords()
{
    static const TStringList keywords = [] {
        TStringList list;
        // The order must match TKlsRecord, because CheckSystemRecord returns the position as the
        // kind: CGROUP is at 4, the value of klsCGroup. Entries must be upper case, since the
        // keyword is upper-cased before the comparison.
        list.SetCommaText("SYSTEMCT,SYSTEMT,FLEET-MAP,BAND-PLAN,CGROUP,CHANNEL,FGROUP,LCN,TGROUP,TGID");
        return list;
    }();
    return keywords;
}

int CheckSystemRecord(const std::vector<AnsiString>& fields, AnsiString& error)
{
    // A record without fields gives an empty keyword, which matches no entry and ends in -1. With
    // " channel " the keyword becomes CHANNEL and the result is 5.
    const AnsiString keyword = fields.empty() ? AnsiString() : UpperCase(Trim(fields[0]));
    const TStringList& keywords = KlsRecordKeywords();
    for (int kind = 0; kind < keywords.Count(); ++kind)
        if (keywords[kind] == keyword) return kind;
    // Set only on failure; a match leaves error as it came, which is why ReadSystemFile passes in
    // a fresh text for each line.
    error = "Unknown command : " + JoinCommaText(fields);
    return -1;
}

void ReadSystemFile(TKALD_system& system, const TStringList& lines, AnsiString& error,
                    const TLogSink& log)
{
    error.clear();
    // The groups that Channel and TGID records attach to. Each CGroup or TGroup record replaces
    // its pointer, and a Channel or TGID record that comes before the first such group is passed
    // over without an error.
    TKALD_cgroup* channelGroup = nullptr;
    TKALD_tgroup* talkGroup = nullptr;

    for (const AnsiString& raw : lines) {
        const AnsiString line = TrimLeft(raw);
        // Comes after TrimLeft, so an indented comment counts too. A line shorter than two
        // characters is compared as far as it goes and does not match.
        if (line.compare(0, 2, "//") == 0) continue;
        // A blank line holds no record; reading on past it loses nothing, stopping would lose
        // every record after it.
        if (line.empty()) continue;

        // Split first and pad afterwards, so that a quote left open by a cut line cannot swallow
        // the padding into its field.
        std::vector<AnsiString> fields = SplitCommaText(line);
        fields.resize(fields.size() + kPaddingFields);
        AnsiString message;
        const int kind = CheckSystemRecord(fields, message);
        // An empty log is allowed and is the default; calling an empty std::function would throw,
        // hence the test.
        if (!message.empty() && log) log(message);
        // Moves the fields away, so it has to follow CheckSystemRecord, which still reads them.
        const RecordReader f(std::move(fields), system);

        switch (kind) {
        case klsSystemCT: ReadSystemCT(system, f); break;
        case klsSystemT: ReadSystemT(system, f); break;
        case klsFleetMap: ReadFleetMap(system, f); break;
        case klsBandPlan: ReadBandPlan(system, f); break;
        case klsCGroup:
            channelGroup = &system.AddChannelGroup();
            ReadGroupFields(*channelGroup, f);
            break;
        case klsChannel:
            if (channelGroup) ReadChannel(channelGroup->AddChannel(), f);
            break;
        // Only a heading: LCN records go straight to the system, so there is no group to open.
        case klsFGroup: break;
        case klsLCN: ReadLcn(system.AddLcn(), f); break;
        case klsTGroup:
            talkGroup = &system.AddTalkGroup();
            ReadGroupFields(*talkGroup, f);
            break;
        case klsTGID:
            if (talkGroup) ReadTgid(talkGroup->AddTgid(), f);
            break;
        default:
            error = "Unrecognizable .kls record : \"" + NameToFileName(line) + "\"";
            return;
        }
    }
}

void WriteSystemFile(const TKALD_system& system, TStringList& lines, AnsiString& error,
                     const TFileStamp& stamp)
{
    lines.Clear();
    error.clear();
    const bool extended = system.FormatVariant == 1;
    const AnsiString& type = system.Type;

    if (stamp.Enabled) lines.Add(FileStampLine(stamp));
    WriteSystemCT(system, extended, lines);
    if (system.IsTrunked()) WriteSystemT(system, extended, lines);
    if (type == "M81S" || type == "M81P") WriteFleetMap(system, lines);
    if (type == "MV2" || type == "MU2") WriteBandPlan(system, lines);

    // A system is written either with channel groups or with frequencies and talk groups, never
    // both: one that is not trunked ends here.
    if (!system.IsTrunked()) {
        for (const auto& group : system.ChannelGroups) {
            if (!group) continue;
            WriteGroup("CGroup", *group, lines);
            for (const auto& channel : group->Channels)
                if (channel) WriteChannel(*channel, extended, lines);
        }
        return;
    }
    WriteLcns(system, extended, lines);
    // EDS ends with its frequencies; talk groups that such a system holds stay out of the file.
    if (type == "EDS") return;
    for (const auto& group : system.TalkGroups) {
        if (!group) continue;
        WriteGroup("TGroup", *group, lines);
        for (const auto& tgid : group->Tgids)
            if (tgid) WriteTgid(*tgid, extended, lines);
    }
}

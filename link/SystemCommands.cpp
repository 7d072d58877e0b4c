/*
 * Turns one radio system into an ordered list of command lines. Build writes the creation line and
 * the system settings, then takes one of two paths: conventional systems get channel groups with
 * their channels, other types get trunking settings, frequencies and talk groups with their IDs.
 * The line helpers place values by position, so a value that does not apply still needs its empty
 * field. The model picks between two field orders, and that choice holds for the whole run.
 */
#include "link/SystemCommands.h"

#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// Decides which path Build takes and whether data skip is sent; a type not listed here is handled
// as trunked.
bool IsConventional(const AnsiString& type) { return type == "CNV" || type == "RACE"; }

// A name that begins with "{" is a caption the scanner made up for an unnamed item; the scanner
// makes it up again when the name is left empty.
std::string_view NameField(const AnsiString& name)
{
    // Only the first character counts: "{Group 1}" gives an empty field, "Group 1" is passed on.
    if (!name.empty() && name[0] == '{') return {};
    return name;
}

// Holds references to the system, the list and the log, so it must not outlive them;
// BuildSystemCommands uses it as a temporary within one statement.
class SystemLines {
public:
    SystemLines(const TKALD_system& system, TStringList& commands, const CommandLog& log)
        : system_(system), commands_(commands), log_(log),
          extended_(ModelHasFeature("582series"))
    {
    }

    void Build()
    {
        // The 'C' given to the converters asks for the scanner's code; the reply parser passes 'T'
        // to get the stored text.
        commands_.Add(CommandLine("CSY", log_).Add(ConvSystemType('C', system_.Type)).Text());
        commands_.Add(SystemLine());
        if (IsConventional(system_.Type)) {
            // Each creating line is followed at once by the line that fills the new item. A group
            // with two channels gives AGC, GIN, ACC, CIN, ACC, CIN; regrouping the lines by kind
            // would break the pairing with the indexes the sender inserts.
            for (const auto& group : system_.ChannelGroups) {
                commands_.Add("AGC");
                commands_.Add(GroupLine(group->Name, group->QuickKey, group->Lockout));
                for (const auto& channel : group->Channels) {
                    commands_.Add("ACC");
                    commands_.Add(ChannelLine(*channel));
                }
            }
            return;
        }
        commands_.Add("SIN");
        commands_.Add(TrunkLine());
        // Here "ACC" is paired with "TFQ", not "CIN": it adds a frequency of the trunked system,
        // ahead of the first talk group.
        for (const auto& lcn : system_.Lcns) {
            commands_.Add("ACC");
            commands_.Add(FrequencyLine(*lcn));
        }
        for (const auto& group : system_.TalkGroups) {
            commands_.Add("AGT");
            commands_.Add(GroupLine(group->Name, group->QuickKey, group->Lockout));
            for (const auto& tgid : group->Tgids) {
                commands_.Add("ACT");
                commands_.Add(TgidLine(*tgid));
            }
        }
    }

private:
    AnsiString DataSkipField() const
    {
        // A trunked system sends the field empty instead of leaving it out, so the fields behind
        // it keep their places.
        return IsConventional(system_.Type) ? ConvOnOff('C', system_.DataSkip) : AnsiString();
    }

    AnsiString SystemLine() const
    {
        const TKALD_system& s = system_;
        CommandLine line("SIN", log_);
        line.Add(NameField(s.Name))
            .Add(ConvSystemQuickKey('C', s.QuickKey))
            .Add(s.HoldTime)
            .Add(ConvLockout('C', s.Lockout));
        // The layouts share four fields and part here: the delay is field 5 in the extended layout
        // but field 6 in the base one, behind the attenuator. The emergency alert is sent here
        // only in the base layout; TrunkLine sends it in the extended one.
        if (extended_) {
            line.Add(ConvDelayTime('C', s.DelayTime))
                .Add(DataSkipField())
                .Add(ConvModulationAFN('C', s.Modulation))
                .Add(ConvOnOff('C', s.Attenuator))
                .Add(ConvP25Mode('C', s.P25Mode))
                .Add(ConvLevel20('C', s.P25Level));
        } else {
            line.Add(ConvOnOff('C', s.Attenuator))
                .Add(ConvDelayTime('C', s.DelayTime))
                .Add(DataSkipField())
                .Add(ConvEnabledDisabled('C', s.EmergencyAlert));
        }
        return line.Text();
    }

    AnsiString GroupLine(const AnsiString& name, const AnsiString& quickKey,
                         const AnsiString& lockout) const
    {
        return CommandLine("GIN", log_)
            .Add(NameField(name))
            .Add(ConvGroupQuickKey('C', quickKey))
            .Add(ConvLockout('C', lockout))
            .Text();
    }

    AnsiString ChannelLine(const TKALD_channel& c) const
    {
        CommandLine line("CIN", log_);
        line.Add(NameField(c.Name)).Add(ConvFrequency('C', c.Frequency));
        // The step exists only in the base layout, so the modulation is field 4 there and field 3
        // in the extended layout.
        if (!extended_) line.Add(ConvStep('C', c.Step));
        line.Add(c.Modulation)
            .Add(ConvTone('C', c.Tone))
            .Add(ConvOnOff('C', c.ToneLockout))
            .Add(ConvLockout('C', c.Lockout))
            .Add(ConvOnOff('C', c.Priority))
            .Add(ConvOnOff('C', c.Attenuator))
            .Add(ConvAlertPattern('C', c.AlertMode));
        if (extended_) line.Add(ConvAlertLevel('C', c.AlertLevel));
        return line.Text();
    }

    // Only Motorola Type 1 systems carry a fleet map; a custom map sends its eight block size
    // codes as eight hexadecimal digits.
    void AddFleetMapFields(CommandLine& line) const
    {
        const TKALD_system& s = system_;
        // Other types still add two empty fields; without them the band plan in TrunkLine would
        // move forward by two places.
        if (s.Type != "M81S" && s.Type != "M81P") {
            line.Add("").Add("");
            return;
        }
        line.Add(ConvFleetMapPreset('C', s.FleetMapPreset));
        AnsiString blocks;
        // With any other preset the block field stays empty, even if block sizes are stored in the
        // system.
        if (s.FleetMapPreset == "Custom")
            for (const auto& block : s.FleetMapBlock) blocks += ConvSizeCode('C', block);
        line.Add(blocks);
    }

    AnsiString TrunkLine() const
    {
        const TKALD_system& s = system_;
        // The talk-group format is sent for these two types only; the rest leave its place empty.
        const bool edacsAfs = s.Type == "EDN" || s.Type == "EDW";
        CommandLine line("TRN", log_);
        line.Add(ConvIdScanSearch('C', s.IdSearch))
            .Add(ConvEnabledDisabled('C', s.StatusBit))
            .Add(ConvEnabledDisabled('C', s.EndCode))
            .Add(edacsAfs ? ConvTalkGroupFormat('C', s.AfsFormat) : AnsiString())
            .Add(ConvICall('C', s.ICall))
            .Add(ConvOnOff('C', s.ControlChannelOnly));
        if (extended_)
            line.Add(ConvEmergencyAlertMode('C', s.EmergencyAlert))
                .Add(ConvEmergencyAlertLevel('C', s.EmergencyAlertLevel));
        AddFleetMapFields(line);
        // BandPlan is a flat array with three entries per plan, so plan 1 uses entries 3, 4 and 5.
        // The step's code depends on the system type as well as on the stored text.
        for (int plan = 0; plan < 3; ++plan) {
            line.Add(ConvFrequency('C', s.BandPlan[plan * 3]))
                .Add(ConvBandPlanStep('C', s.BandPlan[plan * 3 + 1], s.Type))
                .Add(s.BandPlan[plan * 3 + 2]);
        }
        if (extended_) line.Add(ConvDefaultMode('C', s.Mfid));
        return line.Text();
    }

    AnsiString FrequencyLine(const TKALD_lcn& lcn) const
    {
        CommandLine line("TFQ", log_);
        line.Add(ConvFrequency('C', lcn.Frequency)).Add(lcn.LcnNumber);
        if (extended_) line.Add(ConvLockout('C', lcn.Status));
        return line.Text();
    }

    // The priority is not sent: the extended layout leaves its place empty.
    AnsiString TgidLine(const TKALD_tgid& t) const
    {
        CommandLine line("TIN", log_);
        line.Add(NameField(t.Name)).Add(t.Tgid).Add(ConvLockout('C', t.Lockout));
        if (extended_) line.Add("");
        line.Add(ConvAlertPattern('C', t.AlertMode));
        if (extended_) line.Add(ConvAlertLevel('C', t.AlertLevel));
        return line.Text();
    }

    const TKALD_system& system_;
    TStringList& commands_;
    const CommandLog& log_;
    // Read once in the constructor, so all lines of a system follow the same layout.
    const bool extended_;
};

}  // namespace

void BuildSystemCommands(const TKALD_system& system, TStringList& commands, const CommandLog& log)
{
    SystemLines(system, commands, log).Build();
}

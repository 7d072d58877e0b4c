/*
 * Lays a system out as readable text. BuildSystemReport picks the sections by the system's type,
 * and the section functions append their rows through ReportWriter, with empty lines between
 * blocks. Most values pass through the Conv functions with 'V', the display form. Features holds
 * what ModelHasFeature answered and decides which rows appear, so the same system can give
 * different reports on different models.
 */
#include "model/SystemReport.h"

#include "model/ModelTables.h"
#include "model/SystemReportLabels.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace L = SystemReportLabels;

namespace {

// Only appends, so lines already in the caller's list stay in front of the report. It holds a
// reference, and the list must outlive the writer.
class ReportWriter {
public:
    explicit ReportWriter(TStringList& lines) : lines_(lines) {}

    void Line(const AnsiString& text) { lines_.Add(text); }
    void Empty() { lines_.Add(AnsiString()); }
    void Item(const AnsiString& label, const AnsiString& value) { lines_.Add(label + "\t" + value); }

private:
    TStringList& lines_;
};

AnsiString Mhz(const AnsiString& frequency) { return ConvFrequency('V', frequency) + L::MHz; }

// A piece of a text counted from 0, empty where the text is shorter.
AnsiString Piece(const AnsiString& text, size_t start, size_t count)
{
    // The test keeps substr from starting beyond the end: a name of three characters asked for its
    // piece at 4 gives an empty text.
    return start < text.size() ? text.substr(start, count) : AnsiString();
}

// Filled when the struct is built, which BuildSystemReport does once per report, so all sections
// go by the same answers.
struct Features {
    bool series582 = ModelHasFeature("582series");
    bool p25 = ModelHasFeature("P25");
};

void SystemData(const TKALD_system& s, const Features& has, ReportWriter& out)
{
    out.Line(L::SystemData);
    out.Item(L::Name, s.Name);
    out.Item(L::Type, ConvSystemType('V', s.Type));
    out.Item(L::SystemQuickKey, ConvSystemQuickKey('V', s.QuickKey));
    out.Item(L::HoldTime, ConvHoldTime('V', s.HoldTime));
    out.Item(L::Lockout, ConvLockout('V', s.Lockout));
    if (s.IsTrunked()) out.Item(L::Attenuator, ConvOnOff('V', s.Attenuator));
    out.Item(L::DelayTime, ConvDelayTime('V', s.DelayTime));
    if (!s.IsTrunked()) out.Item(L::DataSkip, ConvOnOff('V', s.DataSkip));
    // Emergency alert rows cover Motorola systems and EDACS systems other than EDS. With 582series
    // the field is shown as a mode with a level, otherwise as enabled or disabled.
    if (s.IsMotorola() || (s.IsEdacs() && s.Type != "EDS")) {
        if (has.series582) {
            out.Item(L::EmergencyAlertMode, ConvEmergencyAlertMode('V', s.EmergencyAlert));
            out.Item(L::EmergencyAlertLevel, ConvEmergencyAlertLevel('V', s.EmergencyAlertLevel));
        } else {
            out.Item(L::EmergencyAlert, ConvEnabledDisabled('V', s.EmergencyAlert));
        }
    }
    if (has.p25) {
        out.Empty();
        AnsiString threshold = ConvP25Mode('V', s.P25Mode);
        // Compares the displayed text, not the stored value, so the level is added only when
        // ConvP25Mode gives exactly L::P25ManualMode. A change to one wording needs the same
        // change in the other.
        if (threshold == L::P25ManualMode) threshold += L::P25Level + ConvLevel20('V', s.P25Level);
        out.Item(L::P25Threshold, threshold);
    }
    out.Empty();
}

void TrunkInformation(const TKALD_system& s, const Features& has, ReportWriter& out)
{
    // Leaves the status bit, end code and control channel rows out for MP25, while the I-Call row
    // has no such exception.
    const bool motorolaNotP25 = s.IsMotorola() && s.Type != "MP25";
    out.Line(L::TrunkInformation);
    out.Item(L::IdSearch, ConvIdScanSearch('V', s.IdSearch));
    if (motorolaNotP25) {
        out.Item(L::StatusBit, ConvEnabledDisabled('V', s.StatusBit));
        out.Item(L::EndCode, ConvEnabledDisabled('V', s.EndCode));
    }
    if (s.IsEdacs() && s.Type != "EDS") out.Item(L::AfsFormat, ConvTalkGroupFormat('V', s.AfsFormat));
    if (s.IsMotorola() || s.IsEdacs()) out.Item(L::ICall, ConvICall('V', s.ICall));
    if (motorolaNotP25) out.Item(L::ControlChannelOnly, ConvOnOff('V', s.ControlChannelOnly));
    if (has.series582) out.Item(L::Modulation, ConvModulationAFN('V', s.Modulation));
    out.Empty();
}

void FleetMap(const TKALD_system& s, ReportWriter& out)
{
    out.Line(L::FleetMap);
    out.Item(L::Preset, ConvFleetMapPreset('V', s.FleetMapPreset));
    // Block sizes are listed only for the custom preset, tested on the stored value. Blocks are
    // numbered from 0, while band plans are numbered from 1.
    if (s.FleetMapPreset == "Custom") {
        for (size_t block = 0; block < s.FleetMapBlock.size(); ++block)
            out.Item(L::BlockPrefix + IntToStr(static_cast<long long>(block)) + L::BlockSuffix,
                     ConvSizeCode('V', s.FleetMapBlock[block]));
    }
    out.Empty();
}

void BandPlan(const TKALD_system& s, ReportWriter& out)
{
    out.Line(L::BandPlan);
    // BandPlan is flat, with three slots to a plan: the plan shown as 3 has index 2 and takes
    // slots 6, 7 and 8.
    for (size_t plan = 0; plan < 3; ++plan) {
        const AnsiString number = IntToStr(static_cast<long long>(plan + 1));
        out.Item(L::BasePrefix + number, Mhz(s.BandPlan[3 * plan]));
        out.Item(L::StepPrefix + number, ConvBandPlanStep('V', s.BandPlan[3 * plan + 1], s.Type));
        out.Item(L::OffsetPrefix + number, s.BandPlan[3 * plan + 2]);
    }
    out.Empty();
}

void Channel(const TKALD_channel& c, bool conventional, const Features& has, ReportWriter& out)
{
    out.Line(L::Channel);
    if (conventional) out.Item(L::ChannelName, ConvAlphaTag('V', c.Name));
    out.Item(L::Frequency, Mhz(c.Frequency));
    if (!has.series582) out.Item(L::Step, ConvStep('V', c.Step));
    out.Item(L::ChannelModulation, ConvModulation('V', c.Modulation));
    out.Item(L::Tone, ConvTone('V', c.Tone));
    out.Item(L::ToneLockout, ConvOnOff('V', c.ToneLockout));
    out.Item(L::ItemLockout, ConvLockout('V', c.Lockout));
    out.Item(L::Priority, ConvOnOff('V', c.Priority));
    out.Item(L::ChannelAttenuator, ConvOnOff('V', c.Attenuator));
    if (has.series582) {
        out.Item(L::AlertMode, ConvAlertPattern('V', c.AlertMode));
        out.Item(L::AlertLevel, ConvAlertLevel('V', c.AlertLevel));
    } else {
        // Without 582series the same AlertMode field goes through the on/off converter, and the
        // level is not shown.
        out.Item(L::Alert, ConvOnOff('V', c.AlertMode));
    }
    out.Empty();
}

void ChannelGroups(const TKALD_system& s, const Features& has, ReportWriter& out)
{
    const bool conventional = s.Type == "CNV";
    for (const auto& group : s.ChannelGroups) {
        if (!group) continue;
        if (conventional) {
            out.Line(L::ChannelGroup);
            out.Item(L::Name, group->Name);
        } else {
            // For other types the group name holds two values: the first three characters are the
            // car number, position 3 is skipped, and up to twelve characters from position 4 are
            // the driver name. "024 Driver A" gives "024" and "Driver A".
            out.Line(L::CarInformation);
            out.Item(L::CarNumber, Piece(group->Name, 0, 3));
            out.Item(L::DriverName, Piece(group->Name, 4, 12));
        }
        out.Item(L::GroupQuickKey, ConvGroupQuickKey('V', group->QuickKey));
        out.Item(L::Lockout, ConvLockout('V', group->Lockout));
        out.Empty();
        for (const auto& channel : group->Channels)
            if (channel) Channel(*channel, conventional, has, out);
    }
}

void SystemFrequencies(const TKALD_system& s, const Features& has, ReportWriter& out)
{
    // Null slots do not count: without this pass a list of nothing but nulls would leave a heading
    // with no rows.
    bool any = false;
    for (const auto& lcn : s.Lcns) any = any || lcn != nullptr;
    if (!any) return;
    out.Line(L::SystemFrequencies);
    // These types get a block of their own for each frequency, with its number and an empty line;
    // the others share one run of rows, closed by the single empty line after the loop.
    const bool numbered = s.Type == "EDW" || s.Type == "EDN" || s.Type == "LTR";
    for (const auto& lcn : s.Lcns) {
        if (!lcn) continue;
        if (numbered) {
            out.Line(L::Lcn);
            out.Item(L::LcnNumber, lcn->LcnNumber);
            out.Item(L::Frequency, Mhz(lcn->Frequency));
            if (has.series582) out.Item(L::Status, ConvLockout('V', lcn->Status));
            out.Empty();
        } else {
            out.Item(L::UnnumberedFrequency, Mhz(lcn->Frequency));
            if (has.series582) out.Item(L::Status, ConvLockout('V', lcn->Status));
        }
    }
    if (!numbered) out.Empty();
}

void TalkGroups(const TKALD_system& s, const Features& has, ReportWriter& out)
{
    for (const auto& group : s.TalkGroups) {
        if (!group) continue;
        out.Line(L::TalkGroup);
        out.Item(L::Name, ConvAlphaTag('V', group->Name));
        out.Item(L::GroupQuickKey, ConvGroupQuickKey('V', group->QuickKey));
        out.Item(L::Lockout, ConvLockout('V', group->Lockout));
        out.Empty();
        for (const auto& tgid : group->Tgids) {
            if (!tgid) continue;
            out.Line(L::Tgid);
            out.Item(L::TgidName, ConvAlphaTag('V', tgid->Name));
            out.Item(L::TgidId, ConvAlphaTag('V', tgid->Tgid));
            out.Item(L::ItemLockout, ConvLockout('V', tgid->Lockout));
            if (has.series582) {
                out.Item(L::AlertMode, ConvAlertPattern('V', tgid->AlertMode));
                out.Item(L::AlertLevel, ConvAlertLevel('V', tgid->AlertLevel));
            } else {
                out.Item(L::Alert, ConvOnOff('V', tgid->AlertMode));
            }
            out.Empty();
        }
    }
}

}  // namespace

// Does not clear lines, unlike WriteSystemFile. The type tests are the same as there, so a type
// that gains or loses a section has to be changed in both.
void BuildSystemReport(const TKALD_system& system, TStringList& lines)
{
    const Features has;
    ReportWriter out(lines);
    SystemData(system, has, out);
    if (system.IsTrunked()) TrunkInformation(system, has, out);
    if (system.Type == "M81S" || system.Type == "M81P") FleetMap(system, out);
    if (system.Type == "MV2" || system.Type == "MU2") BandPlan(system, out);
    if (!system.IsTrunked()) {
        ChannelGroups(system, has, out);
        return;
    }
    SystemFrequencies(system, has, out);
    if (system.Type != "EDS") TalkGroups(system, has, out);
}

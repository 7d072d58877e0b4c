/*
 * Flattens a radio system into text in a fixed order that follows its nesting: system fields,
 * channel groups with their channels, frequencies, then talk groups with their ids. Two dumps
 * therefore compare systems by content and not by pointer. A member that is not written here goes
 * unnoticed by the tests that compare dumps.
 */
#include "SystemDump.h"

namespace {

// The brackets make empty values and outer blanks visible, as in "QuickKey=[]" or "Name=[Fire  ]".
// Values are not escaped, so a line end inside one splits its line.
void Field(std::string& out, const char* name, const std::string& value)
{
    out += name;
    out += "=[";
    out += value;
    out += "]\n";
}

}  // namespace

std::string DumpSystem(const TKALD_system& s)
{
    std::string out;
    Field(out, "FormatVariant", std::to_string(s.FormatVariant));
    Field(out, "ScannerName", s.ScannerName);
    Field(out, "Type", s.Type);
    Field(out, "Name", s.Name);
    Field(out, "QuickKey", s.QuickKey);
    Field(out, "HoldTime", s.HoldTime);
    Field(out, "Lockout", s.Lockout);
    Field(out, "Attenuator", s.Attenuator);
    Field(out, "DelayTime", s.DelayTime);
    Field(out, "DataSkip", s.DataSkip);
    Field(out, "EmergencyAlert", s.EmergencyAlert);
    Field(out, "EmergencyAlertLevel", s.EmergencyAlertLevel);
    Field(out, "P25Mode", s.P25Mode);
    Field(out, "P25Level", s.P25Level);
    Field(out, "IdSearch", s.IdSearch);
    Field(out, "StatusBit", s.StatusBit);
    Field(out, "EndCode", s.EndCode);
    Field(out, "AfsFormat", s.AfsFormat);
    Field(out, "ICall", s.ICall);
    Field(out, "ControlChannelOnly", s.ControlChannelOnly);
    Field(out, "Modulation", s.Modulation);
    Field(out, "Mfid", s.Mfid);
    Field(out, "FleetMapPreset", s.FleetMapPreset);
    // Array entries share one label and are told apart by order alone. Empty ones are written too,
    // so a value that moved to another position shows up as a difference.
    for (const auto& block : s.FleetMapBlock) Field(out, "FleetMapBlock", block);
    for (const auto& text : s.BandPlan) Field(out, "BandPlan", text);
    for (const auto& g : s.ChannelGroups) {
        // Null entries leave no trace, so a system with a null group dumps the same as one without
        // it.
        if (!g) continue;
        // The heading marks where a group starts even when it has no channels. Each level of
        // nesting adds one leading blank.
        out += "CGroup\n";
        Field(out, " Name", g->Name);
        Field(out, " QuickKey", g->QuickKey);
        Field(out, " Lockout", g->Lockout);
        for (const auto& c : g->Channels) {
            if (!c) continue;
            out += " Channel\n";
            Field(out, "  Name", c->Name);
            Field(out, "  Frequency", c->Frequency);
            Field(out, "  Step", c->Step);
            Field(out, "  Modulation", c->Modulation);
            Field(out, "  Tone", c->Tone);
            Field(out, "  ToneLockout", c->ToneLockout);
            Field(out, "  Lockout", c->Lockout);
            Field(out, "  Priority", c->Priority);
            Field(out, "  Attenuator", c->Attenuator);
            Field(out, "  AlertMode", c->AlertMode);
            Field(out, "  AlertLevel", c->AlertLevel);
        }
    }
    for (const auto& l : s.Lcns) {
        if (!l) continue;
        out += "LCN\n";
        Field(out, " LcnNumber", l->LcnNumber);
        Field(out, " Frequency", l->Frequency);
        Field(out, " Status", l->Status);
    }
    for (const auto& g : s.TalkGroups) {
        if (!g) continue;
        out += "TGroup\n";
        Field(out, " Name", g->Name);
        Field(out, " QuickKey", g->QuickKey);
        Field(out, " Lockout", g->Lockout);
        for (const auto& t : g->Tgids) {
            if (!t) continue;
            out += " TGID\n";
            Field(out, "  Name", t->Name);
            Field(out, "  Tgid", t->Tgid);
            Field(out, "  Lockout", t->Lockout);
            Field(out, "  AlertMode", t->AlertMode);
            Field(out, "  AlertLevel", t->AlertLevel);
            Field(out, "  Priority", t->Priority);
        }
    }
    return out;
}

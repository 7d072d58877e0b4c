/*
 * Turns a radio system into text, so that a round-trip test can compare two systems as strings.
 * The system's own fields come first, then its channel groups, LCNs and talk groups, each list in
 * its stored order, so a changed order counts as a difference. A field that is not listed here is
 * not compared, so a new model field has to be added by hand.
 */
#pragma once
// Every field of a radio system as text, one item per line, so that a failing comparison shows
// the field that differs.

#include <string>

#include "model/RadioSystem.h"

namespace link_test {

// Takes pointers so that no field is copied into the list. The brackets show an empty field as []
// and keep "a" and "" apart from "" and "a".
inline std::string Join(std::initializer_list<const AnsiString*> fields)
{
    std::string text;
    for (const AnsiString* f : fields) text += "[" + *f + "]";
    return text;
}

inline std::string Dump(const TKALD_channel& c)
{
    return Join({&c.Name, &c.Frequency, &c.Step, &c.Modulation, &c.Tone, &c.ToneLockout,
                 &c.Lockout, &c.Priority, &c.Attenuator, &c.AlertMode, &c.AlertLevel});
}

inline std::string Dump(const TKALD_tgid& t)
{
    return Join({&t.Name, &t.Tgid, &t.Lockout, &t.AlertMode, &t.AlertLevel, &t.Priority});
}

inline std::string Dump(const TKALD_lcn& l) { return Join({&l.LcnNumber, &l.Frequency, &l.Status}); }

inline std::string Dump(const TKALD_system& s)
{
    std::string text = "system " + Join({&s.ScannerName, &s.Type, &s.Name, &s.QuickKey,
                                         &s.HoldTime, &s.Lockout, &s.Attenuator, &s.DelayTime,
                                         &s.DataSkip, &s.EmergencyAlert, &s.EmergencyAlertLevel,
                                         &s.P25Mode, &s.P25Level}) +
                       "\ntrunk " + Join({&s.IdSearch, &s.StatusBit, &s.EndCode, &s.AfsFormat,
                                          &s.ICall, &s.ControlChannelOnly, &s.Modulation, &s.Mfid,
                                          &s.FleetMapPreset});
    text += "\nblocks ";
    for (const auto& b : s.FleetMapBlock) text += "[" + b + "]";
    text += "\nplan ";
    for (const auto& b : s.BandPlan) text += "[" + b + "]";
    // The group line comes before its indented channels, so a channel that moved to another group
    // shows up as well.
    for (const auto& g : s.ChannelGroups) {
        text += "\ncgroup " + Join({&g->Name, &g->QuickKey, &g->Lockout});
        for (const auto& c : g->Channels) text += "\n  channel " + Dump(*c);
    }
    for (const auto& l : s.Lcns) text += "\nlcn " + Dump(*l);
    for (const auto& g : s.TalkGroups) {
        text += "\ntgroup " + Join({&g->Name, &g->QuickKey, &g->Lockout});
        for (const auto& t : g->Tgids) text += "\n  tgid " + Dump(*t);
    }
    return text + "\n";
}

}  // namespace link_test

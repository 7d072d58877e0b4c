/*
 * Builds one filled system for each type group through small helpers that append an item and set
 * its fields. Each fixture function returns a new system owned by the caller, so a test may cut it
 * down or change its type without touching another test. The fields hold the model's own text
 * values, such as "UNLOCKED" or "ON". The values are tied to the expected command lines, so a
 * change here has to be matched there.
 */
#pragma once
// Radio systems of every type group, filled with values that differ from the defaults where the
// scanner holds them, for the command and round-trip tests.

#include <memory>

#include "model/RadioSystem.h"

namespace fixtures {

// Filled by position from a braced list, so the order of these members is part of every AddChannel
// call. All are text, so two values swapped by mistake still compile.
struct ChannelValues {
    const char* name;
    // Eight digits in units of 100 Hz: 01543100 is 154.3100 MHz.
    const char* frequency;
    const char* modulation;
    const char* tone;
    const char* toneLockout;
    const char* lockout;
    const char* priority;
    const char* attenuator;
    const char* alertMode;
    const char* alertLevel;
};

// The step is a separate argument because most channels leave it empty.
inline void AddChannel(TKALD_cgroup& group, const ChannelValues& v, const char* step = "")
{
    TKALD_channel& c = group.AddChannel();
    c.Name = v.name;
    c.Frequency = v.frequency;
    c.Step = step;
    c.Modulation = v.modulation;
    c.Tone = v.tone;
    c.ToneLockout = v.toneLockout;
    c.Lockout = v.lockout;
    c.Priority = v.priority;
    c.Attenuator = v.attenuator;
    c.AlertMode = v.alertMode;
    c.AlertLevel = v.alertLevel;
}

// Returns a reference to the group that the system owns, for adding channels; it must not be used
// once the system is gone.
inline TKALD_cgroup& AddGroup(TKALD_system& s, const char* name, const char* quickKey,
                              const char* lockout)
{
    TKALD_cgroup& g = s.AddChannelGroup();
    g.Name = name;
    g.QuickKey = quickKey;
    g.Lockout = lockout;
    return g;
}

inline TKALD_tgroup& AddTalkGroup(TKALD_system& s, const char* name, const char* quickKey,
                                  const char* lockout)
{
    TKALD_tgroup& g = s.AddTalkGroup();
    g.Name = name;
    g.QuickKey = quickKey;
    g.Lockout = lockout;
    return g;
}

// The priority comes last and may be left out, in which case it is set to an empty text.
inline void AddTgid(TKALD_tgroup& g, const char* name, const char* tgid, const char* lockout,
                    const char* alertMode, const char* alertLevel, const char* priority = "")
{
    TKALD_tgid& t = g.AddTgid();
    t.Name = name;
    t.Tgid = tgid;
    t.Lockout = lockout;
    t.AlertMode = alertMode;
    t.AlertLevel = alertLevel;
    t.Priority = priority;
}

// The number may be empty, as in the Motorola fixtures; the EDACS and LTR ones give it. The status
// uses the same words as a lockout.
inline void AddLcn(TKALD_system& s, const char* number, const char* frequency, const char* status)
{
    TKALD_lcn& l = s.AddLcn();
    l.LcnNumber = number;
    l.Frequency = frequency;
    l.Status = status;
}

// A conventional system: Fire Dept with one group and one
// channel, then a second group under a scanner caption.
inline std::unique_ptr<TKALD_system> Conventional()
{
    // Fields not set here keep the defaults of the model.
    auto s = std::make_unique<TKALD_system>();
    s->Type = "CNV";
    s->Name = "Fire Dept";
    s->QuickKey = "3";
    s->HoldTime = "2";
    s->Lockout = "UNLOCKED";
    s->DelayTime = "2";
    s->DataSkip = "OFF";
    s->P25Mode = "AUTO";
    s->P25Level = "8";
    // The dot stands in the place of a quick key number and is sent as it is, as in
    // "GIN,Dispatch,.,0".
    TKALD_cgroup& dispatch = AddGroup(*s, "Dispatch", ".", "UNLOCKED");
    // The command tests rely on this channel being the first of the first group: they expect its
    // exact line and put other names into it.
    AddChannel(dispatch, {"Main", "01542800", "FM", "NONE", "OFF", "UNLOCKED", "ON", "OFF", "0", "1"});
    TKALD_cgroup& tac = AddGroup(*s, "{Group 2}", "4", "LOCKOUT");
    // The on and off values are the reverse of those of Main, so a field that is swapped or always
    // sent as a default shows up. The name in braces repeats the channel's own frequency.
    AddChannel(tac, {"{154.3100MHz}", "01543100", "NFM", "C1000", "ON", "LOCKOUT", "OFF", "ON", "9",
                     "15"});
    // Here the braces are only a part of the name, unlike in the channel above.
    AddChannel(tac, {"Tac {2}", "01544450", "AM", "D754", "OFF", "UNLOCKED", "OFF", "OFF", "5", "0"});
    return s;
}

inline std::unique_ptr<TKALD_system> Racing()
{
    auto s = std::make_unique<TKALD_system>();
    s->Type = "RACE";
    s->Name = "Daytona";
    s->QuickKey = "5";
    s->HoldTime = "10";
    s->Lockout = "UNLOCKED";
    s->DelayTime = "0";
    s->DataSkip = "ON";
    s->P25Mode = "MAN";
    s->P25Level = "12";
    // The number is padded with spaces to four characters, as in the second group, so the driver's
    // name starts at the same place in both.
    TKALD_cgroup& car = AddGroup(*s, "24  Gordon", ".", "UNLOCKED");
    // A channel with an empty name.
    AddChannel(car, {"", "04631250", "NFM", "C1000", "ON", "UNLOCKED", "OFF", "OFF", "0", "1"});
    AddChannel(car, {"Pit", "04625625", "FM", "D023", "OFF", "LOCKOUT", "ON", "OFF", "3", "15"});
    // A group without channels, so its own line has to appear without any channel line after it.
    AddGroup(*s, "3   Earnhardt", "7", "LOCKOUT");
    return s;
}

inline std::unique_ptr<TKALD_system> Edacs()
{
    auto s = std::make_unique<TKALD_system>();
    // One of the two EDACS types whose trunk line carries the talk group format; AfsFormat below
    // gives the value.
    s->Type = "EDW";
    s->Name = "County EDACS";
    s->QuickKey = "12";
    s->HoldTime = "5";
    s->Lockout = "LOCKOUT";
    s->DelayTime = "3";
    s->Attenuator = "ON";
    s->IdSearch = "SEARCH";
    s->AfsFormat = "AFS";
    s->ICall = "ON";
    s->EmergencyAlert = "4";
    s->EmergencyAlertLevel = "9";
    AddLcn(*s, "1", "08510125", "UNLOCKED");
    AddLcn(*s, "2", "08515125", "LOCKOUT");
    TKALD_tgroup& fire = AddTalkGroup(*s, "Fire", "1", "UNLOCKED");
    // The ids are written with a dash to go with the AFS format chosen above.
    AddTgid(fire, "Dispatch", "02-041", "UNLOCKED", "2", "7", "ON");
    // The name in braces repeats the id, and no priority is given, so both forms of the call occur
    // in one group.
    AddTgid(fire, "{ID:02-042}", "02-042", "LOCKOUT", "0", "0");
    return s;
}

inline std::unique_ptr<TKALD_system> Ltr()
{
    auto s = std::make_unique<TKALD_system>();
    s->Type = "LTR";
    s->Name = "Metro LTR";
    s->QuickKey = ".";
    s->HoldTime = "2";
    s->Lockout = "UNLOCKED";
    s->DelayTime = "2";
    s->IdSearch = "SCAN";
    s->Modulation = "NFM";
    s->Attenuator = "OFF";
    AddLcn(*s, "1", "04510250", "UNLOCKED");
    // The numbers jump from 1 to 20, so a number taken from the position in the list would be
    // noticed.
    AddLcn(*s, "20", "04512750", "UNLOCKED");
    TKALD_tgroup& buses = AddTalkGroup(*s, "Buses", ".", "UNLOCKED");
    AddTgid(buses, "Route 5", "100101", "UNLOCKED", "0", "1");
    return s;
}

// Motorola Type 1 with a custom fleet map.
inline std::unique_ptr<TKALD_system> MotorolaType1()
{
    auto s = std::make_unique<TKALD_system>();
    s->Type = "M81S";
    s->Name = "City Moto";
    s->QuickKey = "7";
    s->HoldTime = "3";
    s->Lockout = "UNLOCKED";
    s->DelayTime = "1";
    s->Attenuator = "OFF";
    s->Modulation = "AUTO";
    s->IdSearch = "SEARCH";
    s->StatusBit = "Disabled";
    s->EndCode = "Enabled";
    s->ICall = "OFF";
    s->ControlChannelOnly = "ON";
    s->EmergencyAlert = "0";
    s->EmergencyAlertLevel = "0";
    s->P25Mode = "AUTO";
    s->P25Level = "8";
    s->FleetMapPreset = "Custom";
    // The blocks differ from one another at the front, so a shifted or reversed map shows up. They
    // go with the preset "Custom"; the fleet map test puts the preset "5" in its place.
    s->FleetMapBlock = {"0", "11", "14", "3", "0", "0", "0", "0"};
    // The number is left empty, so the order of the list is all that tells these entries apart.
    AddLcn(*s, "", "08510125", "UNLOCKED");
    AddLcn(*s, "", "08512625", "UNLOCKED");
    TKALD_tgroup& police = AddTalkGroup(*s, "Police", "2", "UNLOCKED");
    // Ids of this type are plain numbers here, with no dash.
    AddTgid(police, "Patrol", "2128", "UNLOCKED", "1", "5");
    AddTgid(police, "{ID:2160}", "2160", "LOCKOUT", "0", "1");
    return s;
}

// Motorola Type 2 VHF with a band plan.
inline std::unique_ptr<TKALD_system> MotorolaType2()
{
    auto s = std::make_unique<TKALD_system>();
    s->Type = "MV2";
    s->Name = "State VHF";
    s->QuickKey = "99";
    s->HoldTime = "2";
    s->Lockout = "UNLOCKED";
    s->DelayTime = "2";
    s->Attenuator = "ON";
    s->Modulation = "NFM";
    s->IdSearch = "SCAN";
    s->StatusBit = "Enabled";
    s->EndCode = "Enabled";
    s->ICall = "ONLY";
    s->ControlChannelOnly = "OFF";
    s->EmergencyAlert = "9";
    s->EmergencyAlertLevel = "15";
    s->P25Mode = "DFLT";
    s->P25Level = "8";
    // The values come in threes. Two sets are filled and the third is left empty, so that unused
    // places are covered too.
    s->BandPlan = {"01360000", "500", "380", "01500000", "625", "100", "", "", ""};
    AddLcn(*s, "", "01550000", "LOCKOUT");
    // A quick key of 0 is a real value and differs from the dot used by other groups.
    TKALD_tgroup& dot = AddTalkGroup(*s, "DOT", "0", "LOCKOUT");
    AddTgid(dot, "Plows", "48", "UNLOCKED", "4", "2");
    return s;
}

}  // namespace fixtures

#pragma once
// Configurations for the command and round-trip tests: the defaults, and the defaults with
// every kind of setting changed, some records switched off and some texts that a command line
// cannot carry as they are.

#include <memory>

#include "model/ScannerConfig.h"

namespace fixtures {

inline std::unique_ptr<TKALD_config> DefaultConfig()
{
    auto c = std::make_unique<TKALD_config>();
    c->ApplyDefaults();
    return c;
}

inline std::unique_ptr<TKALD_config> FilledConfig()
{
    auto c = DefaultConfig();
    auto& g = c->GeneralSearch;
    g.Step = "1250";
    g.Modulation = "NFM";
    g.Attenuator = "ON";
    g.DelayTime = "5";
    g.DataSkip = "ON";
    g.CtcssDcsSearch = "ON";
    g.RepeaterFind = "ON";
    g.MaxAutoStore = "256";
    g.P25ThresholdMode = "MAN";
    g.P25ThresholdLevel = "15";
    // Empty switches send their defaults: pager on, every other band off.
    c->BroadcastScreen1 = {"OFF", "ON", "", "ON", "OFF", "ON"};
    c->BroadcastScreen2 = {"ON", "", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "ON"};
    c->BroadcastBands[0] = {"1", "01080000", "01360000"};
    c->BroadcastBands[3].Index = "";
    auto& cc = c->CloseCall;
    cc.Enabled = "ON";
    cc.Override = "OFF";
    cc.AlertMode = "LIGHT";
    cc.BeepPattern = "9";
    cc.BeepLevel = "15";
    cc.Pause = "INF";
    cc.Bands = {"OFF", "ON", "OFF", "OFF", "OFF", "", "ON", "OFF"};
    c->CustomSearches[0] = {"1",  "Air, civil", "01080000", "01370000", "2500", "AM",  "ON",
                            "0",  "ON",         "UNLOCKED", "255",      "ON",   "NONE", "0"};
    c->CustomSearches[2].Index = "";
    c->CustomSearchStatus[1] = "OFF";
    c->CustomSearchStatus[4] = "OFF";
    c->SameGroups[1].Name = "Home";
    c->SameGroups[1].Fips[0] = "012345";
    c->SameGroups[4].Index = "";
    c->Weather = {"ON", "0", "ON"};
    c->ServiceSearches[0] = {c->ServiceSearches[0].Name, "UNLOCKED", "30", "5", "ON"};
    c->ServiceSearches[3].Name = "";
    auto& tone = c->ToneOuts[0];
    tone.Name = "Station 1";
    tone.Frequency = "154.4300";
    tone.Modulation = "NFM";
    tone.Attenuator = "ON";
    tone.DelayTime = "INF";
    tone.BeepPattern = "5";
    tone.BeepLevel = "10";
    tone.ToneA = "200.0";  // out of range: sent empty
    tone.ToneB = "1500.5";
    c->ToneOuts[1].Frequency = "";
    c->OpeningMessage = {"Line\r\nOne", "Two", "", "Four"};
    c->PriorityMode = "PLUS ON";
    c->Backlight = "KY";
    c->KeyBeep = "OFF";
    c->Contrast = "15";
    c->Agc = {"ON", "OFF"};
    c->BatterySave = "OFF";
    c->Volume = "OFF";
    c->Squelch = "CLOSED";
    c->BarAntenna = "OFF";
    c->OnAirCloneFrequency = "162.55";
    c->OnAirCloneModulation = "NFM";
    c->LockedOutFrequencies.Add("04625625");
    c->LockedOutFrequencies.Add("01625500");
    return c;
}

}  // namespace fixtures

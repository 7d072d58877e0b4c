#pragma once
// The "System Information" panel of the system editor as values, without widgets: what each of
// its controls shows for a system, and how their values go back into it.
//
// Every value goes back through StoreIfChanged, so the system counts as modified only when a
// stored text changes. A drop-down without a selection keeps the stored value.

#include <string_view>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Assigns the text when it differs; true then.
bool StoreIfChanged(AnsiString& field, std::string_view text);

struct TSystemInfoValues {
    AnsiString Name;
    TStringList QuickKeyItems;
    int QuickKey = -1;  // item index, -1 none
    bool QuickKeyEnabled = true;
    bool Lockout = false;
    int HoldTime = -1;   // item of "0 sec" .. "255 sec"
    int DelayTime = -1;  // item of "0 sec" .. "5 sec"
    bool DataSkipShown = false;
    bool DataSkip = false;
    bool IdSearchShown = false;
    bool IdScan = false;   // "ID SCAN" rather than "ID Search"
    bool P25Shown = false;
    int P25Mode = -1;    // "Auto", "Manual", "Default"
    int P25Level = 8;    // 0 .. 20
};

// The items of the hold time box (256) and of the delay box (6).
TStringList HoldTimeItems();
TStringList DelayTimeItems();
// The items of the P25 mode box.
TStringList P25ModeItems();

TSystemInfoValues LoadSystemInfoValues(const TKALD_system& system);
// The panel into the system: name, quick key, lockout, hold time, delay, the P25 threshold
// (Motorola types only), then data skip or ID search by type. True when a text changed.
bool StoreSystemInfoValues(const TSystemInfoValues& values, TKALD_system& system);

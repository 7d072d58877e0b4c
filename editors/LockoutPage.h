#pragma once
// "Search Lockouts": the frequencies the scanner skips while searching and, per system of the
// configuration, the talk-group IDs it skips. The frequency list reaches the configuration when
// the pages are saved; a system's TGIDs replace its entries in the configuration as soon as its
// list changes. Ticks only choose entries for Delete: every listed entry is locked out.

#include "editors/PageFields.h"
#include "model/ScannerConfig.h"

enum class TLockoutFocus { Stay, FrequencyEdit, TgidEdit, SystemList };

// What the window does after a button: the message (a refused entry, InputValid := 0), where
// the focus goes and the list's new first visible row.
struct TLockoutStep {
    TLockoutFocus Focus = TLockoutFocus::Stay;
    AnsiString Message;
    int TopIndex = -1;  // -1 leaves the list where it is
};

class TLockoutPage {
public:
    void Load(const TKALD_config& config);
    // Refills the system chooser and empties the TGID list, as entering the page does.
    void Reset(const TKALD_config& config);
    void Save(TKALD_config& config) const;

    // "Add Frequency" and "Add TGID"; visibleRows is how many items the list shows at once.
    // fitsText is false when the TGID box held characters that 8-bit text cannot hold.
    TLockoutStep AddFrequency(int& modified, int visibleRows);
    TLockoutStep AddTgid(TKALD_config& config, int& modified, int visibleRows, bool fitsText = true);
    // A system chosen in the system list: its TGIDs, "None" or "System not selected".
    void ChooseSystem(const TKALD_config& config);
    // The chosen system's entries := the TGIDs listed; nothing while no system is chosen.
    void StoreTgids(TKALD_config& config) const;
    // "Delete": the ticked items go; an emptied list shows "None".
    void DeleteTickedFrequencies(int& modified);
    TLockoutStep DeleteTickedTgids(TKALD_config& config, int& modified);

    // The chosen system's name; false for the empty entry or none.
    bool ChosenSystem(AnsiString& name) const;

    TCheckListField Frequencies;
    TCheckListField Tgids;
    TComboField System;
    AnsiString FrequencyText, TgidText;
};

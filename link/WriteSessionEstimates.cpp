// The write window's estimates: totals, limits, time and memory, and the state they give.
#include "link/WriteSession.h"

#include "model/ModelTables.h"
#include "model/RadioSystem.h"

// Entry i of Systems describes object i of config_->Systems, so the two lists must keep the same
// order. The pointers lead to objects reached through config_ and must not be used after it is
// released.
std::vector<const TKALD_system*> TWriteSession::ChosenSystems() const
{
    std::vector<const TKALD_system*> chosen;
    if (!config_ || !WriteSystems) return chosen;
    for (size_t i = 0; i < Systems.size(); ++i) {
        if (!Systems[i].Checked || !Systems[i].Enabled) continue;
        const TKALD_system* system = config_->Systems.Objects(static_cast<int>(i));
        if (system) chosen.push_back(system);
    }
    return chosen;
}

void TWriteSession::SetStat(int label, const AnsiString& text, int mode)
{
    StatText[static_cast<size_t>(label)] = text;
    StatMode[static_cast<size_t>(label)] = mode;
}

// Works everything out anew, so it can follow any change of options or ticks. Without a
// configuration it leaves the display and the state as they are.
void TWriteSession::UpdateEstimates()
{
    if (!config_) return;
    // Messages from loading stand first and stay; those of the previous estimate are cut off so
    // that repeated calls do not pile them up. With 3 load messages and 5 listed, two go and the
    // window is told 3.
    if (messages_.size() > loadMessageCount_) {
        messages_.resize(loadMessageCount_);
        if (events_.MessagesTrimmed) events_.MessagesTrimmed(static_cast<int>(loadMessageCount_));
    }
    StatMode.fill(0);

    Totals = TWriteTotals{};
    ScannerCounts = TScannerCounts{};
    CountsAvailable = services_.GetScannerCounts && services_.GetScannerCounts(ScannerCounts);
    // An On-Air write counts as erasing whatever EraseMemory says, so the scanner's present
    // contents stay out of the totals.
    const bool erase = EraseMemory || OnAir;
    // When the write adds to the scanner, its held counts are the starting point, and the limits
    // below apply to held and chosen systems together.
    if (!erase && CountsAvailable) {
        Totals.Systems = ScannerCounts.Systems;
        Totals.Groups = ScannerCounts.Groups;
        Totals.Channels = ScannerCounts.Channels;
        Totals.Lcns = ScannerCounts.Lcns;
        Totals.Tgids = ScannerCounts.Tgids;
        Totals.ConventionalSystems = ScannerCounts.ConventionalSystems;
        Totals.TrunkedSystems = ScannerCounts.TrunkedSystems;
    }

    const std::vector<const TKALD_system*> chosen = ChosenSystems();
    for (const TKALD_system* system : chosen) AddSystemTotals(*system, Totals);

    ErrorCount = 0;
    if (Totals.Entries() > MaxChannelEntries()) {
        AddMessage("Error : Too many channels/talk groups/system frequencies . ", MsgError);
        StatMode[StatEntries] = 1;
        ++ErrorCount;
    }
    if (Totals.Systems > MaxSystemsPerConfig()) {
        AddMessage("Error : Too many systems in configuration.", MsgError);
        StatMode[StatSystems] = 1;
        ++ErrorCount;
    }

    // Only a broken limit gives state 1; a memory overflow further down merely warns.
    int state = ErrorCount > 0 ? 1 : 2;
    bool estimated = true;
    int minutes = 0;
    TMemoryEstimate memory;
    if (erase) {
        minutes = OnAir ? EstimateOnAirWriteMinutes(Totals.Systems, Totals.Groups,
                                                    Totals.Channels, Totals.Lcns)
                        : EstimateSerialWriteMinutes(Totals.ConventionalSystems,
                                                     Totals.TrunkedSystems, Totals.Groups,
                                                     Totals.Entries());
        memory = EstimateMemoryUse(chosen, MemorySize, MemorySize, 0);
    } else if (CountsAvailable) {
        const TScannerCounts& c = ScannerCounts;
        // The time for what is already held is taken off the time for the whole: 12 minutes less 9
        // leaves 3. A difference below 1 is shown as 1.
        minutes = EstimateSerialWriteMinutes(Totals.ConventionalSystems, Totals.TrunkedSystems,
                                             Totals.Groups, Totals.Entries()) -
                  EstimateSerialWriteMinutes(c.ConventionalSystems, c.TrunkedSystems, c.Groups,
                                             c.Channels + c.Tgids + c.Lcns);
        if (minutes < 1) minutes = 1;
        // The scanner keeps what it holds, names included.
        memory = EstimateMemoryUse(chosen, c.FreeMemoryBlocks, MemorySize, c.NamedItems);
    } else {
        // With neither an erase nor known counts there is no base to reckon from, so state 0
        // replaces the one chosen above.
        state = 0;
        estimated = false;
        SetStat(StatTime, "N/A", 0);
        SetStat(StatMemory, "N/A", 0);
    }
    if (estimated) {
        BlocksUsed = memory.BlocksUsed;
        Totals.NamedItems = memory.NamedItems;
        // The remainder is the room this write starts with: the whole memory after an erase,
        // otherwise the free blocks the scanner reported.
        Log(" WTS memory : Use=" + IntToStr(memory.BlocksUsed) + " Remainder=" +
            IntToStr(erase ? MemorySize : ScannerCounts.FreeMemoryBlocks) + " Total=" +
            IntToStr(MemorySize));
        SetStat(StatTime, IntToStr(minutes) + " minute(s)", 0);
        SetStat(StatMemory, IntToStr(memory.Percent) + " %", memory.Overflow ? 1 : 0);
        if (memory.Overflow) AddMessage("Warning : Scanner memory may overflow.", MsgWarning);
    }
    StatText[StatSystems] = IntToStr(Totals.Systems);
    StatText[StatGroups] = IntToStr(Totals.Groups);
    StatText[StatEntries] = IntToStr(Totals.Entries());
    Changed(events_.StatisticsChanged);
    // Set last, so a StateChanged handler finds the new figures already in place.
    SetWriteState(state);
}

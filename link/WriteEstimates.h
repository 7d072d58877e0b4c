#pragma once
// What a write will take: its time from two fitted formulas, and how full the scanner's memory
// will be, counted in the scanner's memory blocks. Plain functions over the systems to write.

#include <vector>

#include "model/RadioSystem.h"

// The totals of a write: what the chosen systems add, started from what the scanner already
// holds when its memory is not erased.
struct TWriteTotals {
    int Systems = 0;
    int Groups = 0;
    int Channels = 0;
    int Tgids = 0;
    int Lcns = 0;  // system frequencies
    int NamedItems = 0;
    int ConventionalSystems = 0;  // conventional and racing
    int TrunkedSystems = 0;
    int Entries() const { return Channels + Tgids + Lcns; }
};

// The nine counts of the scanner's contents that the last read left, in their fixed order.
struct TScannerCounts {
    int Systems = 0;
    int Groups = 0;
    int Channels = 0;
    int Lcns = 0;
    int NamedItems = 0;
    int FreeMemoryBlocks = 0;
    int ConventionalSystems = 0;
    int TrunkedSystems = 0;
    int Tgids = 0;
    bool operator==(const TScannerCounts&) const = default;
};

// c conventional and racing systems, t trunked systems, g groups, e entries.
int EstimateSerialWriteMinutes(int c, int t, int g, int e);
// The fitted time in ms that the minutes come from.
float EstimateSerialWriteMs(int c, int t, int g, int e);
// s systems, g groups, n channels, f system frequencies (talk-group IDs take no air time
// worth counting).
int EstimateOnAirWriteMinutes(int s, int g, int n, int f);
// The fitted minutes before they are rounded up.
float EstimateOnAirWriteFit(int s, int g, int n, int f);

// Adds one system's systems, groups, channels, talk-group IDs, frequencies and type count.
void AddSystemTotals(const TKALD_system& system, TWriteTotals& totals);

// The memory blocks one system takes: its type's weight, one per group and frequency, one per
// channel and talk-group ID.
int SystemMemoryBlocks(const TKALD_system& system);
// The names the scanner stores for a system: its own, its groups', its channels' and its
// talk-group IDs', leaving out empty names and the scanner's own captions ("{...}").
int SystemNamedItems(const TKALD_system& system);

struct TMemoryEstimate {
    int BlocksUsed = 0;
    int NamedItems = 0;
    int Percent = 0;
    bool Overflow = false;
};

// The memory after writing systems into a scanner that has remainingBlocks of memorySize free
// and already stores namedItemsBefore names.
TMemoryEstimate EstimateMemoryUse(const std::vector<const TKALD_system*>& systems,
                                  int remainingBlocks, int memorySize, int namedItemsBefore);

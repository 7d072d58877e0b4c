/*
 * Works out how long a write will take and how much of the scanner's memory it will fill. The time
 * functions put counts into fitted polynomials and turn the result into whole minutes. The memory
 * functions walk a system's groups, skipping null entries when counting their contents, and
 * EstimateMemoryUse sums them over the chosen systems. No state is kept between calls.
 */
#include "link/WriteEstimates.h"

float EstimateSerialWriteMs(int c, int t, int g, int e)
{
    const long double C = c, T = t, G = g, E = e;
    // Fitted to timed writes; kept in the precision the fit was made in.
    return static_cast<float>(
        -1.139708699L * C * C + 66.01056103L * C * T - 2.303169274L * T * T + 92.3074193L * G +
        99.07785346L * E - 0.004682546L * E * E - 27.83794356L * C + 214.0042438L * T -
        2219.560244L);
}

int EstimateSerialWriteMinutes(int c, int t, int g, int e)
{
    const float ms = EstimateSerialWriteMs(c, t, g, e);
    const long double minutes = static_cast<long double>(ms) * (1.0L / 60000.0L) + 1.0L;
    // The added 1 and the cut make 150000 ms into 3 minutes.
    const int whole = static_cast<int>(minutes);
    // The fit is negative for tiny writes: with all counts 0 it gives about -2220 ms, which the
    // cut turns into 0 and this line into 1.
    return whole <= 0 ? 1 : whole;
}

float EstimateOnAirWriteFit(int s, int g, int n, int f)
{
    // Only the sum counts, not its make-up: 100 items of whatever kind fit to about 3.28 minutes,
    // shown as 4.
    const float x = static_cast<float>(s + g + n + f);
    return static_cast<float>(0.0000150623 * x * x + 0.016927745 * x + 1.439278426);
}

int EstimateOnAirWriteMinutes(int s, int g, int n, int f)
{
    return static_cast<int>(EstimateOnAirWriteFit(s, g, n, f) + 1.0f);
}

namespace {

int ChannelCount(const TKALD_system& system)
{
    int n = 0;
    for (const auto& group : system.ChannelGroups)
        if (group) n += static_cast<int>(group->Channels.size());
    return n;
}

int TgidCount(const TKALD_system& system)
{
    int n = 0;
    for (const auto& group : system.TalkGroups)
        if (group) n += static_cast<int>(group->Tgids.size());
    return n;
}

int GroupCount(const TKALD_system& system)
{
    return static_cast<int>(system.ChannelGroups.size() + system.TalkGroups.size());
}

bool IsNamed(const AnsiString& name) { return !name.empty() && name[0] != '{'; }

int TypeWeight(const AnsiString& type)
{
    if (type == "CNV" || type == "RACE") return 1;
    if (type == "EDS") return 3;
    if (type == "MP25") return 6;
    // Any other type, an empty one included, weighs 4.
    return 4;
}

}  // namespace

void AddSystemTotals(const TKALD_system& system, TWriteTotals& totals)
{
    totals.Systems += 1;
    totals.Groups += GroupCount(system);
    totals.Channels += ChannelCount(system);
    totals.Tgids += TgidCount(system);
    totals.Lcns += static_cast<int>(system.Lcns.size());
    if (system.Type == "CNV" || system.Type == "RACE")
        totals.ConventionalSystems += 1;
    else
        totals.TrunkedSystems += 1;
}

int SystemMemoryBlocks(const TKALD_system& system)
{
    // An "MP25" system with 2 groups, 1 frequency and 10 talk-group IDs takes 6 + 2 + 1 + 10 = 19
    // blocks.
    return TypeWeight(system.Type) + GroupCount(system) + static_cast<int>(system.Lcns.size()) +
           ChannelCount(system) + TgidCount(system);
}

int SystemNamedItems(const TKALD_system& system)
{
    int n = IsNamed(system.Name) ? 1 : 0;
    for (const auto& group : system.ChannelGroups) {
        if (!group) continue;
        if (IsNamed(group->Name)) ++n;
        for (const auto& channel : group->Channels)
            if (channel && IsNamed(channel->Name)) ++n;
    }
    for (const auto& group : system.TalkGroups) {
        if (!group) continue;
        if (IsNamed(group->Name)) ++n;
        for (const auto& tgid : group->Tgids)
            if (tgid && IsNamed(tgid->Name)) ++n;
    }
    return n;
}

TMemoryEstimate EstimateMemoryUse(const std::vector<const TKALD_system*>& systems,
                                  int remainingBlocks, int memorySize, int namedItemsBefore)
{
    TMemoryEstimate result;
    result.NamedItems = namedItemsBefore;
    for (const TKALD_system* system : systems) {
        if (!system) continue;
        result.BlocksUsed += SystemMemoryBlocks(*system);
        result.NamedItems += SystemNamedItems(*system);
    }
    // Adds what is already occupied. With a size of 1000, 400 free and 500 new blocks, 1100 are
    // used: 110% and an overflow. Passing the full size as free describes an erased scanner.
    result.BlocksUsed += memorySize - remainingBlocks;
    // Widened before the multiplication, so that a large block count times 100 does not overflow
    // an int.
    result.Percent = memorySize > 0 ? static_cast<int>(static_cast<long long>(result.BlocksUsed) *
                                                       100 / memorySize)
                                    : 0;
    result.Overflow = result.BlocksUsed > memorySize;
    return result;
}

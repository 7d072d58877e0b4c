// Cost of the system file reader and writer, the report and the deep copy, for systems at the
// model's limits: every group a system may hold and every channel entry it may count.

#include <benchmark/benchmark.h>

#include "model/ModelTables.h"
#include "model/RadioSystem.h"
#include "model/SystemFile.h"
#include "model/SystemReport.h"

namespace {

// Adds n steps of 125 to a base of 10000000, so n = 0 gives "10000000" and n = 3 gives "10000375".
// The sum keeps its eight digits while n stays below 720000; beyond that substr would cut the last
// digit and different n could give the same text.
AnsiString Frequency(int n) { return std::to_string(10000000 + n * 125).substr(0, 8); }

// MaxGroupsPerSystem channel groups sharing MaxChannelEntries channels.
TKALD_system FullConventional()
{
    TKALD_system s;
    s.Type = "CNV";
    s.Name = "Full CNV";
    s.ApplyTypeDefaults();
    const int groups = MaxGroupsPerSystem();
    for (int g = 0; g < groups; ++g) s.AddChannelGroup().Name = "Group " + std::to_string(g);
    for (int c = 0; c < MaxChannelEntries(); ++c) {
        // The remainder deals the channels out in turn, so no two groups differ by more than one
        // channel. With 20 groups, channel 41 would go to group 1. The number of groups must not
        // be zero here.
        auto& channel = s.ChannelGroups[static_cast<size_t>(c % groups)]->AddChannel();
        channel.Name = "Channel " + std::to_string(c);
        channel.Frequency = Frequency(c);
        channel.Step = "1250";
        channel.Tone = "C1000";
    }
    return s;
}

// MaxGroupsPerSystem talk groups holding MaxTgids IDs; the other channel entries are frequencies.
TKALD_system FullTrunked()
{
    TKALD_system s;
    s.Type = "EDW";
    s.Name = "Full EDACS";
    s.ApplyTypeDefaults();
    const int groups = MaxGroupsPerSystem();
    for (int g = 0; g < groups; ++g) s.AddTalkGroup().Name = "Talk group " + std::to_string(g);
    for (int t = 0; t < MaxTgids(); ++t) {
        // Every group was added above, so the remainder is a valid index, and the IDs spread as
        // evenly as the channels do in FullConventional.
        auto& tgid = s.TalkGroups[static_cast<size_t>(t % groups)]->AddTgid();
        tgid.Name = "ID " + std::to_string(t);
        tgid.Tgid = std::to_string(1000 + t);
    }
    // The IDs have already taken MaxTgids entries of the limit, so only the difference is left for
    // frequencies; together the two loops reach MaxChannelEntries exactly.
    for (int l = 0; l < MaxChannelEntries() - MaxTgids(); ++l) {
        auto& lcn = s.AddLcn();
        lcn.LcnNumber = std::to_string(l + 1);
        lcn.Frequency = Frequency(l);
    }
    return s;
}

TKALD_system Full(const benchmark::State& state)
{
    return state.range(0) == 0 ? FullConventional() : FullTrunked();
}

void BM_WriteSystemFile(benchmark::State& state)
{
    const TKALD_system system = Full(state);
    // Declared outside the loop because its count is still needed afterwards to turn iterations
    // into lines per second.
    TStringList lines;
    AnsiString error;
    for (auto _ : state) {
        WriteSystemFile(system, lines, error);
        benchmark::DoNotOptimize(lines.Count());
    }
    state.SetItemsProcessed(state.iterations() * lines.Count());
}

void BM_ReadSystemFile(benchmark::State& state)
{
    TStringList lines;
    AnsiString error;
    // The text is written once, before timing starts, so the loop measures reading alone.
    WriteSystemFile(Full(state), lines, error);
    for (auto _ : state) {
        // Each pass reads into a new system, so its construction and destruction are part of the
        // measured time.
        TKALD_system system;
        ReadSystemFile(system, lines, error);
        benchmark::DoNotOptimize(system.ChannelGroups.size());
    }
    state.SetItemsProcessed(state.iterations() * lines.Count());
}

void BM_BuildSystemReport(benchmark::State& state)
{
    const TKALD_system system = Full(state);
    for (auto _ : state) {
        TStringList lines;
        BuildSystemReport(system, lines);
        benchmark::DoNotOptimize(lines.Count());
    }
}

void BM_AssignSystem(benchmark::State& state)
{
    const TKALD_system system = Full(state);
    for (auto _ : state) {
        // A new target each pass keeps Assign from reusing what an earlier copy had allocated;
        // building and freeing the copy is timed too.
        TKALD_system copy;
        copy.Assign(system);
        benchmark::DoNotOptimize(copy.Lcns.size());
    }
}

}  // namespace

// Argument 0: a conventional system, 1: a trunked one.
BENCHMARK(BM_WriteSystemFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSystemFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSystemReport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssignSystem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/*
 * Times the three conversions of a configuration filled to the model's limits: to file lines, from
 * file lines, and to the report. They share FillToTheLimits, so their times refer to the same
 * content, and no file on disk is involved. The filling is done before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "model/ConfigFile.h"
#include "model/ConfigReport.h"
#include "model/ModelTables.h"

namespace {

// A configuration at the model's limits: every system slot used, each with group quick keys
// and a locked-out talk-group ID, and a locked-out frequency per system.
void FillToTheLimits(TKALD_config& config)
{
    // The defaults go in first and the lists are then added on top.
    config.ApplyDefaults();
    for (int i = 0; i < MaxSystemsPerConfig(); ++i) {
        const AnsiString name = "System " + IntToStr(i);
        config.Systems.Add(name);
        config.GroupQuickKeys.Add("\"" + name + "\",1010101010");
        config.LockedOutTgids.Add("\"" + name + "\"," + IntToStr(1000 + i));
        // Steps of 125 keep the entries distinct: system 0 gives 4000000 and system 3 gives
        // 4000375.
        config.LockedOutFrequencies.Add(IntToStr(4000000 + i * 125));
    }
}

TStringList WrittenAtTheLimits()
{
    TKALD_config config;
    FillToTheLimits(config);
    TStringList lines;
    AnsiString error;
    WriteConfigFile(config, lines, error);
    return lines;
}

void BM_WriteConfigAtTheLimits(benchmark::State& state)
{
    TKALD_config config;
    FillToTheLimits(config);
    TStringList lines;
    AnsiString error;
    for (auto _ : state) {
        WriteConfigFile(config, lines, error);
        benchmark::DoNotOptimize(lines.Count());
    }
    // Shows the number of lines beside the time, so that results for different limits can be
    // compared.
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_WriteConfigAtTheLimits);

void BM_ReadConfigAtTheLimits(benchmark::State& state)
{
    const TStringList lines = WrittenAtTheLimits();
    AnsiString error;
    for (auto _ : state) {
        // A new configuration for each pass, so nothing from the previous read remains; its
        // construction is part of the measured time.
        TKALD_config config;
        ReadConfigFile(config, lines, error);
        benchmark::DoNotOptimize(config.Systems.Count());
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_ReadConfigAtTheLimits);

void BM_ConfigReportAtTheLimits(benchmark::State& state)
{
    TKALD_config config;
    FillToTheLimits(config);
    for (auto _ : state) {
        // The report starts from empty lines and zeroed section indexes in each pass, and creating
        // them is timed too.
        TStringList lines;
        ConfigSectionIndexes sections{};
        BuildConfigReport(config, lines, sections);
        benchmark::DoNotOptimize(lines.Count());
    }
}
BENCHMARK(BM_ConfigReportAtTheLimits);

}  // namespace

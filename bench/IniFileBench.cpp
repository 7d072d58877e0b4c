#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/IniFile.h"

// Reading a settings file of n keys must grow with n, not with its square, so that a damaged or
// huge file cannot stall the start.
static void BM_ReadSettingsText(benchmark::State& state)
{
    std::string text = "[Screen]\n";
    for (int64_t k = 0; k < state.range(0); ++k) text += 'F' + std::to_string(k) + "=(1,2,3,4)\n";
    for (auto _ : state) {
        TMemIniFile ini("");
        ini.SetText(text);
        benchmark::DoNotOptimize(ini.ReadString("Screen", "F0", ""));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSettingsText)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

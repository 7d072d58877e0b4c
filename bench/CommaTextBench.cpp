/*
 * Times splitting one comma-text record into fields and joining them again, with quoted and empty
 * fields among them.
 */
#include <benchmark/benchmark.h>

#include "platform/core/CommaText.h"

static void BM_SplitJoinRecord(benchmark::State& state)
{
    const std::string line = "Channel,\"Fire Dispatch\",01545250,FM,0,OFF,ON,\"a b\",,,,";
    for (auto _ : state) {
        auto fields = SplitCommaText(line);
        benchmark::DoNotOptimize(JoinCommaText(fields));
    }
}
BENCHMARK(BM_SplitJoinRecord);

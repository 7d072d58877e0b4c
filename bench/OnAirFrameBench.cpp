// How fast On-Air frames are made (frame, Golay code, bit text, FSK samples, WAVE bytes), set
// against the time they take on air: "air_s_per_s" is seconds of sound made per second of
// work, so anything far above 1 keeps up with the transmitter with room to spare.

#include <benchmark/benchmark.h>

#include "link/Fskgen.h"
#include "link/OnAirFrame.h"
#include "link/Wavplay.h"

namespace {

void MakeFrameSound(benchmark::State& state, const std::string& command, int preamble)
{
    int64_t airMs = 0;
    for (auto _ : state) {
        const AnsiString bits = AirDataBitString(BuildAirData(BuildFrameBytes(command, 1), preamble));
        FskParams params = OnAirFskParams(50);
        const auto samples = GenerateFsk(bits, params);
        benchmark::DoNotOptimize(BuildWaveBytes(params.SampleCount, samples.data(), params));
        airMs = FrameAirTimeMs(static_cast<int>(bits.size()));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["air_ms"] = static_cast<double>(airMs);
    state.counters["air_s_per_s"] = benchmark::Counter(
        static_cast<double>(airMs) / 1000.0 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// A channel of a conventional system with the short preamble: the common frame of a write.
void BM_TypicalFrame(benchmark::State& state)
{
    MakeFrameSound(state, "ACC,01545250,FM,0,OFF,ON,Fire Dispatch,,,\r", 20);
}
BENCHMARK(BM_TypicalFrame);

// The first frame of a transmission: short command, long preamble of one second.
void BM_LeadInFrame(benchmark::State& state) { MakeFrameSound(state, "oaa\r", 150); }
BENCHMARK(BM_LeadInFrame);

// The longest command a frame carries behind the longest preamble choice (2000 ms).
void BM_MaximumFrame(benchmark::State& state)
{
    MakeFrameSound(state, std::string(254, 'X') + "\r", 300);
}
BENCHMARK(BM_MaximumFrame);

}  // namespace

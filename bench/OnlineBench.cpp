// The front panel's work per status poll: an "STS" reply cut into the display state and the
// LCD drawn from it. Goal: at least 1,000 times the fastest usual poll rate (one every 130 ms,
// about 7.7 a second), so well over 7,700 replies a second; "per_poll_budget" says how many
// fit into one poll interval. Measure in a Release build.

#include <benchmark/benchmark.h>

#include <string>

#include "online/DisplayState.h"
#include "online/LcdRenderer.h"

namespace {

std::string Line(const std::string& text)
{
    std::string line = text.substr(0, 16);
    line.resize(16, ' ');
    return line;
}

void RunReplies(benchmark::State& state, const std::string& reply)
{
    TDisplayState display;
    TLcdRenderer renderer;
    for (auto _ : state) {
        display.ParseStatus(reply);
        renderer.Redraw(display);
        benchmark::DoNotOptimize(renderer.Image().Pixels().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["per_poll_budget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 0.130, benchmark::Counter::kIsRate);
}

void BM_StatusParsedAndDrawn_FourLines(benchmark::State& state)
{
    RunReplies(state, "STS,0110," + Line("HOLD FUNC") + ",****            ," + Line("CH 042") + ",," +
                          Line("146.52") + ",      _         ," + Line("VOL9 SQL0") + ",,");
}

void BM_StatusParsedAndDrawn_EightInvertedLines(benchmark::State& state)
{
    std::string reply = "STS,00000000,";
    for (int i = 0; i < 8; ++i) reply += Line("Menu item " + std::to_string(i)) + "," + std::string(16, '*') + ",";
    RunReplies(state, reply);
}

}  // namespace

BENCHMARK(BM_StatusParsedAndDrawn_FourLines);
BENCHMARK(BM_StatusParsedAndDrawn_EightInvertedLines);

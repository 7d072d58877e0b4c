// One exchange through the command link to the simulated scanner with no latency: over a real
// pseudo-terminal (the serial component, read by the window thread's loop, and the kernel's tty
// layer), paired in the same run with the bare round trip of the same command over a
// pseudo-terminal of its own (BareLine.h), turn by turn, so that the ratios hold on a busy machine;
// and over the in-memory port (the link's own cost). At 115200 baud an exchange such as "MDL" /
// "MDL,QM740C" takes about 4 ms on the line; the link's cost is to be set against that.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BareLine.h"
#include "bench/PairedTurns.h"
#include "link/CommandLink.h"
#include "link/SerialComm.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/WindowQueue.h"

namespace {

TLinkServices QuietServices()
{
    TLinkServices services;
    services.Settings = [] { return TLinkSettings{"", true, "QM740C", ""}; };
    services.AddLog = [](const AnsiString&) {};
    return services;
}

// Exchanges per turn of each side; the sides take turns, so a noisy moment hits both.
constexpr int kTurn = 200;

void BM_LinkOverPseudoTerminalAgainstBare(benchmark::State& state)
{
    MemoryScanner linkScanner;
    MemoryScanner bareScanner;
    WindowQueue window;
    TComm comm(window.Loop());
    TCommPortOverComm port(comm);
    TCommandLink link(port, QuietServices());
    size_t replies = 0;
    TLinkClients clients;
    clients.ScannerViewReply = [&](uint8_t, const AnsiString&) { ++replies; };
    link.SetClients(clients);
    BareLine bare(bareScanner.PortName());
    if (!bare.Open() || !link.OpenPort(115200, linkScanner.PortName(), {1000, 3, 1, 0, 1, 1, 2})) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const std::vector<std::string> bareTurn(kTurn, "MDL");
    PairedTurns turns;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTurn; ++i) {
            const size_t before = replies;
            link.SendCommand("MDL", 5);
            if (!window.RunUntil([&] { return replies > before; })) {
                state.SkipWithError("no reply");
                return;
            }
        }
        const double linkTurn = SecondsSince(start);
        const double bareTurnSeconds = bare.Seconds(bareTurn);
        if (bareTurnSeconds < 0) {
            state.SkipWithError("no bare reply");
            return;
        }
        turns.Add(linkTurn, bareTurnSeconds);
        state.SetIterationTime(linkTurn);
    }
    link.ClosePort();
    const double exchanges = static_cast<double>(state.iterations()) * kTurn;
    state.SetItemsProcessed(static_cast<int64_t>(exchanges));
    state.counters["link_us"] = turns.LinkSeconds() / exchanges * 1e6;
    state.counters["bare_us"] = turns.BareSeconds() / exchanges * 1e6;
    state.counters["ratio_to_bare"] = turns.Ratio();
    state.counters["ratio_median"] = turns.MedianRatio();
}
BENCHMARK(BM_LinkOverPseudoTerminalAgainstBare)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LinkInMemory(benchmark::State& state)
{
    SimScanner scanner;
    MemoryScannerPort port(&scanner);
    TCommandLink link(port, QuietServices());
    size_t replies = 0;
    TLinkClients clients;
    clients.ScannerViewReply = [&](uint8_t, const AnsiString&) { ++replies; };
    link.SetClients(clients);
    link.OpenPort(115200, "/dev/ttyUSB0", {1000, 3, 1, 0, 1, 1, 2});
    for (auto _ : state) {
        link.SendCommand("MDL", 5);
        port.Deliver();
    }
    benchmark::DoNotOptimize(replies);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinkInMemory);

}  // namespace

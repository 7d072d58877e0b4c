// A full scanner read at the model's limits (the scanner programmed by the program's own write
// of LimitsData.h: 200 systems of every kind, the channel entries full, lock-outs and quick
// keys) through the command link to the simulated scanner over a pseudo-terminal with no
// latency, paired in the same run with the bare round trips of the very queries of the read
// (BareLine.h) for ratio_to_bare; and the same read over the in-memory port. One exchange is one
// query and its reply; at 115200 baud a typical exchange takes some 4 ms on the line, so a real
// scanner allows about 250 a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/BareLine.h"
#include "bench/PairedTurns.h"
#include "bench/BenchWrite.h"
#include "link/CommandLink.h"
#include "link/ScannerReading.h"
#include "link/SerialComm.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/ScannerMemoryServer.h"
#include "tests/support/WindowQueue.h"

namespace {

// The reading over a port at 115200 baud, the link handing it the scanner's replies.
struct BenchReading {
    BenchReading(TCommPort& port, std::function<AnsiString()> portName)
        : link(port, QuietLink()), reading(link, Services(std::move(portName)))
    {
        TLinkClients clients;
        clients.ScannerViewReply = [this](uint8_t code, const AnsiString& reply) {
            reading.OnScannerReply(code, reply);
        };
        link.SetClients(clients);
    }
    static TScannerReadServices Services(std::function<AnsiString()> portName)
    {
        TScannerReadServices services;
        services.BaudRate = [] { return 115200; };
        services.PortName = std::move(portName);
        return services;
    }

    TCommandLink link;
    TScannerReading reading;
};

void BM_FullReadOverPseudoTerminalAgainstBare(benchmark::State& state)
{
    MemoryScanner linkScanner;
    MemoryScanner bareScanner;
    if (!ProgramAtTheLimits(linkScanner.memory) || !ProgramAtTheLimits(bareScanner.memory)) {
        state.SkipWithError("the scanner could not be programmed");
        return;
    }
    linkScanner.HandOver();
    bareScanner.HandOver();
    BareLine bare(bareScanner.PortName());
    WindowQueue window;
    TComm comm(window.Loop());
    TCommPortOverComm port(comm);
    BenchReading bench(port, [&] { return AnsiString(linkScanner.PortName()); });
    TScannerReading& reading = bench.reading;

    size_t exchanges = 0;
    PairedTurns turns;
    for (auto _ : state) {
        const size_t before = linkScanner.scanner.CommandCount();
        const auto start = std::chrono::steady_clock::now();
        if (!reading.StartRead() || !window.RunUntil([&] { return !reading.Reading(); }, 600000) ||
            !reading.ReadComplete) {
            state.SkipWithError("the read did not complete");
            break;
        }
        const double readSeconds = SecondsSince(start);
        const std::vector<std::string> received = linkScanner.scanner.Received();
        const std::vector<std::string> queries(received.begin() + static_cast<long>(before),
                                               received.end());
        const double bareRead = bare.Seconds(queries);
        if (bareRead < 0) {
            state.SkipWithError("no bare reply");
            break;
        }
        exchanges += queries.size();
        turns.Add(readSeconds, bareRead);
        state.SetIterationTime(readSeconds);
    }
    const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["exchanges"] = static_cast<double>(exchanges) / iterations;
    state.counters["exchanges_per_second"] =
        turns.LinkSeconds() > 0 ? static_cast<double>(exchanges) / turns.LinkSeconds() : 0;
    state.counters["bare_ms"] = turns.BareSeconds() / iterations * 1e3;
    state.counters["ratio_to_bare"] = turns.Ratio();
    state.counters["ratio_median"] = turns.MedianRatio();
}
BENCHMARK(BM_FullReadOverPseudoTerminalAgainstBare)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// The same read over the in-memory port: the reading's and the link's own cost per exchange.
void BM_FullReadInMemory(benchmark::State& state)
{
    ScannerMemory memory;
    if (!ProgramAtTheLimits(memory)) {
        state.SkipWithError("the scanner could not be programmed");
        return;
    }
    SimScanner scanner;
    ServeScannerMemory(scanner, memory);  // as MemoryScanner serves it over the line
    MemoryScannerPort port(&scanner);
    BenchReading bench(port, [] { return AnsiString("/dev/ttyUSB0"); });
    TScannerReading& reading = bench.reading;
    size_t exchanges = 0;
    for (auto _ : state) {
        const size_t before = scanner.CommandCount();
        if (!reading.StartRead()) break;
        while (reading.Reading() && port.Deliver() > 0) {
        }
        if (!reading.ReadComplete) {
            const std::string last = "the read did not complete after " + scanner.Received().back();
            state.SkipWithError(last.c_str());
            break;
        }
        exchanges += scanner.CommandCount() - before;
    }
    state.SetItemsProcessed(static_cast<int64_t>(exchanges));
}
BENCHMARK(BM_FullReadInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

// A whole serial write at the model's limits (LimitsData.h: 200 systems of every kind, the
// channel entries full, with the configuration, quick keys and locked-out IDs) against the
// simulated scanner with no latency, reported as commands per second: over a real
// pseudo-terminal (serial component, tty layer, the window thread's loop), paired in the same
// run with the bare round trips of the very commands of the write (BareLine.h) for
// ratio_to_bare; and over
// the in-memory port (the engine's and the link's own cost). At 115200 baud an exchange takes
// some 4 to 8 ms on the line; the cost per command here is to be set against that.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "link/CommandLink.h"
#include "link/ConfigCommands.h"
#include "link/SerialComm.h"
#include "link/SystemCommands.h"
#include "link/WriteSession.h"
#include "model/ConfigFile.h"
#include "model/SystemFile.h"
#include "bench/BareLine.h"
#include "bench/PairedTurns.h"
#include "bench/BenchWrite.h"
#include "bench/LimitsData.h"
#include "tests/support/CommandLayouts.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/WindowQueue.h"

namespace {

// Writes the database's configuration over port again and again; endWrite drives one write
// until it ends and says whether it got there in time; afterWrite is told each write's time.
template <typename EndWrite, typename AfterWrite>
void RepeatWrites(benchmark::State& state, TCommPort& port, const std::string& portName,
                  EndWrite endWrite, AfterWrite afterWrite)
{
    LimitsDatabase db;
    TCommandLink link(port, QuietLink());
    NoOnAir onAir;
    TWriteSession session(link, onAir, BenchWriteServices(db.folder, portName));
    TLinkClients clients;
    size_t commands = 0;
    clients.WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        ++commands;
        session.OnScannerReply(code, reply);
    };
    link.SetClients(clients);
    for (auto _ : state) {
        session.Reset();
        AnsiString error;
        session.LoadConfiguration(db.configLines, error);
        const auto start = std::chrono::steady_clock::now();
        if (!session.StartWrite()) {
            state.SkipWithError("the write did not start");
            break;
        }
        if (!endWrite(session) || session.WriteState() != 4) {
            state.SkipWithError("the write did not end well");
            break;
        }
        if (!afterWrite(SecondsSince(start))) break;
    }
    state.SetItemsProcessed(static_cast<int64_t>(commands));
    state.counters["commands"] =
        static_cast<double>(commands) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_WriteOverPseudoTerminalAgainstBare(benchmark::State& state)
{
    MemoryScanner linkScanner;
    AnswerFromMemory(linkScanner.scanner, linkScanner.memory);
    // The bare side gets the very commands of each write, so its scanner does the same work.
    MemoryScanner bareScanner;
    AnswerFromMemory(bareScanner.scanner, bareScanner.memory);
    BareLine bare(bareScanner.PortName());
    WindowQueue window;
    TComm comm(window.Loop());
    TCommPortOverComm port(comm);
    PairedTurns turns;
    size_t sent = 0;
    RepeatWrites(
        state, port, linkScanner.PortName(),
        [&](const TWriteSession& session) {
            return window.RunUntil([&] { return WriteEnded(session); }, 120000);
        },
        [&](double seconds) {
            const std::vector<std::string> received = linkScanner.scanner.Received();
            const std::vector<std::string> commands(received.begin() + static_cast<long>(sent),
                                                    received.end());
            sent = received.size();
            const double bareWrite = bare.Seconds(commands);
            if (bareWrite < 0) {
                state.SkipWithError("no bare reply");
                return false;
            }
            turns.Add(seconds, bareWrite);
            state.SetIterationTime(seconds);
            return true;
        });
    state.counters["ratio_to_bare"] = turns.Ratio();
    state.counters["ratio_median"] = turns.MedianRatio();
    state.counters["bare_ms"] = turns.BareSeconds() / static_cast<double>(std::max<int64_t>(state.iterations(), 1)) * 1e3;
}
BENCHMARK(BM_WriteOverPseudoTerminalAgainstBare)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_WriteInMemory(benchmark::State& state)
{
    SimScanner scanner;
    ScannerMemory memory;
    AnswerFromMemory(scanner, memory);
    MemoryScannerPort port(&scanner);
    RepeatWrites(
        state, port, "/dev/ttyUSB0",
        [&](const TWriteSession& session) {
            while (!WriteEnded(session) && port.Deliver() > 0) {
            }
            return true;
        },
        [](double) { return true; });
}
BENCHMARK(BM_WriteInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

// A full scanner read at the model's limits (every system slot used, every channel entry used)
// through the command link to the simulated scanner over a pseudo-terminal with no latency,
// reported as exchanges per second. One exchange is one query and its reply; at 115200 baud a
// typical exchange takes some 4 ms on the line, so a real scanner allows about 250 a second.

#include <benchmark/benchmark.h>

#include <string>

#include "link/CommandLink.h"
#include "link/CommandLinkReadLink.h"
#include "link/ScannerReading.h"
#include "link/SerialComm.h"
#include "model/ModelTables.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/ScannerMemoryServer.h"
#include "tests/support/SimScanner.h"
#include "tests/support/WindowQueue.h"

namespace {

std::string Body(const std::string& reply) { return reply.size() > 4 ? reply.substr(4) : ""; }

// Conventional systems, one group each, the channel entries spread over them.
void FillToTheLimits(ScannerMemory& memory)
{
    const int systems = MaxSystemsPerConfig();
    const int channels = MaxChannelEntries();
    for (int s = 0; s < systems; ++s) {
        const std::string system = Body(memory.Answer("CSY,CNV"));
        memory.Answer("SIN," + system + ",System " + std::to_string(s) + ",.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
        const std::string group = Body(memory.Answer("AGC," + system));
        memory.Answer("GIN," + group + ",Group,.,UNLOCKED");
        const int count = channels / systems + (s < channels % systems ? 1 : 0);
        for (int c = 0; c < count; ++c) {
            const std::string channel = Body(memory.Answer("ACC," + group));
            memory.Answer("CIN," + channel + ",Ch " + std::to_string(c) +
                          ",01542800,FM,NONE,OFF,UNLOCKED,OFF,OFF,0,1");
        }
    }
}

void BM_FullReadOverPseudoTerminal(benchmark::State& state)
{
    ScannerMemory memory;
    FillToTheLimits(memory);
    SimScanner scanner;
    ServeScannerMemory(scanner, memory);
    PtyScanner pty(scanner);
    WindowQueue window;
    TComm comm(window.Poster());
    TCommPortOverComm port(comm);
    TLinkServices linkServices;
    linkServices.Settings = [] { return TLinkSettings{"", true, "QM740C", ""}; };
    linkServices.AddLog = [](const AnsiString&) {};
    TCommandLink link(port, std::move(linkServices));
    TCommandLinkReadLink readLink(link);
    TScannerReadServices services;
    services.BaudRate = [] { return 115200; };
    services.PortName = [&pty] { return AnsiString(pty.PortName()); };
    TScannerReading reading(readLink, services);
    TLinkClients clients;
    clients.ScannerViewReply = [&](uint8_t code, const AnsiString& reply) {
        reading.OnScannerReply(code, reply);
    };
    link.SetClients(clients);

    size_t exchanges = 0;
    for (auto _ : state) {
        const size_t before = scanner.CommandCount();
        if (!reading.StartRead() || !window.RunUntil([&] { return !reading.Reading(); }, 600000) ||
            !reading.ReadComplete) {
            state.SkipWithError("the read did not complete");
            break;
        }
        exchanges += scanner.CommandCount() - before;
    }
    state.counters["exchanges"] = static_cast<double>(exchanges) / static_cast<double>(state.iterations());
    state.counters["exchanges_per_second"] =
        benchmark::Counter(static_cast<double>(exchanges), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullReadOverPseudoTerminal)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

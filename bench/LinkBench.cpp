// Commands per second through the command link to the simulated scanner with no latency: over a
// real pseudo-terminal (the serial component's threads, the kernel's tty layer and the posted
// calls to the window thread), and over the in-memory port (the link's own cost). At 115200 baud
// an exchange such as "MDL" / "MDL,QM740C" takes about 4 ms on the line, which bounds the real
// rate near 250 commands per second; the link's cost per command is to be set against that.

#include <benchmark/benchmark.h>

#include "link/CommandLink.h"
#include "link/SerialComm.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/WindowQueue.h"

namespace {

TLinkServices QuietServices()
{
    TLinkServices services;
    services.Settings = [] { return TLinkSettings{"", true, "QM740C", ""}; };
    services.AddLog = [](const AnsiString&) {};
    return services;
}

void BM_LinkOverPseudoTerminal(benchmark::State& state)
{
    SimScanner scanner;
    PtyScanner pty(scanner);
    WindowQueue window;
    TComm comm(window.Poster());
    TCommPortOverComm port(comm);
    TCommandLink link(port, QuietServices());
    size_t replies = 0;
    TLinkClients clients;
    clients.ScannerViewReply = [&](uint8_t, const AnsiString&) { ++replies; };
    link.SetClients(clients);
    if (!link.OpenPort(115200, pty.PortName(), 1000, 3, 1, 0, 1, 1, 2)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    for (auto _ : state) {
        const size_t before = replies;
        link.SendCommand("MDL", 5);
        if (!window.RunUntil([&] { return replies > before; })) {
            state.SkipWithError("no reply");
            break;
        }
    }
    link.ClosePort();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinkOverPseudoTerminal)->UseRealTime();

void BM_LinkInMemory(benchmark::State& state)
{
    SimScanner scanner;
    MemoryScannerPort port(&scanner);
    TCommandLink link(port, QuietServices());
    size_t replies = 0;
    TLinkClients clients;
    clients.ScannerViewReply = [&](uint8_t, const AnsiString&) { ++replies; };
    link.SetClients(clients);
    link.OpenPort(115200, "/dev/ttyUSB0", 1000, 3, 1, 0, 1, 1, 2);
    for (auto _ : state) {
        link.SendCommand("MDL", 5);
        port.Deliver();
    }
    benchmark::DoNotOptimize(replies);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinkInMemory);

}  // namespace

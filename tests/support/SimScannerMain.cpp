// A simulated QM740C for manual runs: prints the pseudo-terminal to give the program as its port
// and logs every exchange until interrupted. It holds what it is programmed with, so a write can
// be read back, and it answers Online Control's display polls and keys.
//   sim_scanner [--latency MS] [--model NAME]

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/MemoryScanner.h"
#include "tests/support/OnlineResponder.h"

int main(int argc, char** argv)
{
    int latency = 0;
    std::string model = "QM740C";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--latency") == 0) latency = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--model") == 0) model = argv[i + 1];
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    MemoryScanner sim(latency, [](const std::string& command, const SimOutput& out) {
        std::string reply;
        for (const auto& w : out.writes) reply += w;
        for (auto& c : reply)
            if (c == '\r') c = '|';
        std::printf("<- %s\n-> %s\n", command.c_str(), reply.c_str());
        std::fflush(stdout);
    }, model);
    // Online Control too: the display, the keys, an empty ID report; the memory keeps volume and
    // squelch.
    OnlineResponder online(sim.scanner, OnlineResponder::kLevelsKept, OnlineResponder::kLevelsKept);
    std::printf("Simulated %s on %s (latency %d ms); Ctrl-C ends.\n", model.c_str(),
                sim.PortName().c_str(), latency);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}

// A whole serial write at the model's limits (20 conventional systems of 5 groups of 25
// channels: 2500 entries, some 5300 commands) against the simulated scanner with no latency,
// reported as commands per second: over a real pseudo-terminal (serial component, tty layer,
// posted calls), and over the in-memory port (the engine's and the link's own cost). At 115200
// baud an exchange takes some 4 to 8 ms on the line; the cost per command here is to be set
// against that.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "link/CommandLink.h"
#include "link/ConfigCommands.h"
#include "link/SerialComm.h"
#include "link/SystemCommands.h"
#include "link/WriteLinks.h"
#include "link/WriteSession.h"
#include "model/ConfigFile.h"
#include "model/SystemFile.h"
#include "tests/support/CommandLayouts.h"
#include "tests/support/MemoryScannerPort.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/WindowQueue.h"

namespace {

class NoOnAir : public TWriteOnAirLink {
public:
    bool OpenOnAir(int, const AnsiString&, const TReplyHandling&) override { return false; }
    bool SendOnAir(const AnsiString&, int, std::string&) override { return false; }
    void SetReplyHandling(const TReplyHandling&) override {}
    void ResetSequence() override {}
    void StopOnAir() override {}
};

// A database folder holding the systems, and the configuration that names them.
struct Database {
    Database()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kald-wbench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern + "/";
        TKALD_config config;
        config.ApplyDefaults();
        for (int s = 0; s < 20; ++s) {
            TKALD_system system;
            system.Type = "CNV";
            system.Name = "System " + std::to_string(s);
            system.ApplyTypeDefaults();
            for (int g = 0; g < 5; ++g) {
                TKALD_cgroup& group = system.AddChannelGroup();
                group.Name = "Group " + std::to_string(g);
                for (int c = 0; c < 25; ++c) {
                    TKALD_channel& channel = group.AddChannel();
                    channel.Name = "Channel " + std::to_string(c);
                    channel.Frequency = "0" + std::to_string(1550000 + 125 * c);
                }
            }
            TStringList lines;
            AnsiString error;
            WriteSystemFile(system, lines, error);
            lines.SaveToFile(folder + system.Name + ".kls");
            config.Systems.Add(system.Name);
        }
        AnsiString error;
        WriteConfigFile(config, configLines, error);
    }
    ~Database()
    {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    TStringList configLines;
};

TWriteServices Services(const std::string& folder, const std::string& port)
{
    TWriteServices s;
    s.BaudRate = [] { return 115200; };
    s.PortName = [port] { return AnsiString(port); };
    s.SystemFolder = [folder] { return folder; };
    s.BuildConfigCommands = [](const TKALD_config& c, TStringList& l) { BuildConfigCommands(c, l); };
    s.BuildSystemCommands = [](const TKALD_system& y, TStringList& l) { BuildSystemCommands(y, l); };
    return s;
}

TLinkServices QuietLink()
{
    TLinkServices services;
    services.Settings = [] { return TLinkSettings{"", true, "QM740C", ""}; };
    return services;
}

void Answering(SimScanner& scanner, ScannerMemory& memory)
{
    for (const std::string& word : ProtocolCommandWords())
        scanner.SetHandler(word, [&memory](const std::string& command, SimScanner&) {
            return memory.Answer(command);
        });
}

bool Ended(const TWriteSession& session)
{
    return session.WriteState() != 3 && session.WriteState() != 6;
}

// Writes the database's configuration over port again and again; endWrite drives one write
// until it ends and says whether it got there in time.
template <typename EndWrite>
void RepeatWrites(benchmark::State& state, TCommPort& port, const std::string& portName,
                  EndWrite endWrite)
{
    Database db;
    TCommandLink link(port, QuietLink());
    TCommandLinkWriteLink serial(link);
    NoOnAir onAir;
    TWriteSession session(serial, onAir, Services(db.folder, portName));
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
        if (!session.StartWrite()) {
            state.SkipWithError("the write did not start");
            break;
        }
        if (!endWrite(session) || session.WriteState() != 4) {
            state.SkipWithError("the write did not end well");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(commands));
}

void BM_WriteOverPseudoTerminal(benchmark::State& state)
{
    SimScanner scanner;
    ScannerMemory memory;
    Answering(scanner, memory);
    PtyScanner pty(scanner);
    WindowQueue window;
    TComm comm(window.Poster());
    TCommPortOverComm port(comm);
    RepeatWrites(state, port, pty.PortName(), [&](const TWriteSession& session) {
        return window.RunUntil([&] { return Ended(session); }, 120000);
    });
}
BENCHMARK(BM_WriteOverPseudoTerminal)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WriteInMemory(benchmark::State& state)
{
    SimScanner scanner;
    ScannerMemory memory;
    Answering(scanner, memory);
    MemoryScannerPort port(&scanner);
    RepeatWrites(state, port, "/dev/ttyUSB0", [&](const TWriteSession& session) {
        while (!Ended(session) && port.Deliver() > 0) {
        }
        return true;
    });
}
BENCHMARK(BM_WriteInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Sets up a complete write session against a simulated scanner, so that benchmarks can run the
 * program's write without hardware. ProgramAtTheLimits joins the parts: the session sends through
 * the command link and the in-memory port to the scanner, whose handlers answer from the
 * ScannerMemory, and the replies come back through the link's client callback. The memory belongs
 * to the caller and keeps what was written after the rest is gone.
 */
#include "bench/BenchWrite.h"

#include "bench/LimitsData.h"
#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "tests/support/CommandLayouts.h"
#include "tests/support/MemoryScannerPort.h"

TWriteServices BenchWriteServices(const std::string& folder, const std::string& port)
{
    TWriteServices s;
    s.BaudRate = [] { return 115200; };
    // Port and folder are captured by value, so the services don't depend on the caller's strings.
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
    services.AddLog = [](const AnsiString&) {};
    return services;
}

void AnswerFromMemory(SimScanner& scanner, ScannerMemory& memory)
{
    // The handlers hold a reference to memory, so it must live as long as the scanner can be
    // asked.
    for (const std::string& word : ProtocolCommandWords())
        scanner.SetHandler(word, [&memory](const std::string& command, SimScanner&) {
            return memory.Answer(command);
        });
}

bool WriteEnded(const TWriteSession& session)
{
    // States 3 and 6 are the ones in which the write is still running for this loop's purpose.
    return session.WriteState() != 3 && session.WriteState() != 6;
}

bool ProgramAtTheLimits(ScannerMemory& memory)
{
    LimitsDatabase db;
    SimScanner scanner;
    AnswerFromMemory(scanner, memory);
    MemoryScannerPort port(&scanner);
    TCommandLink link(port, QuietLink());
    NoOnAir onAir;
    TWriteSession session(link, onAir, BenchWriteServices(db.folder, "/dev/ttyUSB0"));
    TLinkClients clients;
    clients.WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        session.OnScannerReply(code, reply);
    };
    // Set before StartWrite, so that the session hears the reply to its first command.
    link.SetClients(clients);
    AnsiString error;
    session.LoadConfiguration(db.configLines, error);
    if (!session.StartWrite()) return false;
    // Deliver moves the write on. The loop also stops when Deliver has nothing more to give, so a
    // write that stalls ends here instead of looping forever.
    while (!WriteEnded(session) && port.Deliver() > 0) {
    }
    // Only state 4 counts as success; a stalled write is still in 3 or 6 and gives false.
    return session.WriteState() == 4;
}

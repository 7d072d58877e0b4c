/*
 * Runs a write session against a simulated scanner over a pseudo-terminal and checks each protocol
 * command on arrival. CheckedScanner sets itself as the scanner's command handler, notes layout
 * faults and lets ScannerMemory answer; one mutex guards memory and faults, as the handlers run on
 * the terminal's thread. WriteRig joins session, link and transmitter, and drives them by turns:
 * first the line settles, then the next virtual time-out fires. Load() comes before Write(), and
 * options are set between the two because Load() resets them.
 */
#include "tests/link/WriteRig.h"

#include <gtest/gtest.h>

#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "tests/support/CommandLayouts.h"

// The handlers keep this pointer, so the object must stay in place while the scanner can still
// call them. WriteRig declares pty_ after checked, so the terminal is destroyed first.
CheckedScanner::CheckedScanner(SimScanner& scanner)
{
    for (const std::string& word : ProtocolCommandWords())
        scanner.SetHandler(word, [this](const std::string& command, SimScanner&) {
            std::lock_guard lock(mutex_);
            const std::string fault = CommandLayoutFault(command);
            // A command at fault is still answered, so the write carries on and one run can
            // collect several faults.
            if (!fault.empty()) faults_.push_back(command + " : " + fault);
            return memory_.Answer(command);
        });
}

std::vector<std::string> CheckedScanner::Faults() const
{
    std::lock_guard lock(mutex_);
    return faults_;
}

void CheckedScanner::SetCapacity(size_t items)
{
    std::lock_guard lock(mutex_);
    memory_.SetCapacity(items);
}

int CheckedScanner::SystemCount() const
{
    std::lock_guard lock(mutex_);
    return memory_.SystemCount();
}

void CheckedScanner::Restore(const ScannerMemory& memory)
{
    std::lock_guard lock(mutex_);
    memory_ = memory;
}

// Hands out a copy, which stays usable once the lock is released and after the scanner is gone.
ScannerMemory CheckedScanner::Memory() const
{
    std::lock_guard lock(mutex_);
    return memory_;
}

namespace {

TWriteServices RigServices(WriteRecorder& rec, const std::string& folder, const std::string& port)
{
    rec.folder = folder;
    TWriteServices s = rec.Services();
    // The port name is captured by value, since the parameter is gone by the time the session asks
    // for it.
    s.PortName = [port] { return AnsiString(port); };
    s.BuildConfigCommands = [](const TKALD_config& config, TStringList& commands) {
        BuildConfigCommands(config, commands);
    };
    s.BuildSystemCommands = [](const TKALD_system& system, TStringList& commands) {
        BuildSystemCommands(system, commands);
    };
    return s;
}

}  // namespace

WriteRig::WriteRig()
    : transmitter(link, [this](const AnsiString& t) { writeRec.log.push_back(t); },
                  [this](int code, const AnsiString& reply) {
                      session.OnScannerReply(static_cast<uint8_t>(code), reply);
                  },
                  folder.Path(), OnAirSettings{}),
      session(link, transmitter, RigServices(writeRec, folder.Path(), pty_.PortName()))
{
    TLinkClients clients = linkRec.Clients();
    clients.WriteToScanReply = [this](uint8_t code, const AnsiString& reply) {
        linkRec.writeReplies.emplace_back(code, reply);
        session.OnScannerReply(code, reply);
    };
    link.SetClients(clients);
}

// Closes the port while the link, the terminal and the window queue still exist, also when a test
// left the write early.
WriteRig::~WriteRig() { link.ClosePort(); }

void WriteRig::Load(const TStringList& lines)
{
    session.Reset();
    AnsiString error;
    session.LoadConfiguration(lines, error);
    session.UpdateEstimates();
}

// Waits until the line is quiet and then handles what is still queued, so replies reach the
// session before a time-out can overtake them.
void WriteRig::Settle()
{
    ASSERT_TRUE(window_.RunUntil([&] { return port_.Quiet(pty_); }));
    window_.RunPending();
}

bool WriteRig::Write()
{
    if (!session.StartWrite()) return false;
    RunToEnd();
    return true;
}

void WriteRig::RunToEnd()
{
    const auto running = [&] {
        const int state = session.WriteState();
        return state == 3 || state == 6;
    };
    for (int turn = 0; turn < 200000 && running(); ++turn) {
        Settle();
        // The replies just handled may have ended the write; firing another timer then would act
        // on a finished session.
        if (!running()) break;
        // With no timer left, only a reply still under way can change anything, so the line
        // settles once more and the loop ends whatever the state.
        if (!clock.FireNext()) {
            Settle();
            break;
        }
    }
}

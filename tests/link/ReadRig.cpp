#include "tests/link/ReadRig.h"

#include <gtest/gtest.h>

#include "tests/support/ScannerMemoryServer.h"

void PtyReadRig::HangupCountingPort::SetOnRequestHangup(TNotifyEvent handler)
{
    TCommPortOverComm::SetOnRequestHangup([this, handler](TObject* sender) {
        ++hangups;
        if (handler) handler(sender);
    });
}

void PtyReadRig::Settle()
{
    // Quiet means: every command answered, every reply delivered, and a hang-up reported.
    ASSERT_TRUE(window_.RunUntil([&] {
        return port_.Quiet(pty_) && (!hungUp_ || port_.hangups > 0);
    }));
}

std::vector<ReadRigKind> ReadRigKinds()
{
    return {{"Memory", [] { return std::unique_ptr<ReadPortRig>(new MemoryReadRig); }},
            {"Pty", [] { return std::unique_ptr<ReadPortRig>(new PtyReadRig); }}};
}

ReadHarness::ReadHarness(std::unique_ptr<ReadPortRig> r)
    : rig(std::move(r)), link(rig->Port(), linkRec.Services()),
      reading(link, readRec.Services())
{
    TLinkClients clients = linkRec.Clients();
    clients.ScannerViewReply = [this](uint8_t code, const AnsiString& reply) {
        linkRec.scannerReplies.emplace_back(code, reply);
        reading.OnScannerReply(code, reply);
    };
    link.SetClients(clients);
    ServeScannerMemory(rig->scanner, memory);
    readRec.portName = rig->PortName();
}

ReadHarness::~ReadHarness() { link.ClosePort(); }

bool ReadHarness::Read()
{
    // The tests program the memory on their own thread; taking the scanner's lock once hands
    // what they wrote to the scanner's thread, which takes the same lock for every command.
    rig->scanner.CommandCount();
    if (!reading.StartRead()) return false;
    RunToEnd();
    return true;
}

void ReadHarness::RunToEnd()
{
    // A full read at the model's limits is some ten thousand exchanges; a time-out costs four.
    for (int turn = 0; turn < 200000 && reading.Reading(); ++turn) {
        rig->Settle();
        if (!reading.Reading()) break;
        if (!clock.FireNext()) {
            rig->Settle();
            break;
        }
    }
}

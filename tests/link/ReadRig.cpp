#include "tests/link/ReadRig.h"

#include <gtest/gtest.h>

#include "tests/support/ScannerMemoryServer.h"

void PtyReadRig::CountingPort::SendSerialData(const TStringList& lines, bool useSleepTime)
{
    for (const auto& line : lines) sent += line.empty() ? 0 : 1;
    TCommPortOverComm::SendSerialData(lines, useSleepTime);
}

void PtyReadRig::CountingPort::SetOnReceiveData(TReceiveDataEvent handler)
{
    TCommPortOverComm::SetOnReceiveData(
        [this, handler](TObject* sender, const char* buffer, uint16_t length) {
            ++received;
            if (handler) handler(sender, buffer, length);
        });
}

void PtyReadRig::CountingPort::SetOnRequestHangup(TNotifyEvent handler)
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
        return pty_.Handled() >= port_.sent && port_.received >= pty_.LinesWritten() &&
               (!hungUp_ || port_.hangups > 0);
    }));
}

std::vector<ReadRigKind> ReadRigKinds()
{
    return {{"Memory", [] { return std::unique_ptr<ReadPortRig>(new MemoryReadRig); }},
            {"Pty", [] { return std::unique_ptr<ReadPortRig>(new PtyReadRig); }}};
}

ReadHarness::ReadHarness(std::unique_ptr<ReadPortRig> r)
    : rig(std::move(r)), link(rig->Port(), linkRec.Services()),
      reading(readLink, readRec.Services())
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

namespace {

std::string FieldOf(const std::string& reply, int n)
{
    size_t start = 0;
    for (int field = 0; field < n; ++field) {
        start = reply.find(',', start);
        if (start == std::string::npos) return "-1";
        ++start;
    }
    return reply.substr(start, reply.find(',', start) - start);
}

}  // namespace

std::string Program(ScannerMemory& memory, const std::vector<std::string>& commands)
{
    std::string system, group, channel, tgid;
    for (const std::string& line : commands) {
        if (line.rfind("//", 0) == 0) continue;
        const std::string word = line.substr(0, 3);
        const auto with = [&](const std::string& index) { return word + "," + index + line.substr(3); };
        std::string sent = line;
        if (word == "SIN" || word == "TRN" || word == "AGC" || word == "AGT" || word == "QGL" ||
            word == "LOI")
            sent = with(system);
        else if (word == "GIN" || word == "ACC" || word == "ACT")
            sent = with(group);
        else if (word == "CIN" || word == "TFQ")
            sent = with(channel);
        else if (word == "TIN")
            sent = with(tgid);
        const std::string reply = memory.Answer(sent);
        const std::string body = reply.size() > 4 ? reply.substr(4) : "";
        EXPECT_NE(body, "ERR") << sent;
        EXPECT_NE(body, "NG") << sent;
        if (word == "CSY") system = body;
        if (word == "AGC" || word == "AGT") group = body;
        if (word == "ACC") channel = body;
        if (word == "ACT") tgid = body;
        // The bare system query names the group that takes the system frequencies.
        if (line == "SIN") group = FieldOf(reply, 14);
    }
    return system;
}

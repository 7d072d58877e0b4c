// Serial writes against the simulated scanner over a pseudo-terminal.
#include "tests/link/WriteRig.h"
#include "tests/support/CommandLayouts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

// The system fixtures of the model's tests: one of every type the QM740C takes.
const std::vector<std::pair<std::string, std::string>> kFixtureFiles{
    {"conventional", "conventional"},
    {"racing", "racing"},
    {"edacs narrow", "edacs_narrow"},
    {"edacs wide", "edacs_wide"},
    {"edacs scat", "edacs_scat"},
    {"ltr", "ltr"},
    {"motorola 1", "motorola_type1_fleet_map"},
    {"motorola 2", "motorola_type2_band_plan"}};

Strings FixtureNames()
{
    Strings names;
    for (const auto& [name, file] : kFixtureFiles) names.push_back(name);
    return names;
}
// Must stay below kFixtureFiles: globals in one file are initialised from top to bottom, and
// FixtureNames() reads that table.
const Strings kFixtures = FixtureNames();

std::string FixturePath(const std::string& name)
{
    return std::string(KALD_TEST_DATA_DIR) + "/../../model/data/" + name + ".kls";
}

// Every test gets a rig of its own, and so a scanner with nothing written to it yet. All fixture
// files are copied in; which of them are used depends on the names given to LoadAll().
class SerialWrite : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [name, file] : kFixtureFiles)
            std::filesystem::copy_file(FixturePath(file), rig.folder.Path() + name + ".kls");
    }

    void LoadAll(const Strings& names = kFixtures) { rig.Load(ConfigLines(names)); }

    // Looks through the whole list, for messages that need not be the last one.
    bool Listed(const std::string& message) const
    {
        const auto& m = rig.session.Messages();
        return std::find(m.begin(), m.end(), message) != m.end();
    }

    WriteRig rig;
};

TEST_F(SerialWrite, EveryTypeEndsWithTheScannerHoldingEverySystem)
{
    LoadAll();
    // The streamed part is evaluated only when the assertion fails, that is when there is a
    // message; front() on an empty list would be undefined.
    ASSERT_TRUE(rig.session.Messages().empty()) << rig.session.Messages().front();
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 4);
    EXPECT_EQ(rig.writeRec.statuses.back(), "WEND");
    EXPECT_TRUE(Listed("Write to Scanner successfully finished."));
    EXPECT_EQ(rig.checked.Faults(), Strings{});
    // The scanner is asked for its own count, which shows that the systems arrived and not merely
    // that the session reached its end.
    EXPECT_EQ(rig.checked.SystemCount(), static_cast<int>(kFixtures.size()));
    EXPECT_TRUE(rig.linkRec.errors.empty());
    // Programming mode was left at the end.
    EXPECT_EQ(rig.scanner.Received().back(), "EPG");
}

// Two writes go to the same scanner. The second adds to the first, so 2 systems and 1 more make 3.
TEST_F(SerialWrite, NotErasingAddsToWhatTheScannerHolds)
{
    LoadAll({"conventional", "ltr"});
    ASSERT_TRUE(rig.Write());
    ASSERT_EQ(rig.session.WriteState(), 4);
    LoadAll({"racing"});
    // Both options are set after LoadAll(), whose Reset() turns them on again.
    rig.session.EraseMemory = false;
    rig.session.WriteConfiguration = false;
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 4);
    EXPECT_EQ(rig.checked.SystemCount(), 3);
    EXPECT_EQ(rig.checked.Faults(), Strings{});
}

TEST_F(SerialWrite, MemoryFull)
{
    // Far less than the eight fixtures need, so the memory runs out in the middle of the write.
    rig.checked.SetCapacity(40);
    LoadAll();
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 5);
    EXPECT_EQ(rig.writeRec.statuses.back(), "MFL");
    EXPECT_EQ(rig.session.Messages().back(),
              "Error : Scanner write error. Write processing terminated.");
    const Strings received = rig.scanner.Received();
    // The session does not just stop when the memory is full: it still sends MEM and then leaves
    // programming mode with EPG.
    EXPECT_EQ(Strings(received.end() - 2, received.end()), (Strings{"MEM", "EPG"}));
}

// One fault put into the scanner's replies and the three places where the user learns of it: the
// message list, the status and the box.
struct FaultCase {
    const char* name;
    SimFault fault;
    const char* prefix;
    int skip;
    const char* message;
    const char* status;
    const char* box;
};

class SerialWriteFault : public SerialWrite, public testing::WithParamInterface<FaultCase> {};

TEST_P(SerialWriteFault, EndsInItsStateWithItsMessage)
{
    const FaultCase& p = GetParam();
    // The fault has to be in place before the write starts, as the scanner answers from its own
    // thread.
    rig.scanner.AddFault(Fault(p.fault, p.prefix, p.skip));
    LoadAll({"conventional"});
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 5);
    EXPECT_EQ(rig.session.Messages().back(), p.message);
    EXPECT_EQ(rig.writeRec.statuses.back(), p.status);
    // Comparing the whole list also checks that the user gets exactly one box for one failure.
    EXPECT_EQ(rig.writeRec.boxes, (Strings{p.box}));
    EXPECT_FALSE(rig.link.IsOpen());
}

const char* kBusy =
    "Scanner set is in Menu mode, or under Direct Entry or Quick Save operation.\n"
    "Exit Menu Mode or finish Direct Entry/Quick Save operation and try again.";
const char* kCommunication = "Communication Error! Please Check Scanner Remote Setting.";

// The status tells the causes apart: an error reply gives WER and a busy reply SNW. A dropped
// reply and a hang-up both give CEW with the same message, because in either case the session gets
// no answer.
INSTANTIATE_TEST_SUITE_P(
    Faults, SerialWriteFault,
    testing::Values(
        FaultCase{"ErrToAChannel", SimFault::Err, "CIN", 0,
                  "Error : \"Error\" response from Scanner.", "WER", "Write error to scanner"},
        FaultCase{"NgToQuickSearch", SimFault::Ng, "QSH", 0,
                  "Error : \"Busy\" response from Scanner.", "SNW", kBusy},
        FaultCase{"NoReply", SimFault::DropReply, "GIN", 0, "Error : No response from Scanner.",
                  "CEW", kCommunication},
        FaultCase{"HangUp", SimFault::Hangup, "ACC", 1, "Error : No response from Scanner.",
                  "CEW", kCommunication}),
    [](const auto& info) { return std::string(info.param.name); });

// The scanner is not left in programming mode: while it still answers, "EPG" goes out before the
// port closes; a silent line gets none.
TEST_F(SerialWrite, AFailureAfterPrgSendsEpgWhileTheLineAnswers)
{
    // An error reply leaves the line working, so the closing EPG can still be sent and received.
    rig.scanner.AddFault(Fault(SimFault::Err, "CIN"));
    LoadAll({"conventional"});
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 5);
    EXPECT_EQ(rig.scanner.Received().back(), "EPG");
    EXPECT_EQ(rig.writeRec.boxes, (Strings{"Write error to scanner"}));
    EXPECT_FALSE(rig.link.IsOpen());
}

// Switching the reply time-out off must not leave a write waiting for ever: with the answer to VER
// dropped, the session still ends in state 5 with the usual message.
TEST_F(SerialWrite, NoReplyWhileTimeOutsAreSwitchedOff)
{
    rig.linkRec.settings.ReplyTimeout = false;
    rig.scanner.AddFault(Fault(SimFault::DropReply, "VER"));
    LoadAll({"conventional"});
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 5);
    EXPECT_EQ(rig.session.Messages().back(), "Error : No response from Scanner.");
    EXPECT_EQ(rig.writeRec.statuses.back(), "CEW");
}

// The scanner answers normally here, so the refusal comes from the model it reports and not from a
// fault on the line.
TEST_F(SerialWrite, WrongModel)
{
    rig.scanner.SetModel("QM999X");
    LoadAll({"conventional"});
    ASSERT_TRUE(rig.Write());
    EXPECT_EQ(rig.session.WriteState(), 5);
    EXPECT_EQ(rig.session.Messages().back(), "Error : This scanner model is not supported.");
    EXPECT_EQ(rig.writeRec.boxes, (Strings{"This scanner model is not supported."}));
    EXPECT_EQ(rig.writeRec.statuses.back(), "WER");
}

TEST_F(SerialWrite, Cancel)
{
    LoadAll({"conventional", "ltr"});
    int replies = 0;
    TLinkClients clients = rig.link.Clients();
    // Takes the place of the rig's own client for this test, so it has to pass every reply on to
    // the session or the write would stall.
    clients.WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        // The request is made before the 30th reply is handed on, so the session meets it in the
        // middle of the write, while handling that reply.
        if (++replies == 30) rig.session.RequestCancel();
        rig.session.OnScannerReply(code, reply);
    };
    rig.link.SetClients(clients);
    ASSERT_TRUE(rig.Write());
    // A cancel ends in state 4, like a finished write, and not in the failure state 5; the message
    // is what tells the two apart.
    EXPECT_EQ(rig.session.WriteState(), 4);
    EXPECT_EQ(rig.session.Messages().back(), "Writing terminated by user.");
    const Strings received = rig.scanner.Received();
    EXPECT_EQ(Strings(received.end() - 2, received.end()), (Strings{"RMB", "EPG"}));
    // The counts are not stored after a cancel.
    EXPECT_TRUE(rig.writeRec.storedCounts.empty());
}

}  // namespace

namespace {

// Checks the checker: the rig's fault lists mean something only if bad lines are really caught. An
// empty result means that the line fits. The comma inside a name is caught because
// "GIN,4,na,me,0,0" has six fields where "GIN,4,name,0,0" has five.
TEST(CommandLayouts, CatchLinesThatDoNotFit)
{
    EXPECT_EQ(CommandLayoutFault("CSY,CNV"), "");
    EXPECT_EQ(CommandLayoutFault("AGC,12"), "");
    EXPECT_NE(CommandLayoutFault("AGC"), "");               // no system index
    EXPECT_NE(CommandLayoutFault("GIN,OK,name,0,0"), "");   // not an index
    EXPECT_NE(CommandLayoutFault("GIN,4,na,me,0,0"), "");   // a comma inside a name
    EXPECT_NE(CommandLayoutFault("CSG,000000000"), "");     // nine digits for ten
    EXPECT_NE(CommandLayoutFault("XYZ"), "");
}

}  // namespace

#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "tests/support/MemoryScannerPort.h"

namespace {

// With simulated replies set in the options, the link answers a serial write itself: the user
// can try a write without a scanner, and it runs to its end.
TEST(SimulatedSerialWrite, RunsToItsEndWithoutAScanner)
{
    VirtualClock clock;
    LinkRecorder linkRec;
    linkRec.settings.Simulation = "1";
    MemoryScannerPort port;
    TCommandLink link{port, linkRec.Services()};
    // Only there because the session's constructor needs an On-Air link; OnAir stays off in this
    // test.
    FakeOnAirLink onAir;
    WriteRecorder rec;
    TempFolder folder;
    rec.folder = folder.Path();
    TWriteServices services = rec.Services();
    services.BuildConfigCommands = [](const TKALD_config& c, TStringList& l) { BuildConfigCommands(c, l); };
    services.BuildSystemCommands = [](const TKALD_system& s, TStringList& l) { BuildSystemCommands(s, l); };
    TWriteSession session{link, onAir, services};
    TLinkClients clients = linkRec.Clients();
    clients.WriteToScanReply = [&](uint8_t code, const AnsiString& reply) { session.OnScannerReply(code, reply); };
    link.SetClients(clients);
    // These two names equal their file stems, so one string serves as the configuration name and
    // the fixture path.
    for (const char* name : {"conventional", "ltr"})
        std::filesystem::copy_file(FixturePath(name), folder.Path() + name + ".kls");

    session.Reset();
    AnsiString error;
    session.LoadConfiguration(ConfigLines({"conventional", "ltr"}), error);
    session.UpdateEstimates();
    ASSERT_TRUE(session.StartWrite());
    // Nothing is put into the port, so firing timers is all that moves the write along. The loop
    // ends when the state leaves 3, when no timer is left, or at the bound.
    for (int turn = 0; turn < 100000 && session.WriteState() == 3; ++turn)
        if (!clock.FireNext()) break;
    EXPECT_EQ(session.WriteState(), 4);
    // Keeps back() below from being called on an empty list if the write never reported a status.
    ASSERT_FALSE(rec.statuses.empty());
    EXPECT_EQ(rec.statuses.back(), "WEND");
    EXPECT_EQ(session.Messages().back(), "Write to Scanner successfully finished.");
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_FALSE(link.IsOpen());
}

}  // namespace

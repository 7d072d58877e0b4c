// The serial component over a real pseudo-terminal: the test plays the scanner on the master side
// and the window thread by pumping the posted calls and the watch on the port.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "link/SerialComm.h"
#include "link/SerialLineErrors.h"
#include "link/SerialOpen.h"
#include "tests/support/PtyPair.h"
#include "tests/support/WindowQueue.h"

namespace {

// The test thread is also the window thread: the component posts to window's loop, and handlers
// run only while the test pumps it. That is why lines and hangups need no lock, and why a test can
// place StopComm exactly between arrival and delivery.
class SerialCommTest : public ::testing::Test {
protected:
    SerialCommTest() : comm(window.Loop())
    {
        comm.SetCommName(pty.SlavePath());
        // The link's settings: no XON/XOFF on output, so DC1 and DC3 are data.
        comm.SetOutx_XonXoffFlow(false);
        comm.OnReceiveData = [this](TObject* sender, const char* buffer, uint16_t length) {
            EXPECT_EQ(sender, &comm);
            // The length counts the CR but not the NUL behind it. The string is built from buffer
            // and length because a line may hold NUL bytes of its own.
            EXPECT_EQ(buffer[length], '\0');
            lines.emplace_back(buffer, length);
        };
        comm.OnRequestHangup = [this](TObject*) { ++hangups; };
    }

    // Returns as soon as the count is reached, so a test that must rule out further lines calls
    // RunPending afterwards.
    bool WaitForLines(size_t count)
    {
        return window.RunUntil([&] { return lines.size() >= count; });
    }

    // The queue and the terminal pair are declared before comm, so comm is destroyed first, while
    // the loop and the device it uses still exist.
    WindowQueue window;
    PtyPair pty;
    TComm comm;
    std::vector<std::string> lines;
    int hangups = 0;
};

TEST_F(SerialCommTest, TenCharactersAndCrGiveOneLineWithItsCrAndANulBehind)
{
    comm.StartComm();
    ASSERT_TRUE(pty.Write("0123456789\r"));
    ASSERT_TRUE(WaitForLines(1));
    EXPECT_EQ(lines, std::vector<std::string>{"0123456789\r"});
}

// One framing case: the chunks are written one by one, and the expected lines include the closing
// "END\r" that the test adds.
struct FramingCase {
    const char* name;
    std::vector<std::string> writes;
    std::vector<std::string> lines;
};

class SerialFramingTest : public SerialCommTest,
                          public ::testing::WithParamInterface<FramingCase> {};

TEST_P(SerialFramingTest, LinesArriveWhole)
{
    comm.StartComm();
    for (const auto& chunk : GetParam().writes) ASSERT_TRUE(pty.Write(chunk));
    // A closing line shows that nothing else was delivered before it.
    ASSERT_TRUE(pty.Write("END\r"));
    const auto& expected = GetParam().lines;
    ASSERT_TRUE(WaitForLines(expected.size()));
    // Runs whatever is still queued, so a surplus line would make the comparison fail instead of
    // going unseen.
    window.RunPending();
    EXPECT_EQ(lines, expected);
}

std::vector<std::string> Bytewise(const std::string& text)
{
    std::vector<std::string> chunks;
    for (char c : text) chunks.emplace_back(1, c);
    return chunks;
}

// The longest line that is delivered has 2047 characters before its CR; with 2048 the whole line
// is dropped, and the next one arrives normally.
const std::string kLongest(2047, 'x');
const std::string kTooLong(2048, 'y');

// In BytesAfterTheLastCrWaitForTheNext the chunks join to "MDL,1\rVER". The first line ends at the
// CR, "VER" is held back, and the closing "END\r" completes it to "VEREND\r". The NUL case gives
// its length of 4 explicitly, since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerialFramingTest,
    ::testing::Values(
        FramingCase{"TwoLinesInOneWrite", {"MDL,QM740C\rVER,1.00\r"}, {"MDL,QM740C\r", "VER,1.00\r", "END\r"}},
        FramingCase{"LineSplitAcrossManyWrites", Bytewise("STS,0110,SCANNING\r"),
                    {"STS,0110,SCANNING\r", "END\r"}},
        FramingCase{"BareCrIsALine", {"\r"}, {"\r", "END\r"}},
        FramingCase{"LfIsNoLineEnd", {"OK\n\r"}, {"OK\n\r", "END\r"}},
        FramingCase{"NulStaysInTheLine", {std::string("A\0B\r", 4)}, {std::string("A\0B\r", 4), "END\r"}},
        FramingCase{"BytesAfterTheLastCrWaitForTheNext", {"MD", "L,", "1\rVE", "R"}, {"MDL,1\r", "VEREND\r"}},
        FramingCase{"LongestLineArrives", {kLongest + "\r"}, {kLongest + "\r", "END\r"}},
        FramingCase{"OverLongLineIsDroppedWhole", {kTooLong.substr(0, 1000), kTooLong.substr(1000) + "\rOK\r"},
                    {"OK\r", "END\r"}}),
    [](const auto& info) { return std::string(info.param.name); });

class SerialSpeedTest : public SerialCommTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SerialSpeedTest, EveryByteValuePassesUnchangedBothWays)
{
    comm.SetBaudRate(GetParam());
    comm.StartComm();
    termios tio{};
    // Line settings belong to the terminal and not to a descriptor, so the test's own slave
    // descriptor sees what comm has set.
    ASSERT_EQ(tcgetattr(pty.SlaveFd(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), cfgetispeed(&tio));

    std::string all;
    // All 256 values go out, among them CR, LF, XON and XOFF, so any translation or flow control
    // left on in the terminal would change or swallow a byte.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    ASSERT_TRUE(comm.WriteCommData(all.data(), static_cast<uint16_t>(all.size())));
    EXPECT_EQ(pty.Read(all.size()), all);

    std::string noCr;
    // CR is left out of the incoming data because it would end the line early. The other 255
    // values and one final CR must arrive as a single line.
    for (int b = 0; b < 256; ++b)
        if (b != '\r') noCr += static_cast<char>(b);
    ASSERT_TRUE(pty.Write(noCr + "\r"));
    ASSERT_TRUE(WaitForLines(1));
    EXPECT_EQ(lines.at(0), noCr + "\r");
}

INSTANTIATE_TEST_SUITE_P(ScannerSpeeds, SerialSpeedTest,
                         ::testing::Values(9600u, 19200u, 38400u, 57600u, 115200u),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(SerialCommTest, LineSettingsChangedOnAnOpenPortApplyAtOnce)
{
    comm.SetBaudRate(9600);
    comm.StartComm();
    termios tio{};
    comm.SetBaudRate(38400);
    tcgetattr(pty.SlaveFd(), &tio);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B38400));
    // The fixture turned output flow control off before the port opened, so IXON starts clear and
    // the call below must set it on the open port.
    EXPECT_FALSE(tio.c_iflag & IXON);
    comm.SetOutx_XonXoffFlow(true);
    tcgetattr(pty.SlaveFd(), &tio);
    EXPECT_TRUE(tio.c_iflag & IXON);
}

TEST_F(SerialCommTest, SendSerialDataAppendsCrAndSkipsEmptyLines)
{
    comm.StartComm();
    TStringList list;
    list.Add("A");
    list.Add("");
    list.Add("B");
    // The empty entry must not become a bare CR: "A", "" and "B" give exactly the four bytes
    // "A\rB\r".
    comm.SendSerialData(list, true);
    EXPECT_EQ(pty.Read(4), "A\rB\r");
}

TEST_F(SerialCommTest, WriteCommDataRefusesAnEmptyBufferAndAClosedPort)
{
    // The port is still closed here, so even a valid byte is refused. After StartComm only the
    // zero length is at fault, and the last call shows that the same byte is then accepted.
    EXPECT_FALSE(comm.WriteCommData("A", 1));
    comm.StartComm();
    EXPECT_FALSE(comm.WriteCommData("A", 0));
    EXPECT_TRUE(comm.WriteCommData("A", 1));
}

TEST_F(SerialCommTest, SecondStartCommIsRefusedAndThePortStaysOpen)
{
    comm.StartComm();
    try {
        comm.StartComm();
        FAIL() << "no error";
    } catch (const ECommsError& e) {
        EXPECT_STREQ(e.what(), "This serial port already opened");
        EXPECT_EQ(e.Kind(), TCommErrorKind::AlreadyOpen);
    }
    EXPECT_TRUE(comm.Opened());
    // The refused call must leave the running port alone, so a line is still received through it.
    ASSERT_TRUE(pty.Write("OK\r"));
    EXPECT_TRUE(WaitForLines(1));
}

TEST_F(SerialCommTest, StopCommOnAClosedPortDoesNothingAndAPortReopens)
{
    // Stopping is allowed before the first start and twice in a row. The reopening afterwards
    // shows that a stop leaves nothing behind that blocks a new start.
    comm.StopComm();
    comm.StartComm();
    comm.StopComm();
    comm.StopComm();
    EXPECT_FALSE(comm.Opened());
    comm.StartComm();
    ASSERT_TRUE(pty.Write("AGAIN\r"));
    ASSERT_TRUE(WaitForLines(1));
    EXPECT_EQ(lines.at(0), "AGAIN\r");
}

TEST_F(SerialCommTest, NothingIsDeliveredAfterStopComm)
{
    comm.StartComm();
    ASSERT_TRUE(pty.Write("ONE\rTWO\r"));
    // Waits until the bytes can be read but does not pump, so StopComm comes after their arrival
    // and before their delivery.
    ASSERT_TRUE(window.WaitForReadable());
    comm.StopComm();
    window.RunPending();
    EXPECT_TRUE(lines.empty());
}

TEST_F(SerialCommTest, NothingIsDeliveredAfterTheComponentIsGone)
{
    int delivered = 0;
    {
        // The component goes out of scope with its port open and input waiting. Its destructor
        // alone has to ensure that the loop makes no call into the freed object.
        TComm other(window.Loop());
        other.SetCommName(pty.SlavePath());
        other.OnReceiveData = [&](TObject*, const char*, uint16_t) { ++delivered; };
        other.StartComm();
        ASSERT_TRUE(pty.Write("ONE\r"));
        ASSERT_TRUE(window.WaitForReadable());
    }
    window.RunPending();
    EXPECT_EQ(delivered, 0);
}

TEST_F(SerialCommTest, NothingPostedIsDeliveredAfterStopComm)
{
    int empties = 0;
    comm.OnSendDataEmpty = [&](TObject*) { ++empties; };
    comm.StartComm();
    // Here a call is already in the queue, unlike input that is still unread. StopComm must make
    // that posted call ineffective, since RunPending still runs the queue afterwards.
    ASSERT_TRUE(window.WaitForQueued(1));  // the writer's first queue-empty event
    comm.StopComm();
    window.RunPending();
    EXPECT_EQ(empties, 0);
}

// Lines that came in one read: a handler that closes the port, or frees the component, gets no
// further line of them.
TEST_F(SerialCommTest, AHandlerThatClosesThePortGetsNoFurtherLineOfTheSameRead)
{
    comm.OnReceiveData = [this](TObject*, const char* buffer, uint16_t length) {
        lines.emplace_back(buffer, length);
        comm.StopComm();
    };
    comm.StartComm();
    ASSERT_TRUE(pty.Write("ONE\rTWO\r"));
    ASSERT_TRUE(WaitForLines(1));
    // Gives "TWO" its chance to arrive: it was written together with "ONE", but the handler has
    // closed the port by then.
    window.RunPending();
    EXPECT_EQ(lines, std::vector<std::string>{"ONE\r"});
}

TEST_F(SerialCommTest, AHandlerThatFreesTheComponentGetsNoFurtherLine)
{
    auto other = std::make_unique<TComm>(window.Loop());
    other->SetCommName(pty.SlavePath());
    int delivered = 0;
    // The handler frees the component that is calling it, so the delivery loop may not touch the
    // component once the handler returns. The count is raised before the reset and lives in the
    // test, outside the freed object.
    other->OnReceiveData = [&](TObject*, const char*, uint16_t) {
        ++delivered;
        other.reset();
    };
    other->StartComm();
    ASSERT_TRUE(pty.Write("ONE\rTWO\r"));
    ASSERT_TRUE(window.RunUntil([&] { return other == nullptr; }));
    window.RunPending();
    EXPECT_EQ(delivered, 1);
}

TEST_F(SerialCommTest, AComponentWithoutAPosterStillWritesAndCloses)
{
    // An empty TWindowLoop offers no way to post, so received lines have nowhere to go. Writing
    // and closing must work regardless.
    TComm bare{TWindowLoop{}};
    bare.SetCommName(pty.SlavePath());
    bare.StartComm();
    ASSERT_TRUE(pty.Write("IGNORED\r"));
    ASSERT_TRUE(bare.WriteCommData("A\r", 2));
    EXPECT_EQ(pty.Read(2), "A\r");
    bare.StopComm();
}

TEST_F(SerialCommTest, HangUpIsReportedAtOnce)
{
    comm.StartComm();
    // Closing the master side is a hang-up for the slave.
    pty.CloseMaster();
    ASSERT_TRUE(window.RunUntil([&] { return hangups > 0; }));
    // Pumping on after the first report shows that the hang-up is told once and not on every
    // further look at the dead port.
    window.RunPending();
    EXPECT_EQ(hangups, 1);
    // The system's reason stays with the component for the messages about the port.
    EXPECT_NE(comm.LastError().find(pty.SlavePath()), std::string::npos) << comm.LastError();
    EXPECT_NE(comm.LastError().find("failed"), std::string::npos) << comm.LastError();
}

TEST_F(SerialCommTest, StopCommReturnsPromptlyWithTheWriterHeldByXoff)
{
    comm.SetOutx_XonXoffFlow(true);
    comm.StartComm();
    ASSERT_TRUE(pty.Write("\x13"));
    // Far more than the terminal buffers: the writer ends up waiting on the port whether the
    // XOFF or the full buffer stops it first; the master never reads.
    const std::string block(60000, 'Z');
    // The writes total 20 x 60000 = 1,200,000 bytes. Each block stays below 65535, the most that
    // the 16-bit length can carry. Every call must return true although nothing drains, so the
    // data is queued and not written by the caller.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(comm.WriteCommData(block.data(), static_cast<uint16_t>(block.size())));
    comm.StopComm();
    EXPECT_FALSE(comm.Opened());
    // Stopping discards what was still queued, so the component reports nothing left to send.
    EXPECT_TRUE(comm.SendDataEmpty());
}

TEST_F(SerialCommTest, StopCommDoesNotWaitOutTheWritersPause)
{
    comm.StartComm();
    // The pause is in milliseconds: 120000 is two minutes.
    comm.SetSleepTime(120000);
    TStringList one;
    one.Add("A");
    comm.SendSerialData(one, true);
    ASSERT_EQ(pty.Read(2), "A\r");  // the writer is now in its two-minute pause
    const auto started = std::chrono::steady_clock::now();
    comm.StopComm();
    // Bound far below the pause: a stop that waited it out would take two minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

TEST_F(SerialCommTest, SendDataEmptyIsRaisedWhenTheWriterRunsDry)
{
    int empties = 0;
    comm.OnSendDataEmpty = [&](TObject*) { ++empties; };
    comm.StartComm();
    // The writer reports an empty queue once when it starts, before anything was sent. The test
    // takes that event first so that the second can only come from the write below.
    ASSERT_TRUE(window.RunUntil([&] { return empties == 1; }));  // once at the start
    ASSERT_TRUE(comm.WriteCommData("A\r", 2));
    ASSERT_TRUE(window.RunUntil([&] { return empties == 2; }));
    EXPECT_TRUE(comm.SendDataEmpty());
    EXPECT_EQ(pty.Read(2), "A\r");
}

// --- opening failures, told apart ---

ECommsError StartFails(TComm& comm)
{
    // Runs a start that is expected to fail and hands back a copy of the error for the caller to
    // check. If the start succeeds, the test is marked as failed and a placeholder error is
    // returned, so the caller still has a value.
    try {
        comm.StartComm();
    } catch (const ECommsError& e) {
        EXPECT_FALSE(comm.Opened());
        return e;
    }
    ADD_FAILURE() << "StartComm did not fail";
    return ECommsError(TCommErrorKind::OsError, "");
}

TEST_F(SerialCommTest, SecondOpenOfALockedPortSaysInUse)
{
    // The fixture's component holds the port while a second one tries the same path. The short
    // message is the same for every opening failure here; the kind and the reason tell them apart.
    comm.StartComm();
    TComm second(window.Loop());
    second.SetCommName(pty.SlavePath());
    const ECommsError e = StartFails(second);
    EXPECT_STREQ(e.what(), "Error opening serial port");
    EXPECT_EQ(e.Kind(), TCommErrorKind::InUse);
    EXPECT_NE(e.Reason().find("in use by another program"), std::string::npos) << e.Reason();
    EXPECT_NE(e.Reason().find(pty.SlavePath()), std::string::npos);
}

// Root is let through an exclusive terminal, so the test looks at the mode itself, through a
// descriptor it opened before the port was taken.
TEST_F(SerialCommTest, AnOpenPortIsExclusiveUntilItCloses)
{
    const auto exclusive = [this] {
        // Starts at -1, so an ioctl that leaves the value alone cannot pass for either expected
        // state, 0 or 1.
        int on = -1;
        EXPECT_EQ(::ioctl(pty.SlaveFd(), TIOCGEXCL, &on), 0);
        return on;
    };
    EXPECT_EQ(exclusive(), 0);
    comm.StartComm();
    EXPECT_EQ(exclusive(), 1);
    comm.StopComm();
    EXPECT_EQ(exclusive(), 0);
}

TEST_F(SerialCommTest, MissingDeviceSaysNotFound)
{
    comm.SetCommName("/dev/ttyUSB-not-there");
    const ECommsError e = StartFails(comm);
    EXPECT_STREQ(e.what(), "Error opening serial port");
    EXPECT_EQ(e.Kind(), TCommErrorKind::NotFound);
    EXPECT_NE(e.Reason().find("was not found"), std::string::npos) << e.Reason();
    // The component keeps the same text as the error, so it can still be shown after the exception
    // is gone.
    EXPECT_EQ(comm.LastError(), e.Reason());
    // A later opening that works forgets it.
    comm.SetCommName(pty.SlavePath());
    comm.StartComm();
    EXPECT_EQ(comm.LastError(), "");
}

TEST_F(SerialCommTest, AFileThatIsNoTerminalSaysNotASerialDevice)
{
    const std::string path = testing::TempDir() + "not-a-port";
    // An ordinary file can be opened, so the failure has to come from the check for a terminal and
    // not from the open itself.
    std::ofstream(path) << "x";
    comm.SetCommName(path);
    const ECommsError e = StartFails(comm);
    EXPECT_EQ(e.Kind(), TCommErrorKind::NotSerialDevice);
    EXPECT_EQ(e.Reason(), path + " is not a serial device.");
}

TEST(SerialLineErrors, EachCountThatGrewGivesItsFlag)
{
    // The counts are running totals, so only growth between two readings is an error. From
    // {1,2,3,4,5} to {1,3,4,4,5} the second and third grew, which gives overrun and parity
    // together; equal readings give 0.
    const TLineErrorCounts before{1, 2, 3, 4, 5};
    EXPECT_EQ(LineErrorFlags(before, before), 0u);
    EXPECT_EQ(LineErrorFlags(before, {2, 2, 3, 4, 5}), CE_FRAME);
    EXPECT_EQ(LineErrorFlags(before, {1, 3, 4, 4, 5}), CE_OVERRUN | CE_RXPARITY);
    EXPECT_EQ(LineErrorFlags(before, {1, 2, 3, 5, 6}), CE_BREAK | CE_RXOVER);
}

TEST(SerialLineErrors, APseudoTerminalKeepsNoCounts)
{
    PtyPair pty;
    TLineErrorCounts counts;
    // The driver of a pseudo-terminal does not offer these counters, and the function reports this
    // by returning false.
    EXPECT_FALSE(ReadLineErrorCounts(pty.SlaveFd(), counts));
}

struct ErrnoCase {
    const char* name;
    int osError;
    TCommErrorKind kind;
};

class OpenErrorKindTest : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(OpenErrorKindTest, ErrnoTellsTheFailureApart)
{
    EXPECT_EQ(ClassifyOpenError(GetParam().osError), GetParam().kind);
}

// Several system errors share one kind: a missing node, a node without a port (EIO) and one
// without a device (ENXIO) all count as not found. A lock held elsewhere gives EWOULDBLOCK and an
// exclusive terminal gives EBUSY, and both mean in use. An errno without a kind of its own, such
// as EMFILE, becomes OsError.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenErrorKindTest,
    ::testing::Values(ErrnoCase{"Missing", ENOENT, TCommErrorKind::NotFound},
                      ErrnoCase{"NoPortBehindTheNode", EIO, TCommErrorKind::NotFound},
                      ErrnoCase{"NoDevice", ENXIO, TCommErrorKind::NotFound},
                      ErrnoCase{"Forbidden", EACCES, TCommErrorKind::PermissionDenied},
                      ErrnoCase{"Locked", EWOULDBLOCK, TCommErrorKind::InUse},
                      ErrnoCase{"Exclusive", EBUSY, TCommErrorKind::InUse},
                      ErrnoCase{"NoTerminal", ENOTTY, TCommErrorKind::NotSerialDevice},
                      ErrnoCase{"Other", EMFILE, TCommErrorKind::OsError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerialOpenText, PermissionDeniedNamesTheDevicesGroup)
{
    // As root no open is refused, so the text is checked on its own.
    const std::string path = testing::TempDir() + "owned-port";
    std::ofstream(path) << "x";
    const std::string text = DescribeOpenFailure(path, EACCES);
    EXPECT_EQ(ClassifyOpenError(EACCES), TCommErrorKind::PermissionDenied);
    EXPECT_NE(text.find("Permission denied on " + path), std::string::npos) << text;
    // A new file normally takes the effective group of the process that creates it, so this is the
    // group the text should name.
    const group* own = getgrgid(getegid());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(text.find(std::string("belongs to the group \"") + own->gr_name + "\""),
              std::string::npos)
        << text;
}

}  // namespace

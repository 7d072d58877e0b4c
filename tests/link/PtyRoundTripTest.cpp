// The round trip through the simulated scanner on a pseudo-terminal: a configuration and systems
// of every type group are written as CR-ended lines, held by the scanner, and read back.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ConfigFixtures.h"
#include "LinkTestSupport.h"
#include "RoundTrip.h"
#include "SystemFixtures.h"
#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemoryServer.h"

namespace {

using link_test::Lines;

// The program's side of the line, kept simple: one command out, one CR-ended reply back.
class LineClient {
public:
    // Raw mode turns off echo, line buffering and the mapping of CR to newline; with that mapping,
    // Exchange would never find the '\r' it waits for. A failed open leaves fd_ negative, which
    // Open reports.
    explicit LineClient(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        termios raw{};
        if (fd_ >= 0 && ::tcgetattr(fd_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(fd_, TCSANOW, &raw);
        }
    }
    ~LineClient()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    // The object owns the descriptor; a copy would close it a second time.
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;

    bool Open() const { return fd_ >= 0; }

    // Failures come back as text in angle brackets in place of a reply, so they show up in the
    // caller's comparison.
    std::string Exchange(const std::string& command)
    {
        const std::string out = command + "\r";
        // A write may take only part of the line, so the loop goes on from the bytes already sent.
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
            if (n <= 0) return "<write failed>";
            done += static_cast<size_t>(n);
        }
        for (;;) {
            // Looks at the kept bytes before polling, since one read may bring more than one line;
            // what follows the CR stays in pending_ for the next call.
            if (const size_t cr = pending_.find('\r'); cr != std::string::npos) {
                std::string line = pending_.substr(0, cr);
                pending_.erase(0, cr + 1);
                return line;
            }
            pollfd p{fd_, POLLIN, 0};
            // The ten seconds apply to each wait for more bytes, not to the whole reply.
            if (::poll(&p, 1, 10000) <= 0) return "<no reply>";
            char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return "<hang-up>";
            pending_.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int fd_;
    std::string pending_;
};

TEST(PtyRoundTrip, ConfigurationAndSystemsComeBackAsWritten)
{
    ScannerMemory memory;
    SimScanner scanner;
    // The memory is connected before the line is set up, so the first command already reaches it.
    ServeScannerMemory(scanner, memory);
    PtyScanner line(scanner);
    LineClient client(line.PortName());
    ASSERT_TRUE(client.Open());
    const round_trip::Exchange exchange = [&](const std::string& command) {
        return client.Exchange(command);
    };

    const auto config = round_trip::FullConfig();
    TStringList configCommands;
    BuildConfigCommands(*config, configCommands);
    round_trip::Write(exchange, configCommands);

    std::vector<std::unique_ptr<TKALD_system>> systems;
    systems.push_back(fixtures::Conventional());
    systems.push_back(fixtures::Racing());
    systems.push_back(fixtures::Edacs());
    systems.push_back(fixtures::Ltr());
    systems.push_back(fixtures::MotorolaType1());
    systems.push_back(fixtures::MotorolaType2());
    for (const auto& system : systems) {
        // Changes the system itself, so the commands written here and those built for the
        // comparison below come from the same state.
        round_trip::FillSwitchesSentEmpty(*system);
        TStringList commands;
        commands.Add("//" + system->Name);
        BuildSystemCommands(*system, commands);
        round_trip::Write(exchange, commands);
    }

    const auto readConfig = round_trip::ReadConfig(exchange);
    // Objects are compared through the commands they produce: what was read back must build the
    // same lines that were written.
    EXPECT_EQ(round_trip::Commands(*readConfig), Lines(configCommands));
    const auto readSystems = round_trip::SystemReader(exchange).ReadAll();
    // Stops the test on a wrong count, because the loop indexes both lists and pairs systems by
    // their order.
    ASSERT_EQ(readSystems.size(), systems.size());
    for (size_t i = 0; i < systems.size(); ++i)
        EXPECT_EQ(round_trip::Commands(*readSystems[i]), round_trip::Commands(*systems[i])) << i;
    // Every line went over the wire as a command of its own.
    EXPECT_TRUE(line.WaitForCommands(scanner.CommandCount()));
}

}  // namespace

// An On-Air write end to end: the transmitter's frames go to the sound output, a receiver
// demodulates each frame file and hands the command to a simulated scanner, whose reply comes
// back over a real pseudo-terminal through the options window's link (mode 3) to the write
// engine, which answers with the next command.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "link/forms/OaP_Setup.h"
#include "link/forms/Setup.h"
#include "tests/support/FakeSound.h"
#include "tests/support/OnAirDemodulator.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

namespace {

namespace fs = std::filesystem;

// The scanner's ear: every frame played is demodulated, and its command goes to the scanner as
// if it had come in on the air. The lead-in only wakes the scanner up and draws no reply.
class ScannerEar : public FakeSound {
public:
    bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) override
    {
        if (path.find("~FSK_sound_temp") != std::string::npos) {
            DecodedFrame frame;
            std::string decodeError;
            if (!DecodeFrameFile(path, frame, decodeError)) {
                ADD_FAILURE() << path << ": " << decodeError;
            } else {
                heard.push_back(frame);
                if (frame.command != "oaa\r" && airFd >= 0) {
                    EXPECT_EQ(::write(airFd, frame.command.data(), frame.command.size()),
                              static_cast<ssize_t>(frame.command.size()));
                }
            }
        }
        return FakeSound::PlayFile(path, loop, noStop, error);
    }
    std::vector<DecodedFrame> heard;
    int airFd = -1;
};

class OnAirWriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kald-onair-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        setup_.reset(NewForm<TFrm_Setup>(nullptr));
        Frm_Setup = setup_.get();
        setup_->WaitAfterOpen = [](int) {};
        setup_->SetMainWindow([this] { return TLinkSettings{"", true, "QM740C", dir_}; },
                              [this](const AnsiString& line) { log_.push_back(line); });
        OaPBindings() = OaPSetupBindings{};
        OaPBindings().ProgramFolder = dir_;
        OaPBindings().AddLog = [this](const AnsiString& line) { log_.push_back(line); };
        oap_.reset(NewForm<TFrm_OaP_Setup>(nullptr));
        // The scanner hears the air through the line's other end.
        ear_.airFd = ::open(pty_.PortName().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(ear_.airFd, 0);
    }
    void TearDown() override
    {
        if (ear_.airFd >= 0) ::close(ear_.airFd);
        oap_.reset();
        setup_.reset();
        Frm_Setup = nullptr;
        OaPBindings() = OaPSetupBindings{};
        fs::remove_all(dir_);
    }

    bool ProcessEventsUntil(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000) QCoreApplication::processEvents();
        return done();
    }

    VirtualClock clock_;
    ScannerEar ear_;
    ScriptedMessageBoxes boxes_;
    SimScanner scanner_;
    PtyScanner pty_{scanner_};
    std::string dir_;
    std::vector<std::string> log_;
    TOwned<TFrm_Setup> setup_;
    TOwned<TFrm_OaP_Setup> oap_;
};

TEST_F(OnAirWriteTest, EachCommandGoesOnAirAndItsReplyComesBackOverTheLink)
{
    const std::vector<std::pair<std::string, int>> commands = {
        {"MDL", 5}, {"PRG", 6}, {"VER", 7}, {"EPG", 8}};
    std::vector<std::pair<int, std::string>> replies;
    size_t next = 1;
    setup_->Clients().WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        replies.emplace_back(code, reply);
        if (next < commands.size()) {
            std::string error;
            EXPECT_TRUE(oap_->SendOnAir(commands[next].first, commands[next].second, error));
            ++next;
        }
    };
    ASSERT_TRUE(oap_->OpenOnAir(115200, pty_.PortName(), {2000, 10, 3, 20, 21, 21, 2}));
    std::string error;
    ASSERT_TRUE(oap_->SendOnAir(commands[0].first, commands[0].second, error));
    ASSERT_EQ(ear_.heard.size(), 1u);  // the lead-in; the command follows after its air time
    clock_.Advance(1400);
    ASSERT_TRUE(ProcessEventsUntil([&] { return replies.size() == commands.size(); }))
        << replies.size() << " replies";
    EXPECT_EQ(replies, (std::vector<std::pair<int, std::string>>{
                           {5, "MDL,QM740C"}, {6, "PRG,OK"}, {7, "VER,1.00"}, {8, "EPG,OK"}}));
    ASSERT_EQ(ear_.heard.size(), 5u);
    EXPECT_EQ(ear_.heard[0].command, "oaa\r");
    for (size_t i = 1; i < ear_.heard.size(); ++i) {
        EXPECT_EQ(ear_.heard[i].sequence, static_cast<int>(i));
        EXPECT_EQ(ear_.heard[i].command, commands[i - 1].first + "\r");
        EXPECT_EQ(ear_.heard[i].preambleBytes, 20);
    }
    EXPECT_NE(std::find(log_.begin(), log_.end(), " Rx VER,1.00"), log_.end());

    oap_->StopOnAir();
    EXPECT_FALSE(setup_->Commz1->Opened());
    EXPECT_FALSE(ear_.Playing());
}

TEST_F(OnAirWriteTest, NoReplyGivesTheTimeoutCodeToTheWriteEngine)
{
    std::vector<std::pair<int, std::string>> replies;
    setup_->Clients().WriteToScanReply = [&](uint8_t code, const AnsiString& reply) {
        replies.emplace_back(code, reply);
    };
    ::close(ear_.airFd);  // the scanner hears nothing
    ear_.airFd = -1;
    ASSERT_TRUE(oap_->OpenOnAir(115200, pty_.PortName(), {2000, 10, 3, 20, 21, 21, 2}));
    std::string error;
    ASSERT_TRUE(oap_->SendOnAir("MDL", 5, error));
    clock_.Advance(1400 + 333);  // lead-in, its delay, the frame's air time
    clock_.Advance(1999);
    EXPECT_TRUE(replies.empty());
    clock_.Advance(1);
    EXPECT_EQ(replies, (std::vector<std::pair<int, std::string>>{{20, ""}}));
    oap_->StopOnAir();
}

}  // namespace

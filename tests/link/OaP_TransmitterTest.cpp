#include "link/OaP_Transmitter.h"
#include "link/Fskgen.h"
#include "tests/support/FakeSound.h"
#include "tests/support/OnAirDemodulator.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/WaveReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct LinkCall {
    std::string what;
    int timeoutMs = 0, retries = 0, mode = 0, timeoutCode = 0, errCode = 0, ngCode = 0, okCode = 0;
    std::string port;
    int baud = 0;
};

class RecordingLink : public TScannerLink {
public:
    bool OpenPort(int baud, const AnsiString& port, const TReplyHandling& h) override
    {
        calls.push_back({"OpenPort", h.TimeoutMs, h.Retries, h.Mode, h.TimeoutCode, h.ErrCode,
                         h.NgCode, h.OkCode, port, baud});
        return opens;
    }
    void SetReplyHandling(const TReplyHandling& h) override
    {
        calls.push_back({"SetReplyHandling", h.TimeoutMs, h.Retries, h.Mode, h.TimeoutCode,
                         h.ErrCode, h.NgCode, h.OkCode, "", 0});
    }
    // The transmitter sends nothing over the serial line.
    void SendCommand(const AnsiString&, int) override { calls.push_back(Named("SendCommand")); }
    void StartSimulationTimer() override { calls.push_back(Named("StartSimulationTimer")); }
    void ClosePort() override { calls.push_back(Named("ClosePort")); }

    const LinkCall* Last(const std::string& what) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }

    static LinkCall Named(const char* what)
    {
        LinkCall call;
        call.what = what;
        return call;
    }

    std::vector<LinkCall> calls;
    bool opens = true;
};

// Decodes every frame file at the moment it is handed to the sound output, before the next
// frame can reuse the name.
class DecodingSound : public FakeSound {
public:
    struct Heard {
        int64_t atMs;
        std::string path;
        DecodedFrame frame;
        std::string error;
    };
    bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) override
    {
        if (path.find("~FSK_sound_temp") != std::string::npos) {
            Heard heard{GetTickCount(), path, {}, {}};
            DecodeFrameFile(path, heard.frame, heard.error);
            frames.push_back(heard);
        }
        return FakeSound::PlayFile(path, loop, noStop, error);
    }
    std::vector<Heard> frames;
};

struct LogLine {
    int64_t atMs;
    std::string text;
};

class TransmitterTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kald-oap-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        Make(OnAirSettings{});
    }
    void TearDown() override
    {
        // Every frame that went to the sound output decodes back into what its log line says.
        std::vector<std::string> sent;
        for (const auto& line : log_)
            if (line.text.rfind("OaP-send[", 0) == 0)
                sent.push_back(line.text.substr(0, line.text.find(" = ")));
        ASSERT_EQ(sent.size(), sound_.frames.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            const auto& heard = sound_.frames[i];
            EXPECT_EQ(heard.error, "") << sent[i];
            std::string command = heard.frame.command;
            if (!command.empty()) command.pop_back();  // the carriage return
            EXPECT_EQ(sent[i], "OaP-send[" + std::to_string(heard.frame.sequence) + "] " + command);
        }
        tx_.reset();
        fs::remove_all(dir_);
    }

    void Make(const OnAirSettings& settings)
    {
        tx_.reset();
        tx_ = std::make_unique<TOaP_Transmitter>(
            link_, [this](const AnsiString& t) { log_.push_back({clock_.NowMs(), t}); },
            [this](int code, const AnsiString& reply) { replies_.push_back({code, reply}); },
            dir_, settings);
    }

    bool Open() { return tx_->OpenOnAir(57600, "/dev/ttyUSB0", {2000, 10, 3, 20, 21, 21, 2}); }

    void Send(const std::string& command, int okCode)
    {
        std::string error;
        ASSERT_TRUE(tx_->SendOnAir(command, okCode, error)) << error;
    }

    // Runs the clock until the reply to the frame in flight is due (the reply timer runs).
    void RunUntilReplyDue()
    {
        for (int guard = 0; guard < 100000 && !tx_->OaP_Timer.Running(); ++guard)
            ASSERT_TRUE(clock_.FireNext());
        ASSERT_TRUE(tx_->OaP_Timer.Running());
    }

    int64_t TimeOf(const std::string& text, size_t from = 0) const
    {
        for (size_t i = from; i < log_.size(); ++i)
            if (log_[i].text == text) return log_[i].atMs;
        return -1;
    }
    int64_t LastTimeOf(const std::string& text) const
    {
        for (auto it = log_.rbegin(); it != log_.rend(); ++it)
            if (it->text == text) return it->atMs;
        return -1;
    }
    size_t Count(const std::string& text) const
    {
        size_t n = 0;
        for (const auto& l : log_) n += l.text == text;
        return n;
    }
    std::vector<std::string> Texts(int64_t from) const
    {
        std::vector<std::string> out;
        for (const auto& l : log_)
            if (l.atMs >= from && l.text.rfind("OaP-send[", 0) != 0) out.push_back(l.text);
        return out;
    }

    VirtualClock clock_;
    DecodingSound sound_;
    RecordingLink link_;
    std::string dir_;
    std::vector<LogLine> log_;
    std::vector<std::pair<int, std::string>> replies_;
    std::unique_ptr<TOaP_Transmitter> tx_;
};

TEST_F(TransmitterTest, OpenOnAirResetsTheSequenceAndOpensTheLinkInModeThree)
{
    tx_->FrameCounter = 17;
    tx_->TxState = TxPausing;  // left by an earlier write
    ASSERT_TRUE(Open());
    EXPECT_EQ(tx_->FrameCounter, 255);
    EXPECT_EQ(tx_->TxState, TxIdle);
    const LinkCall* open = link_.Last("OpenPort");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->port, "/dev/ttyUSB0");
    EXPECT_EQ(open->baud, 57600);
    EXPECT_EQ(open->timeoutMs, 2000);
    EXPECT_EQ(open->retries, 10);
    EXPECT_EQ(open->mode, 3);
    EXPECT_EQ(open->timeoutCode, 20);
    EXPECT_EQ(open->okCode, 2);
    EXPECT_TRUE(tx_->ToneFilesMade);

    link_.opens = false;
    EXPECT_FALSE(Open());
}

TEST_F(TransmitterTest, LeadInFrameGoesFirstThenTheCommandWithTheShortPreamble)
{
    ASSERT_TRUE(Open());
    const int64_t t0 = clock_.NowMs();
    Send("oam", 13);

    ASSERT_EQ(sound_.frames.size(), 1u);
    EXPECT_EQ(sound_.frames[0].error, "");
    EXPECT_EQ(sound_.frames[0].frame.sequence, 0);
    EXPECT_EQ(sound_.frames[0].frame.command, "oaa\r");
    EXPECT_EQ(sound_.frames[0].frame.preambleBytes, 150);
    EXPECT_EQ(sound_.frames[0].path, dir_ + "~FSK_sound_temp0.wav");
    EXPECT_EQ(link_.Last("SetReplyHandling")->okCode, kLeadInOkCode);
    EXPECT_EQ(tx_->TxState, TxOn);
    EXPECT_TRUE(tx_->TxPauseTimer.Running());
    EXPECT_EQ(tx_->TxPauseTimer.Interval(), 165000);
    EXPECT_EQ(log_[0].text.substr(0, 18), "OaP-send[0] oaa = ");
    EXPECT_EQ(Texts(t0), (std::vector<std::string>{"TxEnd timer start",
                                                   "Contiguous Transmission timer start"}));

    // 8 x (150 + 24) + 48 = 1440 bits: 1200 ms on air, then the held command 200 ms later.
    clock_.Advance(1200);
    ASSERT_EQ(sound_.frames.size(), 1u);
    clock_.Advance(199);
    ASSERT_EQ(sound_.frames.size(), 1u);
    clock_.Advance(1);
    ASSERT_EQ(sound_.frames.size(), 2u);
    EXPECT_EQ(sound_.frames[1].atMs, t0 + 1400);
    EXPECT_EQ(sound_.frames[1].frame.sequence, 1);
    EXPECT_EQ(sound_.frames[1].frame.command, "oam\r");
    EXPECT_EQ(sound_.frames[1].frame.preambleBytes, 20);
    EXPECT_EQ(sound_.frames[1].path, dir_ + "~FSK_sound_temp1.wav");
    EXPECT_EQ(link_.Last("SetReplyHandling")->okCode, 13);
    EXPECT_EQ(TimeOf("VOX-CutOff-Timer start"), t0 + 1200);
    EXPECT_EQ(TimeOf("VOX tone started"), t0 + 1200);
    EXPECT_EQ(Count("Contiguous Transmission timer start"), 1u);
}

TEST_F(TransmitterTest, EveryFrameLogsItsBytesAndDecodesBack)
{
    ASSERT_TRUE(Open());
    const char* commands[] = {"MEM", "CSY,CNV", "SIN,CNV,Fire,.,,,,,,,,,,", "ACC", "EPG"};
    int sequence = 1;
    for (const char* command : commands) {
        Send(command, 5);
        RunUntilReplyDue();
        clock_.Advance(50);  // the reply comes
    }
    // The lead-in and the five commands.
    ASSERT_EQ(sound_.frames.size(), 6u);
    for (size_t i = 1; i < sound_.frames.size(); ++i) {
        const auto& heard = sound_.frames[i];
        ASSERT_EQ(heard.error, "") << i;
        EXPECT_EQ(heard.frame.sequence, sequence);
        EXPECT_EQ(heard.frame.command, std::string(commands[i - 1]) + "\r");
        EXPECT_EQ(heard.path, dir_ + "~FSK_sound_temp" + std::to_string(sequence % 2) + ".wav");
        ++sequence;
    }
    size_t frameLines = 0;
    for (const auto& line : log_)
        if (line.text.rfind("OaP-send[", 0) == 0) ++frameLines;
    EXPECT_EQ(frameLines, 6u);
}

TEST_F(TransmitterTest, MemFrameLogLine)
{
    tx_->FrameCounter = 0;  // as after a lead-in
    std::string error;
    const int bits = tx_->BuildFrame("MEM\r", 1, 50, 20, error);
    EXPECT_EQ(bits, 400);
    std::string expected = "OaP-send[1] MEM = 00000000";
    for (int i = 0; i < 16; ++i) expected += "ab";
    expected += "780149000c755286f1226a0c22a12968692054c73340063a000000000000";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].text, expected);
    WaveFile wave;
    ASSERT_TRUE(ReadWave(dir_ + "~FSK_sound_temp1.wav", wave, error)) << error;
    EXPECT_EQ(wave.samples.size(), 14699u);
}

TEST_F(TransmitterTest, ReplyTimeOutGivesTheTimeoutCodeAfterTheAirTime)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    const int64_t due = clock_.NowMs();
    EXPECT_EQ(tx_->OaP_Timer.Interval(), 2000);
    clock_.Advance(1999);
    EXPECT_TRUE(replies_.empty());
    clock_.Advance(1);
    ASSERT_EQ(replies_.size(), 1u);
    EXPECT_EQ(replies_[0], (std::pair<int, std::string>{20, ""}));
    EXPECT_EQ(TimeOf("OaP Command Response Timer t.o."), due + 2000);
    EXPECT_FALSE(tx_->OaP_Timer.Running());
}

TEST_F(TransmitterTest, AReplyStopsTheTimeOutAndTheNextFrameReplacesTheKickTone)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    clock_.Advance(100);
    ASSERT_TRUE(sound_.Playing());
    EXPECT_EQ(sound_.PlayingPath(), tx_->VoxKickPath);
    EXPECT_TRUE(sound_.PlayingLoops());
    EXPECT_TRUE(tx_->VoxToneOn);
    Send("MEM", 6);
    EXPECT_FALSE(tx_->OaP_Timer.Running());
    EXPECT_FALSE(tx_->VoxToneOn);
    EXPECT_EQ(sound_.PlayingPath(), dir_ + "~FSK_sound_temp0.wav");
    clock_.Advance(10000);
    EXPECT_EQ(replies_.size(), 1u);  // only the time-out of MEM
}

TEST_F(TransmitterTest, KickToneHoldsTheTransceiverSoTheCutOffNeverFires)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    clock_.Advance(150);
    EXPECT_TRUE(tx_->VoxToneOn);
    EXPECT_FALSE(tx_->TxOffTimer.Running());
    clock_.Advance(5000);
    EXPECT_EQ(tx_->TxState, TxOn);
    // The next frame keeps the short preamble.
    Send("MEM", 6);
    EXPECT_EQ(sound_.frames.back().frame.preambleBytes, 20);
}

TEST_F(TransmitterTest, WithoutAKickToneTheTransceiverDropsOutAfterTheCutOff)
{
    ASSERT_TRUE(Open());
    fs::remove(tx_->VoxKickPath);  // the kick tone cannot start
    Send("oam", 13);
    RunUntilReplyDue();
    const int64_t end = LastTimeOf("VOX-CutOff-Timer start");  // of the oam frame
    ASSERT_GT(end, 0);
    EXPECT_EQ(tx_->TxOffTimer.Interval(), 2500);
    EXPECT_EQ(Count("VOX tone started"), 0u);
    clock_.Advance(end + 2499 - clock_.NowMs());
    EXPECT_EQ(tx_->TxState, TxOn);
    clock_.Advance(1);
    EXPECT_EQ(tx_->TxState, TxIdle);
    clock_.Advance(100);
    EXPECT_FALSE(tx_->VOXTimer.Running());  // stops itself at its next tick once idle
    Send("MEM", 6);
    EXPECT_EQ(sound_.frames.back().frame.preambleBytes, 150);
    EXPECT_EQ(Count("Contiguous Transmission timer start"), 2u);
}

TEST_F(TransmitterTest, ContiguousTimeOverWhileTheKickTonePlaysPausesAtOnce)
{
    ASSERT_TRUE(Open());
    const int64_t t0 = clock_.NowMs();
    Send("oam", 13);
    RunUntilReplyDue();
    // No reply comes; the kick tone holds the transceiver until the contiguous time is over.
    clock_.Advance(t0 + 165000 - clock_.NowMs());
    EXPECT_EQ(tx_->TxState, TxPausing);
    EXPECT_EQ(TimeOf("Pause timer start3"), t0 + 165000);
    EXPECT_EQ(TimeOf("VOX tone stopped"), t0 + 165000);
    EXPECT_FALSE(tx_->VoxToneOn);
    EXPECT_FALSE(sound_.Playing());
    ASSERT_FALSE(sound_.stops.empty());
    EXPECT_EQ(sound_.stops.back(), t0 + 165000);

    // A command handed over in the pause waits for its end and goes with the long preamble.
    clock_.Advance(1000);
    const size_t before = sound_.frames.size();
    Send("MEM", 6);
    EXPECT_TRUE(tx_->CommandWaiting);
    EXPECT_EQ(sound_.frames.size(), before);
    clock_.Advance(3999);
    EXPECT_EQ(sound_.frames.size(), before);
    clock_.Advance(1);
    ASSERT_EQ(sound_.frames.size(), before + 1);
    EXPECT_EQ(sound_.frames.back().frame.command, "MEM\r");
    EXPECT_EQ(sound_.frames.back().frame.preambleBytes, 150);
    EXPECT_EQ(TimeOf("Contiguous TX timer start"), t0 + 170000);
    EXPECT_EQ(tx_->TxState, TxOn);
    EXPECT_EQ(tx_->TxPauseTimer.Interval(), 165000);
}

TEST_F(TransmitterTest, ContiguousTimeOverDuringAFramePausesWhenTheFrameEnds)
{
    ASSERT_TRUE(Open());
    const int64_t t0 = clock_.NowMs();
    Send("oam", 13);
    RunUntilReplyDue();
    clock_.Advance(t0 + 165000 - 100 - clock_.NowMs());
    Send("MEM", 6);  // 333 ms on air, over the end of the contiguous time
    clock_.Advance(100);
    EXPECT_EQ(tx_->TxState, TxPeriodOver);
    clock_.Advance(233);
    EXPECT_EQ(tx_->TxState, TxPausing);
    EXPECT_EQ(TimeOf("Pause timer start3"), t0 + 165233);
    EXPECT_EQ(LastTimeOf("VOX-CutOff-Timer start"), t0 + 165233);
    EXPECT_EQ(tx_->TxPauseTimer.Interval(), 5000);
    EXPECT_FALSE(tx_->VOXTimer.Running());

    clock_.Advance(50);  // the reply to MEM comes: the next command waits for the pause
    Send("EPG", 7);
    clock_.Advance(4949);
    EXPECT_EQ(sound_.frames.back().frame.command, "MEM\r");
    clock_.Advance(1);
    EXPECT_EQ(sound_.frames.back().frame.command, "EPG\r");
    EXPECT_EQ(sound_.frames.back().frame.preambleBytes, 150);
}

TEST_F(TransmitterTest, CommandArrivingWhileThePeriodIsOverStartsThePause)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    tx_->TxState = TxPeriodOver;
    Send("MEM", 6);
    EXPECT_EQ(tx_->TxState, TxPausing);
    EXPECT_TRUE(tx_->CommandWaiting);
    EXPECT_EQ(tx_->TxPauseTimer.Interval(), 5000);
    EXPECT_EQ(log_.back().text, "Pause timer start");
}

TEST_F(TransmitterTest, DelaysAfterCsyAndAccGrowWithEachOne)
{
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(0), 100);
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(1), 101);
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(2), 102);
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(3), 103);
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(4), 105);
    EXPECT_EQ(TOaP_Transmitter::CsyDelay(100), 230);
    EXPECT_EQ(TOaP_Transmitter::AccDelay(100), 230);

    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    const std::vector<std::pair<std::string, int>> expected = {
        {"CSY,CNV", 100}, {"CSY,LTR", 101}, {"ACC,1", 100}, {"CSY,EDN", 102}, {"GIN", 0}};
    for (const auto& [command, delay] : expected) {
        clock_.Advance(20);
        Send(command, 5);
        RunUntilReplyDue();
        EXPECT_EQ(tx_->PostDelayMs, delay) << command;
    }
    clock_.Advance(20);
    const int64_t handed = clock_.NowMs();
    Send("MEM", 5);  // after GIN: no delay
    EXPECT_EQ(sound_.frames.back().atMs, handed);
    EXPECT_EQ(tx_->CsyCount, 3);
    EXPECT_EQ(tx_->AccCount, 1);
}

TEST_F(TransmitterTest, TheFrameAfterACsyWaitsForItsDelay)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    Send("CSY,CNV", 5);
    RunUntilReplyDue();
    const int64_t handed = clock_.NowMs();
    Send("SIN", 5);
    EXPECT_TRUE(tx_->Cmd_delay_timer.Running());
    clock_.Advance(99);
    EXPECT_NE(sound_.frames.back().frame.command, "SIN\r");
    clock_.Advance(1);
    EXPECT_EQ(sound_.frames.back().frame.command, "SIN\r");
    EXPECT_EQ(sound_.frames.back().atMs, handed + 100);
}

TEST_F(TransmitterTest, SequenceWrapsWithANewLeadIn)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    RunUntilReplyDue();
    tx_->FrameCounter = 254;
    Send("MEM", 5);
    EXPECT_EQ(sound_.frames.back().frame.sequence, 255);
    RunUntilReplyDue();
    Send("EPG", 6);
    EXPECT_EQ(sound_.frames.back().frame.sequence, 0);
    EXPECT_EQ(sound_.frames.back().frame.command, "oaa\r");
    EXPECT_EQ(sound_.frames.back().frame.preambleBytes, 20);  // keyed already
    RunUntilReplyDue();
    EXPECT_EQ(sound_.frames.back().frame.sequence, 1);
    EXPECT_EQ(sound_.frames.back().frame.command, "EPG\r");
}

TEST_F(TransmitterTest, ACommandLongerThanAFrameCarriesIsRefused)
{
    ASSERT_TRUE(Open());
    std::string error;
    EXPECT_FALSE(tx_->SendOnAir(std::string(255, 'A'), 5, error));
    EXPECT_EQ(error, "Error : The command is too long for On-Air programming (255 characters, at "
                     "most 254).");
    EXPECT_TRUE(sound_.frames.empty());
    EXPECT_TRUE(log_.empty());

    Send(std::string(254, 'A'), 5);  // the lead-in
    RunUntilReplyDue();
    ASSERT_EQ(sound_.frames.size(), 2u);
    EXPECT_EQ(sound_.frames[1].error, "");
    EXPECT_EQ(sound_.frames[1].frame.command, std::string(254, 'A') + "\r");
}

TEST_F(TransmitterTest, LongPreamblesAndLongCommandsPlayWhole)
{
    OnAirSettings settings;
    settings.Preamble1 = 300;  // the 2000 ms choice
    Make(settings);
    ASSERT_TRUE(Open());
    const std::string command = "ACC," + std::string(200, 'x');
    Send(command, 5);
    RunUntilReplyDue();
    ASSERT_EQ(sound_.frames.size(), 2u);
    EXPECT_EQ(sound_.frames[0].frame.preambleBytes, 300);
    EXPECT_EQ(sound_.frames[1].error, "");
    EXPECT_EQ(sound_.frames[1].frame.command, command + "\r");
}

TEST_F(TransmitterTest, StopOnAirStopsTimersAndSoundAndClosesTheLink)
{
    ASSERT_TRUE(Open());
    Send("oam", 13);
    clock_.Advance(600);
    tx_->StopOnAir();
    for (TTimer* t : {&tx_->OaP_Timer, &tx_->TxPauseTimer, &tx_->TxEnd, &tx_->Cmd_delay_timer,
                      &tx_->TxOffTimer, &tx_->VOXTimer})
        EXPECT_FALSE(t->Running());
    EXPECT_FALSE(sound_.Playing());
    EXPECT_EQ(link_.calls.back().what, "ClosePort");
}

TEST_F(TransmitterTest, TestFilesHoldSixteenZeroBitsAtHalfAndFullVolume)
{
    tx_->SetVolume(80);
    tx_->MakeTestFiles();
    EXPECT_EQ(tx_->TestTonePath, dir_ + "~tone_test_temp.wav");
    EXPECT_EQ(tx_->VoxKickPath, dir_ + "~VOX_kick_temp.wav");
    EXPECT_TRUE(tx_->ToneFilesMade);
    const std::vector<std::pair<std::string, int>> files = {
        {tx_->TestTonePath, VolumeAmplitude(40)}, {tx_->VoxKickPath, VolumeAmplitude(80)}};
    for (const auto& [path, amplitude] : files) {
        WaveFile wave;
        std::string error;
        ASSERT_TRUE(ReadWave(path, wave, error)) << error;
        EXPECT_EQ(wave.samples.size(), 587u);
        int peak = 0;
        for (int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(peak, amplitude);
        EXPECT_GE(peak, amplitude * 99 / 100);
    }
    EXPECT_TRUE(sound_.requests.empty());  // written, not played
}

TEST_F(TransmitterTest, TestToneLoopsUntilToggledOff)
{
    tx_->MakeTestFiles();
    std::string error;
    EXPECT_TRUE(tx_->ToggleTestTone(error));
    ASSERT_EQ(sound_.requests.size(), 1u);
    EXPECT_EQ(sound_.requests[0].path, tx_->TestTonePath);
    EXPECT_TRUE(sound_.requests[0].loop);
    EXPECT_FALSE(sound_.requests[0].noStop);
    EXPECT_FALSE(tx_->ToggleTestTone(error));
    EXPECT_FALSE(sound_.Playing());
}

TEST_F(TransmitterTest, ATestToneThatCannotPlayStaysOffAndSaysWhy)
{
    tx_->MakeTestFiles();
    sound_.failWith = "No audio output device is available.";
    std::string error;
    EXPECT_FALSE(tx_->ToggleTestTone(error));
    EXPECT_FALSE(tx_->TestToneOn);
    EXPECT_EQ(error, "No audio output device is available.");
}

TEST_F(TransmitterTest, NoSoundOutputIsLoggedAndTheWriteGoesOn)
{
    sound_.failWith = "No audio output device is available.";
    ASSERT_TRUE(Open());
    Send("oam", 13);
    EXPECT_EQ(TimeOf("OaP sound error: No audio output device is available."), clock_.NowMs());
    RunUntilReplyDue();  // the reply time-out still runs
    clock_.Advance(2000);
    EXPECT_EQ(replies_.size(), 1u);
}

struct SettingsCase {
    const char* name;
    OnAirSettings in;
    OnAirSettings out;  // after ShowSettings and ApplySettings
};

class SettingsRoundTrip : public TransmitterTest,
                          public testing::WithParamInterface<SettingsCase> {};

OnAirSettings S(int send, int pause, int cutoff, int volume, int p1, int p2)
{
    OnAirSettings s;
    s.TransceiverSendTime = send;
    s.TransceiverPauseTime = pause;
    s.TransceiverCutoffTime = cutoff;
    s.PCVolume = volume;
    s.Preamble1 = p1;
    s.Preamble2 = p2;
    return s;
}

TEST_P(SettingsRoundTrip, ComeBackAsTheDialogShowsThem)
{
    const SettingsCase& c = GetParam();
    Make(c.in);
    EXPECT_GT(tx_->TxSendMs - 15000, 0);
    EXPECT_GT(tx_->TxPauseMs, 0);
    EXPECT_GT(tx_->TxCutoffMs - 500, 0);
    const OaPDialogSelection selection = tx_->ShowSettings();
    EXPECT_TRUE(tx_->ApplySettings(selection, tx_->SaveSettings));
    const OnAirSettings out = tx_->TakenSettings();
    EXPECT_EQ(out.TransceiverSendTime, c.out.TransceiverSendTime);
    EXPECT_EQ(out.TransceiverPauseTime, c.out.TransceiverPauseTime);
    EXPECT_EQ(out.TransceiverCutoffTime, c.out.TransceiverCutoffTime);
    EXPECT_EQ(out.PCVolume, c.out.PCVolume);
    EXPECT_EQ(out.Preamble1, c.out.Preamble1);
    EXPECT_EQ(out.Preamble2, c.out.Preamble2);
    EXPECT_EQ(out.VoxSetupTime, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRoundTrip,
    testing::Values(
        SettingsCase{"Defaults", S(3, 5, 3, 50, 150, 20), S(3, 5, 3, 50, 150, 20)},
        SettingsCase{"LongPreambleRoundsDown", S(3, 5, 3, 50, 100, 20), S(3, 5, 3, 50, 90, 20)},
        SettingsCase{"OutOfListValues", S(12, 11, 6, 50, 10, 20), S(3, 10, 1, 50, 75, 20)},
        SettingsCase{"LongestChoice", S(10, 10, 5, 100, 300, 20), S(10, 10, 5, 100, 300, 20)},
        SettingsCase{"ZeroTimesNeverGiveZeroTimers", S(0, 0, 0, 50, 150, 20),
                     S(3, 10, 1, 50, 150, 20)},
        SettingsCase{"NegativeTimes", S(-4, -1, -2, 50, 150, 20), S(3, 10, 1, 50, 150, 20)},
        SettingsCase{"VolumeAboveFullIsClamped", S(3, 5, 3, 180, 150, 20),
                     S(3, 5, 3, 100, 150, 20)},
        SettingsCase{"VolumeBelowZeroIsClamped", S(3, 5, 3, -7, 150, 20), S(3, 5, 3, 0, 150, 20)},
        // The empty last item of the preamble list keeps the long preamble in force.
        SettingsCase{"PreambleOnTheEmptyItem", S(3, 5, 3, 50, 320, 20), S(3, 5, 3, 50, 319, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransmitterTest, ShowSettingsSelectsTheListItems)
{
    const OaPDialogSelection s = tx_->ShowSettings();
    EXPECT_TRUE(tx_->SaveSettings);
    EXPECT_EQ(SendTimeItems()[static_cast<size_t>(s.SendTimeIndex)], "3");
    EXPECT_EQ(PauseTimeItems()[static_cast<size_t>(s.PauseIndex)], "5");
    EXPECT_EQ(PreambleItems()[static_cast<size_t>(s.PreambleIndex)], "1000");
    EXPECT_EQ(CutoffTimeItems()[static_cast<size_t>(s.CutoffIndex)], "3");
    EXPECT_EQ(s.Volume, 50);
    EXPECT_EQ(PreambleItems().size(), 21u);
    EXPECT_EQ(PreambleItems().back(), "");

    OaPDialogSelection none;
    EXPECT_FALSE(tx_->ApplySettings(none, false));
    EXPECT_EQ(tx_->TxSendMs, 180000);
    EXPECT_EQ(tx_->TxPauseMs, 10000);
    EXPECT_EQ(tx_->PreambleMs, 500);
    EXPECT_EQ(tx_->Preamble1, 75);
    EXPECT_EQ(tx_->TxCutoffMs, 1000);
}

}  // namespace

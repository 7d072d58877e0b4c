/*
 * Sends scanner commands as sound through a transceiver keyed by its VOX, and keeps transmission
 * inside the allowed send and pause times. SendOnAir stores a command, Cmd_delay_timerTimer
 * decides by TxState whether it goes out now or waits, and Transmit builds the frame and starts
 * the timers. TxEndTimer then waits for the reply or follows a lead-in with the command it held
 * back. The timer handlers share TxState, VoxToneOn and the current command, so a change to one
 * handler must be checked against the others.
 */
#include "link/OaP_Transmitter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "link/Crc_calc.h"
#include "link/Fskgen.h"
#include "link/OnAirFrame.h"
#include "link/Wavplay.h"
#include "platform/core/Sound.h"

namespace {

// Both ends are included. The step must be positive, or the loop does not end.
std::vector<AnsiString> NumberItems(int from, int to, int step)
{
    std::vector<AnsiString> items;
    for (int v = from; v <= to; v += step) items.push_back(IntToStr(v));
    return items;
}

// -1 stands for no selection, used when a value in force has no item in its list.
int IndexOrNone(int index, size_t count)
{
    return index >= 0 && static_cast<size_t>(index) < count ? index : -1;
}

// The number of the selected item, kept as it was when the item is not a number.
void TakeItemNumber(const std::vector<AnsiString>& items, int index, int& value)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    TryStrToInt(items[static_cast<size_t>(index)], value);
}

// Multiplies in 64 bits and then limits the result: 40000 minutes would be 2,400,000,000 ms, more
// than an int holds, and become INT_MAX.
int ClampedProduct(int64_t value, int64_t factor)
{
    return static_cast<int>(std::clamp<int64_t>(value * factor, INT_MIN, INT_MAX));
}

// Larger preambles than this would be minutes of sound per frame.
constexpr int kMaxPreambleBytes = 65535;

}  // namespace

const std::vector<AnsiString>& SendTimeItems()
{
    // "Infinite" takes index 0, so the index of each number equals its minutes; ShowSettings
    // relies on that.
    static const std::vector<AnsiString> items = [] {
        std::vector<AnsiString> v{"Infinite"};
        for (const auto& n : NumberItems(1, 10, 1)) v.push_back(n);
        return v;
    }();
    return items;
}

const std::vector<AnsiString>& PauseTimeItems()
{
    static const std::vector<AnsiString> items = NumberItems(1, 10, 1);
    return items;
}

const std::vector<AnsiString>& PreambleItems()
{
    static const std::vector<AnsiString> items = [] {
        // Milliseconds, 100 to 2000, at indices 0 to 19. The empty item at index 20 is not a
        // number, so choosing it leaves the preamble as it is.
        std::vector<AnsiString> v = NumberItems(100, 2000, 100);
        v.push_back("");
        return v;
    }();
    return items;
}

const std::vector<AnsiString>& CutoffTimeItems()
{
    static const std::vector<AnsiString> items = NumberItems(1, 5, 1);
    return items;
}

const std::vector<AnsiString>& VolumeItems()
{
    static const std::vector<AnsiString> items = NumberItems(0, 100, 1);
    return items;
}

TOaP_Transmitter::TOaP_Transmitter(TScannerLink& link, LogHandler addLog,
                                   ReplyHandler onScannerReply, std::string programFolder,
                                   const OnAirSettings& settings)
    : link_(link),
      addLog_(std::move(addLog)),
      onScannerReply_(std::move(onScannerReply)),
      programFolder_(std::move(programFolder))
{
    BuildCrcTables();
    BuildGolayTable();
    // The handlers capture this, so the object must stay at its address for as long as the timers
    // can fire.
    OaP_Timer.SetOnTimer([this](TObject*) { OaP_TimerTimer(); });
    TxPauseTimer.SetOnTimer([this](TObject*) { TxPauseTimerTimer(); });
    TxEnd.SetOnTimer([this](TObject*) { TxEndTimer(); });
    Cmd_delay_timer.SetOnTimer([this](TObject*) { Cmd_delay_timerTimer(); });
    TxOffTimer.SetOnTimer([this](TObject*) { TxOffTimerTimer(); });
    VOXTimer.SetInterval(100);
    VOXTimer.SetOnTimer([this](TObject*) { VOXTimerTimer(); });
    TakeSettings(settings);
    TxState = TxIdle;
    CurrentCommand.clear();
}

void TOaP_Transmitter::TakeSettings(const OnAirSettings& s)
{
    // Values that would give a timer of 0 ms or less become what the set-up dialog makes of
    // them: a send time below one minute 3 minutes, a pause below one second 10 seconds, a
    // cut-off below one second 1 second.
    TxSendMs = ClampedProduct(s.TransceiverSendTime >= 1 ? s.TransceiverSendTime : 3, 60000);
    // The lower limits also serve the timers that run for less than the full time: one minute less
    // 15 s leaves 45 s, and one second less 500 ms leaves 500 ms.
    TxPauseMs = ClampedProduct(s.TransceiverPauseTime >= 1 ? s.TransceiverPauseTime : 10, 1000);
    TxCutoffMs = ClampedProduct(s.TransceiverCutoffTime >= 1 ? s.TransceiverCutoffTime : 1, 1000);
    VoxSetupMs = std::clamp(s.VoxSetupTime, 0, 60000);
    Preamble1 = std::clamp(s.Preamble1, 0, kMaxPreambleBytes);
    Preamble2 = std::clamp(s.Preamble2, 0, kMaxPreambleBytes);
    Volume = std::clamp(s.PCVolume, 0, 100);
}

// The way back from milliseconds to the units of the settings. Values that TakeSettings replaced
// come back replaced: a stored send time of 0 returns as 3.
OnAirSettings TOaP_Transmitter::TakenSettings() const
{
    OnAirSettings s;
    s.TransceiverSendTime = TxSendMs / 60000;
    s.TransceiverPauseTime = TxPauseMs / 1000;
    s.TransceiverCutoffTime = TxCutoffMs / 1000;
    s.VoxSetupTime = VoxSetupMs;
    s.PCVolume = Volume;
    s.Preamble1 = Preamble1;
    s.Preamble2 = Preamble2;
    return s;
}

void TOaP_Transmitter::SetVolume(int volume) { Volume = std::clamp(volume, 0, 100); }

// Switching off and on again makes a running timer start a full new interval. The interval is at
// least 1 ms, whatever the caller's subtraction gives.
void TOaP_Transmitter::StartTimer(TTimer& timer, int intervalMs)
{
    timer.SetEnabled(false);
    timer.SetInterval(std::max(intervalMs, 1));
    timer.SetEnabled(true);
}

void TOaP_Transmitter::StopAllTimers()
{
    OaP_Timer.SetEnabled(false);
    TxPauseTimer.SetEnabled(false);
    TxEnd.SetEnabled(false);
    Cmd_delay_timer.SetEnabled(false);
    TxOffTimer.SetEnabled(false);
    VOXTimer.SetEnabled(false);
}

bool TOaP_Transmitter::OpenOnAir(int baudRate, const AnsiString& portName, const TReplyHandling& h)
{
    ResetSequence();
    // A write starts with the transceiver at rest, whatever an earlier write left.
    StopAllTimers();
    TxState = TxIdle;
    // The tone files are made at the first opening and kept for later ones.
    if (!ToneFilesMade) MakeTestFiles();
    Handling = h;
    // The caller's mode is replaced; the rest of the handling is taken as given.
    Handling.Mode = 3;
    return link_.OpenPort(baudRate, portName, Handling);
}

void TOaP_Transmitter::ResetSequence()
{
    CommandWaiting = false;
    // Transmit adds one before use, so 255 makes the first frame of a write wrap to number 0 and
    // go out as the lead-in.
    FrameCounter = 255;
    PostDelayMs = 0;
    VoxToneOn = false;
    CsyCount = 0;
    AccCount = 0;
}

bool TOaP_Transmitter::SendOnAir(const AnsiString& command, int okCode, std::string& error)
{
    // Checked before any timer or member is touched, so a refused command leaves the running
    // transmission as it was. A return of true means accepted, not yet sent.
    if (static_cast<int>(command.size()) > kMaxOnAirCommand) {
        error = "Error : The command is too long for On-Air programming (" +
                IntToStr(static_cast<long long>(command.size())) + " characters, at most " +
                IntToStr(kMaxOnAirCommand) + ").";
        return false;
    }
    // Stops the waiting for the previous frame, so that its timeout cannot be reported against the
    // new command.
    TxEnd.SetEnabled(false);
    OaP_Timer.SetEnabled(false);
    CurrentOkCode = okCode;
    CurrentCommand = command;
    // The delay was set by the previous Transmit: it is the time the scanner gets after that frame
    // before the next one starts.
    if (PostDelayMs <= 0)
        Cmd_delay_timerTimer();
    else
        StartTimer(Cmd_delay_timer, PostDelayMs);
    return true;
}

void TOaP_Transmitter::SetReplyHandling(const TReplyHandling& h)
{
    Handling = h;
    link_.SetReplyHandling(Handling);
}

void TOaP_Transmitter::StopOnAir()
{
    // The timers go first, so no handler can start a tone again after the sound has stopped.
    // TxState is left alone; OpenOnAir resets it.
    StopAllTimers();
    StopSound();
    link_.ClosePort();
}

// Builds, logs and writes the sound of one frame and returns its length in bits, from which
// Transmit works out the air time. 0 means that there is no frame.
int TOaP_Transmitter::BuildFrame(const AnsiString& command, int sequence, int volume,
                                 int preamble, std::string& error)
{
    // The command already ends in '\r', so the message reports n - 1 characters and the log drops
    // the last one.
    const int n = static_cast<int>(command.size());
    if (n < 1 || n > kMaxFrameCommandLength) {
        error = "Error : The command is too long for On-Air programming (" + IntToStr(n - 1) +
                " characters, at most " + IntToStr(kMaxOnAirCommand) + ").";
        return 0;
    }
    const AnsiString bits =
        AirDataBitString(BuildAirData(BuildFrameBytes(command, sequence), preamble));
    FskParams params = OnAirFskParams(volume);
    // The buffer is sized from the bit count, so long commands and long preambles fit whole.
    const std::vector<int16_t> samples = GenerateFsk(bits, params);
    // Consecutive sequence numbers, including 255 to 0, differ in being odd or even, so a frame is
    // not written over the file of the one before it.
    const std::string path = programFolder_ + "~FSK_sound_temp" + IntToStr(sequence % 2) + ".wav";
    addLog_("OaP-send[" + IntToStr(sequence) + "] " + command.substr(0, command.size() - 1) +
            " = " + BitStringHex(bits));
    std::string soundError;
    // A failed write is just logged. The bit count is still returned, so the timers run on and the
    // missing reply ends the wait.
    if (!WriteWaveFile(params.SampleCount, samples.data(), params, true, path, soundError))
        addLog_("OaP sound error: " + soundError);
    return static_cast<int>(bits.size());
}

int TOaP_Transmitter::MakeToneWave(const AnsiString& bits, const AnsiString& name, int volume,
                                   std::string& path)
{
    FskParams params = OnAirFskParams(volume);
    const std::vector<int16_t> samples = GenerateFsk(bits, params);
    path = programFolder_ + name + ".wav";
    std::string error;
    if (!WriteWaveFile(params.SampleCount, samples.data(), params, false, path, error))
        addLog_("OaP sound error: " + error);
    return static_cast<int>(bits.size());
}

void TOaP_Transmitter::MakeTestFiles()
{
    // Sixteen bits at 1200 bit/s of a 1200 Hz tone are sixteen whole cycles, so the end of the
    // tone fits its beginning when it repeats.
    const AnsiString zeros(16, '0');
    MakeToneWave(zeros, "~tone_test_temp", Volume / 2, TestTonePath);
    MakeToneWave(zeros, "~VOX_kick_temp", Volume, VoxKickPath);
    ToneFilesMade = true;
}

void TOaP_Transmitter::Transmit(AnsiString command, int okCode, bool continuing)
{
    PostDelayMs = 0;
    Handling.OkCode = okCode;
    // Numbers run from 0 to 255. At each wrap the command is held back and "oaa" takes number 0;
    // TxEndTimer then sends the held command, which gets number 1.
    FrameCounter += 1;
    if (FrameCounter >= 256) {
        FrameCounter = 0;
        HeldCommand = command;
        HeldOkCode = okCode;
        command = "oaa";
        LeadInSent = true;
        Handling.OkCode = kLeadInOkCode;
        PostDelayMs = kLeadInDelayMs;
    } else {
        LeadInSent = false;
    }
    // Taken after the possible swap, so a held "CSY" or "ACC" is not counted until it goes out
    // itself. Their delays depend on how many were sent since ResetSequence.
    const AnsiString prefix = command.substr(0, 3);
    if (prefix == "CSY") {
        PostDelayMs = CsyDelay(CsyCount);
        CsyCount += 1;
    } else if (prefix == "ACC") {
        PostDelayMs = AccDelay(AccCount);
        AccCount += 1;
    }
    // Set after the expected answer is known, since a lead-in waits for a different code than the
    // command.
    link_.SetReplyHandling(Handling);
    link_.StartSimulationTimer();
    command += '\r';
    std::string error;
    // The first frame after a rest takes Preamble1; one that follows while the transceiver is
    // still on takes Preamble2.
    const int bits = BuildFrame(command, FrameCounter, Volume, continuing ? Preamble2 : Preamble1,
                                error);
    if (bits == 0) {
        // Nothing goes on air; the write engine hears of it as a frame that drew no reply.
        addLog_(error);
        StartTimer(OaP_Timer, Handling.TimeoutMs);
        return;
    }
    StartTimer(TxEnd, FrameAirTimeMs(bits) + VoxSetupMs);
    VoxToneOn = false;  // the frame's sound has replaced the kick tone
    // From now on the VOX timer tries every 100 ms to start the kick tone that holds the
    // transceiver between frames.
    StartTimer(VOXTimer, 100);
    addLog_("TxEnd timer start");
}

// Runs when the delay is over, or directly from SendOnAir when there is none. Depending on TxState
// the command is sent at once or left for the end of the pause.
void TOaP_Transmitter::Cmd_delay_timerTimer()
{
    Cmd_delay_timer.SetEnabled(false);
    switch (TxState) {
    case TxIdle:
        // The period ends 15 s early, so a frame already playing can finish within the send time:
        // 3 minutes give 165 s.
        StartTimer(TxPauseTimer, TxSendMs - 15000);
        TxState = TxOn;
        Transmit(CurrentCommand, CurrentOkCode, false);
        TxOffTimer.SetEnabled(false);
        addLog_("Contiguous Transmission timer start");
        break;
    case TxOn:
        Transmit(CurrentCommand, CurrentOkCode, true);
        TxOffTimer.SetEnabled(false);
        break;
    case TxPeriodOver:
        // The period ran out before this command came, so the rest starts here and the command
        // waits for its end.
        StartTimer(TxPauseTimer, TxPauseMs);
        TxState = TxPausing;
        CommandWaiting = true;
        addLog_("Pause timer start");
        break;
    case TxPausing:
        CommandWaiting = true;
        break;
    default:
        break;
    }
}

// One timer measures both the sending period and the rest, and TxState tells which has ended. In
// the other states its firing changes nothing.
void TOaP_Transmitter::TxPauseTimerTimer()
{
    TxPauseTimer.SetEnabled(false);
    if (TxState == TxOn) {
        if (VoxToneOn) {
            // No frame plays, only the kick tone holds the transceiver: rest now.
            StartTimer(TxPauseTimer, TxPauseMs);
            addLog_("Pause timer start3");
            TxState = TxPausing;
            VOXTimer.SetEnabled(false);
            StopSound();
            VoxToneOn = false;
            addLog_("VOX tone stopped");
        } else {
            TxState = TxPeriodOver;  // rest when the playing frame ends
        }
    } else if (TxState == TxPausing) {
        // Without a waiting command the transceiver stays idle, and the next SendOnAir starts a
        // new period.
        TxState = TxIdle;
        if (CommandWaiting) {
            CommandWaiting = false;
            StartTimer(TxPauseTimer, TxSendMs - 15000);
            addLog_("Contiguous TX timer start");
            TxState = TxOn;
            Transmit(CurrentCommand, CurrentOkCode, false);
        }
    }
}

void TOaP_Transmitter::TxEndTimer()
{
    TxEnd.SetEnabled(false);
    // The period ended while this frame was playing, so the rest that was put off begins now.
    if (TxState == TxPeriodOver) {
        StartTimer(TxPauseTimer, TxPauseMs);
        addLog_("Pause timer start3");
        TxState = TxPausing;
        VOXTimer.SetEnabled(false);
        if (VoxToneOn) {
            StopSound();
            VoxToneOn = false;
            addLog_("VOX tone stopped");
        }
    }
    if (!VoxToneOn) {
        // Half a second before the VOX would let go, the transmitter counts as off; a cut-off of 1
        // s gives 500 ms. The kick tone or a new frame stops this timer.
        StartTimer(TxOffTimer, TxCutoffMs - 500);
        addLog_("VOX-CutOff-Timer start");
    }
    if (LeadInSent) {
        std::string error;
        // The held command passed the length check when it was first accepted, so the error text
        // is not needed. If a rest has begun, the command is marked as waiting.
        SendOnAir(HeldCommand, HeldOkCode, error);  // follows after the lead-in's delay
    } else {
        StartTimer(OaP_Timer, Handling.TimeoutMs);  // the reply is now due
    }
}

void TOaP_Transmitter::TxOffTimerTimer()
{
    TxOffTimer.SetEnabled(false);
    // The next command then goes out with the long preamble and starts a new sending period.
    if (TxState == TxOn) TxState = TxIdle;  // the VOX dropped out: next frame keys up again
}

// In TxOn it repeats until the kick tone plays, then stops itself. Once the period is over it ends
// the tone instead, and in the remaining states it has nothing to do.
void TOaP_Transmitter::VOXTimerTimer()
{
    switch (TxState) {
    case TxOn:
        if (!VoxToneOn) {
            // Fails while the frame still plays; the next attempt follows 100 ms later.
            VoxToneOn = StartVoxTone();
            if (VoxToneOn) {
                VOXTimer.SetEnabled(false);
                TxOffTimer.SetEnabled(false);
                addLog_("VOX tone started");
            }
        }
        break;
    case TxPeriodOver:
        if (VoxToneOn) {
            StopSound();
            VoxToneOn = false;
            VOXTimer.SetEnabled(false);
            addLog_("VOX tone stopped");
        }
        break;
    default:
        VOXTimer.SetEnabled(false);
        break;
    }
}

void TOaP_Transmitter::OaP_TimerTimer()
{
    addLog_("OaP Command Response Timer t.o.");
    // Stopped before the callback, so that a command sent from inside it can start the timer
    // again.
    OaP_Timer.SetEnabled(false);
    // A missing reply reaches the handler like a real one, with the timeout code and empty text.
    if (onScannerReply_) onScannerReply_(Handling.TimeoutCode, "");
}

bool TOaP_Transmitter::StartVoxTone()
{
    std::string error;
    return CurrentSoundService().PlayFile(VoxKickPath, true, true, error);
}

bool TOaP_Transmitter::PlayTestTone(std::string& error)
{
    return CurrentSoundService().PlayFile(TestTonePath, true, false, error);
}

void TOaP_Transmitter::StopSound() { CurrentSoundService().StopSound(); }

bool TOaP_Transmitter::ToggleTestTone(std::string& error)
{
    TestToneOn = !TestToneOn;
    if (!TestToneOn)
        StopSound();
    else if (!PlayTestTone(error))
        TestToneOn = false;  // says so rather than showing "Stop" over silence
    return TestToneOn;
}

OaPDialogSelection TOaP_Transmitter::ShowSettings()
{
    SaveSettings = true;
    OaPDialogSelection s;
    s.SendTimeIndex = IndexOrNone(TxSendMs / 60000, SendTimeItems().size());
    s.PauseIndex = IndexOrNone(TxPauseMs / 1000 - 1, PauseTimeItems().size());
    // Bytes to milliseconds to index: 75 bytes give 500 ms, and 500 / 100 - 1 is index 4, the item
    // "500".
    s.PreambleIndex = IndexOrNone(Preamble1 * 8000 / 1200 / 100 - 1, PreambleItems().size());
    s.CutoffIndex = IndexOrNone(TxCutoffMs / 1000 - 1, CutoffTimeItems().size());
    s.Volume = Volume;
    // The empty last item of the preamble list keeps PreambleMs: let that be the long preamble
    // in force, not a preamble of nothing.
    PreambleMs = Preamble1 * 1000 / 150;
    return s;
}

bool TOaP_Transmitter::ApplySettings(const OaPDialogSelection& sel, bool saveChecked)
{
    SaveSettings = saveChecked;

    int minutes = 3;
    if (sel.SendTimeIndex > 0) {
        // The value in force is the fallback if the chosen item cannot be read as a number.
        minutes = TxSendMs / 60000;
        TakeItemNumber(SendTimeItems(), sel.SendTimeIndex, minutes);
    }
    TxSendMs = minutes * 60000;

    int seconds = TxPauseMs / 1000;
    if (sel.PauseIndex >= 0)
        TakeItemNumber(PauseTimeItems(), sel.PauseIndex, seconds);
    else
        seconds = 10;
    TxPauseMs = seconds * 1000;

    if (sel.PreambleIndex >= 0)
        TakeItemNumber(PreambleItems(), sel.PreambleIndex, PreambleMs);
    else
        PreambleMs = 500;

    int cutoff = TxCutoffMs / 1000;
    if (sel.CutoffIndex >= 0)
        TakeItemNumber(CutoffTimeItems(), sel.CutoffIndex, cutoff);
    else
        cutoff = 1;
    TxCutoffMs = cutoff * 1000;

    // The reverse of ShowSettings: 500 ms give 75 bytes. Preamble2 is not changed here.
    Preamble1 = PreambleMs * 150 / 1000;  // at 1200 bit/s, 150 bytes last one second
    return SaveSettings;
}

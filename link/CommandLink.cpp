/*
 * Runs the exchange with the scanner: a command is written, Timer1 is armed, and a reply, a
 * time-out or a hang-up ends the wait. Handling.Mode picks the client and the rules for matching
 * and resending. When simulating, the same timer delivers a made-up or file reply instead of a
 * time-out. Queue doubles as the open flag: commands, replies, hang-ups and timer ticks are
 * ignored while it is null. In online mode it also holds the commands waiting behind the one in
 * flight, with STS kept apart in StsPending.
 */
#include "link/CommandLink.h"

#include <algorithm>

#include "link/ReplyFields.h"

TCommandLink::TCommandLink(TCommPort& port, TLinkServices services)
    : port_(port), services_(std::move(services))
{
    Timer1.SetEnabled(false);
    Timer1.SetInterval(200);
    Timer1.SetOnTimer([this](TObject* sender) { Timer1Timer(sender); });
    port_.SetOnReceiveData([this](TObject* sender, const char* buffer, uint16_t length) {
        Commz1ReceiveData(sender, buffer, length);
    });
    port_.SetOnRequestHangup([this](TObject* sender) { Commz1RequestHangup(sender); });
}

TCommandLink::~TCommandLink()
{
    ClosePort();
    // The handlers capture this, so they are cleared before the link goes; the port itself must
    // outlive the link.
    port_.SetOnReceiveData({});
    port_.SetOnRequestHangup({});
}

TLinkSettings TCommandLink::CurrentSettings() const
{
    return services_.Settings ? services_.Settings() : TLinkSettings{};
}

bool TCommandLink::Simulating() const { return !CurrentSettings().Simulation.empty(); }

void TCommandLink::Log(const AnsiString& line)
{
    if (services_.AddLog) services_.AddLog(line);
}

bool TCommandLink::OpenOnline(int baudRate, const AnsiString& portName)
{
    Handling.Mode = ModeOnline;
    // The simulated 1 ms ends up as 10 ms, the floor in StartReplyTimer. Three retries mean four
    // writes of a command at most.
    Handling.TimeoutMs = Simulating() ? 1 : 3000;
    Handling.Retries = 3;
    return OpenPort(baudRate, portName, Handling);
}

bool TCommandLink::OpenPort(int baudRate, const AnsiString& portName, const TReplyHandling& h)
{
    // Clears what an earlier session left: with InFlight still set, the first queued command would
    // wait for a reply that never comes.
    Queue = std::make_unique<TStringList>();
    StsPending = false;
    InFlight = false;
    SetReplyHandling(h);

    // A negative rate would wrap to a huge unsigned one: -1 would become 4294967295.
    port_.SetBaudRate(static_cast<uint32_t>(std::max(baudRate, 0)));
    port_.SetCommName(portName);
    port_.SetOutx_XonXoffFlow(false);
    try {
        port_.StartComm();
    } catch (const ECommsError&) {
        // Read before StopComm, so that stopping cannot change the reported reason.
        const std::string reason = port_.LastError();
        port_.StopComm();
        AnsiString text = "Error : Cannot open \"" + portName + "\" port.\n" +
                          "        Port may be used by other software.";
        // What the system found out, so that a missing or forbidden port is not taken for a busy one.
        if (!reason.empty()) text += "\n        " + reason;
        if (services_.ShowError) services_.ShowError(text);
        Queue.reset();
        return false;
    }
    if (services_.Wait) services_.Wait(100);
    port_.SetSleepTime(0);

    if (Simulating()) {
        SimReplies = std::make_unique<TStringList>();
        SimCounter = 0;
        // The serial write makes its replies up in SimulateSerialWrite and needs no file.
        if (Handling.Mode != ModeSerialWrite) {
            const TLinkSettings settings = CurrentSettings();
            std::optional<std::string> file;
            if (services_.ChooseReplyFile)
                file = services_.ChooseReplyFile("Simulated response file", settings.ProgramFolder);
            // A cancelled chooser ends the opening (the user asked for no simulated exchange).
            if (!file) {
                ClosePort();
                return false;
            }
            std::string error;
            if (!SimReplies->LoadFromFile(*file, &error)) {
                if (services_.ShowError) services_.ShowError(error);
                ClosePort();
                return false;
            }
            SimIndex = 0;
            SimNumber = 1;
            if (Handling.Mode == ModeOnline) {
                // The first line answers STS until a later status line replaces it; other commands
                // read on from index 1.
                StsReply = SimReplies->Strings(0);
                SimIndex = 1;
            }
        }
    }
    return true;
}

void TCommandLink::SetReplyHandling(const TReplyHandling& h) { Handling = h; }

void TCommandLink::WriteLine(const AnsiString& command)
{
    TStringList lines;
    lines.Add(command);
    port_.SendSerialData(lines, true);
}

void TCommandLink::StartReplyTimer(bool start, bool simulating)
{
    // The time-out runs from this write: a timer already running starts over.
    Timer1.SetEnabled(false);
    // Never an interval of 0 or less, whatever a client passed.
    const int timeoutMs = Handling.TimeoutMs;
    // A simulated wait is a twentieth of the time-out but at least 10 ms: 3000 gives 150, 1 gives
    // 10.
    Timer1.SetInterval(std::max(1, simulating ? MaxOf(10, timeoutMs / 20) : timeoutMs));
    if (start) Timer1.SetEnabled(true);
}

// Starts a fresh exchange: replies are matched against LastCommand, resends repeat it, and the
// retry count starts over. InFlight is neither checked nor set here, so online commands that must
// wait their turn go through QueueCommand.
void TCommandLink::SendCommand(const AnsiString& command, int okCode)
{
    if (!Queue) return;  // the link is closed: nothing goes out, no time-out starts
    Handling.OkCode = okCode;
    LastCommand = command;
    Log(" Tx " + command);
    RetryCount = 0;
    WriteLine(command);
    // The main window's settings are read once per command: every command goes through here.
    const TLinkSettings settings = CurrentSettings();
    const bool simulating = !settings.Simulation.empty();
    // Simulation needs the timer even with time-outs switched off, because its tick is what
    // produces the reply.
    StartReplyTimer(simulating || settings.ReplyTimeout, simulating);
}

// Repeats LastCommand with its OkCode unchanged. The time-out is started here whatever
// ReplyTimeout says; the link's own callers compare RetryCount with Retries first.
void TCommandLink::ResendCommand()
{
    if (!Queue) return;
    Log(" Tr " + LastCommand);
    ++RetryCount;
    WriteLine(LastCommand);
    StartReplyTimer(true, Simulating());
}

void TCommandLink::QueueCommand(const AnsiString& command)
{
    if (!Queue) return;
    if (InFlight) {
        Log(" SQ " + command);
        // Repeated STS requests collapse into one flag: three made during a VOL exchange send a
        // single STS afterwards.
        if (ReplyPrefix(command) == "STS")
            StsPending = true;
        else
            Queue->Add(command);
        return;
    }
    SendCommand(command, 0);
    InFlight = true;
}

void TCommandLink::StartSimulationTimer()
{
    if (!Simulating()) return;
    Timer1.SetEnabled(false);
    Timer1.SetInterval(1);
    Timer1.SetEnabled(true);
}

// Dropping Queue marks the link closed: waiting commands are lost, and a late reply or tick is
// ignored.
void TCommandLink::ClosePort()
{
    Timer1.SetEnabled(false);
    port_.StopComm();
    Queue.reset();
    SimReplies.reset();
}

// A body other than ERR or NG counts as success. The cast keeps the low 8 bits, so codes must lie
// in 0 to 255.
uint8_t TCommandLink::CodeForBody(const AnsiString& reply) const
{
    const std::string_view body = BodyOf(reply);
    if (body == "ERR") return static_cast<uint8_t>(Handling.ErrCode);
    if (body == "NG") return static_cast<uint8_t>(Handling.NgCode);
    return static_cast<uint8_t>(Handling.OkCode);
}

void TCommandLink::ToScannerView(int code, const AnsiString& reply)
{
    if (clients_.ScannerViewReply) clients_.ScannerViewReply(static_cast<uint8_t>(code), reply);
}

void TCommandLink::ToWriteEngine(int code, const AnsiString& reply)
{
    if (clients_.WriteToScanReply) clients_.WriteToScanReply(static_cast<uint8_t>(code), reply);
}

void TCommandLink::Commz1ReceiveData(TObject*, const char* buffer, uint16_t bufferLength)
{
    if (!Queue) return;
    // The whole line counts, up to its CR: a NUL inside it is a received byte like any other.
    AnsiString reply(buffer, bufferLength);
    if (!reply.empty() && reply.back() == '\r') reply.pop_back();

    if (Handling.Mode == ModeOnline) {
        OnlineReply(reply);
        return;
    }
    Log(" Rx " + reply);
    switch (Handling.Mode) {
    case ModeScannerRead: {
        // A stray line leaves the timer running, so the wait for the right reply goes on.
        if (ReplyPrefix(reply) != ReplyPrefix(LastCommand)) return;
        Timer1.SetEnabled(false);
        const std::string_view body = BodyOf(reply);
        if (body == "ERR") {
            if (RetryCount < Handling.Retries) {
                ResendCommand();
                return;
            }
            ToScannerView(Handling.ErrCode, reply);
        } else {
            ToScannerView(body == "NG" ? Handling.NgCode : Handling.OkCode, reply);
        }
        return;
    }
    case ModeSerialWrite:
        if (ReplyPrefix(reply) != ReplyPrefix(LastCommand)) return;
        Timer1.SetEnabled(false);
        ToWriteEngine(CodeForBody(reply), reply);
        return;
    case ModeOnAirWrite:
        // No prefix check in this mode: the first line to arrive ends the wait, whatever it
        // answers.
        Timer1.SetEnabled(false);
        ToWriteEngine(CodeForBody(reply), reply);
        return;
    default: return;
    }
}

void TCommandLink::OnlineReply(const AnsiString& reply)
{
    Log(" Rx " + reply);
    if (ReplyPrefix(reply) == ReplyPrefix(LastCommand)) {
        Timer1.SetEnabled(false);
        // Cleared before QueueCommand below, which would otherwise put the next command back into
        // the queue.
        InFlight = false;
        if (reply.size() >= 7 && reply.compare(3, 4, ",ERR") == 0) {
            if (RetryCount < Handling.Retries) {
                ResendCommand();
                InFlight = true;
            }
            return;
        }
        // A pending status request goes ahead of the queue, and one reply releases one command.
        if (StsPending) {
            StsPending = false;
            if (Queue) QueueCommand("STS");
        } else if (Queue && Queue->Count() > 0) {
            const AnsiString next = Queue->Strings(0);
            Queue->Delete(0);
            QueueCommand(next);
        }
        // Comes last because the handler may close the link.
        if (clients_.HandleResponse) clients_.HandleResponse(reply);
    } else if (ReplyPrefix(reply) == "ERR") {
        // A bare ERR names no command, so it is charged to the last one sent.
        if (RetryCount < Handling.Retries) {
            ResendCommand();
            InFlight = true;
        }
    }
}

void TCommandLink::Commz1RequestHangup(TObject*)
{
    if (!Queue) return;
    // The line is dead: no resend can be answered, so the client hears at once what it would
    // hear when its retries were spent.
    Timer1.SetEnabled(false);
    switch (Handling.Mode) {
    case ModeOnline:
        if (clients_.RxErrTimerTimer) clients_.RxErrTimerTimer();
        return;
    case ModeScannerRead: ToScannerView(Handling.TimeoutCode, ""); return;
    case ModeSerialWrite:
    case ModeOnAirWrite: ToWriteEngine(Handling.TimeoutCode, ""); return;
    default: return;
    }
}

// The write modes report the first time-out at once; the other two resend until Retries is used
// up. With Retries at 3, the fourth time-out reaches the client.
void TCommandLink::ReplyTimedOut()
{
    switch (Handling.Mode) {
    case ModeOnline:
        if (RetryCount < Handling.Retries)
            ResendCommand();
        else if (clients_.RxErrTimerTimer)
            clients_.RxErrTimerTimer();
        return;
    case ModeScannerRead:
        if (RetryCount < Handling.Retries)
            ResendCommand();
        else
            ToScannerView(Handling.TimeoutCode, "");
        return;
    case ModeSerialWrite:
    case ModeOnAirWrite: ToWriteEngine(Handling.TimeoutCode, ""); return;
    default: return;
    }
}

void TCommandLink::Timer1Timer(TObject*)
{
    // One shot: the tick must not repeat while a client handles it, and the next write arms the
    // timer anew.
    Timer1.SetEnabled(false);
    if (!Queue) return;
    if (!Simulating()) {
        ReplyTimedOut();
        return;
    }
    switch (Handling.Mode) {
    case ModeOnline: SimulateOnline(); return;
    case ModeScannerRead:
    case ModeOnAirWrite: {
        // A used-up reply file is a scanner that stays silent: the client's time-out follows.
        if (!SimReplies || SimIndex >= SimReplies->Count()) {
            ReplyTimedOut();
            return;
        }
        const AnsiString line = SimReplies->Strings(SimIndex);
        // Advanced before the client is called, since the client may send or close from inside
        // that call.
        ++SimIndex;
        const uint8_t code = CodeForBody(line);
        if (Handling.Mode == ModeOnAirWrite) SimReply = line;
        Log(" Rx " + line);
        if (Handling.Mode == ModeScannerRead)
            ToScannerView(code, line);
        else
            ToWriteEngine(code, line);
        return;
    }
    case ModeSerialWrite: SimulateSerialWrite(); return;
    default: return;
    }
}

void TCommandLink::SimulateOnline()
{
    const AnsiString prefix = ReplyPrefix(LastCommand);
    if (prefix == "STS") {
        // A reply file without lines has no status reply: the scanner seems silent.
        if (StsReply.empty())
            ReplyTimedOut();
        else
            OnlineReply(StsReply);
    } else if (prefix == "KEY") {
        OnlineReply("KEY,OK");
    } else if (prefix == "QSH") {
        OnlineReply("QSH,OK");
    } else if (prefix == "VOL") {
        // "VOL,5" is answered with "VOL,OK", a bare "VOL" with "VOL,1".
        OnlineReply(LastCommand.size() > 3 && LastCommand[3] == ',' ? "VOL,OK" : "VOL,1");
    } else if (SimReplies && SimIndex < SimReplies->Count()) {
        const AnsiString line = SimReplies->Strings(SimIndex);
        ++SimIndex;
        // A status line right after a reply belongs to it. With a GID line at index 1 and an STS
        // line at 2, one command takes both: the first is its reply, the second answers the next
        // STS, and SimIndex becomes 3.
        if (SimIndex < SimReplies->Count() && ReplyPrefix(SimReplies->Strings(SimIndex)) == "STS") {
            StsReply = SimReplies->Strings(SimIndex);
            ++SimIndex;
        }
        OnlineReply(line);
    } else if (prefix == "GID") {
        OnlineReply("GID,,,,,,");
    } else {
        ReplyTimedOut();
    }
}

void TCommandLink::SimulateSerialWrite()
{
    const AnsiString prefix = ReplyPrefix(LastCommand);
    const auto isOneOf = [&prefix](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return prefix == w; });
    };
    if (prefix == "MDL") {
        SimReply = "MDL," + CurrentSettings().ModelName;
    } else if (prefix == "MEM") {
        // MEM and RMB share the counter: from 0, MEM gives 5, then RMB raises it to 10 and gives
        // 3500 - 350 = 3150.
        SimCounter += 5;
        SimReply = "MEM," + IntToStr(SimCounter);
    } else if (prefix == "RMB") {
        SimCounter += 5;
        SimReply = "RMB," + IntToStr(3500 - 35 * SimCounter);
    } else if (isOneOf({"CSY", "AGC", "ACC", "AGT", "ACT"})) {
        // The number goes out before it is raised: if CSY gets 4, a following SLI gets 5 and
        // leaves it at 5.
        SimReply = prefix + "," + IntToStr(SimNumber);
        ++SimNumber;
    } else if (isOneOf({"SLI", "GLI", "GLF", "SIH", "SIN"})) {
        SimReply = prefix + "," + IntToStr(SimNumber);
    } else {
        SimReply = prefix + ",OK";
    }
    Log(" Rx " + SimReply);
    ToWriteEngine(Handling.OkCode, SimReply);
}

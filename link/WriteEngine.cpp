// The write engine: one step per reply of the scanner, each answered with exactly one command.
#include "link/WriteSession.h"

#include <algorithm>

#include "link/ReplyFields.h"
#include "model/ModelTables.h"

namespace {

// The 15th field of a "SIN" reply (the prefix is field 0): the text between its 14th and 15th
// comma, or after its last comma when it has fewer.
AnsiString SinGroupField(const AnsiString& reply)
{
    // start stays npos until a comma turns up and then trails the last one found, so "SIN,4,7"
    // gives "7" and a reply with no comma gives an empty string.
    size_t start = AnsiString::npos;
    size_t pos = 0;
    for (int comma = 0; comma < 14; ++comma) {
        const size_t found = reply.find(',', pos);
        if (found == AnsiString::npos) break;
        start = found + 1;
        pos = found + 1;
    }
    if (start == AnsiString::npos) return "";
    const size_t end = reply.find(',', start);
    return reply.substr(start, end == AnsiString::npos ? AnsiString::npos : end - start);
}

const AnsiString kNoResponse = "Error : No response from Scanner.";
const AnsiString kCommunicationBox = "Communication Error! Please Check Scanner Remote Setting.";
const AnsiString kErrorResponse = "Error : \"Error\" response from Scanner.";
const AnsiString kWriteErrorBox = "Write error to scanner";

}  // namespace

// Goes before the Send it is meant for: activeTimeoutMs_, kept here, is what Send arms the
// watchdog with. The handling then holds for later commands too, until the next call replaces it.
void TWriteSession::PassHandling(const TReplyHandling& h)
{
    activeTimeoutMs_ = h.TimeoutMs;
    if (writingOnAir_)
        onAir_.SetReplyHandling(h);
    else
        serial_.SetReplyHandling(h);
}

// The margin on top of the reply time-out gives the link the first chance to report silence
// itself. A time-out of zero or less counts as 1 ms.
void TWriteSession::ArmWatchdog(int timeoutMs)
{
    Watchdog.SetEnabled(false);
    Watchdog.SetInterval(std::max(timeoutMs, 1) + kWatchdogMarginMs);
    Watchdog.SetEnabled(true);
}

// Turns a lost reply into an ordinary one: the no-reply code enters OnScannerReply with an empty
// text, so silence takes the same path whether the link or the watchdog noticed it. The timer is
// stopped first, so it fires once per arming.
void TWriteSession::WatchdogTimer()
{
    Watchdog.SetEnabled(false);
    Log("WTS watchdog : no reply within " + IntToStr(Watchdog.Interval()) + " ms");
    // The reply time-out the link would have given.
    OnScannerReply(static_cast<uint8_t>(writingOnAir_ ? WsOnAirNoReply : WsNoReply), "");
}

// code is what the link hands back with a good reply, so it names the step that runs next.
// programming_ follows the command words sent, which is how Fail knows whether the scanner still
// needs an "EPG".
void TWriteSession::Send(const AnsiString& command, int code)
{
    const AnsiString word = command.substr(0, 3);
    if (word == "PRG") programming_ = true;
    if (word == "EPG") programming_ = false;
    serial_.SendCommand(command, code);
    ArmWatchdog(activeTimeoutMs_);
}

// On false the failure has already been told and the command list dropped, so a caller must return
// without touching the write any further.
bool TWriteSession::SendFrame(const AnsiString& command, int code)
{
    // Each frame's reply time-out is the transmitter's own and always runs.
    Watchdog.SetEnabled(false);
    std::string error;
    if (onAir_.SendOnAir(command, code, error)) return true;
    Fail(error, MsgError, "WRTERR - Write to Scan :" + command, kWriteErrorBox, "WER");
    return false;
}

// The watchdog stops before the link closes, or it could still report a missing reply for a write
// that has ended.
void TWriteSession::CloseLink()
{
    Watchdog.SetEnabled(false);
    if (writingOnAir_)
        onAir_.StopOnAir();
    else
        serial_.ClosePort();
}

// Ends a write in one or two stages. On the serial line in programming mode the failure is parked
// in failing_ and an "EPG" goes out; the next reply, or the watchdog, then brings OnScannerReply
// to EndFailure. In other cases EndFailure runs at once. Callers return straight after it, since a
// further command would break the one-command-per-reply order.
void TWriteSession::Fail(const AnsiString& message, int level, const AnsiString& logLine,
                         const AnsiString& box, const AnsiString& status)
{
    failing_ = std::make_unique<PendingFailure>(PendingFailure{message, level, logLine, box, status});
    // Left in programming mode, the scanner would stay out of use until it is switched off.
    if (programming_ && !writingOnAir_) {
        // Send clears programming_ here, so a failure cannot ask for a second "EPG", and it arms
        // the watchdog, so a silent scanner cannot hold the failure back for good.
        Send("EPG", WsLeaveProgramming);
        return;
    }
    EndFailure();
}

void TWriteSession::EndFailure()
{
    // Copied because the reset on the next line destroys the original. failing_ must be set on
    // entry, as it is not tested here.
    const PendingFailure failure = *failing_;
    failing_.reset();
    // Closed first, so that no reply reaches the engine behind the box.
    CloseLink();
    CommandList.reset();
    AddMessage(failure.message, failure.level);
    if (!failure.logLine.empty()) Log(failure.logLine);
    if (services_.ShowWarning) services_.ShowWarning(failure.box);
    Status(failure.status);
    SetWriteState(5);
}

void TWriteSession::OnScannerReply(uint8_t code, const AnsiString& reply)
{
    // EndWrite sets state 4, EndFailure and MemoryFullStep set state 5. Neither is in this list,
    // so a reply that arrives late finds the write over and is dropped.
    if (writeState_ != 3 && writeState_ != 6 && writeState_ != 7) return;
    if (failing_) {
        // Whatever came back for the "EPG", the failure is told now.
        EndFailure();
        return;
    }
    if (writingOnAir_)
        OnAirStep(code, reply);
    else
        SerialStep(code, reply);
}

// Each step stops the watchdog before it runs, because its own Send arms it again for the next
// reply. The failing cases leave that to Fail, which either re-arms it with the "EPG" or stops it
// in CloseLink.
void TWriteSession::SerialStep(uint8_t code, const AnsiString& reply)
{
    switch (code) {
    case WsNoReply:
        programming_ = false;  // the line is silent: an "EPG" would not be heard either
        Fail(kNoResponse, MsgError, "COMERR - Write to Scan", kCommunicationBox, "CEW");
        return;
    case WsErrorReply:
        Fail(kErrorResponse, MsgError, "WRTERR - Write to Scan :" + reply, kWriteErrorBox, "WER");
        return;
    // Reached through the NgCode that ModelStep sets for the commands before the erase or the
    // unlocks; EraseStep maps the same answer to WsErrorReply instead.
    case WsBusy:
        Fail("Error : \"Busy\" response from Scanner.", MsgError,
             "PRGERR - Write to Scan :" + reply,
             "Scanner set is in Menu mode, or under Direct Entry or Quick Save operation.\n"
             "Exit Menu Mode or finish Direct Entry/Quick Save operation and try again.",
             "SNW");
        return;
    case WsModel: Watchdog.SetEnabled(false); ModelStep(reply); return;
    case WsQuickSearchHold: Watchdog.SetEnabled(false); QuickSearchHoldStep(); return;
    case WsErase: Watchdog.SetEnabled(false); EraseStep(); return;
    case WsUnlock: Watchdog.SetEnabled(false); UnlockStep(); return;
    case WsStartProgramming: Watchdog.SetEnabled(false); StartProgrammingStep(); return;
    case WsListVer:
    case WsList: Watchdog.SetEnabled(false); ListStep(reply, false); return;
    case WsMemoryFull: Watchdog.SetEnabled(false); MemoryFullStep(reply, false); return;
    default: return;  // no step of the serial write
    }
}

// The watchdog is left alone in most cases, as SendFrame has already stopped it. WsOnAirStatus is
// the exception: it answers the "oar" that OnAirNoReplyStep sent over the serial line with the
// watchdog armed.
void TWriteSession::OnAirStep(uint8_t code, const AnsiString& reply)
{
    switch (code) {
    case WsOnAirReady: OnAirReadyStep(reply); return;
    case WsOnAirErase: OnAirEraseStep(); return;
    case WsOnAirStart: OnAirStartStep(); return;
    case WsOnAirListVer:
    case WsOnAirList: ListStep(reply, true); return;
    case WsOnAirMemoryFull: MemoryFullStep(reply, true); return;
    case WsOnAirNoReply: OnAirNoReplyStep(); return;
    case WsOnAirErrorReply:
        Fail(kErrorResponse, MsgError, "WRTERR - Write to Scan :" + reply, kWriteErrorBox, "WER");
        return;
    case WsOnAirStatus:
        Watchdog.SetEnabled(false);
        Fail("Error : Scanner communication error.", MsgError, "OAR response = " + reply,
             "On-Air Communication Error.", "CEW");
        return;
    default: return;  // the lead-in frame's reply, or no step of the On-Air write
    }
}

void TWriteSession::ModelStep(const AnsiString& reply)
{
    const AnsiString body = ReplyBody(reply);
    AddMessage("Scanner model is " + body, MsgInformation);
    if (body != ModelName()) {
        // Listed at the information level, as the scanner answered as asked.
        Fail("Error : This scanner model is not supported.", MsgInformation, "",
             "This scanner model is not supported.", "WER");
        return;
    }
    // A copy, so that Handling stays the base that later steps start from or return to.
    TReplyHandling working = Handling;
    working.NgCode = WsBusy;
    PassHandling(working);
    Send("QSH,00250000,,,,,,,,", WsQuickSearchHold);
}

// Picks the step that follows "PRG" by the code sent with it. Erasing comes first and skips the
// unlocks, even when the last read holds lockouts; with no read at all there is nothing to unlock.
void TWriteSession::QuickSearchHoldStep()
{
    UnlockFreqNext = 0;
    UnlockIdNext = 0;
    const TKALD_config* read = services_.ReadConfiguration ? services_.ReadConfiguration() : nullptr;
    const bool lockouts =
        read && (read->LockedOutFrequencies.Count() > 0 || read->ScannerLockouts.Count() > 0);
    if (EraseMemory)
        Send("PRG", WsErase);
    else if (WriteConfiguration && lockouts)
        Send("PRG", WsUnlock);
    else
        Send("PRG", WsStartProgramming);
}

void TWriteSession::EraseStep()
{
    TReplyHandling working = Handling;
    // The 40 seconds hold for the link and, through activeTimeoutMs_, for the watchdog.
    // StartProgrammingStep, which runs on the reply, puts the normal time-out back.
    working.TimeoutMs = 40000;
    working.NgCode = WsErrorReply;
    PassHandling(working);
    Send("CLR", WsStartProgramming);
    Status("CLR");
    AddMessage("Erasing Scanner memory.", MsgInformation);
}

// Sends one unlock per reply, frequencies before IDs, and comes back here through WsUnlock while
// some are left. The lists are fetched again on each pass because the read may have changed
// between replies.
void TWriteSession::UnlockStep()
{
    const TKALD_config* read = services_.ReadConfiguration ? services_.ReadConfiguration() : nullptr;
    const int freqCount = read ? read->LockedOutFrequencies.Count() : 0;
    const int idCount = read ? read->ScannerLockouts.Count() : 0;
    if (UnlockFreqNext < freqCount) {
        UnlockCommand = "ULF," + read->LockedOutFrequencies.Strings(UnlockFreqNext);
        ++UnlockFreqNext;
    } else if (UnlockIdNext < idCount) {
        UnlockCommand = "ULI," + read->ScannerLockouts.Strings(UnlockIdNext);
        ++UnlockIdNext;
    } else {
        // The read's lists went away meanwhile: nothing is left to unlock.
        StartProgrammingStep();
        return;
    }
    // An "ERR" to an unlock counts as done: the sequence goes on.
    TReplyHandling working = Handling;
    // Worked out after the counter has moved on, so it looks past the command about to go. With
    // two frequencies and one ID, both "ULF" carry WsUnlock and the single "ULI" carries
    // WsStartProgramming.
    const bool more = UnlockFreqNext < freqCount || UnlockIdNext < idCount;
    working.ErrCode = more ? WsUnlock : WsStartProgramming;
    PassHandling(working);
    Send(UnlockCommand, more ? WsUnlock : WsStartProgramming);
}

void TWriteSession::ShowListStart()
{
    if (WriteConfiguration && ConfigurationWritable) {
        Status("WCF");
        AddMessage("Writing Scanner configuration.", MsgInformation);
    }
    ProgressVisible = true;
    MemoryText.clear();
    Changed(events_.ProgressChanged);
}

void TWriteSession::StartProgrammingStep()
{
    PassHandling(Handling);
    if (CancelRequested) {
        // The reply to this "EPG" goes to ListStep, which takes the prefix as the end of the write
        // and calls EndWrite.
        Send("EPG", WsListVer);
        return;
    }
    Send("VER", WsListVer);
    NextCommand = 0;
    ShowListStart();
}

// Moves on to the next line that is a real command and returns false when none is left; a missing
// list counts as empty. Lines starting with "//" are not sent but still advance the progress, and
// "//sys=Airport" announces "Airport".
bool TWriteSession::TakeNextLine(AnsiString& command, bool onAir)
{
    const int count = CommandList ? CommandList->Count() : 0;
    while (NextCommand < count) {
        const AnsiString line = CommandList->Strings(NextCommand);
        ++NextCommand;
        if (ProgressPosition < ProgressMax) ++ProgressPosition;
        int percent = ProgressMax > 0 ? ProgressPosition * 100 / ProgressMax : 100;
        // The serial write still has "RMB" and "EPG" to send after the last line, so 200 of 200
        // shows 99% here and ListStep sets 100% once the list has run out.
        if (!onAir) percent = std::min(percent, 99);
        PercentText = '(' + IntToStr(percent) + "%)";
        Changed(events_.ProgressChanged);
        if (line.compare(0, 2, "//") != 0) {
            command = line;
            return true;
        }
        if (line.compare(2, 4, "sys=") == 0) {
            Status("WSY");
            AddMessage("Writing system : " + line.substr(6) + ".", MsgInformation);
        }
    }
    return false;
}

// Puts the index the scanner gave for the parent item behind the command word: with ChannelIndex
// "512", "CIN,A,B" becomes "CIN,512,A,B". Other words pass unchanged. False means Fail has run and
// nothing more may be sent.
bool TWriteSession::InsertIndex(AnsiString& command, const AnsiString& reply)
{
    const AnsiString word = command.substr(0, 3);
    const AnsiString* index = nullptr;
    if (word == "SIN" || word == "TRN" || word == "AGC" || word == "AGT" || word == "LOI" ||
        word == "QGL")
        index = &SystemIndex;
    else if (word == "GIN" || word == "ACC" || word == "ACT")
        index = &GroupIndex;
    else if (word == "CIN" || word == "TFQ")
        index = &ChannelIndex;
    else if (word == "TIN")
        index = &TgidIndex;
    if (!index) return true;
    // Only a number may go into a command line: anything else would shift its fields.
    if (!IsIndexText(*index)) {
        Fail(kErrorResponse, MsgError,
             "WRTERR - Write to Scan :" + reply + " (index \"" + *index + "\" for " + word + ")",
             kWriteErrorBox, "WER");
        return false;
    }
    command.insert(3, "," + *index);
    return true;
}

// The heart of the write: takes what the reply brings, then sends the next line. A reply whose
// prefix matches nothing here, such as the one to "VER", simply moves the list on. Indexes are
// stored before the next line is taken, because that line may need the new one.
void TWriteSession::ListStep(const AnsiString& reply, bool onAir)
{
    AnsiString prefix = ReplyPrefix(reply);
    if (onAir) prefix = UpperCase(prefix);
    const AnsiString body = ReplyBody(reply);

    const AnsiString* stored = nullptr;
    if (prefix == "CSY") {
        SystemIndex = body;
        stored = &SystemIndex;
    } else if (prefix == "AGC" || prefix == "AGT") {
        GroupIndex = body;
        stored = &GroupIndex;
    } else if (prefix == "ACC") {
        ChannelIndex = body;
        stored = &ChannelIndex;
    } else if (prefix == "ACT") {
        TgidIndex = body;
        stored = &TgidIndex;
    } else if (prefix == "SIN") {
        GroupIndex = SinGroupField(reply);
        stored = &GroupIndex;
    }
    if (stored && *stored == "-1") {
        // The scanner has no room for the item it was asked to create.
        if (onAir)
            SendFrame("MEM", WsOnAirMemoryFull);
        else
            Send("MEM", WsMemoryFull);
        // Leaves before a line is taken; from here MemoryFullStep handles the replies and the rest
        // of the list is not sent.
        return;
    }
    if (prefix == "MEM") {
        Status("Memory usage " + body + "%");
        MemoryText = "     " + body + "%";
        Changed(events_.ProgressChanged);
    }
    if (prefix == (onAir ? "OAE" : "EPG")) {
        EndWrite(onAir);
        return;
    }

    AnsiString command;
    if (!TakeNextLine(command, onAir)) {
        command = onAir ? "oae" : "RMB";
        if (!onAir) {
            ProgressPosition = ProgressMax;
            PercentText = "(100%)";
            Changed(events_.ProgressChanged);
        }
    }
    if (CancelRequested) command = onAir ? "oae" : "RMB";
    // Must come after the list and cancel tests, which both choose "RMB" again. The serial ending
    // is therefore "RMB", then "EPG", then EndWrite; with the order turned round, "RMB" would be
    // asked without end. A reply that is no number counts as 0 free blocks.
    if (!onAir && prefix == "RMB") {
        RemainingBlocks = StrToIntDef(body, 0);
        command = "EPG";
    }
    if (!InsertIndex(command, reply)) return;
    if (onAir)
        SendFrame(command, WsOnAirList);
    else
        Send(command, WsList);
}

// Runs twice: the "MEM" reply reports the usage and sends the closing command under the same code,
// and the reply to that command ends the write.
void TWriteSession::MemoryFullStep(const AnsiString& reply, bool onAir)
{
    AnsiString prefix = ReplyPrefix(reply);
    if (onAir) prefix = UpperCase(prefix);
    const AnsiString body = ReplyBody(reply);
    if (prefix == "MEM") {
        Status("Memory usage " + body + "%");
        if (onAir)
            SendFrame("oae", WsOnAirMemoryFull);
        else
            Send("EPG", WsMemoryFull);
        MemoryText = "    " + body + "%";
        Changed(events_.ProgressChanged);
        return;
    }
    if (prefix != (onAir ? "OAE" : "EPG")) return;
    const AnsiString message = onAir ? "Error : On-Air programming error. Write processing terminated."
                                     : "Error : Scanner write error. Write processing terminated.";
    AddMessage(message, MsgError);
    if (!onAir) Log(message);
    CommandList.reset();
    Status("MFL");
    CloseLink();
    SetWriteState(5);
}

void TWriteSession::EndWrite(bool onAir)
{
    CommandList.reset();
    Status("WEND");
    CloseLink();
    if (onAir)
        AddMessage(CancelRequested ? "On-Air programming terminated by user."
                                   : "On-Air programming successfully finished.",
                   CancelRequested ? MsgError : MsgInformation);
    else
        AddMessage(CancelRequested ? "Writing terminated by user."
                                   : "Write to Scanner successfully finished.",
                   CancelRequested ? MsgError : MsgInformation);
    SetWriteState(4);
    // A cancelled write did not write everything it counted: the scanner's counts stay as read.
    if (onAir || CancelRequested || !services_.SetScannerCounts) return;
    TScannerCounts counts;
    counts.Systems = Totals.Systems;
    counts.Groups = Totals.Groups;
    counts.Channels = Totals.Channels;
    counts.Lcns = Totals.Lcns;
    counts.NamedItems = Totals.NamedItems;
    // ListStep took this from the "RMB" reply that came before the closing "EPG".
    counts.FreeMemoryBlocks = RemainingBlocks;
    counts.ConventionalSystems = Totals.ConventionalSystems;
    counts.TrunkedSystems = Totals.TrunkedSystems;
    counts.Tgids = Totals.Tgids;
    services_.SetScannerCounts(counts);
}

void TWriteSession::OnAirReadyStep(const AnsiString& reply)
{
    if (UpperCase(reply) != "OAM,OK") {
        Fail("Error : Scanner not ready for On-Air programming.", MsgInformation, "",
             "Scanner not ready for On-Air programming.", "WER");
        return;
    }
    // Changed in Handling itself and not in a copy, so the rest of the On-Air write keeps these
    // values. With Retries at 0, OnAirNoReplyStep sends no further "oam" once the scanner has been
    // ready.
    Handling.TimeoutMs = 30000;
    Handling.Retries = 0;
    PassHandling(Handling);
    SendFrame("oas", WsOnAirErase);
}

void TWriteSession::OnAirEraseStep()
{
    TReplyHandling working = Handling;
    working.TimeoutMs = 40000;
    PassHandling(working);
    if (!SendFrame("clr", WsOnAirStart)) return;
    Status("CLR");
    AddMessage("Erasing Scanner memory.", MsgInformation);
}

// A cancelled write still sends "VER"; ListStep sees the cancel on its reply and sends "oae".
void TWriteSession::OnAirStartStep()
{
    Handling.TimeoutMs = 30000;
    PassHandling(Handling);
    if (!SendFrame("VER", WsOnAirListVer)) return;
    NextCommand = 0;
    if (!CancelRequested) ShowListStart();
}

// AttemptCount leads through the stages. With Retries at 2 and silence throughout, "oam" goes out
// twice, then "oar" over the serial line, and the next silence fails the write. A cancel before
// the retries are used up fails at once.
void TWriteSession::OnAirNoReplyStep()
{
    if (AttemptCount < Handling.Retries && !CancelRequested) {
        onAir_.ResetSequence();
        SendFrame("oam", WsOnAirReady);
        ++AttemptCount;
    } else if (AttemptCount == Handling.Retries) {
        // Asked over the serial line: is the scanner there at all?
        serial_.SendCommand("oar", WsOnAirStatus);
        ArmWatchdog(activeTimeoutMs_);
        ++AttemptCount;
    } else {
        Fail(kNoResponse, MsgError, "Scanner response time out", kCommunicationBox, "CEW");
    }
}

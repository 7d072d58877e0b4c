/*
 * Reads a scanner's whole configuration as a chain of single commands: StartRead sends the first,
 * and each reply comes back to OnScannerReply with the step code it was sent under, is parsed and
 * leads to the next command. The global settings come first, then the list of systems with their
 * quick keys and locked-out IDs, then each system in detail, and "EPG" closes the read. SinReplies
 * and SystemCursor carry the system list through three passes: quick keys, locked-out IDs,
 * details. Chains of indexes are checked for loops as they are followed. Any failure goes through
 * Fail, which takes the scanner out of programming mode where needed before the data are dropped.
 */
#include "link/ScannerReading.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "link/ReplyFields.h"
#include "link/SystemReply.h"
#include "link/WriteEstimates.h"
#include "model/ConfigValues.h"
#include "model/ModelTables.h"

namespace {

// Ends a chain of indexes. IndexField also returns it for a missing or empty field, so callers
// have one value to test for "no next item".
const AnsiString kNone = "-1";

constexpr int kLinkTimeoutMs = 1000;
constexpr int kLinkRetries = 3;
constexpr int kReadMode = 1;

// Asked afresh on each call. It decides which commands are sent and at which positions the
// chaining indexes stand in a reply.
bool Extended() { return ModelHasFeature("582series"); }

// The pieces of a reply between its commas, the command word first, as views into the reply:
// a reply's chaining indexes are looked up without copying every field.
class ReplyPieces {
public:
    // The pieces point into text, so the string must outlive this object and stay unchanged while
    // they are used.
    explicit ReplyPieces(std::string_view text) : pieces_(SplitAt(text, ',')) {}
    int Count() const { return static_cast<int>(pieces_.size()); }
    // There is no range check here: callers test Count first or go through IndexField.
    std::string_view operator[](int n) const { return pieces_[static_cast<size_t>(n)]; }
    const std::vector<std::string_view>& All() const { return pieces_; }

private:
    std::vector<std::string_view> pieces_;
};

// Field n of a split reply; "-1" when the reply lacks it. An empty index names no item either.
AnsiString IndexField(const ReplyPieces& parts, int n)
{
    if (n < 0 || n >= parts.Count() || parts[n].empty()) return kNone;
    return AnsiString(parts[n]);
}

// A line of SinReplies without the index the reading put in front.
AnsiString WithoutIndex(const AnsiString& line)
{
    // "12,SIN,CNV,Fire" becomes "SIN,CNV,Fire"; a line without a comma gives an empty string.
    const size_t comma = line.find(',');
    return comma == AnsiString::npos ? AnsiString() : line.substr(comma + 1);
}

bool IsConventional(std::string_view type) { return type == "CNV" || type == "RACE"; }

// The longest chain of one kind that the model can hold; one more link is a loop.
int GroupChainLimit() { return std::max(MaxGroupsPerSystem(), MaxCars()) + 1; }
// Limits channels and talk group IDs within a group, and also the lists of locked-out frequencies
// and locked-out IDs. It is at least 1 even for a model whose limits are 0.
int ItemChainLimit() { return std::max({MaxChannelEntries(), MaxTgids(), 1}); }
int SystemChainLimit() { return std::max(MaxSystemsPerConfig(), 1); }

}  // namespace

TScannerReading::TScannerReading(TScannerLink& link, TScannerReadServices services)
    : link_(link), services_(std::move(services))
{
    Counters.CustomSearchIndex = 1;
    Counters.SearchGroupIndex = 0;
}

TScannerReading::~TScannerReading()
{
    // The windows that would be told may be gone already; nothing is told at the end.
    services_.ReleasingReadData = nullptr;
    // FreeReadData calls ReleasingReadData when data are held, which is why the callback had to be
    // emptied first.
    FreeReadData();
}

void TScannerReading::Status(const AnsiString& code)
{
    // Each service is optional; an unset one is passed over, here and in the other calls.
    if (services_.ShowScannerStatus) services_.ShowScannerStatus(code);
}

void TScannerReading::Log(const AnsiString& text)
{
    const long long tick = services_.TickCount ? services_.TickCount() : 0;
    if (services_.AddLogLine) services_.AddLogLine(IntToStr(tick) + text);
}

void TScannerReading::Send(const AnsiString& command, uint8_t step)
{
    const AnsiString word = command.substr(0, 3);
    // The flag follows what is sent, not what is acknowledged. A "PRG" that is refused is
    // therefore still answered with "EPG" by Fail.
    if (word == "PRG") programming_ = true;
    if (word == "EPG") programming_ = false;
    link_.SendCommand(command, step);
}

// For commands put together at run time; the text is kept in SentCommand. The programming flag is
// not touched here, so "PRG" and "EPG" must go through Send.
void TScannerReading::SendPieces(const AnsiString& command, uint8_t step)
{
    SentCommand = command;
    link_.SendCommand(SentCommand, step);
}

void TScannerReading::ApplyReplyHandling(int ngCode)
{
    // Only a copy is changed. ReadReplyHandling keeps its own NG code, which StepPrg uses to go
    // back to the normal handling.
    TReplyHandling h = ReadReplyHandling;
    h.NgCode = ngCode;
    link_.SetReplyHandling(h);
}

AnsiString TScannerReading::LockedOutIdsCommand() const
{
    // The same command is sent again after each ID; the scanner answers with one ID at a time
    // until "-1".
    return (Extended() ? "SLI," : "GLI,") + SystemIndex;
}

void TScannerReading::ParseConfig(const AnsiString& reply)
{
    TStringList lines;
    lines.Add(reply);
    AnsiString errorText;
    // Counters goes along with the reply, so the steps parse first and advance their index
    // afterwards: it still holds the number that was asked for.
    ParseConfigReply(*Config, lines, errorText, Counters);
}

void TScannerReading::ParseSystem(const AnsiString& reply)
{
    TStringList lines;
    lines.Add(reply);
    ParseSystemReply(*CurrentSystem, lines);
}

void TScannerReading::SplitReply(TStringList& parts, const AnsiString& text)
{
    parts.Clear();
    const ReplyPieces pieces(text);
    for (const std::string_view piece : pieces.All()) parts.Add(AnsiString(piece));
}

AnsiString TScannerReading::UniqueSystemName(const TStringList& names, const AnsiString& name)
{
    // Names are compared without regard to case. With "Fire" and "FIRE#1" taken, "fire" becomes
    // "fire#2".
    const auto taken = [&names](const AnsiString& candidate) {
        return std::any_of(names.begin(), names.end(),
                           [&](const AnsiString& line) { return SameText(line, candidate); });
    };
    if (!taken(name)) return name;
    for (int n = 1;; ++n) {
        const AnsiString candidate = name + "#" + IntToStr(n);
        if (!taken(candidate)) return candidate;
    }
}

void TScannerReading::FreeReadData()
{
    // Cleared first, so that GetScannerCounts gives nothing out while the data go.
    // ReleasingReadData is then called while Config still exists, for its users to let go of it,
    // and only when there is something to release; a second call does no harm.
    ReadComplete = false;
    if (Config && services_.ReleasingReadData) services_.ReleasingReadData();
    // A plain pointer to a system that Config owns, so it must not outlive Config.
    systemJustStored_ = nullptr;
    Config.reset();
    CurrentSystem.reset();
    SinReplies.reset();
    systemNames_.clear();
}

bool TScannerReading::StartRead()
{
    // A read started while an earlier one is held replaces it: nothing of the old data may
    // look complete while the new one is gathered.
    FreeReadData();
    Config = std::make_unique<TKALD_config>();
    CurrentSystem = std::make_unique<TKALD_system>();
    SinReplies = std::make_unique<TStringList>();
    ScannerCounts = TScannerCounts{};
    // Time-out, retries and mode, then the codes for no reply, "ERR", "NG" and OK. The OK code
    // here is only a start value, since each command brings its own step as OK code.
    ReadReplyHandling = {kLinkTimeoutMs, kLinkRetries, kReadMode, ReadTimeout, ReadError,
                         ReadError, ReadInitialOk};
    systemsSeen_.clear();
    listSeen_.clear();
    programming_ = false;
    failing_.reset();
    const int baudRate = services_.BaudRate ? services_.BaudRate() : 0;
    const AnsiString portName = services_.PortName ? services_.PortName() : AnsiString();
    // The link has already told the user when the port does not open, so the data are dropped
    // without another message.
    if (!link_.OpenPort(baudRate, portName, ReadReplyHandling)) {
        FreeReadData();
        return false;
    }
    // Set before the first command, because OnScannerReply drops replies while it is false.
    reading_ = true;
    Send("MDL", StepMdl);
    Status("MDL");
    return true;
}

void TScannerReading::Fail(Failure failure, const AnsiString& reply)
{
    // Left in programming mode, the scanner would stay out of use until it is switched off. A
    // silent line would not hear the "EPG" either.
    if (programming_ && failure != Failure::NoReply) {
        // The failure and its reply are kept until the "EPG" is answered, and OnScannerReply then
        // calls EndFailure with them. Callers must return after Fail, since on the other path the
        // data are already gone.
        failing_.emplace(failure, reply);
        Send("EPG", StepEpg);
        return;
    }
    EndFailure(failure, reply);
}

void TScannerReading::EndFailure(Failure failure, const AnsiString& reply)
{
    // The caller's failure and reply must not refer into failing_, which is emptied here before
    // they are used; OnScannerReply passes copies.
    failing_.reset();
    programming_ = false;
    AnsiString logText;
    AnsiString message;
    AnsiString status;
    switch (failure) {
    case Failure::NoReply:
        logText = " COMERR - Connect to Scan";
        message = "Communication Error! Please Check Scanner Remote Setting.";
        status = "CER";
        break;
    case Failure::ReadError:
        logText = " PRGERR : Connect to Scan :" + reply;
        message = "Scanner Read error";
        status = "CER";
        break;
    case Failure::NotReady:
        logText = " NOTRDY - Connect to Scan :" + reply;
        message =
            "Scanner set is in Menu mode, or under Direct Entry or Quick Save operation.\n"
            "Exit Menu Mode or finish Direct Entry/Quick Save operation and try again.";
        status = "SNR";
        break;
    case Failure::WrongModel:
        logText = " WrongModel - Connect to Scan :" + ReplyBody(reply);
        message = "This scanner model is not supported!";
        status = "MER";
        break;
    }
    Log(logText);
    // The port is closed and the data are gone before the box waits on the user, so nothing
    // can reach the half-read data while it shows.
    reading_ = false;
    link_.ClosePort();
    FreeReadData();
    if (services_.ShowWarning) services_.ShowWarning(message);
    Status(status);
}

void TScannerReading::OnScannerReply(uint8_t code, const AnsiString& reply)
{
    // Drops a reply that arrives after the read has ended or its data were freed.
    if (!reading_ || !Config) return;
    // Tested before the codes, so that a time-out or refusal of the "EPG" itself does not start a
    // second failure.
    if (failing_) {
        // Whatever came back for the "EPG", the failure is told now.
        const auto [failure, failedReply] = *failing_;
        EndFailure(failure, failedReply);
        return;
    }
    switch (code) {
    case ReadTimeout: Fail(Failure::NoReply, reply); return;
    case ReadError: Fail(Failure::ReadError, reply); return;
    case ReadNotReady: Fail(Failure::NotReady, reply); return;
    // The start value of the OK code belongs to no step, so there is nothing to go on with.
    case ReadInitialOk: return;
    default: break;
    }
    // The split relies on the numeric order of the step codes: a new step must fall in the right
    // range or be named here. DetailStep gets what is left, "EPG" included.
    if (code <= StepGlf || code == StepRmb || (code >= StepBbs && code <= StepBar))
        GlobalStep(code, reply);
    else if (code == StepSih || code == StepSin || code == StepQgl || code == StepLockedOutIds)
        SystemListStep(code, reply);
    else
        DetailStep(code, reply);
}

void TScannerReading::GlobalStep(uint8_t step, const AnsiString& reply)
{
    const bool e = Extended();
    const AnsiString body = ReplyBody(reply);
    // For steps that only store the reply and move on. Steps that count, branch on the reply or
    // store a plain value send for themselves.
    const auto parseThenSend = [&](const AnsiString& command, uint8_t next) {
        ParseConfig(reply);
        Send(command, next);
    };
    switch (step) {
    case StepMdl: {
        // The model name must match exactly; otherwise the read stops before programming mode is
        // entered.
        if (body != ModelName()) {
            Fail(Failure::WrongModel, reply);
            return;
        }
        // "NG" to "QSH" or "PRG" means the scanner is busy, not a read error.
        ApplyReplyHandling(ReadNotReady);
        Send("QSH,00250000,,,,,,,,", StepQsh);
        Config->Model = body;
        return;
    }
    case StepQsh: Send("PRG", StepPrg); return;
    case StepPrg: {
        // Programming mode is on, so from here "NG" counts as a read error again.
        ApplyReplyHandling(ReadReplyHandling.NgCode);
        Send("VER", StepVer);
        Status("CFG");
        return;
    }
    case StepVer:
        Config->FirmwareVersion = body;
        Send("MEM", StepMem);
        return;
    case StepMem:
        Config->MemoryUsed = body;
        Send("RMB", StepRmb);
        return;
    case StepRmb:
        Config->UnusedMemoryBlocks = body;
        // A body that is not a number counts as 0 free blocks.
        ScannerCounts.FreeMemoryBlocks = StrToIntDef(body, 0);
        Send("SCO", StepSco);
        return;
    case StepSco:
        ParseConfig(reply);
        if (e) {
            Counters.BroadcastBandIndex = 0;
            Send("BBS,0", StepBbs);
        } else {
            Send("CLC", StepClc);
        }
        return;
    case StepBbs:
        ParseConfig(reply);
        ++Counters.BroadcastBandIndex;
        // Bands 0 to 9 are asked for: after the reply for 9 the index is 10 and the read goes on
        // with "CLC".
        if (Counters.BroadcastBandIndex > 9)
            Send("CLC", StepClc);
        else
            SendPieces("BBS," + IntToStr(Counters.BroadcastBandIndex), StepBbs);
        return;
    case StepClc: parseThenSend("CSG", StepCsg); return;
    case StepCsg:
        ParseConfig(reply);
        Counters.CustomSearchIndex = 1;
        Send("CSP,1", StepCsp);
        return;
    case StepCsp:
        ParseConfig(reply);
        // The searches are read in the order 1 to 9, then 0: from 9 the next is (9 + 1) % 10 = 0,
        // and the reply for 0 ends the loop. The index must therefore start at 1, as StepCsg sets
        // it.
        if (Counters.CustomSearchIndex != 0) {
            Counters.CustomSearchIndex = (Counters.CustomSearchIndex + 1) % 10;
            SendPieces("CSP," + IntToStr(Counters.CustomSearchIndex), StepCsp);
        } else {
            Counters.SearchGroupIndex = 1;
            Counters.CustomSearchIndex = 1;
            Send("SGP,1", StepSgp);
        }
        return;
    case StepSgp:
        ParseConfig(reply);
        ++Counters.SearchGroupIndex;
        // Groups 1 to 5; the index goes back to 0 once the fifth is stored.
        if (Counters.SearchGroupIndex > 5) {
            Counters.SearchGroupIndex = 0;
            // The two model families use different commands, but both replies come back under the
            // same step.
            Send(e ? "WXS" : "WPR", StepWeather);
        } else {
            SendPieces("SGP," + IntToStr(Counters.SearchGroupIndex), StepSgp);
        }
        return;
    case StepWeather:
        ParseConfig(reply);
        if (e) {
            // CustomSearchIndex serves again as the counter for two more loops: service searches 0
            // to 12, then tone-outs 0 to 9. Each loop has to set it to 0 before its first command.
            Counters.CustomSearchIndex = 0;
            SendPieces("SSP," + ServiceNumberText(ServiceSlotForModel(0)), StepSsp);
        } else {
            Send("OMS", StepOms);
        }
        return;
    case StepSsp:
        ParseConfig(reply);
        ++Counters.CustomSearchIndex;
        if (Counters.CustomSearchIndex > 12) {
            Counters.CustomSearchIndex = 0;
            Send("TON,0", StepTon);
        } else {
            SendPieces("SSP," + ServiceNumberText(ServiceSlotForModel(Counters.CustomSearchIndex)),
                       StepSsp);
        }
        return;
    case StepTon:
        ParseConfig(reply);
        ++Counters.CustomSearchIndex;
        if (Counters.CustomSearchIndex > 9)
            Send("OMS", StepOms);
        else
            SendPieces("TON," + IntToStr(Counters.CustomSearchIndex), StepTon);
        return;
    case StepOms: parseThenSend("PRI", StepPri); return;
    case StepPri: parseThenSend("BLT", StepBlt); return;
    case StepBlt: parseThenSend("KBP", StepKbp); return;
    case StepKbp:
        if (e)
            parseThenSend("AGV", StepAgv);
        else
            parseThenSend("BSV", StepBsv);
        return;
    case StepAgv: parseThenSend("BSV", StepBsv); return;
    case StepBsv:
        if (e)
            parseThenSend("VOL", StepVol);
        else
            parseThenSend("QSL", StepQsl);
        return;
    case StepVol: parseThenSend("SQL", StepSql); return;
    case StepSql:
        // One model has an extra "BAR" step here; it rejoins the common order at "CNT".
        if (ModelIndex() == kQM740CModelIndex)
            parseThenSend("BAR", StepBar);
        else
            parseThenSend("CNT", StepCnt);
        return;
    case StepBar: parseThenSend("CNT", StepCnt); return;
    case StepCnt: parseThenSend("AIR", StepAir); return;
    case StepAir: parseThenSend("QSL", StepQsl); return;
    case StepQsl:
        // listSeen_ is shared with the locked-out IDs, so each list starts by emptying it.
        listSeen_.clear();
        parseThenSend("GLF", StepGlf);
        return;
    case StepGlf:
        // "-" (or nothing at all) where a frequency would begin ends the list.
        if (reply.size() < 5 || reply[4] == '-') {
            Send("SIH", StepSih);
            return;
        }
        // The scanner lists each locked-out frequency once.
        if (ChainLoops(listSeen_, body, ItemChainLimit(), reply)) return;
        parseThenSend("GLF", StepGlf);
        return;
    default: return;
    }
}

void TScannerReading::TakeSinLine(int position)
{
    // A line reads index, "SIN", type, name, so piece 0 is the system's index and piece 3 the name
    // as sent. The position must be a valid line. SystemCursor is left on the line after it, where
    // the next pass or step goes on.
    TStringList pieces;
    SplitReply(pieces, SinReplies->Strings(position));
    SystemIndex = pieces[0];
    Counters.CurrentSystemName =
        position < static_cast<int>(systemNames_.size()) ? systemNames_[position] : pieces[3];
    SystemCursor = position + 1;
}

// The names the systems will be stored under, given now so that the quick keys and the
// locked-out IDs of systems that share a name are filed under the names they end up with.
void TScannerReading::NameSystemsRead()
{
    systemNames_.clear();
    TStringList names;
    for (int i = 0; i < SinReplies->Count(); ++i) {
        const AnsiString& line = SinReplies->Strings(i);
        // A throwaway system, parsed only to learn the name. StoreReadSystem applies the same rule
        // to the systems stored so far, so the names agree as long as the systems are stored in
        // the order of these lines.
        TKALD_system probe;
        TStringList lines;
        lines.Add(WithoutIndex(line));
        ParseSystemReply(probe, lines);
        const AnsiString name = UniqueSystemName(names, probe.ScannerName);
        names.Add(name);
        systemNames_.push_back(name);
    }
}

void TScannerReading::NextTrunkedSystemLockouts()
{
    // Goes on from the cursor to the next system that is not conventional. The type is piece 2
    // here, one further than in a bare reply, because the line starts with the index.
    for (int i = SystemCursor; i < SinReplies->Count(); ++i) {
        const ReplyPieces pieces(SinReplies->Strings(i));
        if (pieces.Count() > 2 && IsConventional(pieces[2])) continue;
        TakeSinLine(i);
        listSeen_.clear();
        SendPieces(LockedOutIdsCommand(), StepLockedOutIds);
        return;
    }
    // No trunked system is left: the cursor goes back to the first line for the detail pass.
    Status("SYS");
    SystemCursor = 0;
    ReadNextSystem();
}

void TScannerReading::SystemListStep(uint8_t step, const AnsiString& reply)
{
    const AnsiString body = ReplyBody(reply);
    switch (step) {
    case StepSih:
        SystemIndex = body;
        // A scanner without systems: the read goes straight to its end, and SinReplies stays
        // empty.
        if (SystemIndex == kNone || SystemIndex.empty()) {
            Status("SYS");
            Send("EPG", StepEpg);
            return;
        }
        // The head is entered at once, so a chain that leads back to the first system is caught
        // too.
        systemsSeen_ = {SystemIndex};
        SendPieces("SIN," + SystemIndex, StepSin);
        return;
    case StepSin: {
        // The index is put in front because the later passes take it from the line when they ask
        // for this system's details.
        SinReplies->Add(SystemIndex + "," + reply);
        const ReplyPieces parts(reply);
        const bool e = Extended();
        // The reply must reach past the next-system field to the head group, at 11 and 12, or 13
        // and 14 on extended models. A shorter reply ends the chain.
        NextSystemIndex = parts.Count() > (e ? 14 : 12) ? IndexField(parts, e ? 13 : 11) : kNone;
        if (NextSystemIndex != kNone) {
            if (ChainLoops(systemsSeen_, NextSystemIndex, SystemChainLimit(), reply)) return;
            SystemIndex = NextSystemIndex;
            SendPieces("SIN," + SystemIndex, StepSin);
            return;
        }
        NameSystemsRead();
        TakeSinLine(0);
        SendPieces("QGL," + SystemIndex, StepQgl);
        return;
    }
    case StepQgl:
        ParseConfig(reply);
        // With three systems the cursor is 1, 2 and 3 at the three replies; at 3 all are done and
        // the cursor starts over for the locked-out IDs.
        if (SystemCursor < SinReplies->Count()) {
            TakeSinLine(SystemCursor);
            SendPieces("QGL," + SystemIndex, StepQgl);
        } else {
            SystemCursor = 0;
            NextTrunkedSystemLockouts();
        }
        return;
    case StepLockedOutIds:
        if (body != kNone) {
            // Checked before the ID is stored, so a repeated one ends the read and is not entered
            // twice.
            if (ChainLoops(listSeen_, body, ItemChainLimit(), reply)) return;
            ParseConfig(reply);
            Config->ScannerLockouts.Add(SystemIndex + "," + body);
            SendPieces(LockedOutIdsCommand(), StepLockedOutIds);
        } else {
            NextTrunkedSystemLockouts();
        }
        return;
    default: return;
    }
}

void TScannerReading::ReadNextSystem()
{
    const bool e = Extended();
    // The loop turns only for conventional systems without groups, which are finished with no
    // further command. In the other cases a command goes out and FinishAndGoOn comes back here
    // after the system's last reply. Config is tested again because FinishSystem calls out through
    // Status.
    while (Config && SystemCursor < SinReplies->Count()) {
        const AnsiString line = SinReplies->Strings(SystemCursor);
        SystemIndex = line.substr(0, line.find(','));
        const AnsiString reply = WithoutIndex(line);
        ++SystemCursor;

        ParseConfig(reply);
        ParseSystem(reply);
        // Group indexes are checked per system; the talk groups and the frequency group of a
        // trunked system share this set.
        groupsSeen_.clear();

        const ReplyPieces parts(reply);
        // Both are reset first, so a short reply cannot leave the previous system's indexes in
        // place.
        NextSystemIndex = kNone;
        HeadGroupIndex = kNone;
        if (parts.Count() > (e ? 14 : 12)) {
            NextSystemIndex = IndexField(parts, e ? 13 : 11);
            HeadGroupIndex = IndexField(parts, e ? 14 : 12);
        }
        const std::string_view type = parts.Count() > 1 ? parts[1] : std::string_view();
        if (!IsConventional(type)) {
            // A trunked system starts with its talk groups, which the "TRN" reply leads to.
            // HeadGroupIndex is kept for its frequency group, which is read after them.
            SendPieces("TRN," + SystemIndex, StepTrn);
            return;
        }
        if (HeadGroupIndex != kNone) {
            FollowGroup(HeadGroupIndex, StepChannelGroup, reply);
            return;
        }
        FinishSystem();
        if (NextSystemIndex == kNone) break;
        SystemIndex = NextSystemIndex;
    }
    if (Config) Send("EPG", StepEpg);
}

void TScannerReading::FinishSystem()
{
    // systemJustStored_ is set only while "SYSNAM" is being told, so the receiver can get at the
    // system just added. A new CurrentSystem is needed afterwards because the old one has moved
    // into Config.
    StoreReadSystem();
    Status("SYSNAM");
    systemJustStored_ = nullptr;
    if (Config) CurrentSystem = std::make_unique<TKALD_system>();
}

void TScannerReading::FinishAndGoOn()
{
    FinishSystem();
    if (!Config) return;
    if (NextSystemIndex != kNone) {
        SystemIndex = NextSystemIndex;
        ReadNextSystem();
    } else {
        Send("EPG", StepEpg);
    }
}

void TScannerReading::StoreReadSystem()
{
    if (!Config || !CurrentSystem) return;
    const AnsiString name = UniqueSystemName(Config->Systems.Names(), CurrentSystem->ScannerName);
    CurrentSystem->ScannerName = name;
    // Taken before the move: the pointer is empty afterwards, but the system itself stays where it
    // is and is still counted below.
    TKALD_system& system = *CurrentSystem;
    systemJustStored_ = &system;
    Config->Systems.AddObject(name, std::move(CurrentSystem));
    CountSystemItems(system, ScannerCounts);
}

void TScannerReading::CountSystemItems(const TKALD_system& system, TScannerCounts& counts)
{
    // Counted as a write counts what it adds.
    TWriteTotals totals;
    // The totals are of this one system and are added to counts, which grows with each system
    // stored.
    AddSystemTotals(system, totals);
    counts.Systems += totals.Systems;
    counts.Groups += totals.Groups;
    counts.Channels += totals.Channels;
    counts.Lcns += totals.Lcns;
    counts.NamedItems += SystemNamedItems(system);
    counts.ConventionalSystems += totals.ConventionalSystems;
    counts.TrunkedSystems += totals.TrunkedSystems;
    counts.Tgids += totals.Tgids;
}

// An index met a second time in one chain, or a chain longer than limit, is a loop in the
// scanner's chain: the read ends there as a read error.
bool TScannerReading::ChainLoops(std::set<AnsiString>& seen, const AnsiString& index, int limit,
                                 const AnsiString& reply)
{
    // With a limit of 3, a fourth index fails even if it is new. On true the caller must return at
    // once, because Fail may already have freed the data.
    if (seen.insert(index).second && static_cast<int>(seen.size()) <= limit) return false;
    Fail(Failure::ReadError, reply);
    return true;
}

void TScannerReading::FollowGroup(const AnsiString& index, uint8_t step, const AnsiString& reply)
{
    if (ChainLoops(groupsSeen_, index, GroupChainLimit(), reply)) return;
    // Item indexes are checked within one group only, so each group starts with an empty set.
    itemsSeen_.clear();
    SendPieces("GIN," + index, step);
}

void TScannerReading::FollowItem(const AnsiString& index, uint8_t step, const AnsiString& reply)
{
    if (ChainLoops(itemsSeen_, index, ItemChainLimit(), reply)) return;
    const char* word = step == StepCin ? "CIN," : step == StepTin ? "TIN," : "TFQ,";
    SendPieces(word + index, step);
}

// After a group's last item: the next group of the same kind; after the last talk group, the
// system's frequencies; after the last channel group, the system is done.
void TScannerReading::AfterGroupItems(uint8_t groupStep, const AnsiString& reply)
{
    if (NextGroupIndex != kNone)
        FollowGroup(NextGroupIndex, groupStep, reply);
    else if (groupStep == StepTalkGroup)
        FrequencyGroupOrFinish(reply);
    else
        FinishAndGoOn();
}

void TScannerReading::FrequencyGroupOrFinish(const AnsiString& reply)
{
    // For a trunked system this index came with its "SIN" reply and names the group that holds its
    // frequencies.
    if (HeadGroupIndex != kNone)
        FollowGroup(HeadGroupIndex, StepFrequencyGroup, reply);
    else
        FinishAndGoOn();
}

void TScannerReading::DetailStep(uint8_t step, const AnsiString& reply)
{
    const bool e = Extended();
    const ReplyPieces parts(reply);
    switch (step) {
    case StepChannelGroup:
        ParseSystem(reply);
        // Field 6 leads to the next group and field 8 to the group's first item. NextGroupIndex
        // has to be kept in a member, since it is needed only after the last item's reply.
        NextGroupIndex = IndexField(parts, 6);
        FirstItemIndex = IndexField(parts, 8);
        if (FirstItemIndex != kNone)
            FollowItem(FirstItemIndex, StepCin, reply);
        else
            AfterGroupItems(StepChannelGroup, reply);
        return;
    case StepCin:
        ParseSystem(reply);
        NextChannelIndex = parts.Count() >= 13 ? IndexField(parts, 12) : kNone;
        if (NextChannelIndex != kNone)
            FollowItem(NextChannelIndex, StepCin, reply);
        else
            AfterGroupItems(StepChannelGroup, reply);
        return;
    case StepTrn:
        ParseSystem(reply);
        // The first talk group stands three fields later on extended models, 21 instead of 18. A
        // system without talk groups goes straight to its frequencies.
        FirstTalkGroupIndex = IndexField(parts, e ? 21 : 18);
        if (FirstTalkGroupIndex != kNone)
            FollowGroup(FirstTalkGroupIndex, StepTalkGroup, reply);
        else
            FrequencyGroupOrFinish(reply);
        return;
    case StepTalkGroup:
        ParseSystem(reply);
        NextGroupIndex = IndexField(parts, 6);
        FirstItemIndex = IndexField(parts, 8);
        if (FirstItemIndex != kNone)
            FollowItem(FirstItemIndex, StepTin, reply);
        else
            AfterGroupItems(StepTalkGroup, reply);
        return;
    case StepTin:
        ParseSystem(reply);
        // The next ID is taken wherever the reply carries the field.
        NextTgidIndex = IndexField(parts, e ? 8 : 6);
        if (NextTgidIndex != kNone)
            FollowItem(NextTgidIndex, StepTin, reply);
        else
            AfterGroupItems(StepTalkGroup, reply);
        return;
    case StepFrequencyGroup:
        ParseSystem(reply);
        // Only the items of this group are followed; no next group is looked for, so its end is
        // the end of the system.
        FirstItemIndex = IndexField(parts, 8);
        if (FirstItemIndex != kNone)
            FollowItem(FirstItemIndex, StepTfq, reply);
        else
            FinishAndGoOn();
        return;
    case StepTfq:
        ParseSystem(reply);
        NextFrequencyIndex = IndexField(parts, e ? 5 : 4);
        if (NextFrequencyIndex != kNone)
            FollowItem(NextFrequencyIndex, StepTfq, reply);
        else
            FinishAndGoOn();
        return;
    case StepEpg:
        // The state is settled and the port closed before "END" is told, so whoever receives it
        // can fetch the counts or start another read.
        reading_ = false;
        ReadComplete = true;
        link_.ClosePort();
        Status("END");
        return;
    default: return;
    }
}

bool TScannerReading::GetScannerCounts(TScannerCounts& counts) const
{
    // Until a read is complete, counts is left as it was.
    if (!ReadComplete) return false;
    counts = ScannerCounts;
    return true;
}

void TScannerReading::SetScannerCounts(const TScannerCounts& counts)
{
    // Ignored unless a complete read is held, so counts cannot be set for data that are missing or
    // half read.
    if (ReadComplete) ScannerCounts = counts;
}

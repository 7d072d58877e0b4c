/*
 * Runs TWriteSession against a scripted scanner, over a fake serial link and a fake on-air link,
 * and checks the commands, messages, statuses, counts and final state. A test prepares the session
 * with Load() and starts a write; then RunSerial() or RunOnAir() answers the recorded commands,
 * and an answer makes the session send its next command until the link closes. State 3 is a
 * running write, 4 one that finished or was cancelled, 5 a failed one, and 6 a cancel still
 * waiting for a reply. Because the tests deliver the replies themselves, they can step in between
 * two commands.
 */
#include "link/WriteSession.h"
#include "tests/link/WriteFakes.h"
#include "model/ConfigValues.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Answers as a scanner would, from the command word: new items get increasing indexes, a bare
// "SIN" query reports the frequency group in its 15th field.
class ScriptedScanner {
public:
    std::string Answer(const std::string& command)
    {
        const std::string word = command.substr(0, 3);
        // Scripted replies come first and are used up one by one. Once the list for a word is
        // empty, the built-in answers below apply again.
        if (auto it = overrides.find(word); it != overrides.end() && !it->second.empty()) {
            std::string reply = it->second.front();
            it->second.erase(it->second.begin());
            return reply;
        }
        if (word == "MDL") return "MDL,QM740C";
        if (word == "MEM") return "MEM," + std::to_string(++memory);
        if (word == "RMB") return "RMB,1234";
        if (word == "VER") return "VER,1.00";
        if (word == "CSY" || word == "AGC" || word == "AGT" || word == "ACC" || word == "ACT")
            return word + "," + std::to_string(next++);
        // A comma after position 4 tells storing from asking: "SIN,5,Trunk" has one and gets
        // "SIN,OK", while "SIN,5" has none and gets the long reply with an index.
        if (command.rfind("SIN,", 0) == 0 && command.find(',', 4) == std::string::npos)
            return "SIN,CNV,a,b,c,d,e,f,g,h,i,j,k,l," + std::to_string(next++) + ",x";
        return word + ",OK";
    }

    std::map<std::string, std::vector<std::string>> overrides;
    // One counter serves systems, groups, channels and TGIDs, so no two items share an index and a
    // command carrying the wrong one is visible in the expected lists.
    int next = 1;
    // Raised before it is reported, so the first "MEM" reply is 11 and the value here always
    // equals the last percentage given.
    int memory = 10;
};

class WriteEngine : public testing::Test {
protected:
    // This body runs after the members, session included, have been built, so the recorder gets
    // its folder only after Services() was taken.
    WriteEngine() { recorder.folder = folder.Path(); }

    void Load(const std::vector<std::string>& names,
              const std::vector<std::string>& groupQuickKeys = {},
              const std::vector<std::string>& lockedOutTgids = {})
    {
        // Lets a test load more than once, as the loop over unchecked and switched-off systems
        // does.
        session.Reset();
        AnsiString error;
        session.LoadConfiguration(ConfigLines(names, groupQuickKeys, lockedOutTgids), error);
        // The estimates depend on the options as well as on the configuration; a test that changes
        // EraseMemory and checks the counts has to call this again.
        session.UpdateEstimates();
    }

    // The link's reply codes: "ERR" and "NG" bodies take their codes, anything else the OK code.
    void Deliver(const std::string& reply, const TReplyHandling& h)
    {
        const std::string body = reply.size() > 4 ? reply.substr(4) : "";
        // Only an exact "ERR" or "NG" body is sorted out here. "OAM,BUSY" or "CSY,-1" arrives with
        // the OK code, and the session itself has to read the text.
        const int code = body == "ERR" ? h.ErrCode : body == "NG" ? h.NgCode : h.OkCode;
        session.OnScannerReply(static_cast<uint8_t>(code), reply);
    }

    // Lets the scanner answer every serial command until the write stops sending.
    void RunSerial(size_t limit = 100000)
    {
        // A reference to the member, so a second call goes on after the last answered command
        // instead of answering it twice.
        size_t& answered = answeredSerial;
        while (answered < serial.sent.size() && answered < limit && serial.isOpen) {
            // Copied, because delivering the reply makes the session append to serial.sent, which
            // may move its elements.
            const std::string command = serial.sent[answered].command;
            ++answered;
            // Called when the command is out but not yet answered, which is the moment the cancel
            // tests need.
            if (beforeReply) beforeReply(command);
            Deliver(scanner.Answer(command), serial.handling);
        }
    }

    // Answers frames only. What an on-air write sends over the serial link, such as the "oar"
    // query, is left to the test.
    void RunOnAir(size_t limit = 100000)
    {
        size_t& answered = answeredFrames;
        while (answered < onAir.frames.size() && answered < limit && onAir.stopped == 0) {
            const std::string command = onAir.frames[answered].command;
            ++answered;
            std::string reply = scanner.Answer(command);
            // The scanner object would echo the lower-case word; "oam" and "oae" are answered in
            // capitals instead, so the session has to accept a reply whose case differs from the
            // command.
            if (command == "oam") reply = "OAM,OK";
            if (command == "oae") reply = "OAE,OK";
            Deliver(reply, onAir.handling);
        }
    }

    bool StartSerial()
    {
        session.SetWriteState(3);
        // Starts the write directly instead of through StartWrite(), which would release the
        // configuration that several tests still read afterwards.
        return session.StartSerialWrite(*session.Configuration());
    }

    TempFolder folder;
    WriteRecorder recorder;
    FakeSerialLink serial;
    FakeOnAirLink onAir;
    ScriptedScanner scanner;
    std::function<void(const std::string&)> beforeReply;
    size_t answeredSerial = 0;
    size_t answeredFrames = 0;
    // Declared last because it is built from the links and the recorder above; it is also
    // destroyed before them.
    TWriteSession session{serial, onAir, recorder.Services()};
};

using Strings = std::vector<std::string>;

// With nothing chosen the command list is just "MEM". The rest is the frame around it: MDL and QSH
// before programming mode, CLR and VER after PRG, RMB and EPG to finish.
TEST_F(WriteEngine, NothingChosenSendsTheShortestWrite)
{
    Load({});
    session.WriteConfiguration = false;
    ASSERT_TRUE(StartSerial());
    RunSerial();
    EXPECT_EQ(serial.Commands(),
              (Strings{"MDL", "QSH,00250000,,,,,,,,", "PRG", "CLR", "VER", "MEM", "RMB", "EPG"}));
    EXPECT_EQ(session.WriteState(), 4);
    EXPECT_EQ(session.Messages().back(), "Write to Scanner successfully finished.");
    EXPECT_EQ(recorder.statuses.front(), "MDL");
    EXPECT_EQ(recorder.statuses.back(), "WEND");
    EXPECT_EQ(serial.closed, 1);
    EXPECT_EQ(recorder.exitEnabled, (std::vector<bool>{false}));
    // The list is released at the end of the write, so tests that look at it do so before running
    // the replies.
    EXPECT_EQ(session.CommandList, nullptr);
}

TEST_F(WriteEngine, ConfigurationOnlyWrite)
{
    Load({});
    ASSERT_TRUE(StartSerial());
    RunSerial();
    const Strings commands = serial.Commands();
    // Skips MDL, QSH, PRG and CLR. The quick key line comes after the second "MEM", behind the
    // other settings.
    const Strings tail(commands.begin() + 4, commands.end());
    EXPECT_EQ(tail, (Strings{"VER", "MEM", "SCO,1,2", "BLT,ON", "MEM",
                             "QSL," + ConvSystemQuickKeys('C', session.Configuration()->SystemQuickKeys),
                             "RMB", "EPG"}));
    EXPECT_EQ(recorder.statuses,
              (Strings{"MDL", "CLR", "WCF", "Memory usage 11%", "Memory usage 12%", "WEND"}));
    // The second "MEM" reply, 12, replaces the first one's 11. The block count comes from the
    // "RMB" reply.
    EXPECT_EQ(session.MemoryText, "     12%");
    EXPECT_EQ(session.RemainingBlocks, 1234);
}

TEST_F(WriteEngine, InsertsTheIndexesTheScannerReturned)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 2));
    SaveSystem(folder.Path(), "Trunk", *MakeTrunked("M82S", "Trunk", 1, 1, 1));
    Load({"Conv", "Trunk"});
    session.WriteConfiguration = false;
    ASSERT_TRUE(StartSerial());
    RunSerial();
    const Strings commands = serial.Commands();
    // Cuts off the six commands up to the first "MEM" and the closing RMB and EPG. In the list
    // itself the commands carry no index: "SIN,Conv" is sent as "SIN,1,Conv" once the "CSY" reply
    // has given 1. A trunked system needs the extra query "SIN,5", whose 15th field, 6, is the
    // group that its "ACC" must name; the system's own index 5 would be wrong there.
    const Strings body(commands.begin() + 6, commands.end() - 2);
    EXPECT_EQ(body, (Strings{
                        "CSY,CNV",                         // -> 1
                        "SIN,1,Conv",                      //
                        "AGC,1",                           // -> 2
                        "GIN,2,Group 1",                   //
                        "ACC,2",                           // -> 3
                        "CIN,3,Ch1,01550000",              //
                        "ACC,2",                           // -> 4
                        "CIN,4,Ch2,01550010",              //
                        "MEM",                             //
                        "CSY,M82S",                        // -> 5
                        "SIN,5,Trunk",                     //
                        "SIN,5",                           // 15th field -> 6
                        "TRN,5,X",                         //
                        "ACC,6",                           // -> 7
                        "TFQ,7,08510000",                  //
                        "AGT,5",                           // -> 8
                        "GIN,8,TG 1",                      //
                        "ACT,8",                           // -> 9
                        "TIN,9,Id1,100",                   //
                        "MEM",
                    }));
    EXPECT_EQ(recorder.statuses[3], "WSY");
    const auto& m = session.Messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "Writing system : \"Conv\"."), m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), "Writing system : \"Trunk\"."), m.end());
    ASSERT_EQ(recorder.storedCounts.size(), 1u);
    // The fifth count is the names: two systems, two groups, two channels and one TGID make 7.
    EXPECT_EQ(recorder.storedCounts[0],
              (TScannerCounts{2, 2, 2, 1, 2 + 2 + 1 + 1 + 1, 1234, 1, 1, 1}));
    EXPECT_EQ(session.PercentText, "(100%)");
}

TEST_F(WriteEngine, AddingToAScannerHandsOnItsCountsWithTheNewOnes)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 2));
    recorder.countsHeld = true;
    // Adding one system with one group and two channels turns 2, 3, 10 into 3, 4, 12. The sixth
    // value is not added up: 3000 is replaced by the 1234 of the "RMB" reply.
    recorder.counts = {2, 3, 10, 4, 9, 3000, 1, 1, 5};
    Load({"Conv"});
    session.EraseMemory = false;
    session.WriteConfiguration = false;
    // Repeated because Load() made its estimate before EraseMemory was switched off.
    session.UpdateEstimates();
    ASSERT_TRUE(StartSerial());
    RunSerial();
    ASSERT_EQ(recorder.storedCounts.size(), 1u);
    // The scanner's 9 names stay, the system adds its own, its group's and two channels'.
    EXPECT_EQ(recorder.storedCounts[0], (TScannerCounts{3, 4, 12, 4, 9 + 4, 1234, 2, 1, 5}));
}

TEST_F(WriteEngine, QuickKeysAndLockedOutIdsFollowTheirSystem)
{
    SaveSystem(folder.Path(), "Alameda Conv", *MakeConventional("Alameda Conv", 0, 0));
    SaveSystem(folder.Path(), "Other", *MakeConventional("Other", 0, 0));
    // Two entries name the same system, and the first one wins: 1010101010 is sent as 1212121212,
    // with 0 turned into 2. The entry for "Alameda" is only the beginning of a system name and
    // must match nothing. Locked-out IDs differ in that both entries of the system are kept.
    Load({"Alameda Conv", "Other"},
         {"\"Alameda Conv\",1010101010", "\"Alameda Conv\",1111111111", "Alameda,1000000000"},
         {"\"Alameda Conv\",1234", "\"Alameda Conv\",5678"});
    ASSERT_TRUE(StartSerial());
    const Strings list(session.CommandList->begin(), session.CommandList->end());
    // The "//sys=" lines mark where a system begins and are not sent to the scanner. "QSL" stands
    // at the very end, after the systems.
    EXPECT_EQ(list, (Strings{"MEM", "SCO,1,2", "BLT,ON", "MEM", "//sys=\"Alameda Conv\"",
                             "CSY,CNV", "SIN,Alameda Conv", "QGL,1212121212", "LOI,1234",
                             "LOI,5678", "MEM", "//sys=\"Other\"", "CSY,CNV", "SIN,Other", "MEM",
                             "QSL," + ConvSystemQuickKeys('C', session.Configuration()->SystemQuickKeys)}));
    RunSerial();
    const Strings commands = serial.Commands();
    // The system index is put into these lines too when they are sent: "QGL,1212121212" goes out
    // as "QGL,1,1212121212".
    EXPECT_NE(std::find(commands.begin(), commands.end(), "QGL,1,1212121212"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "LOI,1,5678"), commands.end());
}

TEST_F(WriteEngine, UncheckedOrSwitchedOffSystemsAddNothing)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 1));
    SaveSystem(folder.Path(), "Other", *MakeConventional("Other", 0, 0));
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "systems switched off" : "both unchecked");
        // The locked-out ID belongs to "Conv", so it must vanish from the list together with its
        // system.
        Load({"Conv", "Other"}, {}, {"Conv,77"});
        session.WriteConfiguration = false;
        if (switchedOff)
            session.WriteSystems = false;
        else
            session.SetAllChecked(false);
        ASSERT_TRUE(StartSerial());
        EXPECT_EQ(Strings(session.CommandList->begin(), session.CommandList->end()),
                  (Strings{"MEM"}));
        session.OnScannerReply(WsNoReply, "");  // ends it
    }
}

TEST_F(WriteEngine, ALockedOutIdCannotAddAField)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 0, 0));
    // The quotes make "12,34" one ID containing a comma. Sent as it is, the comma would split the
    // command into one field more, so it becomes a space and the change is logged.
    Load({"Conv"}, {}, {"Conv,\"12,34\""});
    ASSERT_TRUE(StartSerial());
    const Strings list(session.CommandList->begin(), session.CommandList->end());
    // The ID is read out of its entry: the entry's quotes never reach the scanner.
    EXPECT_NE(std::find(list.begin(), list.end(), "LOI,12 34"), list.end());
    EXPECT_EQ(recorder.log.back().rfind("LOI: field", 0), 0u) << recorder.log.back();
}

TEST_F(WriteEngine, MemoryFullAtASystemStopsTheWrite)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 1));
    Load({"Conv"});
    // Index -1 is the scanner's way of saying that no system could be created. The session then
    // skips the rest of the list, reads the memory once more and leaves programming mode.
    scanner.overrides["CSY"] = {"CSY,-1"};
    ASSERT_TRUE(StartSerial());
    RunSerial();
    const Strings commands = serial.Commands();
    EXPECT_EQ(Strings(commands.end() - 3, commands.end()), (Strings{"CSY,CNV", "MEM", "EPG"}));
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : Scanner write error. Write processing terminated.");
    EXPECT_EQ(recorder.log.back(), "Error : Scanner write error. Write processing terminated.");
    EXPECT_EQ(recorder.statuses.back(), "MFL");
    // Three "MEM" queries have been answered by now, 11, 12 and 13, and the text has to show the
    // last, taken after the failure.
    EXPECT_EQ(session.MemoryText, "    " + std::to_string(scanner.memory) + "%");
    // A full memory is reported through messages, log and status, without a message box.
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(serial.closed, 1);
    EXPECT_TRUE(recorder.storedCounts.empty());
}

TEST_F(WriteEngine, ShortSinReplyStoresItsLastField)
{
    // Trunked, because only such a system sends the bare "SIN" query. The first scripted reply
    // answers "SIN,1,Trunk", the second answers the query "SIN,1".
    SaveSystem(folder.Path(), "Trunk", *MakeTrunked("M82S", "Trunk", 0, 0, 1));
    Load({"Trunk"});
    session.WriteConfiguration = false;
    // The bare "SIN" answered "SIN,OK": "OK" is no index, and an "ACC" cannot carry it.
    scanner.overrides["SIN"] = {"SIN,OK", "SIN,OK"};
    ASSERT_TRUE(StartSerial());
    RunSerial();
    EXPECT_EQ(session.GroupIndex, "OK");
    const auto commands = serial.Commands();
    ASSERT_GE(commands.size(), 2u);
    // The "ACC" that would carry "OK" never goes out; the scanner leaves programming mode.
    EXPECT_EQ(commands[commands.size() - 2], "TRN,1,X");
    EXPECT_EQ(commands.back(), "EPG");
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(recorder.statuses.back(), "WER");
    EXPECT_EQ(session.Messages().back(), "Error : \"Error\" response from Scanner.");
    EXPECT_EQ(recorder.boxes, (Strings{"Write error to scanner"}));
}

struct FailureCase {
    const char* name;
    const char* word;    // the command whose reply fails
    const char* reply;   // empty: no reply (time-out code)
    const char* message;
    const char* log;     // empty: none
    const char* box;
    const char* status;
};

// Each case breaks one reply of an otherwise normal write and lists the texts that must follow.
class WriteFailure : public WriteEngine, public testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailure, EndsInItsStateWithItsTexts)
{
    const FailureCase& p = GetParam();
    Load({});
    ASSERT_TRUE(StartSerial());
    size_t answered = 0;
    // Written out instead of using RunSerial(), since the loop must stop at the failing command
    // and, for an empty reply, hand over the time-out code.
    while (answered < serial.sent.size() && serial.isOpen) {
        const std::string command = serial.sent[answered++].command;
        if (command.rfind(p.word, 0) == 0) {
            if (std::string(p.reply).empty())
                session.OnScannerReply(serial.handling.TimeoutCode, "");
            else
                Deliver(p.reply, serial.handling);
            break;
        }
        Deliver(scanner.Answer(command), serial.handling);
    }
    // Once "PRG" has gone out and the line still answers, the scanner leaves programming mode
    // before the port closes.
    const auto commands = serial.Commands();
    // Refusing "PRG" counts as well: the command has gone out, so "EPG" follows even after
    // "PRG,NG". After a time-out nothing more is sent.
    const bool programming = std::string(p.reply).size() > 0 &&
                             std::find(commands.begin(), commands.end(), "PRG") != commands.end();
    EXPECT_EQ(commands.back() == "EPG", programming) << commands.back();
    if (programming) {
        // The failure is known, but the box and the closing of the port wait until "EPG" has been
        // answered.
        EXPECT_EQ(serial.closed, 0);
        EXPECT_TRUE(recorder.boxes.empty());
        Deliver("EPG,OK", serial.handling);
    }
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(serial.closed, 1);
    EXPECT_EQ(session.Messages().back(), p.message);
    if (std::string(p.log).empty())
        EXPECT_TRUE(recorder.log.empty() || recorder.log.back().rfind(" WTS", 0) == 0);
    else
        EXPECT_EQ(recorder.log.back(), p.log);
    EXPECT_EQ(recorder.boxes, (Strings{p.box}));
    EXPECT_EQ(recorder.statuses.back(), p.status);
    EXPECT_EQ(session.CommandList, nullptr);
}

// Shared by the QSH and PRG cases: an NG to either means that the scanner is busy, while an NG to
// "CLR" is an ordinary write error.
const char* kBusyBox =
    "Scanner set is in Menu mode, or under Direct Entry or Quick Save operation.\n"
    "Exit Menu Mode or finish Direct Entry/Quick Save operation and try again.";

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteFailure,
    testing::Values(
        FailureCase{"NoReply", "MDL", "", "Error : No response from Scanner.",
                    "COMERR - Write to Scan",
                    "Communication Error! Please Check Scanner Remote Setting.", "CEW"},
        FailureCase{"ErrToVer", "VER", "VER,ERR", "Error : \"Error\" response from Scanner.",
                    "WRTERR - Write to Scan :VER,ERR", "Write error to scanner", "WER"},
        FailureCase{"NgToClr", "CLR", "CLR,NG", "Error : \"Error\" response from Scanner.",
                    "WRTERR - Write to Scan :CLR,NG", "Write error to scanner", "WER"},
        FailureCase{"NgToQsh", "QSH", "QSH,NG", "Error : \"Busy\" response from Scanner.",
                    "PRGERR - Write to Scan :QSH,NG", kBusyBox, "SNW"},
        FailureCase{"NgToPrg", "PRG", "PRG,NG", "Error : \"Busy\" response from Scanner.",
                    "PRGERR - Write to Scan :PRG,NG", kBusyBox, "SNW"},
        FailureCase{"WrongModel", "MDL", "MDL,QM999X",
                    "Error : This scanner model is not supported.", "",
                    "This scanner model is not supported.", "WER"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteEngine, WrongModelIsListedAsAnErrorEvenWhenFiltering)
{
    Load({});
    session.ErrorsOnly = true;
    ASSERT_TRUE(StartSerial());
    Deliver("MDL,QM999X", serial.handling);
    // The model message itself is information and filtered; the failure is an error.
    EXPECT_EQ(session.Messages(), (Strings{"Error : This scanner model is not supported."}));
}

TEST_F(WriteEngine, FilterDropsInformationOnly)
{
    Load({});
    session.ErrorsOnly = true;
    ASSERT_TRUE(StartSerial());
    RunSerial();
    // A write that succeeds produces only information, so nothing is left to list.
    EXPECT_TRUE(session.Messages().empty());
    session.ErrorsOnly = false;
    session.AddMessage("Warning : x", MsgWarning);
    session.AddMessage("plain", MsgInformation);
    EXPECT_EQ(session.Messages(), (Strings{"Warning : x", "plain"}));
}

TEST_F(WriteEngine, CancelWhileQuickSearchHoldIsOutstanding)
{
    Load({});
    ASSERT_TRUE(StartSerial());
    beforeReply = [this](const std::string& command) {
        if (command.rfind("QSH", 0) == 0) session.RequestCancel();
    };
    RunSerial();
    EXPECT_EQ(serial.Commands(),
              (Strings{"MDL", "QSH,00250000,,,,,,,,", "PRG", "CLR", "EPG"}));
    EXPECT_EQ(session.WriteState(), 4);
    EXPECT_EQ(session.Messages().back(), "Writing terminated by user.");
    EXPECT_TRUE(recorder.storedCounts.empty());
}

TEST_F(WriteEngine, CancelInTheListStillLeavesProgrammingMode)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 3));
    Load({"Conv"});
    ASSERT_TRUE(StartSerial());
    beforeReply = [this](const std::string& command) {
        if (command == "CSY,CNV") session.RequestCancel();
    };
    RunSerial();
    const Strings commands = serial.Commands();
    // The outstanding "CSY" is answered first; then the rest of the list is dropped. RMB and EPG
    // are still sent, so the scanner does not stay in programming mode.
    EXPECT_EQ(Strings(commands.end() - 3, commands.end()), (Strings{"CSY,CNV", "RMB", "EPG"}));
    EXPECT_EQ(session.WriteState(), 4);
    EXPECT_EQ(session.Messages().back(), "Writing terminated by user.");
    // What it meant to write is not what the scanner now holds.
    EXPECT_TRUE(recorder.storedCounts.empty());
}

TEST_F(WriteEngine, CancelAfterTheEndChangesNothing)
{
    Load({});
    ASSERT_TRUE(StartSerial());
    RunSerial();
    session.RequestCancel();
    EXPECT_EQ(session.WriteState(), 4);
    // The request must not stick, or it would still be set when the next write begins.
    EXPECT_FALSE(session.CancelRequested);
}

TEST_F(WriteEngine, UnlocksTheReadsLockOutsWhenNotErasing)
{
    TKALD_config read;
    read.LockedOutFrequencies.Add("01550000");
    read.LockedOutFrequencies.Add("01560000");
    read.ScannerLockouts.Add("3,1234");
    recorder.readConfig = &read;
    Load({});
    session.EraseMemory = false;
    // The second unlock is refused, and the write has to go on regardless.
    scanner.overrides["ULF"] = {"ULF,OK", "ULF,ERR"};
    ASSERT_TRUE(StartSerial());
    RunSerial();
    const Strings commands = serial.Commands();
    EXPECT_EQ(Strings(commands.begin() + 2, commands.begin() + 7),
              (Strings{"PRG", "ULF,01550000", "ULF,01560000", "ULI,3,1234", "VER"}));
    // The code sent with a command names the step its OK reply leads to: "PRG" at place 2 leads to
    // the unlocks, and the last unlock at place 5 leads on to the list.
    EXPECT_EQ(serial.sent[2].code, WsUnlock);
    EXPECT_EQ(serial.sent[5].code, WsStartProgramming);
    EXPECT_EQ(session.WriteState(), 4);
}

TEST_F(WriteEngine, NoUnlocksWithoutTheConfiguration)
{
    TKALD_config read;
    read.LockedOutFrequencies.Add("01550000");
    recorder.readConfig = &read;
    Load({});
    session.EraseMemory = false;
    session.WriteConfiguration = false;
    ASSERT_TRUE(StartSerial());
    RunSerial();
    // After MDL, QSH and PRG comes "VER" at once: no erase, and no unlocks either, although a read
    // configuration with a lockout is at hand.
    EXPECT_EQ(serial.Commands()[3], "VER");
}

TEST_F(WriteEngine, RepliesOutsideAWriteAreIgnored)
{
    Load({});
    // State 3 is left out because a write is running then. In the states listed here a late reply
    // or time-out must neither send, nor report, nor change the state.
    for (int state : {0, 1, 2, 4, 5}) {
        session.SetWriteState(state);
        session.OnScannerReply(WsModel, "MDL,QM740C");
        session.OnScannerReply(WsNoReply, "");
        EXPECT_TRUE(serial.sent.empty());
        EXPECT_TRUE(recorder.boxes.empty());
        EXPECT_EQ(session.WriteState(), state);
    }
}

TEST_F(WriteEngine, ALinkThatDoesNotOpenLeavesNothingStarted)
{
    Load({});
    serial.opens = false;
    session.SetWriteState(3);
    EXPECT_FALSE(session.StartWrite());
    // The state set above falls back to 0, and the configuration is kept, so the write can be
    // tried again.
    EXPECT_EQ(session.WriteState(), 0);
    EXPECT_TRUE(serial.sent.empty());
    EXPECT_TRUE(recorder.exitEnabled.empty());
    EXPECT_TRUE(session.HasConfiguration());
}

TEST_F(WriteEngine, StartedWriteReleasesTheConfiguration)
{
    Load({});
    EXPECT_TRUE(session.StartWrite());
    // The session hands over its configuration once the link is open; from here on it works from
    // the command list alone.
    EXPECT_FALSE(session.HasConfiguration());
    EXPECT_EQ(session.WriteState(), 3);
    TReplyHandling opened = serial.handling;
    opened.OkCode = SerialWriteHandling().OkCode;  // the fake keeps the code of "MDL" here
    EXPECT_EQ(opened, SerialWriteHandling());
    // The serial write counts one step more than its list has lines; the on-air write counts the
    // lines only.
    EXPECT_EQ(session.ProgressMax, session.CommandList->Count() + 1);
    EXPECT_EQ(session.PercentText, "(0%)");
}

TEST_F(WriteEngine, SilentScannerEndsTheWriteWithoutTheLinksTimeOut)
{
    // Created before the write starts, so that the watchdog is armed on virtual time.
    VirtualClock clock;
    Load({});
    ASSERT_TRUE(StartSerial());
    ASSERT_TRUE(session.Watchdog.Running());
    // The margin puts the watchdog behind the link's own 30000 ms time-out, so it acts only when
    // the link stays silent as well.
    clock.Advance(30000 + TWriteSession::kWatchdogMarginMs);
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(recorder.statuses.back(), "CEW");
    EXPECT_EQ(session.Messages().back(), "Error : No response from Scanner.");
    EXPECT_FALSE(session.Watchdog.Running());
}

TEST_F(WriteEngine, CancelledWriteOnASilentScannerStillEnds)
{
    VirtualClock clock;
    Load({});
    ASSERT_TRUE(StartSerial());
    Deliver("MDL,QM740C", serial.handling);
    session.RequestCancel();
    // A cancel leaves the write in state 6 while the command is unanswered. If the answer never
    // comes, it ends as a failure (5), not as a cancelled write (4).
    EXPECT_EQ(session.WriteState(), 6);
    clock.Advance(30000 + TWriteSession::kWatchdogMarginMs);
    EXPECT_EQ(session.WriteState(), 5);
}

TEST_F(WriteEngine, TheEraseGetsItsLongerTimeOut)
{
    VirtualClock clock;
    Load({});
    ASSERT_TRUE(StartSerial());
    for (int i = 0; i < 3; ++i) Deliver(scanner.Answer(serial.sent.back().command), serial.handling);
    ASSERT_EQ(serial.sent.back().command, "CLR");
    EXPECT_EQ(serial.handling.TimeoutMs, 40000);
    // 35000 ms is longer than the ordinary 30000 but within the 40000 allowed for "CLR", so the
    // write must still be running.
    clock.Advance(35000);
    EXPECT_EQ(session.WriteState(), 3);
    Deliver("CLR,OK", serial.handling);
    // The longer time applies to the erase alone; the next command is back at 30000.
    EXPECT_EQ(serial.handling, (TReplyHandling{30000, 3, 2, 0, 1, 1, WsListVer}));
}

// On-Air.

class OnAirWrite : public WriteEngine {
protected:
    bool StartOnAir()
    {
        // Set before starting, because the session has to know which kind of write it is running.
        session.OnAir = true;
        session.SetWriteState(3);
        return session.StartOnAirWrite(*session.Configuration());
    }
};

TEST_F(OnAirWrite, RunsToTheEnd)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 1));
    Load({"Conv"}, {}, {"Conv,77"});
    ASSERT_TRUE(StartOnAir());
    TReplyHandling opened = onAir.handling;
    opened.OkCode = OnAirWriteHandling().OkCode;
    EXPECT_EQ(opened, OnAirWriteHandling());
    EXPECT_EQ(session.ProgressMax, session.CommandList->Count());
    RunOnAir();
    Strings frames;
    for (const auto& f : onAir.frames) frames.push_back(f.command);
    // Compared with a serial write, QSH, PRG, MEM, RMB and EPG are missing; "oam", "oas" and "clr"
    // open the write and "oae" closes it. Indexes are inserted in the same way.
    EXPECT_EQ(frames, (Strings{"oam", "oas", "clr", "VER", "SCO,1,2", "BLT,ON", "CSY,CNV",
                               "SIN,1,Conv", "AGC,1", "GIN,2,Group 1", "ACC,2",
                               "CIN,3,Ch1,01550000", "LOI,1,77", "oae"}));
    EXPECT_EQ(session.WriteState(), 4);
    EXPECT_EQ(session.Messages().back(), "On-Air programming successfully finished.");
    EXPECT_EQ(recorder.statuses, (Strings{"CLR", "WCF", "WSY", "WEND"}));
    EXPECT_EQ(onAir.stopped, 1);
    // Even a successful on-air write stores no counts.
    EXPECT_TRUE(recorder.storedCounts.empty());
    EXPECT_EQ(session.PercentText, "(100%)");
}

TEST_F(OnAirWrite, TheListKeepsLockedOutIdsWithoutTheConfiguration)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 0, 0));
    Load({"Conv"}, {"Conv,1010101010"}, {"Conv,77"});
    session.WriteConfiguration = false;
    ASSERT_TRUE(StartOnAir());
    // The group quick keys go with the configuration, but the locked-out ID stays with its system.
    EXPECT_EQ(Strings(session.CommandList->begin(), session.CommandList->end()),
              (Strings{"//sys=\"Conv\"", "CSY,CNV", "SIN,Conv", "LOI,77"}));
}

TEST_F(OnAirWrite, SilentScannerGetsElevenCallsThenTheStatusQuery)
{
    Load({});
    ASSERT_TRUE(StartOnAir());
    for (int i = 0; i < 11; ++i) session.OnScannerReply(WsOnAirNoReply, "");
    // The first call and ten repeats make 11 frames, with one reset before each repeat. The
    // eleventh time-out sends no frame but asks for the status over the serial link, and the write
    // stays in state 3 until that is settled.
    EXPECT_EQ(onAir.frames.size(), 11u);
    EXPECT_EQ(onAir.resets, 10);
    EXPECT_EQ(serial.Commands(), (Strings{"oar"}));
    EXPECT_EQ(serial.sent[0].code, WsOnAirStatus);
    EXPECT_EQ(session.WriteState(), 3);
    session.OnScannerReply(WsOnAirNoReply, "");
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : No response from Scanner.");
    EXPECT_EQ(recorder.log.back(), "Scanner response time out");
    EXPECT_EQ(recorder.statuses.back(), "CEW");
    EXPECT_EQ(onAir.stopped, 1);
}

TEST_F(OnAirWrite, TheStatusQueryArmsItsOwnTimeOut)
{
    VirtualClock clock;
    Load({});
    ASSERT_TRUE(StartOnAir());
    for (int i = 0; i < 11; ++i) session.OnScannerReply(WsOnAirNoReply, "");
    ASSERT_EQ(serial.Commands(), (Strings{"oar"}));
    // The query has a shorter limit of 2000 ms, so a scanner that is silent on both links does not
    // hold up the end for long.
    clock.Advance(2000 + TWriteSession::kWatchdogMarginMs);
    ASSERT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : No response from Scanner.");
}

TEST_F(OnAirWrite, StatusReplyIsACommunicationError)
{
    Load({});
    ASSERT_TRUE(StartOnAir());
    for (int i = 0; i < 11; ++i) session.OnScannerReply(WsOnAirNoReply, "");
    // An answer to the query does not rescue the write. It only changes the report from "no
    // response" to a communication error, with the reply in the log.
    session.OnScannerReply(WsOnAirStatus, "OAR,3");
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : Scanner communication error.");
    EXPECT_EQ(recorder.log.back(), "OAR response = OAR,3");
    EXPECT_EQ(recorder.boxes, (Strings{"On-Air Communication Error."}));
    EXPECT_EQ(recorder.statuses.back(), "CEW");
}

TEST_F(OnAirWrite, AnsweredCallLeavesNoRetries)
{
    Load({});
    ASSERT_TRUE(StartOnAir());
    session.OnScannerReply(WsOnAirNoReply, "");  // one repeat of "oam"
    Deliver("oam,ok", onAir.handling);            // any letter case
    EXPECT_EQ(onAir.frames.back().command, "oas");
    // Repeats are allowed for the opening call only. Once that has been answered, a lost reply
    // ends the write without the "oar" query.
    EXPECT_EQ(onAir.handling.Retries, 0);
    // With one attempt spent, a later time-out fails at once.
    session.OnScannerReply(WsOnAirNoReply, "");
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_TRUE(serial.sent.empty());
}

TEST_F(OnAirWrite, NotReady)
{
    Load({});
    ASSERT_TRUE(StartOnAir());
    // Neither ERR nor NG, so it arrives with the OK code and the session has to find out from the
    // text that the scanner is not ready.
    Deliver("OAM,BUSY", onAir.handling);
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : Scanner not ready for On-Air programming.");
    EXPECT_EQ(recorder.boxes, (Strings{"Scanner not ready for On-Air programming."}));
    EXPECT_EQ(recorder.statuses.back(), "WER");
}

TEST_F(OnAirWrite, ErrorReply)
{
    Load({});
    ASSERT_TRUE(StartOnAir());
    Deliver("OAM,OK", onAir.handling);
    Deliver("oas,ERR", onAir.handling);
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : \"Error\" response from Scanner.");
    EXPECT_EQ(recorder.log.back(), "WRTERR - Write to Scan :oas,ERR");
}

TEST_F(OnAirWrite, MemoryFull)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 1));
    Load({"Conv"});
    scanner.overrides["CSY"] = {"csy,-1"};
    ASSERT_TRUE(StartOnAir());
    RunOnAir();
    Strings frames;
    for (const auto& f : onAir.frames) frames.push_back(f.command);
    // The on-air list holds no "MEM", so this one is sent because of the failure, before "oae"
    // closes the write.
    EXPECT_EQ(Strings(frames.end() - 3, frames.end()), (Strings{"CSY,CNV", "MEM", "oae"}));
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(),
              "Error : On-Air programming error. Write processing terminated.");
    EXPECT_EQ(recorder.statuses.back(), "MFL");
}

TEST_F(OnAirWrite, CancelTurnsTheListToItsEnd)
{
    SaveSystem(folder.Path(), "Conv", *MakeConventional("Conv", 1, 1));
    Load({"Conv"});
    ASSERT_TRUE(StartOnAir());
    Deliver("OAM,OK", onAir.handling);
    // The first frame was answered by hand above; without this RunOnAir() would answer "oam" a
    // second time.
    answeredFrames = 1;
    session.RequestCancel();
    RunOnAir();
    Strings frames;
    for (const auto& f : onAir.frames) frames.push_back(f.command);
    // The opening steps up to "VER" still run, then the list is passed over and "oae" follows
    // directly.
    EXPECT_EQ(frames, (Strings{"oam", "oas", "clr", "VER", "oae"}));
    EXPECT_EQ(session.Messages().back(), "On-Air programming terminated by user.");
    EXPECT_EQ(session.WriteState(), 4);
}

TEST_F(OnAirWrite, ACommandTooLongForAFrameEndsTheWrite)
{
    Load({});
    // The three-letter opening commands fit into 5 characters; "SCO,1,2", with 7, is the first
    // that does not.
    onAir.maxLength = 5;
    ASSERT_TRUE(StartOnAir());
    RunOnAir();
    EXPECT_EQ(session.WriteState(), 5);
    EXPECT_EQ(session.Messages().back(), "Error : The command is too long for On-Air programming.");
    EXPECT_EQ(recorder.statuses.back(), "WER");
    EXPECT_EQ(onAir.stopped, 1);
}

}  // namespace

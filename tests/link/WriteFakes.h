/*
 * Lets a TWriteSession run without a scanner or a window. The session sends through the two fake
 * links and calls back through the functions from WriteRecorder::Services(), and these store what
 * they receive in public fields that a test reads or presets. System files are real:
 * MakeConventional or MakeTrunked builds a system, SaveSystem writes it into a TempFolder, and
 * ConfigLines produces a configuration that refers to it by file name. The links and the recorder
 * have to outlive the session that uses them.
 */
#pragma once
// Fakes for the write session's tests: a serial link and an On-Air transmitter that record what
// they are asked, a main window that records statuses, log lines and boxes, and a temporary
// database folder of system files.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "link/WriteSession.h"
#include "model/ConfigFile.h"
#include "model/RadioSystem.h"
#include "model/SystemFile.h"
#include "platform/core/CommaText.h"

struct SentCommand {
    std::string command;
    int code = 0;
    // Compares command and code together, so a test can match a whole recorded sequence against an
    // expected vector.
    bool operator==(const SentCommand&) const = default;
};

// Produces no replies of its own. The handling last given to it stays in a public field, where a
// test can reach it.
class FakeSerialLink : public TScannerLink {
public:
    bool OpenPort(int baud, const AnsiString& port, const TReplyHandling& h) override
    {
        // Recorded before the outcome is known, so attempts that fail because opens is false are
        // listed too.
        opened.push_back(port);
        openBaud = baud;
        handling = h;
        isOpen = opens;
        return opens;
    }
    void SetReplyHandling(const TReplyHandling& h) override { handling = h; }
    void SendCommand(const AnsiString& command, int okCode) override
    {
        // The stored handling follows the latest command's code, as each send overwrites it. The
        // code that belonged to an earlier command is kept only in sent.
        handling.OkCode = okCode;
        sent.push_back({command, okCode});
    }
    void StartSimulationTimer() override {}
    void ClosePort() override
    {
        // Counts calls, including those made when the port was not open.
        ++closed;
        isOpen = false;
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.command);
        return out;
    }

    bool opens = true;
    bool isOpen = false;
    int openBaud = 0;
    int closed = 0;
    std::vector<std::string> opened;
    TReplyHandling handling;
    std::vector<SentCommand> sent;
};

class FakeOnAirLink : public TWriteOnAirLink {
public:
    bool OpenOnAir(int, const AnsiString& port, const TReplyHandling& h) override
    {
        opened.push_back(port);
        handling = h;
        return opens;
    }
    bool SendOnAir(const AnsiString& command, int okCode, std::string& error) override
    {
        // A refused command leaves no trace: frames and the stored OkCode keep their values and
        // only error is set. With the default limit, 254 characters pass and 255 are refused. On
        // success error is left untouched.
        if (command.size() > maxLength) {
            error = "Error : The command is too long for On-Air programming.";
            return false;
        }
        handling.OkCode = okCode;
        frames.push_back({command, okCode});
        return true;
    }
    void SetReplyHandling(const TReplyHandling& h) override { handling = h; }
    void ResetSequence() override { ++resets; }
    void StopOnAir() override { ++stopped; }

    bool opens = true;
    size_t maxLength = 254;
    int resets = 0;
    int stopped = 0;
    std::vector<std::string> opened;
    TReplyHandling handling;
    std::vector<SentCommand> frames;
};

// What the main window and the Scanner View were told.
struct WriteRecorder {
    std::vector<std::string> statuses;
    std::vector<std::string> log;
    std::vector<std::string> boxes;
    std::vector<bool> exitEnabled;
    // Counts the session stores are only appended here. They do not change the counts field, so
    // GetScannerCounts goes on returning what the test preset.
    std::vector<TScannerCounts> storedCounts;
    bool countsHeld = false;
    TScannerCounts counts;
    // Not owned; a test that sets it keeps the configuration alive. It is null until then, and
    // ReadConfiguration passes that null on.
    const TKALD_config* readConfig = nullptr;
    std::string folder;

    // Most callbacks capture this recorder by pointer, so it must stay at the same address while
    // they are in use. They read its fields when called, which lets a test change countsHeld,
    // counts or folder after the session has been built.
    TWriteServices Services()
    {
        TWriteServices s;
        s.ShowScannerStatus = [this](const AnsiString& t) { statuses.push_back(t); };
        s.AddLog = [this](const AnsiString& t) { log.push_back(t); };
        s.ShowWarning = [this](const AnsiString& t) { boxes.push_back(t); };
        s.SetExitEnabled = [this](bool on) { exitEnabled.push_back(on); };
        s.BaudRate = [] { return 115200; };
        s.PortName = [] { return AnsiString("/dev/ttyUSB0"); };
        s.GetScannerCounts = [this](TScannerCounts& c) {
            // Without held counts the caller's structure is left as it was, and the false result
            // is the only signal.
            if (countsHeld) c = counts;
            return countsHeld;
        };
        s.SetScannerCounts = [this](const TScannerCounts& c) { storedCounts.push_back(c); };
        s.ReadConfiguration = [this] { return readConfig; };
        s.SystemFolder = [this] { return folder; };
        // Ignores the configuration, so its part of a write is the same two commands in every
        // test.
        s.BuildConfigCommands = [](const TKALD_config&, TStringList& list) {
            list.Add("SCO,1,2");
            list.Add("BLT,ON");
        };
        // Parents come before their children, and the length follows from the system's size. A
        // conventional system with 2 groups of 25 channels gives 2 + 2 x 2 + 50 x 2 = 106
        // commands; a trunked one with 4 LCNs and 2 groups of 3 IDs gives 4 + 8 + 4 + 12 = 28.
        s.BuildSystemCommands = [](const TKALD_system& system, TStringList& list) {
            list.Add("CSY," + system.Type);
            if (system.IsTrunked()) {
                list.Add("SIN," + system.Name);
                list.Add("SIN");
                list.Add("TRN,X");
                for (const auto& lcn : system.Lcns) {
                    // The same command also precedes each channel of a conventional system, so a
                    // test that counts ACC has to know which type it wrote.
                    list.Add("ACC");
                    list.Add("TFQ," + lcn->Frequency);
                }
                for (const auto& group : system.TalkGroups) {
                    list.Add("AGT");
                    list.Add("GIN," + group->Name);
                    for (const auto& tgid : group->Tgids) {
                        list.Add("ACT");
                        list.Add("TIN," + tgid->Name + "," + tgid->Tgid);
                    }
                }
            } else {
                list.Add("SIN," + system.Name);
                for (const auto& group : system.ChannelGroups) {
                    list.Add("AGC");
                    list.Add("GIN," + group->Name);
                    for (const auto& channel : group->Channels) {
                        list.Add("ACC");
                        list.Add("CIN," + channel->Name + "," + channel->Frequency);
                    }
                }
            }
        };
        return s;
    }
};

// A folder of its own under the temporary directory, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kald-write-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends
        // with them. The slash is added only afterwards, because users of Path() append file names
        // directly. If no folder could be made, path_ stays empty.
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~TempFolder()
    {
        // The overload taking an error code reports failure without throwing a filesystem error,
        // which must not escape a destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

inline std::unique_ptr<TKALD_system> MakeConventional(const std::string& name, int groups,
                                                      int channelsPerGroup)
{
    auto system = std::make_unique<TKALD_system>();
    system->Type = "CNV";
    system->Name = name;
    // Called once Type is set, since it takes no argument and has only the object's own fields to
    // go by.
    system->ApplyTypeDefaults();
    for (int g = 0; g < groups; ++g) {
        TKALD_cgroup& group = system->AddChannelGroup();
        group.Name = "Group " + std::to_string(g + 1);
        for (int c = 0; c < channelsPerGroup; ++c) {
            TKALD_channel& channel = group.AddChannel();
            channel.Name = "Ch" + std::to_string(c + 1);
            // Numbering restarts in each group, so the first channel is Ch1 on 01550000 and the
            // second Ch2 on 01550010 in all groups. Tests that need distinct channels across
            // groups must rename them.
            channel.Frequency = "0" + std::to_string(1550000 + 10 * c);
        }
    }
    return system;
}

// The last argument is the LCN count of the whole system, while IDs are counted per group: 2, 3, 4
// gives 4 LCNs and 6 IDs. IDs start again at 100 in each group, so both groups hold 100, 101 and
// 102.
inline std::unique_ptr<TKALD_system> MakeTrunked(const std::string& type, const std::string& name,
                                                 int groups, int tgidsPerGroup, int lcns)
{
    auto system = std::make_unique<TKALD_system>();
    system->Type = type;
    system->Name = name;
    system->ApplyTypeDefaults();
    for (int l = 0; l < lcns; ++l) {
        TKALD_lcn& lcn = system->AddLcn();
        lcn.LcnNumber = std::to_string(l + 1);
        lcn.Frequency = "0" + std::to_string(8510000 + 250 * l);
    }
    for (int g = 0; g < groups; ++g) {
        TKALD_tgroup& group = system->AddTalkGroup();
        group.Name = "TG " + std::to_string(g + 1);
        for (int t = 0; t < tgidsPerGroup; ++t) {
            TKALD_tgid& tgid = group.AddTgid();
            tgid.Name = "Id" + std::to_string(t + 1);
            tgid.Tgid = std::to_string(100 + t);
        }
    }
    return system;
}

inline void SaveSystem(const std::string& folder, const std::string& name,
                       const TKALD_system& system)
{
    TStringList lines;
    AnsiString error;
    WriteSystemFile(system, lines, error);
    // The folder must end in a slash, as TempFolder's path does. The file name is independent of
    // the system's own Name, so one system can be saved under many names.
    lines.SaveToFile(folder + name + ".kls");
}

// The lines of a configuration file naming the systems, with extra lines (quick keys,
// locked-out IDs) as the reader stores them.
inline TStringList ConfigLines(const std::vector<std::string>& systems,
                               const std::vector<std::string>& groupQuickKeys = {},
                               const std::vector<std::string>& lockedOutTgids = {})
{
    TKALD_config config;
    config.ApplyDefaults();
    // Order is kept, and tests rely on it when they pick a system in the session by index. The
    // names are the ones given to SaveSystem, without the extension.
    for (const auto& name : systems) config.Systems.Add(name);
    for (const auto& line : groupQuickKeys) config.GroupQuickKeys.Add(line);
    for (const auto& line : lockedOutTgids) config.LockedOutTgids.Add(line);
    TStringList lines;
    AnsiString error;
    WriteConfigFile(config, lines, error);
    return lines;
}

/*
 * Builds a configuration that fills the model's limits and can lay its systems out as files in a
 * temporary database folder. The build has two passes: the first makes the systems with their
 * groups, talk-group IDs and system frequencies and counts the entries, the second spends what is
 * left of the entry limit on channels. Settings are copied from test fixtures, while names,
 * channel frequencies and Motorola IDs are numbered. The folder lives as long as the
 * LimitsDatabase object that made it.
 */
#include "bench/LimitsData.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "link/WriteSession.h"
#include "model/ConfigFile.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/SystemEntries.h"
#include "model/SystemFile.h"
#include "tests/link/SystemFixtures.h"

namespace {

using Maker = std::unique_ptr<TKALD_system> (*)();

// Each kind keeps its fixture's settings; its groups and entries are made anew from the
// fixture's first ones.
const Maker kKinds[] = {fixtures::Conventional, fixtures::Racing,        fixtures::Edacs,
                        fixtures::Ltr,          fixtures::MotorolaType1, fixtures::MotorolaType2};

// This and kTgidSystem are positions among the systems, and the kind at a position is its
// remainder by the six makers: 0 gives Conventional, 4 gives MotorolaType1. Reordering kKinds
// means choosing both again.
constexpr int kWidestSystem = 0;   // conventional, the most groups
constexpr int kTgidSystem = 4;     // Motorola, the most groups and talk-group IDs
constexpr int kGroupsEach = 2;     // groups of every other system

void CopyChannel(TKALD_cgroup& group, const TKALD_channel& proto, int n)
{
    TKALD_channel& c = group.AddChannel();
    c.Name = "Ch " + std::to_string(n);
    // Eight digits for any n: 0 gives "01500000", 1 gives "01500125", 3999 gives "01999875", and
    // 4000 starts over.
    c.Frequency = "0" + std::to_string(1500000 + 125 * (n % 4000));
    c.Step = proto.Step;
    c.Modulation = proto.Modulation;
    c.Tone = proto.Tone;
    c.ToneLockout = proto.ToneLockout;
    c.Lockout = proto.Lockout;
    c.Priority = proto.Priority;
    c.Attenuator = proto.Attenuator;
    c.AlertMode = proto.AlertMode;
    c.AlertLevel = proto.AlertLevel;
}

void CopyTgid(TKALD_tgroup& group, const TKALD_tgid& proto, const AnsiString& id, int n)
{
    TKALD_tgid& t = group.AddTgid();
    t.Name = "Id " + std::to_string(n);
    t.Tgid = id;
    t.Lockout = proto.Lockout;
    t.AlertMode = proto.AlertMode;
    t.AlertLevel = proto.AlertLevel;
    t.Priority = proto.Priority;
}

}  // namespace

// Groups themselves do not count. BuildLimitsData keeps the same tally while it builds, so a new
// kind of entry has to be added in both places.
int LimitsData::Entries() const
{
    int entries = 0;
    for (const auto& s : systems) {
        entries += static_cast<int>(s->Lcns.size());
        for (const auto& g : s->ChannelGroups) entries += static_cast<int>(g->Channels.size());
        for (const auto& g : s->TalkGroups) entries += static_cast<int>(g->Tgids.size());
    }
    return entries;
}

LimitsData BuildLimitsData()
{
    LimitsData data;
    data.config->ApplyDefaults();
    std::vector<TKALD_cgroup*> channelGroups;
    std::vector<const TKALD_channel*> channelProtos;
    int entries = 0;
    // Built from fixtures that are kept, so the prototypes outlive the loop.
    std::vector<std::unique_ptr<TKALD_system>> protos;
    for (const Maker make : kKinds) protos.push_back(make());

    const int systems = MaxSystemsPerConfig();
    for (int i = 0; i < systems; ++i) {
        const TKALD_system& proto = *protos[i % std::size(kKinds)];
        // A second system from the same maker, because the next lines empty its groups while
        // proto's first group, channel and ID are still to be copied from.
        auto s = kKinds[i % std::size(kKinds)]();
        s->Name = "System " + std::to_string(i);
        s->ChannelGroups.clear();
        s->TalkGroups.clear();
        entries += static_cast<int>(s->Lcns.size());
        const int groups = i == kWidestSystem || i == kTgidSystem ? MaxGroupsPerSystem() : kGroupsEach;
        for (int g = 0; g < groups; ++g) {
            if (s->IsTrunked()) {
                const TKALD_tgroup& tp = *proto.TalkGroups.front();
                TKALD_tgroup& group = s->AddTalkGroup();
                group.Name = "Talk " + std::to_string(g);
                group.QuickKey = tp.QuickKey;
                group.Lockout = tp.Lockout;
                // Rounded down, so the IDs never exceed MaxTgids(). Each group numbers its own
                // stretch: with 5 IDs a group, group 2 would get 110 to 114.
                const int ids = i == kTgidSystem ? MaxTgids() / groups : 1;
                for (int t = 0; t < ids; ++t) {
                    const TKALD_tgid& idProto = *tp.Tgids.front();
                    // Motorola IDs are plain numbers, made distinct; the other kinds keep the
                    // fixture's ID in its own form.
                    const AnsiString id =
                        s->IsMotorola() ? std::to_string(100 + g * ids + t) : idProto.Tgid;
                    CopyTgid(group, idProto, id, t);
                    ++entries;
                }
            } else {
                const TKALD_cgroup& gp = *proto.ChannelGroups.front();
                TKALD_cgroup& group = s->AddChannelGroup();
                // Racing names start with the number padded to four places, "1   Car" for g = 0
                // and "10  Car" for g = 9.
                group.Name = s->Type == "RACE" ? std::to_string(g + 1) + std::string(g < 9 ? 3 : 2, ' ') + "Car"
                                               : "Group " + std::to_string(g);
                group.QuickKey = gp.QuickKey;
                group.Lockout = gp.Lockout;
                // The two lists run in step, one prototype for each group. The group pointers stay
                // good when the system is handed to data.systems below, since that moves the
                // unique_ptr and not the system.
                channelGroups.push_back(&group);
                channelProtos.push_back(gp.Channels.front().get());
            }
        }
        data.config->GroupQuickKeys.Add(SystemEntry(s->Name, "1234567890"));
        if (s->IsTrunked())
            data.config->LockedOutTgids.Add(SystemEntry(s->Name, s->TalkGroups.front()->Tgids.front()->Tgid));
        data.config->Systems.Add(s->Name);
        // Has to come last in the round: s is null afterwards, and the lists above still need its
        // name and first ID.
        data.systems.push_back(std::move(s));
    }
    // The channels fill what is left of the channel entries, one group after the other.
    for (size_t n = 0; entries < MaxChannelEntries(); ++n, ++entries) {
        // Groups take turns, one channel each, so their counts differ by at most one: with 3
        // groups, the first gets channels 0, 3 and 6. The conventional system at position 0 keeps
        // the list from being empty, which the remainder relies on.
        const size_t at = n % channelGroups.size();
        CopyChannel(*channelGroups[at], *channelProtos[at], static_cast<int>(n));
    }
    return data;
}

LimitsDatabase::LimitsDatabase()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kald-limits-XXXXXX").string();
    // mkdtemp writes the final name into pattern. On failure folder and configLines stay empty,
    // which a user of the object can test for.
    if (!::mkdtemp(pattern.data())) return;
    folder = pattern + "/";
    const LimitsData data = BuildLimitsData();
    for (const auto& system : data.systems) {
        TStringList lines;
        AnsiString error;
        WriteSystemFile(*system, lines, error);
        // Named after the system, the same name the configuration lists, so a reader can get from
        // the one to the other. The configuration itself stays in configLines and is not written
        // here.
        lines.SaveToFile(DatabaseFilePath(folder, system->Name, ".kls"));
    }
    AnsiString error;
    WriteConfigFile(*data.config, configLines, error);
}

LimitsDatabase::~LimitsDatabase()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. Files a benchmark added to the folder go too.
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

/*
 * Keeps a scanner's programmed memory and answers its text commands. Answer splits a command at
 * its commas and hands it to Create, Query or Set, each of which returns the complete reply.
 * Systems, groups and their members share one map, items_, under a common run of indexes; an item
 * knows its owner, and the owner's lists give the order. Replies work out neighbours and default
 * names from those lists when asked, so nothing linked is stored twice. The other settings are
 * kept as plain comma-separated text.
 */
#include "ScannerMemory.h"

#include <algorithm>

#include "tests/support/CommaFields.h"

namespace {

// Empty fields keep their commas, so "a", "" and "b" give "a,,b". A start at or past the end gives
// an empty text.
std::string Join(const std::vector<std::string>& fields, size_t from = 0)
{
    std::string text;
    for (size_t i = from; i < fields.size(); ++i) {
        if (i > from) text += ',';
        text += fields[i];
    }
    return text;
}

// The minus sign is accepted, so "-1", which the replies use for no item, counts as a number; an
// empty text does not.
bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-';
    });
}

// Fields of each setting command after its index, in the extended layout.
constexpr size_t kSystemFields = 10;
// These are stored in the system's own field list, behind its first kSystemFields places, at
// positions 10 to 29.
constexpr size_t kTrunkFields = 20;
constexpr size_t kGroupFields = 3;
constexpr size_t kChannelFields = 10;
constexpr size_t kTgidFields = 6;
constexpr size_t kFrequencyFields = 3;

// The scanner's settings before anyone programs it.
const std::map<std::string, std::string> kFactorySettings{
    {"SCO", "AUTO,AUTO,0,2,0,0,1000000000000000,0,AUTO,8,100"},
    {"CLC", "0,1,A,1,0,3,0111111"},
    {"CSG", "0000000000"},
    {"WXS", "2,0,0"},
    {"OMS", "Halvex Tormack  ,QM740C Trunking ,Dynamic Scanning,Racing Operation"},
    {"PRI", "0"},
    {"BLT", "10"},
    {"KBP", "0"},
    {"CNT", "8"},
    {"AGV", "0,0"},
    {"BSV", "1"},
    {"VOL", "8"},
    {"SQL", "4"},
    {"BAR", "1"},
    {"AIR", "01518200,AUTO"},
    {"QSL", "1111111111,1111111111,1111111111,1111111111,1111111111,1111111111,1111111111,"
            "1111111111,1111111111,1111111111"},
};

}  // namespace

ScannerMemory::ScannerMemory() { Clear(); }

// Brings back the factory state. nextIndex_ is left running, so an index handed out before the
// clearing is not given to a new item.
void ScannerMemory::Clear()
{
    items_.clear();
    systemOrder_.clear();
    settings_ = kFactorySettings;
    numbered_.clear();
    // The numbers created here and below are the ones that exist: Set and Query answer NG for
    // others, such as SGP number 6.
    for (int band = 0; band <= 9; ++band)
        numbered_["BBS"][std::to_string(band)] = "00000000,00000000";
    for (int range = 0; range <= 9; ++range)
        numbered_["CSP"][std::to_string(range)] =
            "Custom,00250000,00279950,AUTO,AUTO,0,2,0,2,1,0,AUTO,8";
    for (int group = 1; group <= 5; ++group)
        numbered_["SGP"][std::to_string(group)] = "SAME,---,---,---,---,---,---,---,---";
    for (int service = 1; service <= 13; ++service)
        numbered_["SSP"][std::to_string(service)] = "2,0,2,1";
    for (int tone = 0; tone <= 9; ++tone)
        numbered_["TON"][std::to_string(tone)] = "Tone,01370000,FM,0,2,0,0,10000,,20000,,";
    lockedOutFrequencies_.clear();
    lockedOutCursor_ = 0;
    groupQuickKeys_.clear();
    lockedOutIds_.clear();
    lockedOutIdCursor_.clear();
}

std::string ScannerMemory::Answer(const std::string& command)
{
    const std::vector<std::string> parts = SplitAtCommas(command);
    const std::string& word = parts[0];
    const std::vector<std::string> fields(parts.begin() + 1, parts.end());

    if (word == "MDL") return "MDL,QM740C";
    if (word == "VER") return "VER,1.02.03";
    // These commands rewind the cursors that GLF, SLI and GLI step along, so the next listing
    // starts at its first entry.
    if (word == "PRG" || word == "EPG" || word == "QSH") {
        lockedOutCursor_ = 0;
        lockedOutIdCursor_.clear();
        return word + ",OK";
    }
    if (word == "CLR") {
        Clear();
        return "CLR,OK";
    }
    if (word == "MEM") return "MEM," + std::to_string(items_.size());
    // Items of all kinds count: with 5 stored, MEM gives 5 and RMB 3744. The cast keeps the
    // subtraction signed.
    if (word == "RMB") return "RMB," + std::to_string(3749 - static_cast<int>(items_.size()));
    if (word == "CSY" || word == "AGC" || word == "AGT" || word == "ACC" || word == "ACT")
        return Create(word, fields);
    // A query names at most the item it asks for; a setting command carries the values.
    const bool setting = word == "LOF" || word == "ULF" || settings_.count(word) != 0;
    // A single field is ambiguous: "SIN,12" asks for an item, while "VOL,5" sets a level. A
    // command without fields goes to Query, so Set can rely on fields[0] being there.
    if (fields.empty() || (fields.size() == 1 && !setting)) return Query(word, fields);
    return Set(word, fields);
}

// Stores an item with blank fields under the next index. The caller still has to enter that index
// in the owner's list, or in systemOrder_ for a system, whose owner is -1.
int ScannerMemory::NewItem(char kind, int owner, size_t fieldCount)
{
    const int index = nextIndex_++;
    Item& item = items_[index];
    item.kind = kind;
    item.owner = owner;
    item.fields.assign(fieldCount, "");
    if (kind == 'T') item.fields[3] = "0";  // a new talk-group ID has no priority
    return index;
}

// Kind 0 accepts an item of whatever kind. A text that is not a number, an unknown index and a
// wrong kind all give null, so after a hit the callers can convert the same text with std::stoi.
ScannerMemory::Item* ScannerMemory::Find(const std::string& indexText, char kind)
{
    if (!IsNumber(indexText)) return nullptr;
    const auto it = items_.find(std::stoi(indexText));
    if (it == items_.end() || (kind != 0 && it->second.kind != kind)) return nullptr;
    return &it->second;
}

std::string ScannerMemory::Create(const std::string& word, const std::vector<std::string>& fields)
{
    // A full memory is reported with -1 in place of the new index, before the owner is looked at.
    if (items_.size() >= capacity_) return word + ",-1";
    const std::string owner = fields.empty() ? std::string() : fields[0];
    if (word == "CSY") {
        const int index = NewItem('S', -1, kSystemFields);
        Item& system = items_[index];
        system.type = owner;
        if (owner != "CNV" && owner != "RACE") {
            // Systems of other types get a group for their own frequencies at once. It is noted in
            // frequencyGroup and not in groups, and the reply names just the system; a client
            // finds the group through the SIN reply.
            const int group = NewItem('G', index, kGroupFields);
            items_[group].type = "C";
            items_[index].frequencyGroup = group;
        }
        systemOrder_.push_back(index);
        return "CSY," + std::to_string(index);
    }
    if (word == "AGC" || word == "AGT") {
        Item* system = Find(owner, 'S');
        if (!system) return word + ",ERR";
        // From here the system is reached by its index, so nothing depends on the pointer
        // outliving the insertion in NewItem.
        const int ownerIndex = std::stoi(owner);
        const int group = NewItem('G', ownerIndex, kGroupFields);
        items_[group].type = word == "AGT" ? "T" : "C";
        items_[ownerIndex].groups.push_back(group);
        return word + "," + std::to_string(group);
    }
    // ACC and ACT: a channel or system frequency, or a talk-group ID, in a group.
    Item* group = Find(owner, 'G');
    if (!group) return word + ",ERR";
    const int groupIndex = std::stoi(owner);
    // ACC means two things: in the system's frequency group it adds a frequency of kind 'F', in
    // another group a channel of kind 'C'. ACT adds a talk-group ID in either.
    const bool frequencies = items_[items_[groupIndex].owner].frequencyGroup == groupIndex;
    const char kind = word == "ACT" ? 'T' : frequencies ? 'F' : 'C';
    const size_t count = kind == 'T' ? kTgidFields : kind == 'F' ? kFrequencyFields : kChannelFields;
    const int item = NewItem(kind, groupIndex, count);
    // Appending makes the order of creation the order that Next follows.
    items_[groupIndex].items.push_back(item);
    return word + "," + std::to_string(item);
}

// A setting command: the index of the item, then its fields. An empty field keeps what the
// scanner held (the talk-group ID's priority is sent so).
std::string ScannerMemory::SetItem(char kind, const std::vector<std::string>& fields, size_t count)
{
    // The number of fields has to match exactly, index included: a GIN command needs 4. On an
    // error the item is left as it was.
    Item* item = Find(fields[0], kind);
    if (!item || fields.size() != count + 1) return "ERR";
    // Place i takes field i + 1, as the index comes first. The priority of a talk-group ID is the
    // one place where an empty field keeps the old value; elsewhere it blanks the place, and a
    // blanked name is then replaced by Caption in replies.
    for (size_t i = 0; i < count; ++i)
        if (!(kind == 'T' && i == 3 && fields[i + 1].empty())) item->fields[i] = fields[i + 1];
    return "OK";
}

std::string ScannerMemory::Set(const std::string& word, const std::vector<std::string>& fields)
{
    const auto reply = [&](const std::string& body) { return word + "," + body; };
    if (word == "SIN") return reply(SetItem('S', fields, kSystemFields));
    if (word == "TRN") {
        Item* system = Find(fields[0], 'S');
        if (!system || fields.size() != kTrunkFields + 1) return reply("ERR");
        // A system starts with ten places, so room for the trunk fields is made before the copy. A
        // later SIN writes the first ten places and leaves these alone.
        system->fields.resize(kSystemFields + kTrunkFields);
        std::copy(fields.begin() + 1, fields.end(), system->fields.begin() + kSystemFields);
        return reply("OK");
    }
    if (word == "GIN") return reply(SetItem('G', fields, kGroupFields));
    if (word == "CIN") return reply(SetItem('C', fields, kChannelFields));
    if (word == "TFQ") return reply(SetItem('F', fields, kFrequencyFields));
    if (word == "TIN") return reply(SetItem('T', fields, kTgidFields));
    if (word == "LOF") {
        // A frequency locked out twice is listed once and keeps its first place.
        if (std::find(lockedOutFrequencies_.begin(), lockedOutFrequencies_.end(), fields[0]) ==
            lockedOutFrequencies_.end())
            lockedOutFrequencies_.push_back(fields[0]);
        return reply("OK");
    }
    if (word == "ULF") {
        // Unlocking a frequency that is not listed is also answered with OK.
        std::erase(lockedOutFrequencies_, fields[0]);
        return reply("OK");
    }
    // Group quick keys and locked-out IDs belong to a system: its index comes first.
    if (word == "QGL" || word == "LOI" || word == "ULI") {
        // The command needs the system's index and exactly one value.
        if (!Find(fields[0], 'S') || fields.size() != 2) return reply("ERR");
        const int system = std::stoi(fields[0]);
        if (word == "QGL") {
            groupQuickKeys_[system] = fields[1];
        } else {
            auto& ids = lockedOutIds_[system];
            // Removing the ID first serves both commands: ULI is then done, and LOI adds it at the
            // end, so a repeated ID moves there without being doubled.
            std::erase(ids, fields[1]);
            if (word == "LOI") ids.push_back(fields[1]);
        }
        return reply("OK");
    }
    if (numbered_.count(word)) {
        auto& records = numbered_[word];
        if (!records.count(fields[0])) return reply("NG");
        // The text after the number replaces the whole record; neither the count of fields nor
        // their values are checked.
        records[fields[0]] = Join(fields, 1);
        return reply("OK");
    }
    if (settings_.count(word)) {
        // Stored without the command word, as Query puts it back: "VOL,5" stores "5" and is later
        // reported as "VOL,5".
        settings_[word] = Join(fields);
        return reply("OK");
    }
    return reply("ERR");
}

std::string ScannerMemory::Query(const std::string& word, const std::vector<std::string>& fields)
{
    const auto reply = [&](const std::string& body) { return word + "," + body; };
    // A missing index becomes an empty text, which Find rejects, so such a query for an item gets
    // NG.
    const std::string index = fields.empty() ? std::string() : fields[0];
    if (word == "SIH")
        return reply(systemOrder_.empty() ? "-1" : std::to_string(systemOrder_.front()));
    if (word == "SIN") return Find(index, 'S') ? SystemReply(std::stoi(index)) : reply("NG");
    if (word == "TRN") return Find(index, 'S') ? TrunkReply(std::stoi(index)) : reply("NG");
    if (word == "GIN") return Find(index, 'G') ? GroupReply(std::stoi(index)) : reply("NG");
    if (word == "CIN" || word == "TIN" || word == "TFQ") {
        const char kind = word == "CIN" ? 'C' : word == "TIN" ? 'T' : 'F';
        return Find(index, kind) ? ItemReply(std::stoi(index)) : reply("NG");
    }
    if (word == "GLF") {
        // Each query hands out one entry. With two frequencies the replies are the first, the
        // second, and then -1 until the cursor is rewound.
        if (lockedOutCursor_ >= lockedOutFrequencies_.size()) return reply("-1");
        return reply(lockedOutFrequencies_[lockedOutCursor_++]);
    }
    if (word == "SLI" || word == "GLI") {
        if (!Find(index, 'S')) return reply("-1");
        const int system = std::stoi(index);
        const auto& ids = lockedOutIds_[system];
        // SLI and GLI share this cursor, so mixing them steps through one listing. A system
        // without locked-out IDs gets an empty list and a cursor at 0 here.
        size_t& cursor = lockedOutIdCursor_[system];
        if (cursor >= ids.size()) return reply("-1");
        return reply(ids[cursor++]);
    }
    if (word == "QGL") {
        // A system whose keys were not set, and an index that is no system, both get ten zeros,
        // with no NG.
        const auto it = Find(index, 'S') ? groupQuickKeys_.find(std::stoi(index))
                                         : groupQuickKeys_.end();
        return reply(it == groupQuickKeys_.end() ? "0000000000" : it->second);
    }
    if (numbered_.count(word)) {
        const auto& records = numbered_[word];
        // Looked up with find so that asking for an unknown number does not create its record.
        const auto it = records.find(index);
        if (it == records.end()) return reply("NG");
        // Service searches and tone-out channels name their number in the reply.
        if (word == "SSP" || word == "TON") return reply(index + "," + it->second);
        return reply(it->second);
    }
    if (settings_.count(word)) return reply(settings_[word]);
    return reply("ERR");
}

// The entry after index in the list, or -1 when index is the last or not listed: in 4, 7, 9 the
// one after 7 is 9, and after 9 comes -1.
int ScannerMemory::Next(const std::vector<int>& list, int index) const
{
    const auto it = std::find(list.begin(), list.end(), index);
    if (it == list.end() || it + 1 == list.end()) return -1;
    return *(it + 1);
}

// The scanner's own name for an unnamed item.
std::string ScannerMemory::Caption(int index) const
{
    const Item& item = items_.at(index);
    if (item.kind == 'S') {
        const auto position = std::find(systemOrder_.begin(), systemOrder_.end(), index);
        // The place in the list, counted from 1 and padded to eight characters, makes a
        // 16-character name with the type's letter: the third system of type CNV is "System 3",
        // seven blanks and "C".
        std::string number = std::to_string(position - systemOrder_.begin() + 1);
        number.resize(8, ' ');
        const char letter = item.type == "RACE" ? 'R' : item.type.empty() ? 'C' : item.type[0];
        return "System " + number + letter;
    }
    if (item.kind == 'G') {
        const Item& system = items_.at(item.owner);
        const auto position = std::find(system.groups.begin(), system.groups.end(), index);
        return "Group " + std::to_string(position - system.groups.begin() + 1);
    }
    if (item.kind == 'C') {
        const std::string& frequency = item.fields[1];
        // Eight digits hold the frequency, the first four being whole megahertz: "01450250" gives
        // "145.0250MHz", the conversion to a number dropping the leading zero.
        if (frequency.size() != 8) return "000.0000MHz";
        return std::to_string(std::stoi(frequency.substr(0, 4))) + "." + frequency.substr(4) +
               "MHz";
    }
    // Talk-group IDs end up here, since ItemReply asks for no name for kind 'F'.
    return "ID:" + item.fields[1];
}

std::string ScannerMemory::SystemReply(int index) const
{
    const Item& s = items_.at(index);
    std::vector<std::string> fields{"SIN", s.type};
    fields.insert(fields.end(), s.fields.begin(), s.fields.begin() + kSystemFields);
    // The command word and the type stand before the stored fields, so the stored name is at
    // position 2.
    if (fields[2].empty()) fields[2] = Caption(index);
    fields.push_back("");
    fields.push_back(std::to_string(Next(systemOrder_, index)));
    // Where a frequency group exists, it is the first group that SIN names; the groups made by AGC
    // and AGT are then reached through the TRN reply.
    int head = s.frequencyGroup;
    if (head < 0) head = s.groups.empty() ? -1 : s.groups.front();
    fields.push_back(std::to_string(head));
    return Join(fields);
}

std::string ScannerMemory::TrunkReply(int index) const
{
    const Item& s = items_.at(index);
    std::vector<std::string> fields{"TRN"};
    // A system that no TRN command has set holds ten fields. The minimum keeps the start inside
    // the list, and the resize then fills in 20 blank fields.
    std::vector<std::string> trunk(s.fields.begin() + std::min(s.fields.size(), kSystemFields),
                                   s.fields.end());
    trunk.resize(kTrunkFields);
    fields.insert(fields.end(), trunk.begin(), trunk.end());
    fields.push_back(std::to_string(s.groups.empty() ? -1 : s.groups.front()));
    return Join(fields);
}

std::string ScannerMemory::GroupReply(int index) const
{
    const Item& g = items_.at(index);
    const Item& system = items_.at(g.owner);
    std::vector<std::string> fields{"GIN", g.type};
    fields.insert(fields.end(), g.fields.begin(), g.fields.end());
    if (fields[2].empty()) fields[2] = Caption(index);
    // The frequency group is not in the system's list of groups, so it has no successor.
    const int next = system.frequencyGroup == index ? -1 : Next(system.groups, index);
    fields.insert(fields.end(), {"", std::to_string(next), "",
                                 std::to_string(g.items.empty() ? -1 : g.items.front())});
    return Join(fields);
}

std::string ScannerMemory::ItemReply(int index) const
{
    const Item& item = items_.at(index);
    // The successor is sought among the members of the same group, so a chain ends with -1 at the
    // group's last member.
    const int next = Next(items_.at(item.owner).items, index);
    const char* word = item.kind == 'C' ? "CIN" : item.kind == 'T' ? "TIN" : "TFQ";
    std::vector<std::string> fields{word};
    fields.insert(fields.end(), item.fields.begin(), item.fields.end());
    // Here just the command word comes first, so the name is at position 1. A frequency of kind
    // 'F' has no name, and its first field stays blank when empty.
    if (item.kind != 'F' && fields[1].empty()) fields[1] = Caption(index);
    // After the stored fields: an unused place, the next item, and one more unused place.
    if (item.kind == 'C') fields.insert(fields.end(), {"", std::to_string(next)});
    if (item.kind == 'T') fields.insert(fields.end(), {"", std::to_string(next), ""});
    if (item.kind == 'F') fields.insert(fields.end(), {"", std::to_string(next), ""});
    return Join(fields);
}

#pragma once
// What a QM740C holds and how it answers its programming commands, for the tests of the command
// builders, the reply parsers, the reading and the write engine.
//
// Written from the scanner's protocol tables alone and sharing nothing with the program's
// builders or parsers, so that it catches their faults instead of copying them: the scanner keeps
// every field as the command sent it and answers each query with the reply layout of that
// command. One command line in (without CR), one reply line out.
//
// Items (systems, groups, channels, talk-group IDs, system frequencies) are numbered from one
// counter as the scanner hands out memory; a trunked system gets the group that holds its system
// frequencies when it is created. An unnamed item is reported under the scanner's own caption.

#include <map>
#include <string>
#include <vector>

class ScannerMemory {
public:
    ScannerMemory();

    std::string Answer(const std::string& command);

    // A scanner that holds this many items answers every further item it is asked to create
    // with the index "-1" (its memory is full).
    void SetCapacity(size_t items) { capacity_ = items; }

    // The number of systems the scanner holds.
    int SystemCount() const { return static_cast<int>(systemOrder_.size()); }

private:
    struct Item {
        char kind = 0;                    // 'S' system, 'G' group, 'C' channel, 'T' TGID, 'F' frequency
        std::vector<std::string> fields;  // as the last setting command sent them
        std::string type;                 // systems: the type code; groups: "C" or "T"
        std::vector<int> groups;          // systems: channel or talk groups in creation order
        int frequencyGroup = -1;          // trunked systems: the group of system frequencies
        std::vector<int> items;           // groups: their channels, TGIDs or frequencies
        int owner = -1;                   // the system of a group, the group of an item
    };

    std::string Set(const std::string& word, const std::vector<std::string>& fields);
    std::string Query(const std::string& word, const std::vector<std::string>& fields);
    std::string Create(const std::string& word, const std::vector<std::string>& fields);
    std::string SetItem(char kind, const std::vector<std::string>& fields, size_t count);

    std::string SystemReply(int index) const;
    std::string TrunkReply(int index) const;
    std::string GroupReply(int index) const;
    std::string ItemReply(int index) const;
    std::string Caption(int index) const;
    int Next(const std::vector<int>& list, int index) const;

    int NewItem(char kind, int owner, size_t fieldCount);
    Item* Find(const std::string& indexText, char kind);
    void Clear();

    int nextIndex_ = 1;
    std::map<int, Item> items_;
    std::vector<int> systemOrder_;
    std::map<std::string, std::string> settings_;              // single settings: word -> body
    std::map<std::string, std::map<std::string, std::string>> numbered_;  // word -> number -> body
    std::vector<std::string> lockedOutFrequencies_;
    size_t lockedOutCursor_ = 0;
    size_t capacity_ = static_cast<size_t>(-1);
    // Per system index: its group quick keys, and its locked-out IDs with the query cursor.
    std::map<int, std::string> groupQuickKeys_;
    std::map<int, std::vector<std::string>> lockedOutIds_;
    std::map<int, size_t> lockedOutIdCursor_;
};

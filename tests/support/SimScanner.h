#pragma once
// A QM740C as the link sees it, written from the protocol alone (it shares no code with the
// program's command builders or reply parsers, so it catches their faults instead of copying
// them): every command gets one reply line, ended by CR only, that begins with the command's
// word; an unknown command gets "ERR".
//
// What the scanner holds is a table of stored items: the reply to each query, keyed by the query
// as it is sent ("MDL", "BBS,3"). A command whose word has a stored bare query and that carries
// fields is a setting: it replaces the stored reply and is answered "<word>,OK". Commands that do
// more (creating items, the front panel) get handlers by their word. Faults are injected by rules.
// Thread-safe: the pseudo-terminal runner calls Handle while a test adds rules and reads.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

enum class SimFault {
    DropReply,    // no reply at all
    Err,          // "<word>,ERR"
    Ng,           // "<word>,NG"
    ForeignLine,  // an unrelated line (text) before the reply
    SplitReply,   // the reply written in pieces of chunk bytes
    Hangup,       // no reply; the line goes dead
};

struct SimFaultRule {
    SimFault fault;
    std::string prefix;  // commands that begin so; empty: every command
    int skip = 0;        // matching commands let through first (the 3rd command: skip 2)
    int times = 1;       // matching commands hit after that
    std::string text;    // ForeignLine: the line, without CR
    size_t chunk = 1;    // SplitReply: bytes per write
};

inline SimFaultRule Fault(SimFault fault, std::string prefix = "", int skip = 0, int times = 1)
{
    SimFaultRule rule{fault, std::move(prefix), skip, times, "", 1};
    return rule;
}
inline SimFaultRule ForeignLineFault(std::string prefix, std::string line)
{
    SimFaultRule rule = Fault(SimFault::ForeignLine, std::move(prefix));
    rule.text = std::move(line);
    return rule;
}
inline SimFaultRule SplitFault(std::string prefix, size_t chunk)
{
    SimFaultRule rule = Fault(SimFault::SplitReply, std::move(prefix));
    rule.chunk = chunk;
    return rule;
}

struct SimOutput {
    std::vector<std::string> writes;  // written one after the other
    bool hangup = false;              // after the writes
};

class SimScanner {
public:
    // A handler answers one command (without CR) with the reply line (without CR); it may change
    // the table through the scanner it is given.
    using Handler = std::function<std::string(const std::string& command, SimScanner& scanner)>;

    SimScanner();

    void SetModel(const std::string& model);
    void SetItem(const std::string& query, const std::string& reply);
    // The stored reply to a query, empty when none.
    std::string Item(const std::string& query) const;
    void SetHandler(const std::string& word, Handler handler);
    void AddFault(SimFaultRule rule);

    SimOutput Handle(const std::string& command);

    std::vector<std::string> Received() const;
    size_t CommandCount() const;

    // The command's word: the text before its first comma.
    static std::string Word(const std::string& command);

private:
    std::string Answer(const std::string& command);

    mutable std::recursive_mutex mutex_;
    std::map<std::string, std::string> items_;
    std::map<std::string, Handler> handlers_;
    std::vector<SimFaultRule> faults_;
    std::vector<std::string> received_;
};

/*
 * Answers command lines from a table of stored replies and from handlers, then alters the reply by
 * the fault rules that match. Handle logs the command, counts the rules down, gets the plain reply
 * from Answer and cuts the result into writes. One recursive mutex guards the table, handlers,
 * rules and log, so a handler running inside Handle can call the public methods on the same
 * thread.
 */
#include "tests/support/SimScanner.h"

SimScanner::SimScanner()
{
    SetModel("QM740C");
    SetItem("VER", "VER,1.00");
    // Entering and leaving programming mode.
    for (const char* word : {"PRG", "EPG"})
        SetHandler(word, [](const std::string& command, SimScanner&) { return Word(command) + ",OK"; });
}

std::string SimScanner::Word(const std::string& command)
{
    // Without a comma, find gives npos and substr returns the whole command, so "MDL" is its own
    // word.
    return command.substr(0, command.find(','));
}

void SimScanner::SetModel(const std::string& model) { SetItem("MDL", "MDL," + model); }

void SimScanner::SetItem(const std::string& query, const std::string& reply)
{
    std::lock_guard lock(mutex_);
    items_[query] = reply;
}

std::string SimScanner::Item(const std::string& query) const
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(query);
    return it == items_.end() ? std::string() : it->second;
}

void SimScanner::SetHandler(const std::string& word, Handler handler)
{
    std::lock_guard lock(mutex_);
    handlers_[word] = std::move(handler);
}

void SimScanner::AddFault(SimFaultRule rule)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(rule));
}

std::vector<std::string> SimScanner::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

size_t SimScanner::CommandCount() const
{
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::string SimScanner::Answer(const std::string& command)
{
    const std::string word = Word(command);
    // An exact stored query wins over a handler: with "BBS,3" stored, that command never reaches
    // the BBS handler.
    if (const auto it = items_.find(command); it != items_.end()) return it->second;
    if (const auto it = handlers_.find(word); it != handlers_.end()) return it->second(command, *this);
    if (word != command && items_.count(word)) {
        // The command text itself becomes the stored reply: after "VER,2.00" the query "VER"
        // returns "VER,2.00".
        items_[word] = command;
        return word + ",OK";
    }
    return "ERR";
}

SimOutput SimScanner::Handle(const std::string& command)
{
    std::lock_guard lock(mutex_);
    received_.push_back(command);

    std::vector<const SimFaultRule*> hits;
    for (auto& rule : faults_) {
        if (command.compare(0, rule.prefix.size(), rule.prefix) != 0) continue;
        // skip runs down before times does: with skip 2 and times 1, two matching commands pass,
        // the third is hit and later ones pass again.
        if (rule.skip > 0) {
            --rule.skip;
        } else if (rule.times > 0) {
            --rule.times;
            hits.push_back(&rule);
        }
    }

    // The command is carried out even when a rule hits it, so a setting is stored although its
    // reply is dropped or turned into ERR.
    std::string reply = Answer(command);
    bool drop = false;
    bool hangup = false;
    size_t chunk = 0;
    std::string foreign;
    // Rules apply in the order they were added: a later Err or Ng replaces an earlier one, while
    // foreign lines add up.
    for (const auto* rule : hits) {
        switch (rule->fault) {
        case SimFault::DropReply: drop = true; break;
        case SimFault::Err: reply = Word(command) + ",ERR"; break;
        case SimFault::Ng: reply = Word(command) + ",NG"; break;
        case SimFault::ForeignLine: foreign += rule->text + "\r"; break;
        case SimFault::SplitReply: chunk = rule->chunk > 0 ? rule->chunk : 1; break;
        case SimFault::Hangup: hangup = true; break;
        }
    }

    SimOutput out;
    out.hangup = hangup;
    if (!foreign.empty()) out.writes.push_back(foreign);
    // Foreign lines are already in the writes, so they go out even when the reply itself does not.
    if (drop || hangup) return out;
    reply += '\r';
    if (chunk == 0) {
        out.writes.push_back(reply);
    } else {
        // The CR is cut along with the text: "MDL,QM740C" and its CR make 11 bytes, which chunk 4
        // writes as 4, 4 and 3.
        for (size_t at = 0; at < reply.size(); at += chunk) out.writes.push_back(reply.substr(at, chunk));
    }
    return out;
}

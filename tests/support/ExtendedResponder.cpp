/*
 * Adds handlers to a simulated scanner so that it can be tuned, enter programming mode, and list
 * and unlock its lockouts. The handlers and the test's setters share one state, which mutex_
 * guards because they may run on different threads. QSH stores the tuned frequency, and later STS
 * replies are the display's own reply patched with it. PRG must come before GLF and ULF, which
 * answer "NG" outside programming mode.
 */
#include "tests/support/ExtendedResponder.h"

#include <algorithm>
#include <cstdio>

#include "tests/support/CommaFields.h"

// The handlers capture this and display_ is a reference, so this object and the display must live
// as long as the scanner may call them.
ExtendedResponder::ExtendedResponder(SimScanner& scanner, OnlineResponder& display) : display_(display)
{
    scanner.SetHandler("GID", [this](const std::string&, SimScanner&) {
        std::lock_guard lock(mutex_);
        return idReport_;
    });
    scanner.SetHandler("STS", [this](const std::string&, SimScanner& s) { return Status(s); });
    scanner.SetHandler("QSH", [this](const std::string& command, SimScanner&) {
        const std::vector<std::string> f = SplitAtCommas(command);
        // The command needs a frequency of eight characters and at least one more field. A refused
        // QSH leaves the earlier tuning in place.
        if (f.size() < 3 || f[1].size() != 8) return std::string("QSH,NG");
        std::lock_guard lock(mutex_);
        tuned_ = f[1];
        return std::string("QSH,OK");
    });
    scanner.SetHandler("PRG", [this](const std::string&, SimScanner&) {
        std::lock_guard lock(mutex_);
        programming_ = true;
        // Each PRG starts the lockout list over, so a second session reads it from the first entry
        // again.
        next_ = 0;
        return std::string("PRG,OK");
    });
    scanner.SetHandler("EPG", [this](const std::string&, SimScanner&) {
        std::lock_guard lock(mutex_);
        programming_ = false;
        return std::string("EPG,OK");
    });
    scanner.SetHandler("GLF", [this](const std::string&, SimScanner&) {
        std::lock_guard lock(mutex_);
        if (!programming_) return std::string("GLF,NG");
        if (next_ < lockouts_.size()) return "GLF," + lockouts_[next_++];
        // Reached only once the list is through. An empty list has no last entry to repeat, so
        // even an endless scanner then answers listEnd_.
        if (endless_ && !lockouts_.empty()) return "GLF," + lockouts_.back();
        return "GLF," + listEnd_;
    });
    scanner.SetHandler("ULF", [this](const std::string& command, SimScanner&) {
        std::lock_guard lock(mutex_);
        const std::vector<std::string> f = SplitAtCommas(command);
        if (!programming_ || f.size() != 2) return std::string("ULF,NG");
        // Matches the whole text and removes one entry, so a frequency listed twice needs two ULF
        // commands.
        const auto it = std::find(lockouts_.begin(), lockouts_.end(), f[1]);
        if (it == lockouts_.end()) return std::string("ULF,NG");
        lockouts_.erase(it);
        return std::string("ULF,OK");
    });
}

void ExtendedResponder::SetIdReport(const std::string& reply)
{
    std::lock_guard lock(mutex_);
    idReport_ = reply;
}

void ExtendedResponder::SetDisplayLines(const std::string& line1, const std::string& line2)
{
    std::lock_guard lock(mutex_);
    // lines_ holds either nothing or exactly two entries, which is what lets Status index both
    // after testing for empty.
    lines_ = {OnlineResponder::Line(line1), OnlineResponder::Line(line2)};
}

void ExtendedResponder::SetLockouts(const std::vector<std::string>& frequencies)
{
    std::lock_guard lock(mutex_);
    // The read position stays as it is; only PRG sets it back to the start.
    lockouts_ = frequencies;
}

std::vector<std::string> ExtendedResponder::Lockouts() const
{
    std::lock_guard lock(mutex_);
    return lockouts_;
}

void ExtendedResponder::SetEndless(bool endless)
{
    std::lock_guard lock(mutex_);
    endless_ = endless;
}

void ExtendedResponder::SetListEnd(const std::string& value)
{
    std::lock_guard lock(mutex_);
    listEnd_ = value;
}

void ExtendedResponder::AddSignal(const std::string& frequency)
{
    std::lock_guard lock(mutex_);
    signals_.insert(frequency);
}

bool ExtendedResponder::Programming() const
{
    std::lock_guard lock(mutex_);
    return programming_;
}

std::string ExtendedResponder::Tuned() const
{
    std::lock_guard lock(mutex_);
    return tuned_;
}

std::string ExtendedResponder::Status(SimScanner&) const
{
    // Fetched before the lock is taken, so mutex_ is not held while the display builds its reply.
    std::string reply = display_.StatusReply();
    std::lock_guard lock(mutex_);
    if (!lines_.empty()) {
        // "STS,<status>,<line 1>,<marks>,<line 2>,...": the lines are fields 2 and 4.
        std::vector<std::string> f = SplitAtCommas(reply);
        if (f.size() > 4) {
            f[2] = lines_[0];
            f[4] = lines_[1];
            reply = f[0];
            for (size_t i = 1; i < f.size(); ++i) reply += "," + f[i];
        }
    }
    if (tuned_.empty() || reply.size() < 108) return reply;
    // Tuned: the frequency where the search reads it ("  154.6275MHz" style), the hit flag.
    const long units = std::stol(tuned_);
    char text[32];
    std::snprintf(text, sizeof text, "%4ld.%04ldMHz", units / 10000, units % 10000);
    std::string field = text;
    field.insert(0, field.size() < 12 ? 12 - field.size() : 0, ' ');
    // Offset 38 is character 39. Twelve characters replace twelve, so the reply keeps its length
    // and the hit flag stays at offset 107. This follows the line replacement, which can shift the
    // fields.
    reply.replace(38, 12, field.substr(0, 12));
    reply[107] = signals_.count(tuned_) ? '1' : '0';
    return reply;
}

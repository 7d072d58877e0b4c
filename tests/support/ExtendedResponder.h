#pragma once
// Teaches a SimScanner (already taught by an OnlineResponder) what the extended panel asks:
// "GID" answers with the talk-group report set last; "QSH,<eight digits>,<step>,..." tunes the
// scanner, after which the "STS" reply carries the frequency at characters 39 to 50 and, when a
// signal is set there, "1" at character 108; "PRG" enters programming mode, in which "GLF"
// gives the locked-out frequencies one by one and then "-1", "ULF,<eight digits>" unlocks one
// ("NG" when it is not locked out) and "EPG" leaves. The fault rules of the SimScanner apply.
// The display lines 1 and 2 of "STS" can be set, as a trunked system shows its name and the
// talk-group ID ("ID:01-023").

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/OnlineResponder.h"

class ExtendedResponder {
public:
    ExtendedResponder(SimScanner& scanner, OnlineResponder& display);

    void SetIdReport(const std::string& reply);
    // Lines 1 and 2 of the display from now on (the display's own while never set).
    void SetDisplayLines(const std::string& line1, const std::string& line2);
    void SetLockouts(const std::vector<std::string>& frequencies);
    std::vector<std::string> Lockouts() const;
    // A scanner whose lockout list never ends: after the list it repeats its last entry.
    void SetEndless(bool endless);
    // GLF answers this (once the list is through) instead of "-1".
    void SetListEnd(const std::string& value);
    // A signal on this frequency (eight digits) while the scanner is tuned to it.
    void AddSignal(const std::string& frequency);
    bool Programming() const;
    std::string Tuned() const;

private:
    std::string Status(SimScanner& scanner) const;

    mutable std::mutex mutex_;
    OnlineResponder& display_;
    std::string idReport_ = "GID,,,,,,";
    std::vector<std::string> lines_;
    std::vector<std::string> lockouts_;
    std::set<std::string> signals_;
    std::string tuned_;
    std::string listEnd_ = "-1";
    bool endless_ = false;
    bool programming_ = false;
    size_t next_ = 0;
};

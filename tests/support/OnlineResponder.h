#pragma once
// Teaches a SimScanner the remote-control commands of online control: "STS" answers with a
// display that follows the keys, "KEY,<key>,<action>" is answered "KEY,OK" and changes that
// display, "VOL" and "SQL" (asked, or set with a level) keep the scanner's levels, and "GID"
// reports no talk group (an ExtendedResponder sets reports). The fault rules of the SimScanner
// apply to these commands as to any other.
//
// The display: a small status line ("SCAN" or "HOLD", inverted while on hold, and " FUNC"
// while the function key is down), a large channel line the knob turns, a large entry line of
// the typed digits (underlined from its cursor), and a small level line. "KEY,M,P" swaps to the
// eight small lines of the menu, whose chosen item is inverted; the knob moves it. The level
// line shows the scanner's stored "VOL" and "SQL" replies.

#include <mutex>
#include <string>
#include <vector>

#include "tests/support/SimScanner.h"

class OnlineResponder {
public:
    explicit OnlineResponder(SimScanner& scanner, int volume = 5, int squelch = 3);
    // For a scanner that keeps its levels itself (the scanner memory answers "VOL" and "SQL").
    static constexpr int kLevelsKept = -1;

    // The "STS" reply that the display gives now.
    std::string StatusReply() const;
    // The "KEY" commands heard, in order.
    std::vector<std::string> Keys() const;

    // A line of the display: its 16 characters, padded with blanks.
    static std::string Line(const std::string& text);

private:
    std::string Key(const std::string& command);
    std::string Status(const std::string& vol, const std::string& sql) const;

    mutable std::mutex mutex_;
    SimScanner& scanner_;
    std::vector<std::string> keys_;
    bool hold_ = false;
    bool function_ = false;
    bool menu_ = false;
    int channel_ = 1;
    int menuItem_ = 0;
    std::string entry_;
};

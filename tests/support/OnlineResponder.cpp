/*
 * Registers KEY, GID and STS handlers on a SimScanner: a KEY command changes a small panel state,
 * and an STS reply draws that state as text. Key alone writes the state and Status alone draws it,
 * both with mutex_ held. The volume and squelch are not part of that state; they are fetched from
 * the scanner for each drawing, before mutex_ is taken. The handlers hold this object's address,
 * so it has to stay alive as long as the scanner may call them.
 */
#include "tests/support/OnlineResponder.h"

#include "tests/support/CommaFields.h"

namespace {
const char* const kMenuItems[] = {"Program System", "Search/CloClall", "Srch/CloCall Opt",
                                  "WX Operation",   "Set Time",        "Settings",
                                  "Tone-Out",       "Keypad Lock"};
// Has to equal the number of entries in kMenuItems: Status indexes the array up to it and the knob
// wraps at it.
constexpr int kMenuCount = 8;

// Builds the mark field that goes with a display line, clipped at 16 columns: Mark(4, 1, '_') is
// four blanks, an underscore and eleven blanks.
std::string Mark(size_t from, size_t count, char mark)
{
    std::string marks(16, ' ');
    for (size_t i = from; i < from + count && i < 16; ++i) marks[i] = mark;
    return marks;
}
}  // namespace

OnlineResponder::OnlineResponder(SimScanner& scanner, int volume, int squelch) : scanner_(scanner)
{
    // The stored item is the whole reply, "VOL,5", which Status later cuts after its fourth
    // character.
    if (volume != kLevelsKept) scanner.SetItem("VOL", "VOL," + std::to_string(volume));
    if (squelch != kLevelsKept) scanner.SetItem("SQL", "SQL," + std::to_string(squelch));
    scanner.SetHandler("KEY", [this](const std::string& command, SimScanner&) { return Key(command); });
    // No trunked traffic is heard: the ID report has every field empty.
    scanner.SetHandler("GID", [](const std::string&, SimScanner&) { return std::string("GID,,,,,,"); });
    scanner.SetHandler("STS", [this](const std::string&, SimScanner& s) {
        const std::string vol = s.Item("VOL");
        const std::string sql = s.Item("SQL");
        std::lock_guard lock(mutex_);
        return Status(vol, sql);
    });
}

std::string OnlineResponder::Line(const std::string& text)
{
    std::string line = text.substr(0, 16);
    line.resize(16, ' ');
    return line;
}

std::vector<std::string> OnlineResponder::Keys() const
{
    std::lock_guard lock(mutex_);
    return keys_;
}

std::string OnlineResponder::StatusReply() const
{
    // The scanner's lock before this one's, as when the scanner asks for the reply.
    const std::string vol = scanner_.Item("VOL");
    const std::string sql = scanner_.Item("SQL");
    std::lock_guard lock(mutex_);
    return Status(vol, sql);
}

std::string OnlineResponder::Key(const std::string& command)
{
    std::lock_guard lock(mutex_);
    // Recorded before the check, so Keys() also lists commands that are answered with an error.
    keys_.push_back(command);
    const std::vector<std::string> f = SplitAtCommas(command);
    if (f.size() != 3 || f[1].size() != 1 || f[2].size() != 1) return "KEY,ERR";
    const char key = f[1][0];
    const char action = f[2][0];
    if (key == 'F') {
        if (action == 'H') function_ = true;
        if (action == 'R') function_ = false;
        return "KEY,OK";
    }
    const int step = key == '<' ? -1 : key == '>' ? 1 : 0;
    if (step != 0) {
        // In the menu, adding kMenuCount before taking the remainder keeps the index from going
        // negative: item 0 with a step of -1 gives 7.
        if (menu_)
            menuItem_ = (menuItem_ + step + kMenuCount) % kMenuCount;
        else
            channel_ = (channel_ + step + 999) % 1000;
        return "KEY,OK";
    }
    // For the remaining keys these two actions change nothing, so "KEY,M,P" followed by "KEY,M,R"
    // toggles the menu once.
    if (action == 'R' || action == 'L') return "KEY,OK";
    if (key == 'M') menu_ = !menu_;
    if (key == 'H') hold_ = true;
    if (key == 'S') hold_ = false;
    if ((key >= '0' && key <= '9') || key == '.') {
        // Stopping at 15 characters leaves a column for the cursor mark, which stands at
        // entry_.size().
        if (entry_.size() < 15) entry_ += key;
    }
    if (key == 'E') entry_.clear();
    return "KEY,OK";
}

std::string OnlineResponder::Status(const std::string& vol, const std::string& sql) const
{
    // The first field has one digit per display line, eight in the menu and four otherwise; then
    // each line follows as a text and a mark field.
    std::string body;
    if (menu_) {
        body = "00000000,";
        for (int i = 0; i < kMenuCount; ++i)
            body += Line(kMenuItems[i]) + "," + (i == menuItem_ ? Mark(0, 16, '*') : "") + ",";
    } else {
        body = "0110,";
        body += Line(std::string(hold_ ? "HOLD" : "SCAN") + (function_ ? " FUNC" : "")) + "," +
                (hold_ ? Mark(0, 4, '*') : "") + ",";
        // Adding 1000 and dropping the first digit pads with zeros: channel 7 becomes "1007", then
        // "CH 007".
        body += Line("CH " + std::to_string(1000 + channel_).substr(1)) + ",,";
        body += Line(entry_) + "," + (entry_.empty() ? "" : Mark(entry_.size(), 1, '_')) + ",";
        // Both replies need something after "VOL," and "SQL,"; with "VOL,5" and "SQL,3" the line
        // reads "VOL5 SQL3".
        const bool levels = vol.size() > 4 && sql.size() > 4;
        body += Line(levels ? "VOL" + vol.substr(4) + " SQL" + sql.substr(4) : std::string("REMOTE")) + ",,";
    }
    // Where the panel takes its status character: the scanner's state.
    body += std::string(120, hold_ ? '1' : menu_ ? '2' : '0');
    return "STS," + body;
}

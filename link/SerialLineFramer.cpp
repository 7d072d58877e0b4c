/*
 * Keeps an unfinished line in line_ from one read to the next and hands it over when its CR
 * arrives or, once overflow_ is raised, swallows the rest up to that CR.
 */
#include "link/SerialLineFramer.h"

void TLineFramer::Feed(std::string_view bytes, const LineHandler& onLine)
{
    // A read holds whole replies as a rule: each stretch up to a CR is taken in one piece.
    for (;;) {
        const size_t cr = bytes.find('\r');
        Append(bytes.substr(0, cr));
        if (cr == std::string_view::npos) return;
        bytes.remove_prefix(cr + 1);
        if (overflow_) {
            overflow_ = false;
            ++dropped_;
        } else {
            line_ += '\r';
            onLine(std::move(line_));
        }
        // A moved-from string has no guaranteed content, so the next line needs this clear.
        line_.clear();
    }
}

void TLineFramer::Append(std::string_view bytes)
{
    while (!bytes.empty() && !overflow_) {
        const size_t nul = ignoreNullChar_ ? bytes.find('\0') : std::string_view::npos;
        const std::string_view kept = bytes.substr(0, nul);
        // The CR is not counted: 2047 bytes pass, one more raises overflow_.
        if (line_.size() + kept.size() > MaxLineLength) {
            overflow_ = true;
            line_.clear();
            return;
        }
        line_.append(kept);
        if (nul == std::string_view::npos) return;
        bytes.remove_prefix(nul + 1);
    }
}

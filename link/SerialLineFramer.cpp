#include "link/SerialLineFramer.h"

void TLineFramer::Feed(std::string_view bytes, const LineHandler& onLine)
{
    for (char c : bytes) {
        if (c == '\r') {
            if (overflow_) {
                overflow_ = false;
                ++dropped_;
            } else {
                line_ += c;
                onLine(std::move(line_));
            }
            line_.clear();
            continue;
        }
        if (c == '\0' && ignoreNullChar_) continue;
        if (overflow_) continue;
        if (line_.size() == MaxLineLength) {
            overflow_ = true;
            line_.clear();
            continue;
        }
        line_ += c;
    }
}

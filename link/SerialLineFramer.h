#pragma once
// Cuts the received byte stream into lines ended by CR. A line holds at most MaxLineLength bytes
// before its CR; a longer one is dropped whole (a partial reply would be mistaken for a whole
// one), and framing starts again after its CR. LF, NUL and every other byte belong to the line,
// except NUL when the port is set to discard it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TLineFramer {
public:
    static constexpr size_t MaxLineLength = 2047;
    using LineHandler = std::function<void(std::string line)>;

    explicit TLineFramer(bool ignoreNullChar = false) : ignoreNullChar_(ignoreNullChar) {}

    // Feeds bytes as they arrived; onLine gets each complete line with its CR.
    void Feed(std::string_view bytes, const LineHandler& onLine);
    // Lines dropped for length since construction.
    size_t DroppedLines() const { return dropped_; }
    // Bytes waiting for their CR.
    size_t Pending() const { return line_.size(); }

private:
    // Bytes of a line (no CR among them) onto the line, as long as it stays within the limit.
    void Append(std::string_view bytes);

    std::string line_;
    bool overflow_ = false;
    bool ignoreNullChar_;
    size_t dropped_ = 0;
};

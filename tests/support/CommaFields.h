#pragma once
// The fields of a command or reply line as the scanner cuts them: at every comma, nothing
// quoted. An empty line is one empty field. Written apart from the program's parsers, like the
// simulated scanner that uses it.

#include <string>
#include <vector>

inline std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos
                                                                       : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

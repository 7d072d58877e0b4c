#pragma once
// Small helpers of the command and reply tests.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/StringList.h"

namespace link_test {

// The lines of a file under the test data folder, without their line ends.
inline std::vector<std::string> DataLines(const std::string& name)
{
    std::ifstream in(std::string(KALD_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Lines(const TStringList& list)
{
    return {list.begin(), list.end()};
}

// A list holding one reply, as the reading hands it over.
inline TStringList Reply(const std::string& line)
{
    TStringList list;
    list.Add(line);
    return list;
}

}  // namespace link_test

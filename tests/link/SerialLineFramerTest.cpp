// The framing of received bytes into CR-ended lines, fed in the pieces that reads return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/SerialLineFramer.h"

namespace {

// One case: the reads in the order they are fed, the lines expected from them, how many lines were
// dropped, and how many bytes still wait for their CR at the end.
struct FramerCase {
    const char* name;
    bool ignoreNullChar;
    std::vector<std::string> reads;
    std::vector<std::string> lines;
    size_t dropped;
    size_t pending;
};

class SerialLineFramerTest : public ::testing::TestWithParam<FramerCase> {};

TEST_P(SerialLineFramerTest, CutsLinesAsTheyArrive)
{
    TLineFramer framer(GetParam().ignoreNullChar);
    std::vector<std::string> lines;
    // One framer takes all the reads, so an unfinished line or a drop in progress carries over
    // from one to the next.
    for (const std::string& read : GetParam().reads)
        framer.Feed(read, [&lines](std::string line) { lines.push_back(std::move(line)); });
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(framer.DroppedLines(), GetParam().dropped);
    EXPECT_EQ(framer.Pending(), GetParam().pending);
}

const std::string kLimit(TLineFramer::MaxLineLength, 'x');
// The length of 1 is needed, as "\0" alone would make an empty string.
const std::string kNul("\0", 1);

// In LinesOfOneRead the "C" has no CR yet and stays as one pending byte. In
// OneByteOverTheLimitInTheLastRead the drop lasts until the CR, so "zz" is not taken for a line
// and one drop is counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerialLineFramerTest,
    ::testing::Values(
        FramerCase{"LinesOfOneRead", false, {"A,1\rB,2\r\rC"}, {"A,1\r", "B,2\r", "\r"}, 0, 1},
        FramerCase{"NulKept", false, {"A" + kNul + "B\r"}, {"A" + kNul + "B\r"}, 0, 0},
        FramerCase{"NulDiscarded", true, {kNul + "A" + kNul + kNul + "B" + kNul, kNul + "\r"}, {"AB\r"}, 0, 0},
        FramerCase{"LimitReachedOverTwoReads", false, {kLimit.substr(0, 1000), kLimit.substr(1000) + "\r"},
                   {kLimit + "\r"}, 0, 0},
        FramerCase{"OneByteOverTheLimitInTheLastRead", false,
                   {kLimit.substr(0, 1000), kLimit.substr(1000) + "y", "zz\rOK\r"}, {"OK\r"}, 1, 0},
        FramerCase{"OverTheLimitWithinOneRead", false, {kLimit + "y\rOK\r" + kLimit + "yy\r"}, {"OK\r"}, 2, 0},
        FramerCase{"DiscardedNulsDoNotCount", true, {kNul + kLimit.substr(0, 10) + kNul + kLimit.substr(10) + kNul + "\r"},
                   {kLimit + "\r"}, 0, 0},
        FramerCase{"KeptNulsCount", false, {kNul + kLimit + "\rOK\r"}, {"OK\r"}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

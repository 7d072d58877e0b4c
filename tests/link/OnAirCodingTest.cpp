/*
 * Checks the way from a scanner command to sound samples against fixed values, then takes the
 * samples back to the command through a demodulator. BuildFrameBytes wraps the command in a header
 * and CRC, BuildAirData puts the preamble in front of the Golay-coded frame, AirDataBitString
 * turns the bytes into '0' and '1' characters, and GenerateFsk makes the samples. The CRC, the
 * Golay code and the bit order also have tests of their own, which helps to place a failure
 * further along. Edge cases sit in the parameter tables, whose name fields become part of the test
 * names.
 */
#include "link/Crc_calc.h"
#include "link/Fskgen.h"
#include "link/OnAirFrame.h"
#include "tests/support/OnAirDemodulator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The two zero bytes belong to the input: CalcCrc16 works through the nine digits and 16 more zero
// bits to arrive at 0x2189, the well-known check value of CRC-16/KERMIT.
TEST(Crc16, CheckValueOfTheNineDigits)
{
    const uint8_t data[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 0, 0};
    uint16_t crc = 0;
    CalcCrc16(data, sizeof data, crc);
    EXPECT_EQ(crc, 0x2189);
}

TEST(Crc16, EqualsKermitOfTheDataForAnyBytes)
{
    // A fixed seed gives the same bytes on each run, so a failing length can be repeated.
    std::mt19937 random(7);
    for (int length : {1, 2, 5, 40, 259}) {
        std::vector<uint8_t> data(static_cast<size_t>(length));
        for (auto& b : data) b = static_cast<uint8_t>(random());
        std::vector<uint8_t> padded = data;
        padded.insert(padded.end(), 2, 0);
        uint16_t crc = 0;
        CalcCrc16(padded.data(), static_cast<int>(padded.size()), crc);
        EXPECT_EQ(crc, ReferenceKermit(data.data(), data.size())) << "length " << length;
    }
}

// A code word holds 12 data bits above 11 check bits. Data 1 gives 0x800 | 0x475 = 0xC75, and
// 0xF00 gives 0x780149, split here into the three bytes, high one first, that GolayEncode writes.
TEST(Golay, NamedCodeWords)
{
    BuildGolayTable();
    EXPECT_EQ(GolayCodeWord(0), 0u);
    EXPECT_EQ(GolayCodeWord(1), 0xC75u);
    EXPECT_EQ(GolayCodeWord(0xFFF), 0x7FFFFFu);
    const uint32_t w = GolayCodeWord(0xF00);
    EXPECT_EQ(w >> 16, 0x78u);
    EXPECT_EQ((w >> 8) & 0xFF, 0x01u);
    EXPECT_EQ(w & 0xFF, 0x49u);
}

TEST(Golay, EveryCodeWordIsSystematicDivisibleAndAtDistanceSeven)
{
    for (int d = 0; d < 4096; ++d) {
        const uint32_t w = GolayCodeWord(d);
        ASSERT_EQ(w >> 11, static_cast<uint32_t>(d));
        ASSERT_LT(w, 1u << 23);
        ASSERT_EQ(GolayRemainder(static_cast<int>(w)), 0) << d;
        // The code is linear, so the XOR of two code words is a code word too, and the smallest
        // weight of a nonzero word is also the smallest distance between two words. Seven lets a
        // decoder correct up to three flipped bits. Zero has weight 0 and is left out.
        if (d) {
            ASSERT_GE(std::popcount(w), 7) << d;
        }
    }
}

// Values below 2048 fit in the 11 check bits and pass unchanged. 2048 is the first to reach the
// generator's top bit, so one XOR with 0xC75 is due, leaving 0x475.
TEST(Golay, RemainderOfASmallValueIsTheValue)
{
    EXPECT_EQ(GolayRemainder(0), 0);
    EXPECT_EQ(GolayRemainder(2047), 2047);
    EXPECT_EQ(GolayRemainder(2048), 0xC75 ^ 2048);
}

// Three bytes make two 12-bit words, high bits first: F0 0F FF becomes 0xF00 and 0xFFF. Each word
// takes three output bytes. The count is inclusive, so 3 codes the group starting at byte 3 as
// well, and 12 bytes are written.
TEST(Golay, EncodeWritesSixBytesPerGroupUpToAndIncludingCount)
{
    const auto data = Bytes({0xF0, 0x0F, 0xFF, 0x00, 0x10, 0x01, 0xAA});
    // The thirteenth byte is a guard: it must still hold 0xEE afterwards, which shows that no
    // third group was coded.
    std::vector<uint8_t> out(13, 0xEE);
    GolayEncode(data.data(), out.data(), 3);  // group starts 0 and 3
    EXPECT_EQ(out[12], 0xEE);
    const uint32_t words[] = {GolayCodeWord(0xF00), GolayCodeWord(0xFFF), GolayCodeWord(0x001),
                              GolayCodeWord(0x001)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[3 * i], words[i] >> 16);
        EXPECT_EQ(out[3 * i + 1], (words[i] >> 8) & 0xFF);
        EXPECT_EQ(out[3 * i + 2], words[i] & 0xFF);
    }
}

TEST(BitString, LeastSignificantBitFirst)
{
    const auto data = Bytes({0xAB, 0x01, 0x80});
    // 0xAB is 10101011 in binary; read from bit 0 upwards it becomes 11010101.
    EXPECT_EQ(BytesToBitString(data.data(), 3), "11010101" "10000000" "00000001");
    EXPECT_EQ(BytesToBitString(data.data(), 0), "");
}

TEST(Frame, MemWithSequenceOne)
{
    // The 0x04 is the command length with its CR. Behind the command come the CRC, A9 88, and two
    // zero bytes. Only 12 of the 13 bytes are coded, as four groups of three, which gives 24 bytes
    // on air.
    const auto frame = BuildFrameBytes("MEM\r", 1);
    EXPECT_EQ(frame, Bytes({0xF0, 0x00, 0x01, 0xA5, 0x04, 0x4D, 0x45, 0x4D, 0x0D, 0xA9, 0x88,
                            0x00, 0x00}));
    const auto air = BuildAirData(frame, 20);
    ASSERT_EQ(air.size(), 20u + 24u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(air[static_cast<size_t>(i)], 0x00) << i;
    for (int i = 4; i < 20; ++i) EXPECT_EQ(air[static_cast<size_t>(i)], 0xAB) << i;
    const std::vector<uint8_t> coded(air.begin() + 20, air.end());
    EXPECT_EQ(coded, Bytes({0x78, 0x01, 0x49, 0x00, 0x0C, 0x75, 0x52, 0x86, 0xF1, 0x22, 0x6A,
                            0x0C, 0x22, 0xA1, 0x29, 0x68, 0x69, 0x20, 0x54, 0xC7, 0x33, 0x40,
                            0x06, 0x3A}));
}

// 20 preamble and 24 coded bytes are 352 bits; AirDataBitString adds six zero bytes to reach 400.
// The hex text shows the bytes in normal bit order again.
TEST(Frame, MemBitStringAndItsHexText)
{
    const auto bits = AirDataBitString(BuildAirData(BuildFrameBytes("MEM\r", 1), 20));
    ASSERT_EQ(bits.size(), 400u);
    std::string expected = "00000000";
    for (int i = 0; i < 16; ++i) expected += "ab";
    expected += "780149000c755286f1226a0c22a12968692054c73340063a";
    expected += "000000000000";
    EXPECT_EQ(BitStringHex(bits), expected);
    // 400 bits at 1200 per second last 333.3 ms, and the fraction is dropped.
    EXPECT_EQ(FrameAirTimeMs(400), 333);
}

struct GroupCase {
    const char* name;
    // Includes the closing CR, so the test builds one letter fewer.
    int commandLength;
    int groups;
    int fillBytesCoded;  // of the two zero bytes behind the CRC
};

class FrameGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(FrameGroups, CoverTheFrameAndUpToTwoFillBytes)
{
    const GroupCase& c = GetParam();
    EXPECT_EQ(FrameGroupCount(c.commandLength), c.groups);
    // Seven is the five header bytes plus the two of the CRC. A command of 4 needs 11 bytes, and
    // four groups cover 12, so one fill byte is coded.
    EXPECT_EQ(3 * c.groups - (c.commandLength + 7), c.fillBytesCoded);
    const std::string command(static_cast<size_t>(c.commandLength - 1), 'A');
    const auto air = BuildAirData(BuildFrameBytes(command + "\r", 3), 20);
    EXPECT_EQ(air.size(), 20u + 6u * static_cast<size_t>(c.groups));
}

INSTANTIATE_TEST_SUITE_P(
    ByLength, FrameGroups,
    testing::Values(GroupCase{"NPlusSixMultipleOfThree", 3, 4, 2},
                    GroupCase{"NPlusSixOneAboveAMultiple", 4, 4, 1},
                    GroupCase{"NPlusSixTwoAboveAMultiple", 5, 4, 0},
                    GroupCase{"LongestCommand", 255, 88, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct PreambleCase {
    const char* name;
    int preamble;
    int zeros;
};

class Preambles : public testing::TestWithParam<PreambleCase> {};

// The preamble length counts the sync bytes: 20 gives 4 zeros and 16 times 0xAB. Below 16, even at
// zero or less, the 16 sync bytes stay and only the zeros go.
TEST_P(Preambles, EndInSixteenSyncBytes)
{
    const auto air = BuildAirData(BuildFrameBytes("MEM\r", 1), GetParam().preamble);
    const int zeros = GetParam().zeros;
    ASSERT_EQ(air.size(), static_cast<size_t>(zeros + 16 + 24));
    for (int i = 0; i < zeros; ++i) EXPECT_EQ(air[static_cast<size_t>(i)], 0x00);
    for (int i = zeros; i < zeros + 16; ++i) EXPECT_EQ(air[static_cast<size_t>(i)], 0xAB);
}

INSTANTIATE_TEST_SUITE_P(
    ByLength, Preambles,
    testing::Values(PreambleCase{"Long", 150, 134}, PreambleCase{"Short", 20, 4},
                    PreambleCase{"ExactlySixteen", 16, 0}, PreambleCase{"ShortestChoice", 15, 0},
                    PreambleCase{"Zero", 0, 0}, PreambleCase{"Negative", -5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    int bits;
    int samples;
};

class SampleCounts : public testing::TestWithParam<CountCase> {};

// A bit lasts 44100 / 1200 = 36.75 samples. Samples start at index 1 and stop before the end time,
// so one bit gives 36, but 16 bits, ending exactly on index 588, give 587.
TEST_P(SampleCounts, OneSamplePerTimeIndexAfterZero)
{
    const CountCase& c = GetParam();
    FskParams params = OnAirFskParams(50);
    EXPECT_EQ(FskSampleCount(c.bits, params), c.samples);
    const auto samples = GenerateFsk(std::string(static_cast<size_t>(c.bits), '0'), params);
    // GenerateFsk also reports the count through the params it is given.
    EXPECT_EQ(params.SampleCount, c.samples);
    EXPECT_EQ(samples.size(), static_cast<size_t>(c.samples));
}

INSTANTIATE_TEST_SUITE_P(ByBits, SampleCounts,
                         testing::Values(CountCase{"None", 0, 0}, CountCase{"One", 1, 36},
                                         CountCase{"Two", 2, 73}, CountCase{"Sixteen", 16, 587},
                                         CountCase{"MemFrame", 400, 14699}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VolumeCase {
    const char* name;
    int volume;
    // Ones peak at two thirds of the zeros' level, rounded down: 32767 gives 21844.
    int zeroPeak;
    int onePeak;
};

class Volumes : public testing::TestWithParam<VolumeCase> {};

int Peak(const std::vector<int16_t>& s)
{
    int peak = 0;
    // As an int, even -32768 has a positive counterpart. An empty vector gives 0.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST_P(Volumes, AmplitudeOfZerosAndOnes)
{
    const VolumeCase& c = GetParam();
    FskParams params = OnAirFskParams(c.volume);
    EXPECT_EQ(params.Amplitude, c.zeroPeak);
    // 64 equal bits spread the samples over many phases of the tone, so some land within one
    // percent of the peak.
    const auto zeros = GenerateFsk(std::string(64, '0'), params);
    const auto ones = GenerateFsk(std::string(64, '1'), params);
    // The samples come close to the peak but never pass it.
    EXPECT_LE(Peak(zeros), c.zeroPeak);
    EXPECT_GE(Peak(zeros), c.zeroPeak * 99 / 100);
    EXPECT_LE(Peak(ones), c.onePeak);
    EXPECT_GE(Peak(ones), c.onePeak * 99 / 100);
}

INSTANTIATE_TEST_SUITE_P(ByVolume, Volumes,
                         testing::Values(VolumeCase{"Silent", 0, 0, 0},
                                         VolumeCase{"Half", 50, 16383, 10922},
                                         VolumeCase{"Full", 100, 32767, 21844},
                                         VolumeCase{"AboveFullIsFull", 250, 32767, 21844},
                                         VolumeCase{"BelowZeroIsSilent", -3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero bit is one full 1200 Hz cycle and a one bit is one and a half cycles at 1800 Hz, so the
// change of tone and level falls on a zero crossing. Random bits bring up all four pairs of
// neighbours. The limit is about 8571 per sample.
TEST(Fsk, PhaseIsContinuousAtEveryBitBoundary)
{
    std::mt19937 random(11);
    std::string bits;
    for (int i = 0; i < 2000; ++i) bits += (random() & 1) ? '1' : '0';
    FskParams params = OnAirFskParams(100);
    const auto s = GenerateFsk(bits, params);
    // The steepest step of a 1800 Hz sine at 44100 samples/s; a phase jump would be far larger.
    const double limit = 32767 * 2 * std::numbers::pi * 1800 / 44100 * 1.02;
    for (size_t k = 1; k < s.size(); ++k)
        ASSERT_LE(std::abs(s[k] - s[k - 1]), limit) << "between samples " << k - 1 << " and " << k;
}

TEST(Fsk, FirstSamplesAreThoseOfTimeIndexOne)
{
    FskParams params = OnAirFskParams(100);
    const auto s = GenerateFsk("0", params);
    ASSERT_EQ(s.size(), 36u);
    for (size_t k = 0; k < s.size(); ++k) {
        // Sample k belongs to time k + 1, so the output does not open with the sine's zero at time
        // 0.
        const double t = 1200.0 * static_cast<double>(k + 1) / 44100;
        EXPECT_EQ(s[k], static_cast<int16_t>(std::trunc(32767 * std::sin(2 * std::numbers::pi * t))));
    }
}

struct AirCase {
    const char* name;
    const char* command;
    int sequence;
    int preamble;
};

class Demodulation : public testing::TestWithParam<AirCase> {};

// A clean signal must decode without help from the Golay code, hence the zero correctedBits; a
// coding error that the decoder could repair would show up there.
TEST_P(Demodulation, SamplesDecodeBackToSequenceAndCommand)
{
    const AirCase& c = GetParam();
    const std::string command = std::string(c.command) + "\r";
    FskParams params = OnAirFskParams(50);
    const auto samples =
        GenerateFsk(AirDataBitString(BuildAirData(BuildFrameBytes(command, c.sequence),
                                                  c.preamble)),
                    params);
    DecodedFrame frame;
    std::string error;
    ASSERT_TRUE(DecodeFrameSamples(samples, frame, error)) << error;
    EXPECT_EQ(frame.sequence, c.sequence);
    EXPECT_EQ(frame.command, command);
    EXPECT_EQ(frame.correctedBits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Demodulation,
    testing::Values(AirCase{"LeadIn", "oaa", 0, 150}, AirCase{"Mem", "MEM", 1, 20},
                    AirCase{"LastSequence", "CSY,CNV", 255, 20},
                    AirCase{"ShortPreamble", "EPG", 7, 15},
                    AirCase{"LongCommand",
                            "ACC,1234,01545250,FM,0,OFF,ON,\"Fire Dispatch Channel\",,,,,,,,,,,,"
                            "0123456789012345678901234567890123456789012345678901234567890123",
                            9, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Demodulation, CorrectsAFlippedBitAndRejectsABrokenCrc)
{
    auto air = BuildAirData(BuildFrameBytes("MEM\r", 1), 20);
    // Code words take three bytes each, so offset 7 behind the 20 preamble bytes is the middle
    // byte of word 2, counted from 0.
    air[20 + 7] ^= 0x10;  // one bit of the third code word
    DecodedFrame frame;
    std::string error;
    ASSERT_TRUE(DecodeFrameBits(AirDataBitString(air), frame, error)) << error;
    EXPECT_EQ(frame.command, "MEM\r");
    EXPECT_EQ(frame.correctedBits, 1);

    auto frameBytes = BuildFrameBytes("MEM\r", 1);
    // Byte 9 is the first CRC byte behind the five header and four command bytes. It changes
    // before the Golay coding, so the code words are valid and only the CRC comparison can notice.
    frameBytes[9] ^= 1;  // the CRC no longer matches
    EXPECT_FALSE(DecodeFrameBits(AirDataBitString(BuildAirData(frameBytes, 20)), frame, error));
    EXPECT_EQ(error, "CRC mismatch");
}

}  // namespace

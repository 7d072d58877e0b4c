/*
 * Turns the samples of an On-Air sound back into the command it carries. Samples become bits by
 * comparing two tone energies per bit; after the sync pattern, 24-bit groups become 12-bit values
 * through Golay correction, and pairs of those become three bytes each. The header, length and CRC
 * are then checked before the command is handed out. Each stage can be called on its own, and the
 * file and sample versions pass their result down to DecodeFrameBits.
 */
#include "tests/support/OnAirDemodulator.h"

#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "tests/support/WaveReader.h"

namespace {

constexpr int kBitRate = 1200;
constexpr int kSampleRate = 44100;

// Correlates with both cosine and sine, so the result does not depend on the tone's phase. Sample
// k stands for time index k + 1.
double ToneEnergy(const std::vector<int16_t>& s, size_t from, size_t to, double freq)
{
    double re = 0, im = 0;
    for (size_t k = from; k < to; ++k) {
        const double w = 2.0 * std::numbers::pi * freq * static_cast<double>(k + 1) / kSampleRate;
        re += s[k] * std::cos(w);
        im += s[k] * std::sin(w);
    }
    return re * re + im * im;
}

// Polynomial division without carries: each set bit from 22 down to 11 is cancelled by the shifted
// generator. The remainder has 11 bits, so it can index the 2048 syndromes. For example, 0x800
// leaves 0x475.
uint32_t Mod2Remainder(uint32_t value)
{
    for (int bit = 22; bit >= 11; --bit)
        if (value & (1u << bit)) value ^= 0xC75u << (bit - 11);
    return value;
}

// Syndrome -> error pattern of weight 0 to 3; the code is perfect, so every syndrome has one.
const std::array<uint32_t, 2048>& Syndromes()
{
    static const std::array<uint32_t, 2048> table = [] {
        std::array<uint32_t, 2048> t{};
        // Position 23 stands for no bit, so the loops also give the patterns of weight 0 to 2.
        auto bit = [](int i) { return i < 23 ? 1u << i : 0u; };
        for (int a = 0; a <= 23; ++a)
            for (int b = a; b <= 23; ++b)
                for (int c = b; c <= 23; ++c) {
                    const uint32_t e = bit(a) | bit(b) | bit(c);
                    // There are 1 + 23 + 253 + 1771 = 2048 patterns, one per syndrome, so every
                    // entry is filled and repeats only rewrite the same value.
                    t[Mod2Remainder(e)] = e;
                }
        return t;
    }();
    return table;
}

}  // namespace

// Bits are taken least significant first, which is why the register shifts right and uses the
// reflected polynomial. The start value is 0, so empty data gives 0.
uint16_t ReferenceKermit(const uint8_t* data, size_t count)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < count; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
    }
    return crc;
}

int ReferenceGolayDecode(uint32_t word, int& correctedBits)
{
    // Drops the 24th bit of the three bytes; the code word has 23, with the 12 data bits on top.
    // Four or more wrong bits yield a wrong value without any sign of it here.
    word &= 0x7FFFFF;
    const uint32_t error = Syndromes()[Mod2Remainder(word)];
    correctedBits = std::popcount(error);
    return static_cast<int>((word ^ error) >> 11);
}

std::string DemodulateBits(const std::vector<int16_t>& samples)
{
    std::string bits;
    for (int64_t r = 0;; ++r) {
        // Bit r covers the time indices i with r <= i x 1200 / 44100 < r + 1.
        const int64_t first = (r * kSampleRate - 1) / kBitRate + 1;
        const int64_t end = ((r + 1) * kSampleRate - 1) / kBitRate + 1;
        // A last bit that is not complete is dropped.
        if (static_cast<size_t>(end - 1) > samples.size()) break;
        const size_t from = static_cast<size_t>(first - 1), to = static_cast<size_t>(end - 1);
        const double e0 = ToneEnergy(samples, from, to, 1200);
        const double e1 = ToneEnergy(samples, from, to, 1800);
        // Equal energies, as in silence, read as '0'.
        bits += e1 > e0 ? '1' : '0';
    }
    return bits;
}

bool DecodeFrameBits(const std::string& bits, DecodedFrame& frame, std::string& error)
{
    frame = DecodedFrame{};
    std::string sync;
    for (int i = 0; i < 16; ++i) sync += "11010101";  // 0xAB, least significant bit first
    const size_t at = bits.find(sync);
    if (at == std::string::npos) {
        error = "no sync pattern";
        return false;
    }
    // Whole bytes ahead of the match count as well: a match at bit 16 gives 2 + 16 = 18.
    frame.preambleBytes = static_cast<int>(at / 8) + 16;
    size_t pos = at + sync.size();
    auto nextWord = [&](int& value) {
        if (pos + 24 > bits.size()) return false;
        uint32_t word = 0;
        for (int byte = 0; byte < 3; ++byte) {
            unsigned b = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (bits[pos + static_cast<size_t>(8 * byte + bit)] == '1') b |= 1u << bit;
            // The first byte sent is the highest, although within each byte the lowest bit comes
            // first.
            word = (word << 8) | b;
        }
        pos += 24;
        int corrected = 0;
        value = ReferenceGolayDecode(word, corrected);
        frame.correctedBits += corrected;
        return true;
    };
    std::vector<uint8_t> bytes;
    auto nextGroup = [&] {
        int w1 = 0, w2 = 0;
        if (!nextWord(w1) || !nextWord(w2)) return false;
        bytes.push_back(static_cast<uint8_t>(w1 >> 4));
        // The middle byte joins the low four bits of the first value to the high four of the
        // second: 0xF00 and 0x12A give F0, 01, 2A.
        bytes.push_back(static_cast<uint8_t>(((w1 & 0xF) << 4) | (w2 >> 8)));
        bytes.push_back(static_cast<uint8_t>(w2 & 0xFF));
        return true;
    };
    // Two groups make six bytes, enough to reach the length in bytes[4].
    if (!nextGroup() || !nextGroup()) {
        error = "frame header cut off";
        return false;
    }
    if (bytes[0] != 0xF0 || bytes[3] != 0xA5) {
        error = "bad frame header";
        return false;
    }
    const size_t n = bytes[4];
    // Five header bytes, n command bytes and two CRC bytes. Groups bring three at a time, so up to
    // two bytes of padding may follow: n = 3 needs 10 and reads 12.
    while (bytes.size() < n + 7)
        if (!nextGroup()) {
            error = "frame cut off";
            return false;
        }
    const uint16_t stored = static_cast<uint16_t>(bytes[5 + n] << 8 | bytes[6 + n]);
    // The CRC covers the sequence, the second marker, the length and the command, but not the
    // leading 0xF0.
    if (ReferenceKermit(bytes.data() + 1, n + 4) != stored) {
        error = "CRC mismatch";
        return false;
    }
    // Sequence and command are set only after the CRC matches; preambleBytes and correctedBits may
    // be filled even when decoding fails.
    frame.sequence = bytes[1] * 256 + bytes[2];
    frame.command.assign(bytes.begin() + 5, bytes.begin() + 5 + static_cast<long>(n));
    return true;
}

bool DecodeFrameSamples(const std::vector<int16_t>& samples, DecodedFrame& frame,
                        std::string& error)
{
    return DecodeFrameBits(DemodulateBits(samples), frame, error);
}

bool DecodeFrameFile(const std::string& path, DecodedFrame& frame, std::string& error)
{
    WaveFile wave;
    if (!ReadWave(path, wave, error)) return false;
    // The bit borders and tone phases are computed for kSampleRate, so samples at another rate
    // would be cut in the wrong places.
    if (wave.sampleRate != kSampleRate) {
        error = "unexpected sample rate";
        return false;
    }
    return DecodeFrameSamples(wave.samples, frame, error);
}

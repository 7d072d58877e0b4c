/*
 * Computes the checksum and the error-correcting code words for On-Air frames and turns bytes into
 * bit text. The tables are function-local statics built on first use, so the two Build functions
 * merely bring that work forward and no order of calls is needed.
 */
#include "link/Crc_calc.h"

#include <array>

namespace {

using CrcTable = std::array<uint16_t, 256>;

struct CrcTables {
    CrcTable shifted;  // i << 8
    CrcTable ccitt;    // MSB-first register of 0x1021 after i went through it
};

const CrcTables& Crc()
{
    static const CrcTables tables = [] {
        CrcTables t{};
        for (int i = 0; i < 256; ++i) {
            t.shifted[i] = static_cast<uint16_t>(i << 8);
            // Eight shifts move i out of the top. For i = 1 the register reaches 0x8000 after
            // seven, and the eighth leaves 0x1021.
            uint16_t reg = static_cast<uint16_t>(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                reg = static_cast<uint16_t>((reg & 0x8000) ? (reg << 1) ^ 0x1021 : reg << 1);
            t.ccitt[i] = reg;
        }
        return t;
    }();
    return tables;
}

// Reverses the bit order: 0x31 becomes 0x8C.
uint8_t Reflect(uint8_t b)
{
    uint8_t r = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (b & (1u << bit)) r |= static_cast<uint8_t>(0x80u >> bit);
    return r;
}

constexpr int kGolayGenerator = 0xC75;

const std::array<uint32_t, 4096>& Golay()
{
    static const std::array<uint32_t, 4096> table = [] {
        std::array<uint32_t, 4096> t{};
        // The product has its low 11 bits clear and the remainder fits there, so the sum never
        // carries. For d = 1 the remainder is 0x475 and the word 0xC75.
        for (int d = 0; d < 4096; ++d)
            t[d] = static_cast<uint32_t>(d * 2048 + GolayRemainder(d * 2048));
        return t;
    }();
    return table;
}

void PutCodeWord(uint32_t word, uint8_t* out)
{
    out[0] = static_cast<uint8_t>(word >> 16);
    out[1] = static_cast<uint8_t>(word >> 8);
    out[2] = static_cast<uint8_t>(word);
}

}  // namespace

void BuildCrcTables() { (void)Crc(); }

void CalcCrc16(const uint8_t* data, int count, uint16_t& crc)
{
    const CrcTables& t = Crc();
    // Each byte enters at the low end, which is why two zero bytes must follow the data to push it
    // through. The last step skips the shift to keep the complete register.
    uint16_t reg = 0;
    unsigned index = 0;
    for (int i = 0; i < count; ++i) {
        reg ^= static_cast<uint16_t>(t.shifted[Reflect(data[i])] >> 8);
        reg ^= t.ccitt[index];
        index = reg >> 8;
        if (i < count - 1) reg = static_cast<uint16_t>(reg << 8);
    }
    // Reverses all 16 bits by reversing both bytes and swapping them.
    crc = static_cast<uint16_t>((Reflect(static_cast<uint8_t>(reg)) << 8) |
                                Reflect(static_cast<uint8_t>(reg >> 8)));
}

AnsiString BytesToBitString(const uint8_t* data, int count)
{
    AnsiString bits;
    if (count <= 0) return bits;
    bits.reserve(static_cast<size_t>(count) * 8);
    for (int i = 0; i < count; ++i)
        for (int bit = 0; bit < 8; ++bit) bits += (data[i] >> bit) & 1 ? '1' : '0';
    return bits;
}

void BuildGolayTable() { (void)Golay(); }

int GolayRemainder(int value)
{
    if (value < 2048) return value;
    // Start at the top bit of the value: for the 23-bit products of the table this is the same
    // as lowering from bit 22, and a wider value cannot stall the division.
    int b = 1 << 30;
    while (value > 2047) {
        while ((value & b) == 0) b >>= 1;
        // The shifted generator cancels the top bit, so b only has to move down.
        value ^= (b / 2048) * kGolayGenerator;
    }
    return value;
}

uint32_t GolayCodeWord(int value) { return Golay()[static_cast<unsigned>(value) & 0xFFF]; }

void GolayEncode(const uint8_t* data, uint8_t* out, int count)
{
    const auto& table = Golay();
    for (int start = 0; start <= count; start += 3) {
        const uint8_t* g = data + start;
        // Bytes 0x12 0x34 0x56 give the values 0x123 and 0x456.
        const unsigned w1 = (static_cast<unsigned>(g[0]) << 4) | (g[1] >> 4);
        const unsigned w2 = (static_cast<unsigned>(g[1] & 0x0F) << 8) | g[2];
        PutCodeWord(table[w1], out);
        PutCodeWord(table[w2], out + 3);
        out += 6;
    }
}

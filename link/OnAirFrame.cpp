#include "link/OnAirFrame.h"

#include <algorithm>

#include "link/Crc_calc.h"

std::vector<uint8_t> BuildFrameBytes(const AnsiString& command, int sequence)
{
    const int n = static_cast<int>(command.size());
    std::vector<uint8_t> frame;
    frame.reserve(static_cast<size_t>(n) + 9);
    frame.push_back(0xF0);
    frame.push_back(static_cast<uint8_t>((sequence / 256) & 0xFF));
    frame.push_back(static_cast<uint8_t>(sequence % 256));
    frame.push_back(0xA5);
    frame.push_back(static_cast<uint8_t>(n));
    frame.insert(frame.end(), command.begin(), command.end());
    frame.insert(frame.end(), 4, 0);
    // Over the header after the start byte, the command and the two zero bytes that the CRC
    // then replaces.
    uint16_t crc = 0;
    CalcCrc16(frame.data() + 1, n + 6, crc);
    frame[static_cast<size_t>(5 + n)] = static_cast<uint8_t>(crc >> 8);
    frame[static_cast<size_t>(6 + n)] = static_cast<uint8_t>(crc & 0xFF);
    return frame;
}

int FrameGroupCount(int commandLength) { return (commandLength + 6) / 3 + 1; }

std::vector<uint8_t> BuildAirData(const std::vector<uint8_t>& frame, int preamble)
{
    const int n = static_cast<int>(frame.size()) - 9;
    const int groups = FrameGroupCount(n);
    // A preamble below 16 bytes still carries the whole sync pattern: it grows to 16 bytes.
    const int p = std::max(preamble, kPreambleSyncBytes);
    std::vector<uint8_t> air(static_cast<size_t>(p) + 6 * static_cast<size_t>(groups), 0);
    std::fill_n(air.begin() + (p - kPreambleSyncBytes), kPreambleSyncBytes, 0xAB);
    // The encoder reads whole groups; the frame's fill covers up to two bytes past its end.
    std::vector<uint8_t> source(frame);
    source.resize(3 * static_cast<size_t>(groups), 0);
    GolayEncode(source.data(), air.data() + p, n + 6);
    return air;
}

AnsiString AirDataBitString(const std::vector<uint8_t>& air)
{
    AnsiString bits = BytesToBitString(air.data(), static_cast<int>(air.size()));
    bits.append(kFrameTailBits, '0');
    return bits;
}

AnsiString BitStringHex(const AnsiString& bits)
{
    static const char digits[] = "0123456789abcdef";
    AnsiString hex;
    hex.reserve(bits.size() / 4);
    for (size_t i = 0; i + 8 <= bits.size(); i += 8) {
        unsigned byte = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (bits[i + static_cast<size_t>(bit)] != '0') byte |= 1u << bit;
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

int FrameAirTimeMs(int bits) { return static_cast<int>(static_cast<int64_t>(bits) * 1000 / 1200); }

#pragma once
// One scanner command as On-Air air data: the frame (start byte, sequence number, marker, length,
// command, CRC), its Golay code words behind a preamble, and the bit text that is played.

#include <cstdint>
#include <vector>

#include "platform/core/AnsiString.h"

// The frame's length byte counts the command with its carriage return.
constexpr int kMaxFrameCommandLength = 255;
// Every preamble ends in this many bytes 0xAB, which the scanner locks on to.
constexpr int kPreambleSyncBytes = 16;
// Zero bits played after the last code word.
constexpr int kFrameTailBits = 48;

// The frame bytes: 0xF0, sequence high and low byte, 0xA5, n, the command (n bytes, with its
// carriage return), the CRC high byte first, then two fill bytes; n + 9 bytes. The command must
// be 1 to 255 bytes.
std::vector<uint8_t> BuildFrameBytes(const AnsiString& command, int sequence);

// Code-word groups of a frame whose command has n bytes: (n + 6) / 3 + 1.
int FrameGroupCount(int commandLength);

// The air data: the preamble (max(preamble, 16) bytes: zeros, then 16 bytes 0xAB) and the Golay
// code words of the frame.
std::vector<uint8_t> BuildAirData(const std::vector<uint8_t>& frame, int preamble);

// The bit text of the air data with its 48-bit tail.
AnsiString AirDataBitString(const std::vector<uint8_t>& air);

// Every eight characters of a bit text (first character least significant) as two lower-case
// hexadecimal digits.
AnsiString BitStringHex(const AnsiString& bits);

// The frame's air time in ms for a bit text of bits characters.
int FrameAirTimeMs(int bits);

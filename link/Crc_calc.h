#pragma once
// Error protection of On-Air frames: the CRC-16 over a frame and the Golay(23,12) code that
// spreads the frame over code words, and the bit text that the sound generator plays.

#include <cstdint>

#include "platform/core/AnsiString.h"

// Fills the two tables of CalcCrc16 (entry i of the first is i << 8; the second is the
// MSB-first CRC-CCITT table of polynomial 0x1021). Safe to call more than once.
void BuildCrcTables();

// CRC of count bytes. Given data followed by two zero bytes, the result is CRC-16/KERMIT of the
// data (0x2189 for "123456789").
void CalcCrc16(const uint8_t* data, int count, uint16_t& crc);

// count bytes, each as eight '0'/'1' characters, least significant bit first.
AnsiString BytesToBitString(const uint8_t* data, int count);

// Fills the table of the 4096 Golay code words. Safe to call more than once.
void BuildGolayTable();

// The remainder of value divided by the generator 0xC75 (modulo 2); value itself below 2048.
int GolayRemainder(int value);

// The 23-bit code word of a 12-bit value (systematic: the value sits in bits 22 to 11).
uint32_t GolayCodeWord(int value);

// Encodes groups of three bytes from data into groups of six bytes at out, for group starts
// 0, 3, 6, ... up to and including count: (count / 3 + 1) groups. data must hold
// 3 x (count / 3 + 1) bytes and out twice that.
void GolayEncode(const uint8_t* data, uint8_t* out, int count);

#pragma once
// A receiver for tests: turns the samples of an On-Air frame back into its sequence number and
// command, the way the scanner would hear it: a tone decision per bit (1200 Hz "0", 1800 Hz "1"),
// the sync pattern, Golay(23,12) decoding with error correction, and the CRC check.
// Written apart from the program's coder, so that both have to agree on the air format.

#include <cstdint>
#include <string>
#include <vector>

struct DecodedFrame {
    int sequence = -1;
    std::string command;  // with its carriage return
    int preambleBytes = 0;
    int correctedBits = 0;
};

// The bits of samples made at 1200 bit/s and 44100 samples/s (sample k is time index k + 1).
std::string DemodulateBits(const std::vector<int16_t>& samples);

// false, with error set, when no valid frame is found.
bool DecodeFrameBits(const std::string& bits, DecodedFrame& frame, std::string& error);
bool DecodeFrameSamples(const std::vector<int16_t>& samples, DecodedFrame& frame,
                        std::string& error);
bool DecodeFrameFile(const std::string& path, DecodedFrame& frame, std::string& error);

// The reference CRC-16/KERMIT, bit by bit.
uint16_t ReferenceKermit(const uint8_t* data, size_t count);
// Golay(23,12) decode of a code word: the 12 data bits, correcting up to three bit errors.
int ReferenceGolayDecode(uint32_t word, int& correctedBits);

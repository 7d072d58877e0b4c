#pragma once
// An independent reader of the WAVE files the program writes, for tests: walks the RIFF chunks
// instead of trusting fixed offsets.

#include <cstdint>
#include <string>
#include <vector>

struct WaveFile {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint32_t riffSize = 0;
    uint32_t dataSize = 0;
    size_t dataOffset = 0;
    std::vector<int16_t> samples;
};

// false, with error set, when the bytes are not a complete 16-bit PCM WAVE file.
bool ParseWave(const std::string& bytes, WaveFile& wave, std::string& error);
bool ReadWave(const std::string& path, WaveFile& wave, std::string& error);

#pragma once
// The On-Air sound file: 16-bit mono PCM samples as a canonical 44-byte RIFF/WAVE file.

#include <cstdint>
#include <string>

#include "link/Fskgen.h"

constexpr int kWaveHeaderSize = 44;

// The whole file: header (little-endian, sample rate from params) and the count samples.
std::string BuildWaveBytes(int count, const int16_t* samples, const FskParams& params);

// Writes the file at path, replacing what was there, and when play is set starts playing it
// asynchronously through the sound service. The file is complete before playing starts. false,
// with error set, when it could not be written (nothing is played then) or did not start.
bool WriteWaveFile(int count, const int16_t* samples, const FskParams& params, bool play,
                   const std::string& path, std::string& error);

#pragma once
// The On-Air sound generator: a bit text as continuous-phase two-tone FSK samples.

#include <cstdint>
#include <vector>

#include "platform/core/AnsiString.h"

struct FskParams {
    int BitRate = 1200;     // bits per second
    int Freq0 = 1200;       // Hz, tone of a "0"
    int Freq1 = 1800;       // Hz, tone of a "1"
    int SampleRate = 44100;  // samples per second
    int Amplitude = 0;      // peak of a "0"; a "1" gets two thirds of it
    int SampleCount = 0;    // output: samples produced
};

// The sound parameters of every On-Air frame and tone at a volume; a volume outside 0 to 100 is
// taken as the nearer end. The amplitude is volume x 327.67, truncated (100 gives 32767).
FskParams OnAirFskParams(int volume);
int VolumeAmplitude(int volume);

// The number of samples GenerateFsk makes for bitCount bits: the time indices 1, 2, ... up to
// the last i with i x BitRate < bitCount x SampleRate (no sample for index 0).
int64_t FskSampleCount(int64_t bitCount, const FskParams& params);

// Writes the samples of the bits from index 0 of samples and sets params.SampleCount. Any
// character other than '0' counts as a "1". samples must hold FskSampleCount entries.
void GenerateFsk(const AnsiString& bits, int16_t* samples, FskParams& params);

// The same into a buffer sized from the bit count.
std::vector<int16_t> GenerateFsk(const AnsiString& bits, FskParams& params);

/*
 * Turns bit text into two-tone samples. The sample count and the generator use the same rounding,
 * which lets the vector overload size its buffer before the samples are made.
 */
#include "link/Fskgen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int VolumeAmplitude(int volume)
{
    // 327.67 is 32767 / 100: integer arithmetic gives the truncated product exactly.
    return std::clamp(volume, 0, 100) * 32767 / 100;
}

FskParams OnAirFskParams(int volume)
{
    FskParams params;
    params.Amplitude = VolumeAmplitude(volume);
    return params;
}

int64_t FskSampleCount(int64_t bitCount, const FskParams& params)
{
    if (bitCount <= 0 || params.BitRate <= 0 || params.SampleRate <= 0) return 0;
    // One bit at the default rates gives 44099 / 1200 = 36 samples, two bits give 73.
    return (bitCount * params.SampleRate - 1) / params.BitRate;
}

void GenerateFsk(const AnsiString& bits, int16_t* samples, FskParams& params)
{
    const int64_t B = params.BitRate;
    const int64_t S = params.SampleRate;
    int64_t k = 0;
    if (B > 0 && S > 0) {
        const int amp0 = params.Amplitude;
        const int amp1 = (2 * params.Amplitude) / 3;
        int64_t p = 0;
        int64_t previous = 0;  // multiplied by r = 0 for the first bit
        const int64_t n = static_cast<int64_t>(bits.size());
        for (int64_t r = 0; r < n; ++r) {
            const bool zero = bits[static_cast<size_t>(r)] == '0';
            const int64_t f = zero ? params.Freq0 : params.Freq1;
            const int amp = zero ? amp0 : amp1;
            // Shifts the new tone's phase so that it meets the old one at the bit boundary.
            p = (p + r * (f - previous)) % B;
            // The shift is counted in 1/B cycles. For "01" at the default tones p becomes 600,
            // half a cycle, and both tones stand at one whole cycle where the bits meet.
            const double phase = static_cast<double>(p) / static_cast<double>(B);
            // The first index of a bit is the end index of the bit before, so none is lost or
            // doubled.
            const int64_t first = (r * S - 1) / B + 1;
            const int64_t end = ((r + 1) * S - 1) / B + 1;
            for (int64_t i = first; i < end; ++i) {
                const double t = static_cast<double>(f * i) / static_cast<double>(S) - phase;
                const double v = amp * std::sin(2.0 * std::numbers::pi * t);
                samples[k++] = static_cast<int16_t>(std::trunc(v));
            }
            previous = f;
        }
    }
    // Invalid rates end here with a count of 0.
    params.SampleCount = static_cast<int>(k);
}

std::vector<int16_t> GenerateFsk(const AnsiString& bits, FskParams& params)
{
    std::vector<int16_t> samples(
        static_cast<size_t>(FskSampleCount(static_cast<int64_t>(bits.size()), params)));
    GenerateFsk(bits, samples.data(), params);
    samples.resize(static_cast<size_t>(params.SampleCount));
    return samples;
}

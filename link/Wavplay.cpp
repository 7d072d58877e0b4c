#include "link/Wavplay.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Sound.h"

namespace {

void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::string BuildWaveBytes(int count, const int16_t* samples, const FskParams& params)
{
    const uint32_t n = count > 0 ? static_cast<uint32_t>(count) : 0;
    const uint32_t rate = params.SampleRate > 0 ? static_cast<uint32_t>(params.SampleRate) : 0;
    std::string out;
    out.reserve(kWaveHeaderSize + 2 * static_cast<size_t>(n));
    out += "RIFF";
    Put32(out, 36 + 2 * n);
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, 2 * rate);
    Put16(out, 2);   // block align
    Put16(out, 16);  // bits per sample
    out += "data";
    Put32(out, 2 * n);
    // Byte by byte, so the file is little-endian whatever the machine is.
    for (uint32_t i = 0; i < n; ++i) Put16(out, static_cast<uint16_t>(samples[i]));
    return out;
}

bool WriteWaveFile(int count, const int16_t* samples, const FskParams& params, bool play,
                   const std::string& path, std::string& error)
{
    // The atomic write renames a fresh file over the old name: a playing sound keeps its own
    // copy, and a link planted at the name is replaced, never followed.
    if (!WriteFileAtomic(path, BuildWaveBytes(count, samples, params), error, nullptr,
                         AtomicLinks::ReplaceLink))
        return false;
    if (!play) return true;
    return CurrentSoundService().PlayFile(path, false, false, error);
}

/*
 * Decodes a WAVE image held in a string by walking its chunks up to the data chunk, where parsing
 * ends. ReadWave loads the file and passes the bytes to ParseWave, which clears the result first
 * and reads its numbers through Le.
 */
#include "tests/support/WaveReader.h"

#include "platform/core/AtomicFile.h"

namespace {

// Builds a little-endian number from its highest byte down: the bytes 0x10 0x27 give 0x27, then
// 0x2710. The index is not checked here, so callers must know that the range lies inside b.
uint32_t Le(const std::string& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

bool ParseWave(const std::string& b, WaveFile& w, std::string& error)
{
    w = WaveFile{};
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    w.riffSize = Le(b, 4, 4);
    // The RIFF size leaves out the tag and the size field, 8 bytes, so a file of 46 bytes must
    // state 38. The ull widens the sum, so a size near the 32-bit limit cannot wrap.
    if (w.riffSize + 8ull != b.size()) {
        error = "RIFF size does not match the file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) {
            error = "chunk " + id + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "short fmt chunk";
                return false;
            }
            w.format = static_cast<uint16_t>(Le(b, body, 2));
            w.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            w.sampleRate = Le(b, body + 4, 4);
            w.byteRate = Le(b, body + 8, 4);
            w.blockAlign = static_cast<uint16_t>(Le(b, body + 12, 2));
            w.bitsPerSample = static_cast<uint16_t>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            // The samples can be decoded only once the format is known, so fmt must come before
            // data.
            if (!haveFormat || w.format != 1 || w.bitsPerSample != 16 || w.channels != 1) {
                error = "data before a 16-bit mono PCM format";
                return false;
            }
            w.dataSize = size;
            w.dataOffset = body;
            // An odd last byte is left out: a size of 5 gives 2 samples.
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<int16_t>(Le(b, body + 2 * i, 2));
            return true;
        }
        // Chunk bodies are padded to an even length: a chunk at 12 with size 3 has its body at 20,
        // and the next chunk starts at 24.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

bool ReadWave(const std::string& path, WaveFile& wave, std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    return ParseWave(bytes, wave, error);
}

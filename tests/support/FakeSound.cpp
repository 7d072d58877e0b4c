/*
 * Simulates sound output by remembering which file would be playing and until when, on the clock
 * of GetTickCount. PlayFile records each request, refused or not, and only an accepted one
 * replaces the current sound. Playing compares the clock with the stored end, so a sound that does
 * not loop ends by itself as time advances.
 */
#include "tests/support/FakeSound.h"

#include "platform/core/Timer.h"
#include "tests/support/WaveReader.h"

FakeSound::FakeSound() { SetSoundService(this); }

FakeSound::~FakeSound() { SetSoundService(nullptr); }

bool FakeSound::Playing() const
{
    if (playingPath_.empty()) return false;
    return playingLoop_ || GetTickCount() < playingUntil_;
}

bool FakeSound::PlayFile(const std::string& path, bool loop, bool noStop, std::string& error)
{
    const int64_t now = GetTickCount();
    if (!failWith.empty()) {
        requests.push_back({now, path, loop, noStop, false});
        error = failWith;
        return false;
    }
    // Without noStop a new sound simply replaces the one still playing.
    if (noStop && Playing()) {
        requests.push_back({now, path, loop, noStop, false});
        error = "A sound is still playing.";
        return false;
    }
    WaveFile wave;
    if (!ReadWave(path, wave, error)) {
        requests.push_back({now, path, loop, noStop, false});
        return false;
    }
    requests.push_back({now, path, loop, noStop, true});
    playingPath_ = path;
    playingLoop_ = loop;
    // Rounded up to whole milliseconds: 100 samples at 44100 Hz last 2.27 ms and count as 3. A
    // sample rate of 0 gives length 0 instead of a division by zero.
    const int64_t lengthMs =
        wave.sampleRate ? (static_cast<int64_t>(wave.samples.size()) * 1000 + wave.sampleRate - 1) /
                              wave.sampleRate
                        : 0;
    playingUntil_ = now + lengthMs;
    return true;
}

void FakeSound::StopSound()
{
    stops.push_back(GetTickCount());
    // The empty path alone makes Playing false, so playingUntil_ may keep its old value.
    playingPath_.clear();
    playingLoop_ = false;
}

#pragma once
// A sound service for tests: plays nothing, records what it was asked to play and when (on the
// timer backend's clock), and keeps a sound "playing" for the length of its WAVE file, or until
// stopped when it loops. Installs itself while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Sound.h"

class FakeSound : public SoundService {
public:
    struct Request {
        int64_t atMs;
        std::string path;
        bool loop;
        bool noStop;
        bool started;
    };

    FakeSound();
    ~FakeSound() override;

    bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) override;
    void StopSound() override;

    bool Playing() const;
    const std::string& PlayingPath() const { return playingPath_; }
    bool PlayingLoops() const { return playingLoop_; }

    std::vector<Request> requests;
    std::vector<int64_t> stops;
    // When set, every PlayFile fails with this text (a machine without sound output).
    std::string failWith;

private:
    std::string playingPath_;
    bool playingLoop_ = false;
    int64_t playingUntil_ = 0;
};

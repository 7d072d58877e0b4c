#pragma once
// The program's sound output over Qt Multimedia (QSoundEffect). Installs itself as the sound
// service while it lives; needs a running QApplication.
//
// Whether a sound still plays is told from the file's own length and the monotonic clock, not
// from QSoundEffect: without an audio device Qt reports "playing" for ever, and it reports "not
// playing" while a file is still loading. So a machine without an audio output device is refused
// up front with a message that says so.

#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Sound.h"

class QSoundEffect;

class QtSoundPlayer : public SoundService {
public:
    // hasOutputDevice tells whether the machine has an audio output; tests pass their own.
    explicit QtSoundPlayer(std::function<bool()> hasOutputDevice = {});
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) override;
    void StopSound() override;
    bool Playing() const;

    static const char* NoDeviceText();

private:
    std::function<bool()> hasOutputDevice_;
    std::unique_ptr<QSoundEffect> effect_;
    QElapsedTimer started_;
    qint64 lengthMs_ = 0;
    bool loop_ = false;
};

// The length of a 16-bit PCM WAVE file in ms; false, with error set, when the file cannot be
// read or is no such file.
bool WaveFileLengthMs(const std::string& path, qint64& lengthMs, std::string& error);

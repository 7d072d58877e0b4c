/*
 * Plays one WAVE file at a time through QSoundEffect. PlayFile checks the file's header and the
 * output device before it replaces the current effect, then notes the length and starts a clock.
 * Playing answers from that clock and the loop flag, not from the effect's own state.
 */
#include "platform/qt/QtSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/qt/QtText.h"

namespace {

// WAVE numbers are little-endian. The top byte is widened to unsigned first, as shifting it by 24
// as an int could overflow.
uint32_t Le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool WaveFileLengthMs(const std::string& path, qint64& lengthMs, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot play \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    unsigned char h[44];
    const ssize_t n = ::read(fd, h, sizeof h);
    ::close(fd);
    // Expects the plain 44-byte header with "data" at offset 36; a file with further chunks before
    // its data is refused.
    if (n != static_cast<ssize_t>(sizeof h) || std::memcmp(h, "RIFF", 4) != 0 ||
        std::memcmp(h + 8, "WAVE", 4) != 0 || std::memcmp(h + 36, "data", 4) != 0) {
        error = "Cannot play \"" + path + "\": not a WAVE file.";
        return false;
    }
    const uint32_t byteRate = Le32(h + 28);
    const uint32_t dataSize = Le32(h + 40);
    // Rounds up, so a sound is not called finished early: 44101 bytes at 44100 per second give
    // 1001 ms. A zero byte rate gives 0 instead of a division by zero.
    lengthMs = byteRate ? (static_cast<qint64>(dataSize) * 1000 + byteRate - 1) / byteRate : 0;
    return true;
}

const char* QtSoundPlayer::NoDeviceText()
{
    return "No audio output device is available, so no sound can be played. Connect a sound "
           "output (or check the desktop's sound settings) and try again.";
}

QtSoundPlayer::QtSoundPlayer(std::function<bool()> hasOutputDevice)
    : hasOutputDevice_(std::move(hasOutputDevice))
{
    if (!hasOutputDevice_)
        hasOutputDevice_ = [] { return !QMediaDevices::audioOutputs().isEmpty(); };
    SetSoundService(this);
}

QtSoundPlayer::~QtSoundPlayer()
{
    // Leaves a service alone that was installed over this one in the meantime.
    if (&CurrentSoundService() == this) SetSoundService(nullptr);
}

bool QtSoundPlayer::Playing() const
{
    if (!effect_) return false;
    // A looping sound counts as playing until StopSound or a new sound replaces it.
    return loop_ || started_.elapsed() < lengthMs_;
}

bool QtSoundPlayer::PlayFile(const std::string& path, bool loop, bool noStop, std::string& error)
{
    if (noStop && Playing()) {
        error = "A sound is still playing.";
        return false;
    }
    qint64 lengthMs = 0;
    // Failing here or at the device check leaves a sound that is already playing untouched.
    if (!WaveFileLengthMs(path, lengthMs, error)) return false;
    if (!hasOutputDevice_()) {
        error = NoDeviceText();
        return false;
    }
    // A fresh effect for every sound: QSoundEffect keeps what it loaded for a source, and the
    // program rewrites its files under the same names.
    effect_ = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
    effect_->setSource(QUrl::fromLocalFile(ToQString(path)));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->setVolume(1.0);
    effect_->play();
    loop_ = loop;
    lengthMs_ = lengthMs;
    started_.start();
    return true;
}

void QtSoundPlayer::StopSound()
{
    if (effect_) effect_->stop();
    // Without an effect, Playing is false whatever the clock says.
    effect_.reset();
    loop_ = false;
}

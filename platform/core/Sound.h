#pragma once
// The program's sound output, over a service that the program or a test installs: the program
// plays through Qt Multimedia (platform/qt/QtSound.h), tests record what they were asked to play.
// All calls happen on the window thread; playing is asynchronous.

#include <string>

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing the WAVE file at path and returns at once. loop repeats it until stopped.
    // Without noStop a new sound replaces one that plays; with noStop the call fails while a
    // sound is still playing. false, with error set, when nothing started.
    virtual bool PlayFile(const std::string& path, bool loop, bool noStop, std::string& error) = 0;
    // Stops any sound of the program.
    virtual void StopSound() = 0;
};

// The service in use; until one is installed, nothing is played and every PlayFile fails.
SoundService& CurrentSoundService();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void SetSoundService(SoundService* service);

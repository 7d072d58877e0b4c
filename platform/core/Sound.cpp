#include "platform/core/Sound.h"

namespace {

class NoSound : public SoundService {
public:
    bool PlayFile(const std::string&, bool, bool, std::string& error) override
    {
        error = "No sound output is available.";
        return false;
    }
    void StopSound() override {}
};

NoSound defaultService;
SoundService* currentService = &defaultService;

}  // namespace

SoundService& CurrentSoundService() { return *currentService; }

void SetSoundService(SoundService* service)
{
    currentService = service ? service : &defaultService;
}

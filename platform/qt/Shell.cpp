#include "platform/qt/Shell.h"

namespace {

class OpenNothing : public ShellService {
public:
    bool Open(const AnsiString&) override { return false; }
};

OpenNothing defaultService;
ShellService* currentService = &defaultService;

}  // namespace

ShellService& CurrentShellService() { return *currentService; }

void SetShellService(ShellService* service) { currentService = service ? service : &defaultService; }

bool ShellOpen(std::string_view target) { return CurrentShellService().Open(AnsiString(target)); }

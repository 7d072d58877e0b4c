#pragma once
// The system clipboard as text, over a service that the program or a test installs: the program
// uses the desktop's clipboard (installed by QtPlatformServices), tests a fake that records what
// was put there. Text is bytes, as everywhere else. Window thread only.

#include "platform/core/AnsiString.h"

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // The clipboard's text; empty when it holds none.
    virtual AnsiString GetText() = 0;
    virtual void SetText(const AnsiString& text) = 0;
};

// The service in use; until one is installed, a clipboard of this process alone.
ClipboardService& CurrentClipboard();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void SetClipboardService(ClipboardService* service);

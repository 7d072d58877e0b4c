/*
 * Keeps a pointer to the clipboard service in use, which starts at a store inside the process and
 * returns there on nullptr, so CurrentClipboard has an object to return.
 */
#include "platform/core/Clipboard.h"

namespace {

class ProcessClipboard : public ClipboardService {
public:
    AnsiString GetText() override { return text_; }
    void SetText(const AnsiString& text) override { text_ = text; }

private:
    AnsiString text_;
};

ProcessClipboard defaultService;
ClipboardService* currentService = &defaultService;

}  // namespace

ClipboardService& CurrentClipboard() { return *currentService; }

void SetClipboardService(ClipboardService* service)
{
    currentService = service ? service : &defaultService;
}

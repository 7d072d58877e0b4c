#pragma once
// The desktop's clipboard as the program's clipboard service; text crosses as Latin-1.

#include "platform/core/Clipboard.h"

class QtClipboard : public ClipboardService {
public:
    AnsiString GetText() override;
    void SetText(const AnsiString& text) override;
};

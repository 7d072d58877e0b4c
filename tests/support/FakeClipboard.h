#pragma once
// A clipboard for tests: holds text in the test's hands and counts how often the program put
// text there. Installs itself while it lives.

#include "platform/core/Clipboard.h"

class FakeClipboard : public ClipboardService {
public:
    FakeClipboard() { SetClipboardService(this); }
    explicit FakeClipboard(AnsiString initial) : text(std::move(initial)) { SetClipboardService(this); }
    ~FakeClipboard() override { SetClipboardService(nullptr); }
    FakeClipboard(const FakeClipboard&) = delete;
    FakeClipboard& operator=(const FakeClipboard&) = delete;

    AnsiString GetText() override { return text; }
    void SetText(const AnsiString& value) override
    {
        text = value;
        ++sets;
    }

    AnsiString text;
    int sets = 0;
};

#pragma once
// The desktop's opener for tests: records every target and opens nothing. Installs itself
// while it lives.

#include <vector>

#include "platform/qt/Shell.h"

class RecordingShell : public ShellService {
public:
    RecordingShell() { SetShellService(this); }
    ~RecordingShell() override { SetShellService(nullptr); }

    bool Open(const AnsiString& target) override
    {
        opened_.push_back(target);
        return succeed_;
    }
    void SetResult(bool succeed) { succeed_ = succeed; }
    const std::vector<AnsiString>& Opened() const { return opened_; }

private:
    std::vector<AnsiString> opened_;
    bool succeed_ = true;
};

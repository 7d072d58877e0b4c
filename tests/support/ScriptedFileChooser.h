#pragma once
// File and folder choosers for tests: queued answers (a path, or a cancel), every request
// recorded. With nothing queued the choice is cancelled. Installs itself while it lives.

#include <deque>
#include <optional>
#include <vector>

#include "platform/qt/FileChooser.h"

class ScriptedFileChooser : public FileChooserService {
public:
    ScriptedFileChooser() { SetFileChooserService(this); }
    ~ScriptedFileChooser() override { SetFileChooserService(nullptr); }

    void QueueChoice(AnsiString path) { answers_.push_back(std::move(path)); }
    void QueueCancel() { answers_.push_back(std::nullopt); }

    bool Choose(const FileChooserRequest& request, AnsiString& chosen) override
    {
        requests_.push_back(request);
        if (answers_.empty() || !answers_.front()) {
            if (!answers_.empty()) answers_.pop_front();
            return false;
        }
        chosen = *answers_.front();
        answers_.pop_front();
        return true;
    }

    const std::vector<FileChooserRequest>& Requests() const { return requests_; }

private:
    std::deque<std::optional<AnsiString>> answers_;
    std::vector<FileChooserRequest> requests_;
};

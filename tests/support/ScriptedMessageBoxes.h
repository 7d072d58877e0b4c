#pragma once
// Message boxes for tests: answers are queued beforehand, every box shown is recorded with its
// text, caption and flags. A box with no queued answer gets its first button (OK, Yes, Abort or
// Retry) and counts as unanswered. Installs itself while it lives.

#include <deque>
#include <vector>

#include "platform/qt/Dialogs.h"

class ScriptedMessageBoxes : public MessageBoxService {
public:
    ScriptedMessageBoxes() { SetMessageBoxService(this); }
    ~ScriptedMessageBoxes() override { SetMessageBoxService(nullptr); }

    void QueueAnswer(int id) { answers_.push_back(id); }
    int Show(const MessageBoxRequest& request) override
    {
        shown_.push_back(request);
        if (answers_.empty()) {
            ++unanswered_;
            return FirstButtonOf(request.Flags);
        }
        const int id = answers_.front();
        answers_.pop_front();
        return id;
    }

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    std::vector<AnsiString> Texts() const
    {
        std::vector<AnsiString> texts;
        for (const auto& r : shown_) texts.push_back(r.Text);
        return texts;
    }
    std::vector<AnsiString> Captions() const
    {
        std::vector<AnsiString> captions;
        for (const auto& r : shown_) captions.push_back(r.Caption);
        return captions;
    }
    int Unanswered() const { return unanswered_; }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    void Clear() { shown_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> shown_;
    int unanswered_ = 0;
};

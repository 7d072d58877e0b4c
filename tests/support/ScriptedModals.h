#pragma once
// Modal forms for tests: each modal showing runs the queued actions in turn (typing into the
// form's edits, pressing its buttons) until one of them ends the showing; a showing that no
// queued action ends gets mrCancel and counts as unanswered. The caption of every form shown
// modally is recorded. Installs itself while it lives.

#include <deque>
#include <functional>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/Modal.h"

class ScriptedModals : public ModalService {
public:
    using Action = std::function<void(TForm& form)>;

    ScriptedModals() { SetModalService(this); }
    ~ScriptedModals() override { SetModalService(nullptr); }

    void Queue(Action action) { actions_.push_back(std::move(action)); }
    // An action that ends the showing with the result, as a button with that result does.
    void QueueResult(int result)
    {
        Queue([result](TForm& form) { form.SetModalResult(result); });
    }

    void Run(TForm& form) override
    {
        shown_.push_back(form.Caption());
        while (form.ModalResult() == mrNone && form.Visible()) {
            if (actions_.empty()) {
                ++unanswered_;
                form.SetModalResult(mrCancel);
                return;
            }
            Action action = std::move(actions_.front());
            actions_.pop_front();
            action(form);
        }
    }

    const std::vector<AnsiString>& Shown() const { return shown_; }
    int Unanswered() const { return unanswered_; }
    int Pending() const { return static_cast<int>(actions_.size()); }

private:
    std::deque<Action> actions_;
    std::vector<AnsiString> shown_;
    int unanswered_ = 0;
};

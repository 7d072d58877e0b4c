#pragma once
// The frequency lockouts of the extended panel without widgets: reads the scanner's locked-out
// frequencies ("PRG", then "GLF" until "-1", then "EPG") into a list with a tick per item, and
// unlocks the ticked ones ("PRG", one "ULF,<eight digits>" each, then "EPG"). The window shows
// the list and forwards its buttons; the front panel's reply dispatch calls the reply
// operations. Window thread only.
//
// The link resends a command the scanner answers "ERR" and then drops it without a word, so
// a command of this list that stays unanswered while status polls keep being answered counts
// as refused: the user is told and programming mode is left with "EPG".

#include <functional>
#include <vector>

#include "platform/core/AnsiString.h"

struct TLockoutItem {
    AnsiString Text;
    bool Checked = false;
    bool Header = false;  // "--End--": no tick box
};

struct TLockoutEvents {
    std::function<void(const AnsiString& command)> QueueCommand;
    std::function<void(const AnsiString& text)> ShowMessage;
    std::function<void()> ListChanged;
};

class TLockouts {
public:
    static constexpr const char* kEndItem = "--End--";
    // More than the scanner can hold: a read that gets this many is not ending by itself.
    static constexpr int kMaxLockouts = 1000;
    static constexpr int kUnlockAttempts = 3;
    // Status replies that may pass before an answer is given up for: the link lets a few
    // polls go first while a command waits in its queue, and resends a refused one thrice.
    static constexpr int kStatusRepliesBeforeGivingUp = 8;

    explicit TLockouts(TLockoutEvents events);

    const std::vector<TLockoutItem>& Items() const { return items_; }
    void SetChecked(size_t index, bool checked);
    const AnsiString& PendingCommand() const { return pending_; }
    bool EndHeaderAdded() const { return endHeaderAdded_; }

    // The buttons: Read Scanner, Unlock Selected Frequencies, Reset Selection.
    void ReadScanner();
    void UnlockSelected();
    void ResetSelection();

    // From the front panel's reply dispatch.
    void PrgReply(const AnsiString& reply);
    void UnlockNextSelected();
    void LockoutReply(const AnsiString& reply);
    void UnlockReply(const AnsiString& reply);
    void StatusReplySeen();

private:
    enum class Waiting { Nothing, Prg, Glf, Ulf };
    void Send(const AnsiString& command, Waiting waiting);
    void EndProgramming();
    void EndWithMessage(const AnsiString& text);
    void AddEndItem();
    void Changed();
    int FirstTicked() const;

    TLockoutEvents events_;
    std::vector<TLockoutItem> items_;
    AnsiString pending_;
    bool endHeaderAdded_ = false;
    Waiting waiting_ = Waiting::Nothing;
    AnsiString lastCommand_;
    int statusReplies_ = 0;
    int readCount_ = 0;
    AnsiString unlocking_;
    int attempts_ = 0;
};

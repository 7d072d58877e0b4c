/*
 * Runs the two dialogues with the scanner, reading the lockouts and unlocking the ticked ones, as
 * a small state machine. Send queues a command and records in waiting_ which reply may come next;
 * a reply operation called in another state does nothing. Each accepted reply either sends the
 * next command or ends with EndProgramming, which queues "EPG". pending_ tells PrgReply which of
 * the two dialogues the "PRG" was for.
 */
#include "online/Lockouts.h"

namespace {
template <class F, class... A>
void Call(const F& f, A&&... args)
{
    // An event that was left unset is skipped.
    if (f) f(std::forward<A>(args)...);
}

// "01546275" (units of 100 Hz) as "154.6275"; false for anything but one to eight digits.
bool FrequencyItem(const AnsiString& value, AnsiString& item)
{
    // Eight digits are at most 99999999, which fits even a 32-bit long.
    if (value.empty() || value.size() > 8) return false;
    long units = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        units = units * 10 + (c - '0');
    }
    item = std::to_string(units / 10000) + ".";
    // The added 10000 keeps the leading zeros of the fraction: for 1540050 the rest is 50, 10050
    // loses its first digit, and the item reads "154.0050".
    const AnsiString fraction = std::to_string(10000 + units % 10000);
    item += fraction.substr(1);
    return true;
}

// "154.6275" as "01546275"; the items hold only what FrequencyItem made.
AnsiString CommandDigits(const AnsiString& item)
{
    long units = 0;
    int decimals = -1;
    for (char c : item) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || decimals >= 4) continue;
        units = units * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    // Fills up to four decimals, so "154.5" goes from 1545 to 1545000 and is sent as "01545000".
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) units *= 10;
    AnsiString digits = std::to_string(units);
    if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
    return digits;
}
}  // namespace

TLockouts::TLockouts(TLockoutEvents events) : events_(std::move(events)) {}

void TLockouts::Changed() { Call(events_.ListChanged); }

void TLockouts::SetChecked(size_t index, bool checked)
{
    if (index >= items_.size() || items_[index].Header) return;
    items_[index].Checked = checked;
}

// The state is set before the event runs, and the count of status replies starts anew for each
// command.
void TLockouts::Send(const AnsiString& command, Waiting waiting)
{
    waiting_ = waiting;
    lastCommand_ = command;
    statusReplies_ = 0;
    Call(events_.QueueCommand, command);
}

void TLockouts::EndProgramming()
{
    waiting_ = Waiting::Nothing;
    unlocking_.clear();
    Call(events_.QueueCommand, AnsiString("EPG"));
}

// The text must be complete before the call, because EndProgramming clears unlocking_. "EPG" is
// queued before the message is shown.
void TLockouts::EndWithMessage(const AnsiString& text)
{
    EndProgramming();
    Call(events_.ShowMessage, text);
}

// Added when a read reaches "-1", so a list without it was not read to its end; the flag keeps it
// single until the next ReadScanner.
void TLockouts::AddEndItem()
{
    if (endHeaderAdded_) return;
    items_.push_back({kEndItem, false, true});
    endHeaderAdded_ = true;
}

int TLockouts::FirstTicked() const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Checked && items_[i].Text != kEndItem) return static_cast<int>(i);
    return -1;
}

void TLockouts::ReadScanner()
{
    items_.clear();
    endHeaderAdded_ = false;
    readCount_ = 0;
    Changed();
    pending_ = "GLF";
    Send("PRG", Waiting::Prg);
}

void TLockouts::UnlockSelected()
{
    // A finished read that found nothing leaves just the end item.
    if (items_.size() == 1) return;
    pending_ = "ULF";
    Send("PRG", Waiting::Prg);
}

void TLockouts::ResetSelection()
{
    for (auto& item : items_) item.Checked = false;
    Changed();
}

void TLockouts::PrgReply(const AnsiString& reply)
{
    if (waiting_ != Waiting::Prg) return;
    // The front panel sends "GLF" itself after an OK, or calls UnlockNextSelected; after any
    // other answer it tells the user that the scanner is busy, and nothing more is awaited.
    if (reply.size() >= 6 && reply.compare(4, 2, "OK") == 0) {
        waiting_ = pending_ == "GLF" ? Waiting::Glf : Waiting::Nothing;
        // This first "GLF" does not pass through Send, so its name is noted here for the message
        // of StatusReplySeen.
        if (waiting_ == Waiting::Glf) lastCommand_ = "GLF";
        statusReplies_ = 0;
    } else {
        waiting_ = Waiting::Nothing;
    }
}

void TLockouts::UnlockNextSelected()
{
    const int ticked = FirstTicked();
    if (ticked < 0) {
        EndProgramming();
        return;
    }
    const AnsiString& item = items_[static_cast<size_t>(ticked)].Text;
    // Attempts count per frequency: a refused one is still ticked and comes round again, while a
    // new one starts at zero.
    if (item != unlocking_) {
        unlocking_ = item;
        attempts_ = 0;
    }
    ++attempts_;
    AnsiString command = "ULF,";
    command += CommandDigits(item);
    Send(command, Waiting::Ulf);
}

void TLockouts::LockoutReply(const AnsiString& reply)
{
    if (waiting_ != Waiting::Glf) return;
    // What follows "GLF,"; a shorter reply gives an empty value, which FrequencyItem rejects.
    const AnsiString value = reply.size() > 4 ? reply.substr(4) : AnsiString();
    if (value == "-1") {
        EndProgramming();
        AddEndItem();
        Changed();
        return;
    }
    AnsiString item;
    if (!FrequencyItem(value, item)) {
        EndWithMessage("The scanner sent \"" + value.substr(0, 32) +
                       "\" where a locked-out frequency was expected. The list is incomplete.");
        return;
    }
    items_.push_back({item, false, false});
    Changed();
    // The entry that reaches the limit is still listed, but no further "GLF" is sent.
    if (++readCount_ >= kMaxLockouts) {
        EndWithMessage("The scanner sent more locked-out frequencies than it can hold. "
                       "The list is incomplete.");
        return;
    }
    Send("GLF", Waiting::Glf);
}

void TLockouts::UnlockReply(const AnsiString& reply)
{
    if (waiting_ != Waiting::Ulf) return;
    waiting_ = Waiting::Nothing;
    if (reply.size() >= 6 && reply.compare(4, 2, "OK") == 0) {
        // The item sent, wherever it stands now.
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i].Header && items_[i].Text == unlocking_) {
                items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        unlocking_.clear();
        Changed();
    } else if (attempts_ >= kUnlockAttempts) {
        EndWithMessage("The scanner refused to unlock " + unlocking_ + " " +
                       std::to_string(kUnlockAttempts) + " times. The unlock was stopped.");
        return;
    }
    if (FirstTicked() >= 0)
        UnlockNextSelected();
    else
        EndProgramming();
}

// The first seven status replies during a wait are only counted; the eighth gives up.
void TLockouts::StatusReplySeen()
{
    if (waiting_ == Waiting::Nothing) return;
    if (++statusReplies_ < kStatusRepliesBeforeGivingUp) return;
    EndWithMessage("The scanner did not accept \"" + lastCommand_ +
                   "\". Programming mode was ended; please try again.");
}

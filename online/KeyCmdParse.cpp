/*
 * Maps a key code and the modifier state to a command stem, a face picture and a set of flags,
 * then queues the stem with its action suffix through the panel. KeyDown fills HeldKeys, lets
 * BuildCommand set the fields and sends the press, KeyHeld sends the long press, KeyReleased sends
 * what is due on release, and KeyUp restores the picture and clears Command. KeyReleased has to
 * run before KeyUp, because an empty Command leaves it no command to finish.
 */
#include "online/KeyCmdParse.h"

#include <algorithm>

namespace {
constexpr uint16_t kShift = 16;
constexpr uint16_t kCtrl = 17;
constexpr uint16_t kAlt = 18;
}  // namespace

// Free slots hold 0, so asking for 0 finds a free slot and not a key; Add and Remove turn 0 away
// for that reason.
bool HeldKeySet::Contains(uint16_t key) const
{
    return std::find(slots_.begin(), slots_.end(), key) != slots_.end();
}

void HeldKeySet::Add(uint16_t key)
{
    if (key == 0 || Contains(key)) return;
    const auto free = std::find(slots_.begin(), slots_.end(), 0);
    if (free != slots_.end()) *free = key;
}

void HeldKeySet::Remove(uint16_t key)
{
    if (key == 0) return;
    std::replace(slots_.begin(), slots_.end(), key, uint16_t{0});
}

int HeldKeySet::Count() const
{
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](uint16_t k) { return k != 0; }));
}

// Counts used slots in slot order, not in the order of pressing: with A and B held, releasing A
// and adding C puts C in the first slot, so At(0) is C.
uint16_t HeldKeySet::At(int n) const
{
    for (const uint16_t key : slots_) {
        if (key == 0) continue;
        if (n == 0) return key;
        --n;
    }
    return 0;
}

KeyCmdParse::KeyCmdParse(TKeyPanel& panel) : panel_(panel) { HeldKeys.Clear(); }

// Each KeyUp frees the slot that At(0) named, so the loop ends. The last one may still draw a
// picture, so the panel must outlive the parser.
KeyCmdParse::~KeyCmdParse()
{
    while (HeldKeys.Count() > 0) KeyUp(HeldKeys.At(0));
}

// "Error" alone does not count as busy, but the key that caused it does as long as it stays held.
bool KeyCmdParse::IsBusy() const
{
    return (!Command.empty() && Command != "Error") || HeldKeys.Count() > 0;
}

// The stem carries no action; the senders append ",P", ",H", ",R" or ",L".
void KeyCmdParse::SetCommand(const char* stem, TFaceKey image, TPictureList list, int index)
{
    Command = stem;
    KeyImage = image;
    KeyImageList = list;
    KeyIndex = index;
}

// A non-empty Command that IsActive rejects: the parser is not idle, yet nothing is sent or drawn
// for it.
void KeyCmdParse::SetError()
{
    Command = "Error";
    KeyIndex = -1;
    KeyImage = TFaceKey::None;
    KeyImageList = TPictureList::None;
}

void KeyCmdParse::TurnKnob(int step)
{
    // Adding 4 keeps the remainder from going negative: from position 0 a step of -1 gives 3, and
    // from 3 a step of +1 gives 0.
    const int position = (panel_.KnobPosition() + step + 4) % 4;
    panel_.SetKnobPosition(position);
    SetCommand(step < 0 ? "KEY,<" : "KEY,>", TFaceKey::VFOImg, TPictureList::VFOImgList, position);
    KnobKey = true;
}

void KeyCmdParse::BuildCommand()
{
    LongSent = false;
    KnobKey = false;
    FunctionFlag = false;
    HoldStyle = false;
    LongPressKey = false;
    ReleaseSent = false;

    const int held = HeldKeys.Count();
    if (held == 0) {
        Command.clear();
        KeyIndex = -1;
        KeyImage = TFaceKey::None;
        KeyImageList = TPictureList::None;
        return;
    }
    if (held > 1) {
        SetError();
        return;
    }
    const bool plain = !CtrlDown && !ShiftDown && !AltDown;
    const bool ctrl = CtrlDown && !ShiftDown && !AltDown;
    const bool shift = ShiftDown && !CtrlDown && !AltDown;
    // The key stays in HeldKeys although no command is built, so other keys are still held off
    // until it is released.
    if (!plain && !ctrl && !shift) return;  // Alt, or Ctrl with Shift: nothing new

    const uint16_t key = HeldKeys.At(0);
    // The letter keys work with Ctrl or Shift; the face's own keys without or with Shift.
    const auto letter = [&](const char* stem, TFaceKey image, TPictureList list, int index) {
        if (plain) return SetError();
        SetCommand(stem, image, list, index);
        FunctionFlag = shift;
    };

    int digit = -1;
    if (key >= '0' && key <= '9') digit = key - '0';
    // The second code range gives the same digits: 101 - 96 is 5, the same command as '5'.
    if (key >= 96 && key <= 105) digit = key - 96;
    if (digit >= 0) {
        if (ctrl) return SetError();
        static const char* const kDigits[] = {"KEY,0", "KEY,1", "KEY,2", "KEY,3", "KEY,4",
                                              "KEY,5", "KEY,6", "KEY,7", "KEY,8", "KEY,9"};
        SetCommand(kDigits[digit], DigitKey(digit), TPictureList::ImageList2, digit);
        FunctionFlag = shift;
        return;
    }
    switch (key) {
    case 13:
        if (ctrl) return SetError();
        SetCommand("KEY,E", TFaceKey::KEY04, TPictureList::ImageList2, 11);
        FunctionFlag = shift;
        return;
    case 110:
    case 190:
        if (ctrl) return SetError();
        SetCommand("KEY,.", TFaceKey::KEY03, TPictureList::ImageList2, 10);
        HoldStyle = true;
        FunctionFlag = shift;
        return;
    case 38:
    case 40:
        if (ctrl) return SetError();
        // The knob turns without the function key: a latched one is let go first.
        if (shift && panel_.IsFunctionHeld()) panel_.ReleaseFunctionKey();
        TurnKnob(key == 38 ? -1 : +1);
        return;
    case 'E':
        if (!ctrl) return SetError();
        SetCommand("KEY,E", TFaceKey::KEY04, TPictureList::ImageList2, 11);
        return;
    case 'H': return letter("KEY,H", TFaceKey::KEY00, TPictureList::ImageList1, 0);
    case 'K':
        letter(shift ? "KEY,K" : "KEY,P", TFaceKey::KEY06, TPictureList::ImageList1, 3);
        return;
    case 'L':
        letter("KEY,L", TFaceKey::KEY05, TPictureList::ImageList1, 2);
        // Without Ctrl or Shift the letter ended as "Error", and an error must not wait for a long
        // press.
        LongPressKey = IsActive();
        return;
    case 'M': return letter("KEY,M", TFaceKey::MenuImg, TPictureList::MenuImgList, 0);
    case 'P':
        if (!shift) return SetError();
        SetCommand("KEY,P", TFaceKey::KEY07, TPictureList::ImageList2, 12);
        FunctionFlag = true;
        return;
    case 'S': return letter("KEY,S", TFaceKey::KEY01, TPictureList::ImageList1, 1);
    case 'V': return letter("KEY,^", TFaceKey::VFOImg, TPictureList::VFOClImgList, 0);
    default: SetError(); return;
    }
}

int KeyCmdParse::KeyDown(uint16_t key)
{
    // Taken before the key is added; afterwards the new key itself would make the parser busy and
    // no command could ever start.
    const bool busy = IsBusy();
    if (key == kCtrl)
        CtrlDown = true;
    else if (key == kShift)
        ShiftDown = true;
    else if (key == kAlt)
        AltDown = true;
    else
        HeldKeys.Add(key);
    if (busy) return 0;

    LongFired = false;
    BuildCommand();
    if (!IsActive()) return 0;

    // A face key has two pictures, released at 2 * index and pressed one above: digit 7 uses 14
    // and 15. The knob's index is already the picture of its position, so KeyUp leaves that one
    // alone.
    if (KnobKey)
        panel_.ShowPicture(TFaceKey::VFOImg, TPictureList::VFOImgList, KeyIndex);
    else
        panel_.ShowPicture(KeyImage, KeyImageList, 2 * KeyIndex + 1);
    // Short or long is not known yet: KeyReleased sends ",P" or KeyHeld sends ",L" later.
    if (LongPressKey) return 1;
    // The function key must be down before the command: Shift with 7 queues "KEY,F,H", then
    // "KEY,7,P".
    if (FunctionFlag) SendFunctionHold();
    Send(Command + (HoldStyle ? ",H" : ",P"));
    return 1;
}

void KeyCmdParse::KeyReleased()
{
    // After a long press nothing more is due. Otherwise a hold-style key gets its ",R", and a
    // long-press key let go early gets its ",P" here; clearing LongPressKey keeps a second key-up
    // from repeating it.
    if (IsActive() && !LongSent) {
        if (!LongPressKey) {
            if (HoldStyle && !ReleaseSent) {
                Send(Command + ",R");
                ReleaseSent = true;
            }
        } else if (!LongFired) {
            if (FunctionFlag) SendFunctionHold();
            Send(Command + ",P");
            LongPressKey = false;
        }
    }
    // Also lets go of a function key that was latched on the panel and not by this command.
    if (FunctionFlag || panel_.IsFunctionHeld()) {
        panel_.ReleaseFunctionKey();
        FunctionFlag = false;
    }
}

void KeyCmdParse::KeyUp(uint16_t key)
{
    if (key == kCtrl)
        CtrlDown = false;
    else if (key == kShift)
        ShiftDown = false;
    else if (key == kAlt)
        AltDown = false;
    else
        HeldKeys.Remove(key);
    // Releasing a modifier while another key is held changes only its flag; the command built at
    // key-down stays as it was.
    if (HeldKeys.Count() > 0) return;
    if (IsActive() && !KnobKey) panel_.ShowPicture(KeyImage, KeyImageList, 2 * KeyIndex);
    Command.clear();
}

void KeyCmdParse::KeyHeld()
{
    if (!LongPressKey) return;
    if (FunctionFlag) SendFunctionHold();
    Send(Command + ",L");
    LongFired = true;
    LongSent = true;
}

void KeyCmdParse::SendFunctionHold() { Send("KEY,F,H"); }

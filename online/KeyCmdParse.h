#pragma once
// Turns key-downs and key-ups into the scanner's "KEY,<key>,<action>" commands: P press, H hold
// down, R release, L long press. One command is active from the key-down that built it until
// the key-up that leaves no key held; meanwhile no other starts (so a keyboard's own repeats do
// nothing). Shift is the scanner's function key: "KEY,F,H" goes before the command and
// "KEY,F,R" follows at the first key-up.

#include <array>
#include <cstdint>

#include "online/FaceKeys.h"
#include "platform/core/AnsiString.h"

// What the parser uses of the front panel.
class TKeyPanel {
public:
    virtual ~TKeyPanel() = default;
    virtual void QueueCommand(const AnsiString& command) = 0;
    virtual bool IsFunctionHeld() const = 0;
    // Latch off, "KEY,F,R" sent.
    virtual void ReleaseFunctionKey() = 0;
    virtual int KnobPosition() const = 0;
    virtual void SetKnobPosition(int position) = 0;
    // Picture number picture of list shown in the face picture key.
    virtual void ShowPicture(TFaceKey key, TPictureList list, int picture) = 0;
};

// The keys held besides the modifiers: 200 slots, 0 a free one.
class HeldKeySet {
public:
    void Clear() { slots_.fill(0); }
    bool Contains(uint16_t key) const;
    // Into the first free slot unless present; dropped when every slot is taken.
    void Add(uint16_t key);
    void Remove(uint16_t key);
    int Count() const;
    // The n-th used slot's key (from 0), 0 when there is none.
    uint16_t At(int n) const;

private:
    std::array<uint16_t, 200> slots_{};
};

class KeyCmdParse {
public:
    explicit KeyCmdParse(TKeyPanel& panel);
    // Lets go of the held keys: their released pictures come back, nothing is sent.
    ~KeyCmdParse();
    KeyCmdParse(const KeyCmdParse&) = delete;
    KeyCmdParse& operator=(const KeyCmdParse&) = delete;

    // 1 when the key started a command.
    int KeyDown(uint16_t key);
    void KeyUp(uint16_t key);
    // The release actions of the active command, at every key-up before KeyUp.
    void KeyReleased();
    // The long press, when the hold timer fires.
    void KeyHeld();
    bool IsIdle() const { return Command.empty(); }
    bool IsBusy() const;
    bool IsHoldStyle() const { return HoldStyle; }
    bool IsShortPressKey() const { return !LongPressKey; }
    void SendFunctionHold();

    bool CtrlDown = false;
    bool ShiftDown = false;
    bool AltDown = false;
    AnsiString Command;
    int KeyIndex = -1;
    TFaceKey KeyImage = TFaceKey::None;
    TPictureList KeyImageList = TPictureList::None;
    HeldKeySet HeldKeys;
    bool KnobKey = false;
    bool LongSent = false;
    bool FunctionFlag = false;
    bool HoldStyle = false;
    bool LongPressKey = false;
    bool LongFired = false;
    // The hold-style release has gone out: a later key-up of the same command sends no second.
    bool ReleaseSent = false;

private:
    void BuildCommand();
    void SetCommand(const char* stem, TFaceKey image, TPictureList list, int index);
    void SetError();
    void TurnKnob(int step);
    bool IsActive() const { return !Command.empty() && Command != "Error"; }
    void Send(const AnsiString& command) { panel_.QueueCommand(command); }

    TKeyPanel& panel_;
};

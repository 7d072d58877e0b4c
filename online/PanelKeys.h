#pragma once
// The front panel's keys: the PC keyboard, the face pictures held with the mouse (repeated
// while held), the function-key latch, the knob turned by the wheel, and the long-press timer.
// Every input goes through the key parser, which exists only while the panel is the active
// window. Window thread only; the timers run on the platform's timer backend.

#include <functional>
#include <memory>

#include "online/KeyCmdParse.h"
#include "platform/core/Timer.h"

struct TKeyShift {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
};

struct TPanelKeyEvents {
    std::function<void(const AnsiString& command)> QueueCommand;
    std::function<void(TFaceKey key, TPictureList list, int picture)> ShowPicture;
    // F5: the black panel over the logo shown or hidden.
    std::function<void(bool visible)> Panel2Changed;
};

class TPanelKeys : public TKeyPanel {
public:
    explicit TPanelKeys(TPanelKeyEvents events);
    ~TPanelKeys() override;

    // The parser lives while the panel is the active window.
    void Activate();
    void Deactivate();
    KeyCmdParse* KeyParser() const { return keyParser_.get(); }

    // Keys of the window. autoRepeat marks the key-ups a held key produces before its own
    // (X11 sends release-and-press pairs); they are not releases.
    void FormKeyDown(uint16_t key, TKeyShift shift);
    void FormKeyUp(uint16_t key, bool autoRepeat = false);
    // Up and Down, taken before every control while the panel is shown.
    void ArrowKeyDown(uint16_t key);
    void ArrowKeyUp(uint16_t key, bool autoRepeat = false);
    void KeyHoldTimerTimer();

    // A face picture pressed and let go with the left mouse button.
    void ImgMouseDown(TFaceKey key);
    void ImgMouseUp(TFaceKey key);
    void MouseTimerTimer();
    void FunImgClick();
    // The knob turned by the mouse wheel: negative delta towards the user.
    void MouseWheel(int delta);

    // When the panel is shown: the released pictures of the keys, the knob at 0.
    void LoadReleasedPictures();
    void StopTimers();

    // TKeyPanel
    void QueueCommand(const AnsiString& command) override;
    bool IsFunctionHeld() const override { return FunctionHeld; }
    void ReleaseFunctionKey() override;
    int KnobPosition() const override { return KnobPositionValue; }
    void SetKnobPosition(int position) override { KnobPositionValue = position; }
    void ShowPicture(TFaceKey key, TPictureList list, int picture) override;

    TTimer KeyHoldTimer;
    TTimer MouseTimer;
    int KnobPositionValue = 0;
    bool FunctionHeld = false;
    int FunctionLatch = 0;
    bool Panel2Visible = false;
    TFaceKey MouseKeyImage = TFaceKey::None;

private:
    void KeyDownToParser(uint16_t key);
    void KeyUpToParser(uint16_t key);

    TPanelKeyEvents events_;
    std::unique_ptr<KeyCmdParse> keyParser_;
};

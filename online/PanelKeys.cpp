/*
 * Turns keyboard, mouse and wheel input into scanner commands and key pictures. Keys reach
 * keyParser_ through KeyDownToParser and KeyUpToParser, and a press on a face picture is replayed
 * as the matching keyboard key, so both take one path. The function key and the wheel queue their
 * commands themselves. While there is no parser ordinary keys are dropped, though the wheel still
 * turns the knob picture and the function key still latches.
 */
#include "online/PanelKeys.h"

namespace {
constexpr uint16_t kCtrl = 17;
constexpr uint16_t kKeyF = 70;
constexpr uint16_t kF5 = 116;
constexpr int kLongPressMs = 2000;
constexpr int kFirstRepeatMs = 1000;
constexpr int kRepeatMs = 500;
}  // namespace

TPanelKeys::TPanelKeys(TPanelKeyEvents events) : events_(std::move(events))
{
    KeyHoldTimer.SetInterval(kLongPressMs);
    KeyHoldTimer.SetOnTimer([this](TObject*) { KeyHoldTimerTimer(); });
    MouseTimer.SetInterval(kFirstRepeatMs);
    MouseTimer.SetOnTimer([this](TObject*) { MouseTimerTimer(); });
}

// The parser's release of its keys reaches back here, so it goes while this still stands.
TPanelKeys::~TPanelKeys() { keyParser_.reset(); }

void TPanelKeys::Activate()
{
    // Plain assignment would build the new parser before destroying the old one; the reset lets
    // the old one release its keys first.
    keyParser_.reset();
    keyParser_ = std::make_unique<KeyCmdParse>(*this);
}

void TPanelKeys::Deactivate() { keyParser_.reset(); }

void TPanelKeys::QueueCommand(const AnsiString& command)
{
    if (events_.QueueCommand) events_.QueueCommand(command);
}

void TPanelKeys::ShowPicture(TFaceKey key, TPictureList list, int picture)
{
    if (events_.ShowPicture) events_.ShowPicture(key, list, picture);
}

void TPanelKeys::ReleaseFunctionKey()
{
    FunctionLatch = 0;
    FunctionHeld = false;
    ShowPicture(TFaceKey::FunImg, TPictureList::FunImgList, 1);
    QueueCommand("KEY,F,R");
}

void TPanelKeys::KeyDownToParser(uint16_t key)
{
    if (!keyParser_) return;
    // A press the parser answers with 1, and that is not hold style, starts the 2000 ms wait.
    // KeyUpToParser stops it, so a shorter press does not reach KeyHeld.
    if (keyParser_->KeyDown(key) == 1 && !keyParser_->IsHoldStyle()) {
        KeyHoldTimer.SetInterval(kLongPressMs);
        KeyHoldTimer.SetEnabled(true);
    }
}

void TPanelKeys::KeyUpToParser(uint16_t key)
{
    if (!keyParser_) return;
    keyParser_->KeyReleased();
    keyParser_->KeyUp(key);
    KeyHoldTimer.SetEnabled(false);
}

void TPanelKeys::FormKeyDown(uint16_t key, TKeyShift shift)
{
    // The latch counts from the next key on: Ctrl+F at latch 0 sends "KEY,F,H" with FunctionHeld
    // still false, and the key after it finds FunctionHeld true.
    FunctionHeld = FunctionLatch != 0;
    if (shift.Ctrl && key == kKeyF) {
        ShowPicture(TFaceKey::FunImg, TPictureList::FunImgList, FunctionLatch);
        if (FunctionLatch == 0) {
            FunctionLatch = 1;
            QueueCommand("KEY,F,H");
        }
        return;
    }
    if (key == kF5) {
        Panel2Visible = !Panel2Visible;
        if (events_.Panel2Changed) events_.Panel2Changed(Panel2Visible);
        return;
    }
    // Only the presses are held back; FormKeyUp passes the releases of these codes on.
    if (key == 32 || key == 37 || key == 39) return;
    KeyDownToParser(key);
}

void TPanelKeys::FormKeyUp(uint16_t key, bool autoRepeat)
{
    if (autoRepeat) return;
    KeyUpToParser(key);
}

void TPanelKeys::ArrowKeyDown(uint16_t key) { KeyDownToParser(key); }

void TPanelKeys::ArrowKeyUp(uint16_t key, bool autoRepeat)
{
    if (autoRepeat) return;
    KeyUpToParser(key);
}

void TPanelKeys::KeyHoldTimerTimer()
{
    KeyHoldTimer.SetEnabled(false);
    // Deactivate leaves the timer running, so the parser may be gone by now.
    if (keyParser_) keyParser_->KeyHeld();
}

void TPanelKeys::ImgMouseDown(TFaceKey key)
{
    const TFaceKeyInfo info = FaceKeyInfo(key);
    if (info.Tag == 0) return;
    // Ctrl goes to the parser as a key of its own. The shift flags stay empty, so the Ctrl+F
    // branch is not taken from here.
    if (info.WithCtrl) FormKeyDown(kCtrl, {});
    FormKeyDown(info.Tag, {});
    MouseKeyImage = key;
    MouseTimer.SetEnabled(true);
}

void TPanelKeys::MouseTimerTimer()
{
    ImgMouseDown(MouseKeyImage);
    MouseTimer.SetInterval(kRepeatMs);
}

void TPanelKeys::ImgMouseUp(TFaceKey key)
{
    // Stopped before the Tag test, so letting go over a picture without a key still ends the
    // repeat.
    MouseTimer.SetEnabled(false);
    MouseTimer.SetInterval(kRepeatMs);
    const TFaceKeyInfo info = FaceKeyInfo(key);
    if (info.Tag == 0) return;
    if (info.WithCtrl) FormKeyUp(kCtrl);
    FormKeyUp(info.Tag);
}

void TPanelKeys::FunImgClick()
{
    FunctionHeld = FunctionLatch != 0;
    ShowPicture(TFaceKey::FunImg, TPictureList::FunImgList, FunctionLatch);
    if (FunctionLatch != 0) {
        FunctionLatch = 0;
        QueueCommand("KEY,F,R");
    } else {
        FunctionLatch = 1;
        QueueCommand("KEY,F,H");
    }
}

void TPanelKeys::MouseWheel(int delta)
{
    const bool forward = delta < 0;
    // Adding 4 keeps the result within 0 to 3: back from 0 gives 3, forward from 3 gives 8 % 4 =
    // 0.
    KnobPositionValue = (KnobPositionValue + (forward ? 1 : -1) + 4) % 4;
    ShowPicture(TFaceKey::VFOImg, TPictureList::VFOImgList, KnobPositionValue);
    if (keyParser_ && keyParser_->IsIdle()) QueueCommand(forward ? "KEY,>,P" : "KEY,<,P");
}

// Released pictures sit at even indexes: digit 7 takes 14, and the two keys after digit 9 take 20
// and 22.
void TPanelKeys::LoadReleasedPictures()
{
    for (int digit = 0; digit <= 9; ++digit)
        ShowPicture(DigitKey(digit), TPictureList::ImageList2, 2 * digit);
    ShowPicture(TFaceKey::KEY03, TPictureList::ImageList2, 20);
    ShowPicture(TFaceKey::KEY04, TPictureList::ImageList2, 22);
    ShowPicture(TFaceKey::KEY00, TPictureList::ImageList1, 0);
    ShowPicture(TFaceKey::KEY01, TPictureList::ImageList1, 2);
    ShowPicture(TFaceKey::KEY05, TPictureList::ImageList1, 4);
    ShowPicture(TFaceKey::KEY06, TPictureList::ImageList1, 6);
    // The knob is the face's own until it is turned.
    ShowPicture(TFaceKey::VFOImg, TPictureList::None, -1);
}

void TPanelKeys::StopTimers()
{
    KeyHoldTimer.SetEnabled(false);
    MouseTimer.SetEnabled(false);
}

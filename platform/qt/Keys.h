#pragma once
// Keyboard and focus events with the class library's arguments: OnKeyDown gets the virtual key
// code and the modifier keys and may set the key to 0 to consume it; OnKeyPress gets the
// character (Enter is '\r', Esc is 27) and may set it to 0 to swallow it. OnEnter and OnExit run
// when the focus moves between controls of a window; a window losing the activation or a menu
// opening does not count, as in the class library (a menu click leaves the focus where it is).
// The control that has the focus when its window shows is entered then; coming back to the
// window does not enter it again.

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

class QFocusEvent;
class QKeyEvent;
class QWidget;
class TForm;

using WORD = uint16_t;

struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
};

constexpr WORD VK_BACK = 8;
constexpr WORD VK_TAB = 9;
constexpr WORD VK_RETURN = 13;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_SPACE = 32;
constexpr WORD VK_PRIOR = 33;
constexpr WORD VK_NEXT = 34;
constexpr WORD VK_END = 35;
constexpr WORD VK_HOME = 36;
constexpr WORD VK_LEFT = 37;
constexpr WORD VK_UP = 38;
constexpr WORD VK_RIGHT = 39;
constexpr WORD VK_DOWN = 40;
constexpr WORD VK_INSERT = 45;
constexpr WORD VK_DELETE = 46;
constexpr WORD VK_F1 = 112;

using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// A key of the whole window, before the focused control sees it; handled consumes it.
using TShortCutEvent = std::function<void(WORD key, TShiftState shift, bool& handled)>;

// The virtual key of a Qt key event: letters as 'A'..'Z', digits as '0'..'9', the named keys
// above; 0 for keys without one.
WORD VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);

// The events of a control that takes the keyboard (edits, list boxes).
template <class QBase, class Owner>
class TInputWidget;

class TInputEvents {
public:
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // For the control's widget: true when the handlers consumed the key, so the widget must not
    // act on it.
    bool DispatchKey(TObject* sender, QKeyEvent& event);
    void DispatchFocusIn(TObject* sender, const QFocusEvent& event);
    void DispatchFocusOut(TObject* sender, const QFocusEvent& event);

private:
    template <class QBase, class Owner>
    friend class TInputWidget;

    // Entered and not left since: the window's control with the focus, as the window sees it.
    bool entered_ = false;
};

// Gives the form a key handler that sees every key pressed in the form before its controls. A
// key it leaves unhandled travels up the widgets and may be offered again, so the handler acts
// only on keys it consumes.
void InstallShortCutHandler(TForm& form, TShortCutEvent handler);

class QObject;
// Platform internal: the same for any window; the filter lives as a child of parent.
QObject* InstallWindowKeyFilter(QWidget* window, QObject* parent, TShortCutEvent handler);

#pragma once
// Keyboard and focus events with the class library's arguments: OnKeyDown gets the virtual key
// code and the modifier keys and may set the key to 0 to consume it; OnKeyPress gets the
// character (Enter is '\r', Esc is 27, Tab is '\t') and may set it to 0 to swallow it.
//
// The focus rule: OnEnter and OnExit run when the focus moves between controls of a window; a
// window losing the activation (a message box, another window), a drop-down list or a menu
// does not count, as in the class library (a menu click leaves the focus where it is). The
// control that has the focus when its window shows is entered then; coming back to the window
// does not enter it again. An OnExit handler that puts the focus back (SetFocus on its own
// control) refuses the move: the focus stays, and the control is not entered again. The form
// runs the exit check of its focused control on request (TForm::CommitFocusedControl), for
// commands that do not move the focus.

#include <cstdint>
#include <functional>

#include "platform/core/InputCodes.h"
#include "platform/core/Object.h"

class QFocusEvent;
class QKeyEvent;
class QWidget;
class TForm;

using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// A key of the whole window, before the focused control sees it; handled consumes it.
using TShortCutEvent = std::function<void(WORD key, TShiftState shift, bool& handled)>;

// The virtual key of a Qt key event: letters as 'A'..'Z', digits as '0'..'9', the named keys
// of InputCodes.h; 0 for keys without one.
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

    // Tab and Shift+Tab typed here reach OnKeyDown and OnKeyPress first; the window moves the
    // focus on only when they leave the key. Off: Tab only moves the focus.
    bool WantsTab() const { return wantsTab_; }
    void SetWantsTab(bool wantsTab) { wantsTab_ = wantsTab; }

    // Platform internal: runs OnExit as a focus move away would, the focus staying where it
    // is; false when the handler put the focus back.
    bool RunExitCheck(TObject* sender);
    // Platform internal: the control is asked for the focus (TControl::SetFocus).
    void FocusRequested();
    // Platform internal: the next focus loss is already checked (a page change that committed
    // the control first) and runs no OnExit.
    void SkipNextExit(bool skip) { skipNextExit_ = skip; }

protected:
    // For the control's widget: true when the handlers consumed the key, so the widget must not
    // act on it.
    bool DispatchKey(TObject* sender, QKeyEvent& event);
    void DispatchFocusIn(TObject* sender, const QFocusEvent& event);
    // widget: the control's own, whose window the focus must stay in for a move to count.
    void DispatchFocusOut(TObject* sender, const QWidget& widget, const QFocusEvent& event);

private:
    template <class QBase, class Owner>
    friend class TInputWidget;

    bool RunOnExit(TObject* sender);

    // Entered and not left since: the window's control with the focus, as the window sees it.
    bool entered_ = false;
    // OnExit is running; a focus request meanwhile keeps the focus here.
    bool exiting_ = false;
    bool keptFocus_ = false;
    bool skipNextExit_ = false;
    bool wantsTab_ = false;
};

// Gives the form a key handler that sees every key pressed in the form before its controls. A
// key it leaves unhandled travels up the widgets and may be offered again, so the handler acts
// only on keys it consumes.
void InstallShortCutHandler(TForm& form, TShortCutEvent handler);

class QObject;
// Platform internal: the same for any window; the filter lives as a child of parent.
QObject* InstallWindowKeyFilter(QWidget* window, QObject* parent, TShortCutEvent handler);

#include "platform/qt/Keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/Form.h"

WORD VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<WORD>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

TShiftState ShiftStateOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier), m.testFlag(Qt::ControlModifier)};
}

namespace {

// The character of a key as the class library's key press sees it.
char CharOf(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return '\r';
    if (event.key() == Qt::Key_Escape) return 27;
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return '\t';
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() > 0xFF) return 0;
    return static_cast<char>(text[0].unicode());
}

bool CountsAsFocusMove(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

bool IsTab(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// The control whose OnExit runs now. A message box shown by it gives the focus back to the
// window when it closes; that is no move into another control.
TInputEvents* exitingControl = nullptr;

}  // namespace

bool TInputEvents::DispatchKey(TObject* sender, QKeyEvent& event)
{
    if (IsTab(event) && !wantsTab_) return false;
    bool consumed = false;
    GuardEvent([&] {
        WORD key = VirtualKeyOf(event);
        if (key != 0 && OnKeyDown) {
            TKeyEvent handler = OnKeyDown;
            handler(sender, key, ShiftStateOf(event));
            if (key == 0) {
                consumed = true;
                return;
            }
        }
        char c = CharOf(event);
        if (c != 0 && OnKeyPress) {
            TKeyPressEvent handler = OnKeyPress;
            handler(sender, c);
            if (c == 0) consumed = true;
        }
    });
    return consumed;
}

void TInputEvents::DispatchFocusIn(TObject* sender, const QFocusEvent& event)
{
    if (exiting_) {
        // The exit handler put the focus back: the control stays entered.
        keptFocus_ = true;
        entered_ = true;
        return;
    }
    // The window coming back from a message box that an exit handler shows: no move.
    if (exitingControl && event.reason() == Qt::ActiveWindowFocusReason) return;
    // The activation gives the focus to the window's control without a focus move: that enters
    // it only when it is not still the entered one (the window's first showing).
    if (event.reason() == Qt::PopupFocusReason || entered_) return;
    entered_ = true;
    if (!OnEnter) return;
    TNotifyEvent handler = OnEnter;
    GuardEvent([&] { handler(sender); });
}

void TInputEvents::DispatchFocusOut(TObject* sender, const QWidget& widget, const QFocusEvent& event)
{
    if (!CountsAsFocusMove(event) || !entered_ || exiting_) return;
    // The list of a drop-down box, a menu or another window took the focus.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != widget.window()) return;
    entered_ = false;
    if (skipNextExit_) {
        skipNextExit_ = false;
        return;
    }
    RunOnExit(sender);
}

bool TInputEvents::RunExitCheck(TObject* sender) { return RunOnExit(sender); }

bool TInputEvents::RunOnExit(TObject* sender)
{
    if (!OnExit) return true;
    TInputEvents* outer = exitingControl;
    exitingControl = this;
    exiting_ = true;
    keptFocus_ = false;
    TNotifyEvent handler = OnExit;
    GuardEvent([&] { handler(sender); });
    exiting_ = false;
    exitingControl = outer;
    if (keptFocus_) entered_ = true;
    return !keptFocus_;
}

void TInputEvents::FocusRequested()
{
    if (exiting_) keptFocus_ = true;
}

namespace {

class ShortCutFilter : public QObject {
public:
    ShortCutFilter(QWidget* window, QObject* parent, TShortCutEvent handler)
        : QObject(parent), window_(window), handler_(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const WORD key = VirtualKeyOf(*keyEvent);
        if (key == 0) return false;
        bool handled = false;
        GuardEvent([&] { handler_(key, ShiftStateOf(*keyEvent), handled); });
        return handled;
    }

private:
    QWidget* window_;
    TShortCutEvent handler_;
};

}  // namespace

QObject* InstallWindowKeyFilter(QWidget* window, QObject* parent, TShortCutEvent handler)
{
    return new ShortCutFilter(window, parent, std::move(handler));
}

void InstallShortCutHandler(TForm& form, TShortCutEvent handler)
{
    InstallWindowKeyFilter(form.Widget(), form.Widget(), std::move(handler));
}

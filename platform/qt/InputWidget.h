#pragma once
// Platform internal: a control's Qt widget that offers its keys and focus changes to the
// control's handlers (TInputEvents) before acting on them itself. The control binds itself once
// built and unbinds when it goes.

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/qt/Keys.h"

template <class QBase, class Owner>
class TInputWidget : public QBase {
public:
    void Bind(Owner* owner) { bound_ = owner; }

protected:
    // Qt moves the focus on Tab before the widget sees the key; a control that wants Tab is
    // offered it first.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && bound_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsTab(*key) && Events().WantsTab() && Events().DispatchKey(bound_, *key)) return true;
        }
        return QBase::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A Tab that Qt did not take for the focus was offered already.
        if (bound_ && !IsTab(*event) && Events().DispatchKey(bound_, *event)) return;
        QBase::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QBase::focusInEvent(event);
        if (bound_) Events().DispatchFocusIn(bound_, *event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QBase::focusOutEvent(event);
        if (bound_) Events().DispatchFocusOut(bound_, *this, *event);
    }

    Owner* bound_ = nullptr;

private:
    static bool IsTab(const QKeyEvent& key)
    {
        return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    }
    TInputEvents& Events() const { return *bound_; }
};

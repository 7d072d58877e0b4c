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
    void keyPressEvent(QKeyEvent* event) override
    {
        if (bound_ && Events().DispatchKey(bound_, *event)) return;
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
        if (bound_) Events().DispatchFocusOut(bound_, *event);
    }

    Owner* bound_ = nullptr;

private:
    TInputEvents& Events() const { return *bound_; }
};

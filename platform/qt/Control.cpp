/*
 * Ties each control to a QWidget in both directions: the control holds the widget, and a property
 * on the widget leads back to the control. An event filter on the widget turns Qt's resize, mouse
 * and context menu events into calls of the control's handlers, and lets the events go on to the
 * widget unless a handler took the context menu. Most methods accept that the widget may already
 * be gone.
 */
#include "platform/qt/Control.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/Keys.h"

namespace {

constexpr const char* kControlProperty = "kaldControl";

// The pointer is stored as a TControl* turned into void*, and ControlOf must cast it back to
// exactly that type. With several base classes, a pointer to another one could have a different
// address.
void MarkWidget(QWidget* widget, TControl* control)
{
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

TShiftState MouseShiftState(const QMouseEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // buttons() is the state after the event: a press includes the button just pressed, while a
    // release no longer includes the one let go.
    const Qt::MouseButtons b = event.buttons();
    TShiftState shift{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier), m.testFlag(Qt::ControlModifier)};
    shift.Left = b.testFlag(Qt::LeftButton);
    shift.Right = b.testFlag(Qt::RightButton);
    shift.Middle = b.testFlag(Qt::MiddleButton);
    shift.Double = event.type() == QEvent::MouseButtonDblClick;
    return shift;
}

// False for any other button, which makes the caller drop the event; button is then left
// unchanged.
bool ToMouseButton(Qt::MouseButton qtButton, TMouseButton& button)
{
    switch (qtButton) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; return true;
    case Qt::RightButton: button = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; return true;
    default: return false;
    }
}

// Qt offers a mouse event that a widget leaves to the widgets that hold it, one after the
// other; the first control that sees it is the one under the mouse.
struct SeenMouseEvent {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF global;

    bool SameAs(const QMouseEvent& event) const
    {
        // The global position is compared because the local one differs from widget to widget as
        // the same event moves outward.
        return type == event.type() && timestamp == event.timestamp() && global == event.globalPosition();
    }
};
// Shared by all controls, since the repeats to be recognised arrive at different ones.
SeenMouseEvent lastSeen;

}  // namespace

// Reports the widget's size and mouse events to the control's handlers.
class TControl::Events_ : public QObject {
public:
    explicit Events_(TControl& control) : QObject(control.widget_), control_(control) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize: control_.SizeChanged(); break;
        case QEvent::Enter:
            // Moves without a button held reach a widget only while it tracks the mouse.
            if (control_.OnMouseMove && !control_.widget_->hasMouseTracking())
                control_.widget_->setMouseTracking(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: Mouse(*static_cast<QMouseEvent*>(event)); break;
        // Returning true ends Qt's handling of the event, so the widget's own menu does not open
        // as well.
        case QEvent::ContextMenu: return ContextPopup(*static_cast<QContextMenuEvent*>(event));
        default: break;
        }
        return false;
    }

private:
    bool ContextPopup(QContextMenuEvent& event)
    {
        if (!control_.OnContextPopup) return false;
        TContextPopupEvent handler = control_.OnContextPopup;
        bool handled = false;
        GuardEvent([&] { handler(&control_, TPoint{event.pos().x(), event.pos().y()}, handled); });
        if (handled) event.accept();
        return handled;
    }

    void Mouse(const QMouseEvent& event)
    {
        if (lastSeen.SameAs(event)) return;
        // Noted before looking for a handler, so a click on a control without one still counts as
        // seen and is not reported by the control that holds it.
        lastSeen = {event.type(), event.timestamp(), event.globalPosition()};
        const QPoint at = event.position().toPoint();
        const TShiftState shift = MouseShiftState(event);
        TMouseButton button = TMouseButton::mbLeft;
        // Moves are dealt with first because a move event names no button, and ToMouseButton would
        // reject it.
        if (event.type() == QEvent::MouseMove) {
            if (!control_.OnMouseMove) return;
            TMouseMoveEvent handler = control_.OnMouseMove;
            GuardEvent([&] { handler(&control_, shift, at.x(), at.y()); });
            return;
        }
        if (!ToMouseButton(event.button(), button)) return;
        // A double click goes to OnMouseDown like a press; only shift.Double tells them apart.
        const TMouseEvent& handler =
            event.type() == QEvent::MouseButtonRelease ? control_.OnMouseUp : control_.OnMouseDown;
        if (!handler) return;
        // handler is a reference to the control's own member, so a copy is called in case the
        // handler replaces it.
        TMouseEvent copy = handler;
        GuardEvent([&] { copy(&control_, button, shift, at.x(), at.y()); });
    }

    TControl& control_;
};

TControl::TControl(TWinControl* parent, QWidget* widget)
    : TComponent(parent), visible_(true), widget_(widget), parent_(parent)
{
    if (parent) widget->setParent(parent->ClientWidget());
    // Must follow setParent, which hides a widget.
    widget->setVisible(true);
    MarkWidget(widget, this);
    // The filter belongs to the widget and is deleted with it.
    widget->installEventFilter(new Events_(*this));
}

// For a control with an owner but no parent: the widget is put into no other one and is not shown
// here. The bool only selects this constructor.
TControl::TControl(TComponent* owner, QWidget* widget, bool)
    : TComponent(owner), visible_(false), widget_(widget)
{
    MarkWidget(widget, this);
    widget->installEventFilter(new Events_(*this));
}

// DestroyComponents runs here although the TComponent destructor calls it too; by then the list is
// empty and that second call does nothing.
TControl::~TControl()
{
    // Children first, while this widget still holds theirs.
    DestroyComponents();
    delete widget_.data();
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (!widget_) return;
    // On a visible widget this may already have reported the size through the resize event. The
    // call below then finds the size unchanged, so going from 100 by 20 to 120 by 20 runs OnResize
    // once.
    widget_->setGeometry(left, top, width, height);
    // A hidden widget hears of its new size only when shown.
    SizeChanged();
}

void TControl::SizeChanged()
{
    if (!widget_ || (widget_->width() == reportedWidth_ && widget_->height() == reportedHeight_)) return;
    // Recorded before the handler runs, so a handler that sets the same size again does not start
    // another round.
    reportedWidth_ = widget_->width();
    reportedHeight_ = widget_->height();
    if (!OnResize) return;
    TNotifyEvent handler = OnResize;
    GuardEvent([&] { handler(this); });
}

void TControl::SetVisible(bool visible)
{
    // The control's own setting is kept apart, as Qt counts a widget as visible only when its
    // parents are shown too.
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

// Also false while a parent widget is disabled, since Qt passes that state down.
bool TControl::Enabled() const { return widget_ && widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled)
{
    if (widget_) widget_->setEnabled(enabled);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    if (widget_) ApplyBackground(*widget_, color);
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    if (widget_) ApplyFont(*widget_, font);
}

void TControl::SetCursor(TCursor cursor)
{
    if (!widget_) return;
    switch (cursor) {
    case TCursor::crHandPoint: widget_->setCursor(Qt::PointingHandCursor); break;
    case TCursor::crHourGlass: widget_->setCursor(Qt::WaitCursor); break;
    case TCursor::crDefault: widget_->unsetCursor(); break;
    }
}

void TControl::SetFocus()
{
    // TInputEvents is a separate base that only some controls have, so it is looked for at run
    // time. It hears of the request before the focus moves.
    if (auto* input = dynamic_cast<TInputEvents*>(this)) input->FocusRequested();
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

TControl* TControl::ControlOf(QWidget* widget)
{
    // Climbs from an inner widget to the nearest one that carries a mark, so the tab bar of a page
    // control leads to the page control. The window itself is still examined, but nothing beyond
    // it.
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant mark = w->property(kControlProperty);
        if (mark.isValid()) return static_cast<TControl*>(mark.value<void*>());
    }
    return nullptr;
}

bool TControl::Focused() const { return widget_ && widget_->hasFocus(); }

void TControl::Click()
{
    if (!OnClick) return;
    TNotifyEvent handler = OnClick;
    GuardEvent([&] { handler(this); });
}

#include "platform/qt/Control.h"

#include <QVariant>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/Keys.h"

namespace {

constexpr const char* kControlProperty = "kaldControl";

void MarkWidget(QWidget* widget, TControl* control)
{
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

}  // namespace

TControl::TControl(TWinControl* parent, QWidget* widget)
    : TComponent(parent), visible_(true), widget_(widget), parent_(parent)
{
    if (parent) widget->setParent(parent->ClientWidget());
    widget->setVisible(true);
    MarkWidget(widget, this);
}

TControl::TControl(TComponent* owner, QWidget* widget, bool)
    : TComponent(owner), visible_(false), widget_(widget)
{
    MarkWidget(widget, this);
}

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
    if (widget_) widget_->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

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
    if (auto* input = dynamic_cast<TInputEvents*>(this)) input->FocusRequested();
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

TControl* TControl::ControlOf(QWidget* widget)
{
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

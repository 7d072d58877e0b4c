/*
 * Wraps a QSlider, whose valueChanged signal does not tell the user's moves from the program's.
 * The program's setters raise settingPosition_ around their call, and since the signal arrives
 * within that call, the flag filters it out.
 */
#include "platform/qt/TrackBar.h"

#include <QSlider>

#include "platform/qt/Application.h"

TTrackBar::TTrackBar(TWinControl* parent)
    : TControl(parent, new QSlider(Qt::Horizontal)), slider_(static_cast<QSlider*>(Widget()))
{
    slider_->setRange(0, 10);
    QObject::connect(slider_, &QSlider::valueChanged, slider_, [this](int) {
        if (!settingPosition_) Changed();
    });
}

int TTrackBar::Min() const { return slider_->minimum(); }
int TTrackBar::Max() const { return slider_->maximum(); }

void TTrackBar::SetRange(int min, int max)
{
    settingPosition_ = true;
    // Can move the value too: position 8 becomes 5 under the range 0 to 5.
    slider_->setRange(min, max);
    settingPosition_ = false;
}

int TTrackBar::Position() const { return slider_->value(); }

void TTrackBar::SetPosition(int position)
{
    settingPosition_ = true;
    slider_->setValue(position);
    settingPosition_ = false;
}

void TTrackBar::MoveTo(int position)
{
    if (slider_->isEnabled()) slider_->setValue(position);
}

void TTrackBar::Changed()
{
    if (!OnChange) return;
    // Copied, so the handler may replace OnChange while it runs.
    TNotifyEvent handler = OnChange;
    GuardEvent([&] { handler(this); });
}

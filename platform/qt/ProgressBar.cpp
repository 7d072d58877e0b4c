/*
 * Wraps a QProgressBar, which holds the range and the position itself; the setters clamp values
 * before they reach it.
 */
#include "platform/qt/ProgressBar.h"

#include <algorithm>

#include <QPalette>
#include <QProgressBar>

TProgressBar::TProgressBar(TWinControl* parent)
    : TControl(parent, new QProgressBar()), bar_(static_cast<QProgressBar*>(Widget()))
{
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
}

int TProgressBar::Min() const { return bar_->minimum(); }
int TProgressBar::Max() const { return bar_->maximum(); }

void TProgressBar::SetRange(int min, int max)
{
    // A reversed range collapses: SetRange(10, 5) gives 10 to 10.
    bar_->setRange(min, std::max(min, max));
    // Qt resets the bar to just below its minimum when the old value no longer fits, and the clamp
    // lifts it to Min: position 80 under SetRange(0, 50) becomes 0.
    bar_->setValue(std::clamp(bar_->value(), bar_->minimum(), bar_->maximum()));
}

int TProgressBar::Position() const { return bar_->value(); }

void TProgressBar::SetPosition(int position)
{
    // Qt ignores a value outside the range, so without the clamp a step from 95 by 10 would stay
    // at 95 instead of reaching 100.
    bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
}

void TProgressBar::SetBarColor(TColor color)
{
    QPalette palette = bar_->palette();
    // TColor keeps red in the lowest byte, then green, then blue: 0x0000FF is pure red.
    palette.setColor(QPalette::Highlight,
                     QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                            static_cast<int>((color >> 16) & 0xFF)));
    bar_->setPalette(palette);
}

#pragma once
// The class library's progress bar: a position between Min and Max, moved by StepIt.

#include "platform/qt/Control.h"

class QProgressBar;

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TWinControl* parent);

    int Min() const;
    int Max() const;
    // A maximum below the minimum is taken as the minimum.
    void SetRange(int min, int max);
    void SetMax(int max) { SetRange(Min(), max); }
    int Position() const;
    // Kept within Min and Max.
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    void StepIt() { SetPosition(Position() + step_); }
    // The colour of the bar itself.
    void SetBarColor(TColor color);

private:
    QProgressBar* bar_;
    int step_ = 1;
};

#pragma once
// The class library's track bar: a horizontal slider from Min to Max. OnChange runs when the
// user moves it, not when the program sets Position.

#include "platform/qt/Control.h"

class QSlider;

class TTrackBar : public TControl {
public:
    explicit TTrackBar(TWinControl* parent);

    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int position);
    // Moves it as the user does: OnChange follows when the position changes.
    void MoveTo(int position);

    TNotifyEvent OnChange;

private:
    void Changed();

    QSlider* slider_;
    bool settingPosition_ = false;
};

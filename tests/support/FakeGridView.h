#pragma once
// A grid view for tests of logic on grid cells: a bare model, the focus as a flag with a count
// of the requests, and the double clicks it was asked to run.

#include <functional>

#include "platform/core/GridView.h"

class FakeGridView : public TGridView {
public:
    TGridModel& Model() override { return model; }
    const TGridModel& Model() const override { return model; }
    void SetFocus() override
    {
        focused = true;
        ++focusRequests;
    }
    bool Focused() const override { return focused; }
    void DblClick() override
    {
        ++dblClicks;
        if (onDblClick) onDblClick();
    }

    TGridModel model;
    bool focused = false;
    int focusRequests = 0;
    int dblClicks = 0;
    std::function<void()> onDblClick;
};

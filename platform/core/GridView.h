#pragma once
// What logic working on a grid's cells needs of the grid's view besides its model: the focus and
// the view's double-click handler. The string grid (platform/qt/Grids.h) is one; tests use a
// fake over a bare model.

#include "platform/core/GridModel.h"

class TGridView {
public:
    virtual ~TGridView() = default;
    virtual TGridModel& Model() = 0;
    virtual const TGridModel& Model() const = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // Runs the view's double-click handler as a double click would, when it has one.
    virtual void DblClick() = 0;
};

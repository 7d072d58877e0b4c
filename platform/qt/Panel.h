#pragma once
// The class library's panel: a plain container for other controls.

#include "platform/qt/Control.h"

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
};

#pragma once
// The class library's group box: a frame with a caption that holds other controls, placed in
// the group box's own coordinates.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"

class QGroupBox;

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);

private:
    QGroupBox* box_;
};

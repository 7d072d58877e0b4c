#pragma once
// Check boxes and radio buttons. OnClick runs when the user toggles them, not when the program
// sets Checked. Radio buttons with the same parent exclude each other.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"

class QCheckBox;
class QRadioButton;

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool checked);

private:
    QCheckBox* box_;
};

class TRadioButton : public TControl {
public:
    explicit TRadioButton(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool checked);
    // Checks it as the user does: OnClick follows (nothing when disabled or hidden).
    void Click();

private:
    QRadioButton* button_;
};

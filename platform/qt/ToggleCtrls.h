#pragma once
// Check boxes and radio buttons. OnClick runs when the user toggles them, not when the program
// sets Checked. Radio buttons with the same parent exclude each other. Keys and focus changes
// reach their TInputEvents handlers (Keys.h) first; Space toggles.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"

class QCheckBox;
class QRadioButton;

class TCheckBox : public TControl, public TInputEvents {
public:
    explicit TCheckBox(TWinControl* parent);
    ~TCheckBox() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool checked);

private:
    class Widget_;
    QCheckBox* box_;
};

class TRadioButton : public TControl, public TInputEvents {
public:
    explicit TRadioButton(TWinControl* parent);
    ~TRadioButton() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool checked);
    // Checks it as the user does: OnClick follows (nothing when disabled or hidden).
    void Click();

private:
    class Widget_;
    QRadioButton* button_;
};

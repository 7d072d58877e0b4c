/*
 * Wraps Qt's check box and radio button: each constructor creates the Qt widget, binds it to the
 * control and passes Qt's clicked signal on to TControl::Click. Caption and checked state are read
 * from and written to the Qt widget, so there is no second copy to keep in step.
 */
#include "platform/qt/ToggleCtrls.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/InputWidget.h"
#include "platform/qt/QtText.h"

class TCheckBox::Widget_ : public TInputWidget<QCheckBox, TCheckBox> {};

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent, new Widget_()), box_(static_cast<QCheckBox*>(Widget()))
{
    static_cast<Widget_*>(box_)->Bind(this);
    // Qt emits clicked for the user's toggling but not for setChecked, so SetChecked stays silent.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { TControl::Click(); });
}

// Unbinds while the control is still whole, so later widget events find no control.
TCheckBox::~TCheckBox() { static_cast<Widget_*>(box_)->Bind(nullptr); }

AnsiString TCheckBox::Caption() const { return FromQString(box_->text()); }
void TCheckBox::SetCaption(std::string_view caption) { box_->setText(ToQString(caption)); }
bool TCheckBox::Checked() const { return box_->isChecked(); }
void TCheckBox::SetChecked(bool checked) { box_->setChecked(checked); }

class TRadioButton::Widget_ : public TInputWidget<QRadioButton, TRadioButton> {};

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, new Widget_()), button_(static_cast<QRadioButton*>(Widget()))
{
    static_cast<Widget_*>(button_)->Bind(this);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this] { TControl::Click(); });
}

TRadioButton::~TRadioButton() { static_cast<Widget_*>(button_)->Bind(nullptr); }

AnsiString TRadioButton::Caption() const { return FromQString(button_->text()); }
void TRadioButton::SetCaption(std::string_view caption) { button_->setText(ToQString(caption)); }
bool TRadioButton::Checked() const { return button_->isChecked(); }
void TRadioButton::SetChecked(bool checked) { button_->setChecked(checked); }

void TRadioButton::Click()
{
    if (!button_->isEnabled() || !Visible()) return;
    // Emits no clicked signal, so the call below is the one that runs OnClick.
    button_->setChecked(true);
    TControl::Click();
}

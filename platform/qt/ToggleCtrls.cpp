#include "platform/qt/ToggleCtrls.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/QtText.h"

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent, new QCheckBox()), box_(static_cast<QCheckBox*>(Widget()))
{
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { TControl::Click(); });
}

AnsiString TCheckBox::Caption() const { return FromQString(box_->text()); }
void TCheckBox::SetCaption(std::string_view caption) { box_->setText(ToQString(caption)); }
bool TCheckBox::Checked() const { return box_->isChecked(); }
void TCheckBox::SetChecked(bool checked) { box_->setChecked(checked); }

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, new QRadioButton()), button_(static_cast<QRadioButton*>(Widget()))
{
    QObject::connect(button_, &QRadioButton::clicked, button_, [this] { TControl::Click(); });
}

AnsiString TRadioButton::Caption() const { return FromQString(button_->text()); }
void TRadioButton::SetCaption(std::string_view caption) { button_->setText(ToQString(caption)); }
bool TRadioButton::Checked() const { return button_->isChecked(); }
void TRadioButton::SetChecked(bool checked) { button_->setChecked(checked); }

void TRadioButton::Click()
{
    if (!button_->isEnabled() || !Visible()) return;
    button_->setChecked(true);
    TControl::Click();
}

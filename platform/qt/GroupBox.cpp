/*
 * Passes the caption through to the QGroupBox given to the base class, converting between the two
 * string types each way.
 */
#include "platform/qt/GroupBox.h"

#include <QGroupBox>

#include "platform/qt/QtText.h"

TGroupBox::TGroupBox(TWinControl* parent)
    : TWinControl(parent, new QGroupBox()), box_(static_cast<QGroupBox*>(Widget()))
{
}

AnsiString TGroupBox::Caption() const { return FromQString(box_->title()); }
void TGroupBox::SetCaption(std::string_view caption) { box_->setTitle(ToQString(caption)); }

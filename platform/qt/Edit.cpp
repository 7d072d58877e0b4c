#include "platform/qt/Edit.h"

#include <QLineEdit>

#include "platform/qt/Application.h"
#include "platform/qt/InputWidget.h"
#include "platform/qt/QtText.h"

class TEdit::Widget_ : public TInputWidget<QLineEdit, TEdit> {};

TEdit::TEdit(TWinControl* parent)
    : TControl(parent, new Widget_()), edit_(static_cast<QLineEdit*>(Widget()))
{
    static_cast<Widget_*>(edit_)->Bind(this);
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString&) {
        if (!OnChange) return;
        TNotifyEvent handler = OnChange;
        GuardEvent([&] { handler(this); });
    });
}

TEdit::~TEdit() { static_cast<Widget_*>(edit_)->Bind(nullptr); }

AnsiString TEdit::Text() const { return FromQString(edit_->text()); }

void TEdit::SetText(std::string_view text)
{
    edit_->setText(ToQString(text));
}

void TEdit::SetMaxLength(int maxLength)
{
    maxLength_ = maxLength > 0 ? maxLength : 0;
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void TEdit::SetBorderStyle(TBorderStyle style) { edit_->setFrame(style != TBorderStyle::bsNone); }

void TEdit::SelectAll() { edit_->selectAll(); }

int TEdit::SelStart() const
{
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int TEdit::SelLength() const { return edit_->hasSelectedText() ? edit_->selectionLength() : 0; }

void TEdit::SetSelStart(int start)
{
    edit_->deselect();
    edit_->setCursorPosition(start);
}

void TEdit::SetSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, length);
}

#include "platform/qt/Buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "platform/qt/QtText.h"

TSpeedButton::TSpeedButton(TWinControl* parent)
    : TControl(parent, new QToolButton()), button_(static_cast<QToolButton*>(Widget()))
{
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { Clicked(); });
}

AnsiString TSpeedButton::Caption() const { return FromQString(button_->text()); }
void TSpeedButton::SetCaption(std::string_view caption) { button_->setText(ToQString(caption)); }

void TSpeedButton::SetGlyph(const TBitmap& glyph)
{
    const QPixmap pixmap = QPixmap::fromImage(glyph.DrawnImage());
    button_->setIcon(QIcon(pixmap));
    button_->setIconSize(pixmap.size());
}

void TSpeedButton::SetFlat(bool flat) { button_->setAutoRaise(flat); }

void TSpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = index > 0 ? index : 0;
    button_->setCheckable(groupIndex_ > 0);
}

bool TSpeedButton::Down() const { return button_->isChecked(); }

void TSpeedButton::SetDown(bool down)
{
    if (groupIndex_ == 0) return;
    button_->setChecked(down);
    if (!down || !Parent()) return;
    for (int i = 0; i < Parent()->ComponentCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Components(i));
        if (other && other != this && other->groupIndex_ == groupIndex_) other->button_->setChecked(false);
    }
}

void TSpeedButton::Click()
{
    if (!button_->isEnabled() || !Visible()) return;
    // The toolkit toggles a checkable button before it reports the click.
    if (groupIndex_ > 0) button_->setChecked(!button_->isChecked());
    Clicked();
}

void TSpeedButton::Clicked()
{
    if (groupIndex_ > 0) {
        // A click on the button that was down: up only when the group allows all up.
        const bool wasDown = !button_->isChecked();
        SetDown(!(wasDown && allowAllUp_));
    }
    TControl::Click();
}

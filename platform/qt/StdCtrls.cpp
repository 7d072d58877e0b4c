#include "platform/qt/StdCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/Application.h"
#include "platform/qt/ClickableLabel.h"
#include "platform/qt/Keys.h"
#include "platform/qt/QtText.h"

TLabel::TLabel(TWinControl* parent)
    : TControl(parent, new ClickableLabel([this] { Click(); })), label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
}

AnsiString TLabel::Caption() const { return FromQString(label_->text()); }

void TLabel::SetCaption(std::string_view caption)
{
    label_->setText(ToQString(caption));
    if (autoSize_) label_->adjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    Qt::Alignment flags = Qt::AlignTop;
    if (alignment == TAlignment::taCenter) flags |= Qt::AlignHCenter;
    if (alignment == TAlignment::taRightJustify) flags |= Qt::AlignRight;
    if (alignment == TAlignment::taLeftJustify) flags |= Qt::AlignLeft;
    label_->setAlignment(flags);
}

void TLabel::SetWordWrap(bool wordWrap) { label_->setWordWrap(wordWrap); }

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_) label_->adjustSize();
}

namespace {

// Enter presses the focused button, as on the class library's platform (Qt buttons take Space).
class PushButton : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

TButton::TButton(TWinControl* parent)
    : TControl(parent, new PushButton()), button_(static_cast<QPushButton*>(Widget()))
{
    // A button draws its text in the desktop's button colours, as the class library's do,
    // not in a text colour given to the panel or form it lies on; its own font may change it.
    QPalette palette = button_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, QApplication::palette(button_).color(group, QPalette::ButtonText));
    button_->setPalette(palette);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { TControl::Click(); });
}

AnsiString TButton::Caption() const { return FromQString(button_->text()); }
void TButton::SetCaption(std::string_view caption) { button_->setText(ToQString(caption)); }
void TButton::SetDefault(bool isDefault)
{
    button_->setDefault(isDefault);
    delete defaultKey_;
    defaultKey_ = nullptr;
    if (!isDefault) return;
    // Qt's default button works only in its own dialog class: the window's Enter comes here,
    // unless a button has the focus and takes the Enter itself.
    defaultKey_ = InstallWindowKeyFilter(button_->window(), button_, [this](WORD key, TShiftState, bool& handled) {
        if (key != VK_RETURN || !button_->isEnabled() || !Visible()) return;
        if (qobject_cast<QPushButton*>(QApplication::focusWidget())) return;
        handled = true;
        Click();
    });
}

void TButton::SetCancel(bool isCancel)
{
    delete cancelKey_;
    cancelKey_ = nullptr;
    if (!isCancel) return;
    cancelKey_ = InstallWindowKeyFilter(button_->window(), button_, [this](WORD key, TShiftState, bool& handled) {
        if (key != VK_ESCAPE || !button_->isEnabled() || !Visible()) return;
        handled = true;
        Click();
    });
}

void TButton::Click()
{
    if (button_->isEnabled() && Visible()) TControl::Click();
}

namespace {

class ComboItems : public TStrings {
public:
    explicit ComboItems(QComboBox& combo) : combo_(combo) {}

    int Count() const override { return combo_.count(); }
    AnsiString Strings(int index) const override
    {
        if (index < 0 || index >= Count()) return {};
        return FromQString(combo_.itemText(index));
    }
    void SetString(int index, std::string_view text) override
    {
        if (index >= 0 && index < Count()) combo_.setItemText(index, ToQString(text));
    }
    int Add(std::string_view text) override
    {
        combo_.addItem(ToQString(text));
        return Count() - 1;
    }
    void Insert(int index, std::string_view text) override
    {
        combo_.insertItem(index, ToQString(text));
    }
    void Delete(int index) override
    {
        if (index >= 0 && index < Count()) combo_.removeItem(index);
    }
    void Clear() override { combo_.clear(); }

private:
    QComboBox& combo_;
};

}  // namespace

// Offers the keys typed into the box to the control's handlers, once: a key that the box passes
// on to its edit field is not offered again. The box's own focus changes enter and leave it.
class TComboBox::KeyFilter : public QObject {
public:
    explicit KeyFilter(TComboBox& box) : QObject(box.combo_), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_.combo_ && event->type() == QEvent::FocusIn)
            box_.DispatchFocusIn(&box_, *static_cast<QFocusEvent*>(event));
        if (watched == box_.combo_ && event->type() == QEvent::FocusOut)
            box_.DispatchFocusOut(&box_, *box_.combo_, *static_cast<QFocusEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        if (watched == box_.combo_->view()) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            return tab && box_.WantsTab() && box_.DispatchKey(&box_, *key);
        }
        // The edit field hands its focus to the box, which passes the keys on to the field.
        if (watched != box_.combo_ && watched != QApplication::focusWidget()) return false;
        return box_.DispatchKey(&box_, *static_cast<QKeyEvent*>(event));
    }

private:
    TComboBox& box_;
};

TComboBox::TComboBox(TWinControl* parent)
    : TControl(parent, new QComboBox()), combo_(static_cast<QComboBox*>(Widget())),
      items_(std::make_unique<ComboItems>(*combo_)), keyFilter_(new KeyFilter(*this))
{
    combo_->installEventFilter(keyFilter_);
    combo_->view()->installEventFilter(keyFilter_);
    SetStyle(TComboBoxStyle::csDropDown);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
        if (!OnChange) return;
        TNotifyEvent handler = OnChange;
        GuardEvent([&] { handler(this); });
    });
}

// A focused box that goes loses its focus on the way out: no handler runs then.
TComboBox::~TComboBox() { delete keyFilter_; }

int TComboBox::ItemIndex() const
{
    const QAbstractItemView* list = combo_->view();
    if (DroppedDown() && list->hasFocus() && list->currentIndex().isValid()) return list->currentIndex().row();
    return combo_->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    if (DroppedDown())
        combo_->view()->setCurrentIndex(combo_->model()->index(combo_->currentIndex(), combo_->modelColumn()));
}

AnsiString TComboBox::Text() const { return FromQString(combo_->currentText()); }

void TComboBox::SetText(std::string_view text)
{
    if (combo_->isEditable()) {
        combo_->setEditText(ToQString(text));
        return;
    }
    // A drop-down list shows only its items: the text selects the item that equals it.
    int index = -1;
    for (int i = 0; i < combo_->count(); ++i)
        if (FromQString(combo_->itemText(i)) == text) index = i;
    combo_->setCurrentIndex(index);
}

bool TComboBox::DroppedDown() const { return combo_->view() && combo_->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool droppedDown)
{
    if (droppedDown == DroppedDown()) return;
    if (droppedDown)
        combo_->showPopup();
    else
        combo_->hidePopup();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    const bool editable = style == TComboBoxStyle::csDropDown;
    if (editable == combo_->isEditable()) return;
    QLineEdit* oldEdit = combo_->lineEdit();
    combo_->setEditable(editable);
    // The box only schedules its old edit's deletion; until the event loop gets to it, the hidden
    // edit stays in the window's focus chain, and moving the box in the tab order then (as the
    // in-place lists are moved each time they open) broke the chain, which crashed when the
    // window was freed. It goes now.
    if (!editable) delete oldEdit;
    if (editable) {
        combo_->lineEdit()->installEventFilter(keyFilter_);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this](const QString&) {
            if (!OnChange) return;
            TNotifyEvent handler = OnChange;
            GuardEvent([&] { handler(this); });
        });
    }
}

void SelectComboItem(TComboBox* comboBox, std::string_view text)
{
    const TStrings& items = comboBox->Items();
    for (int i = 0; i < items.Count(); ++i) {
        if (items.Strings(i) == text) {
            comboBox->SetItemIndex(i);
            return;
        }
    }
    comboBox->SetItemIndex(-1);
}

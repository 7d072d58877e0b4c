#include "platform/qt/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/core/StringList.h"
#include "platform/qt/QtText.h"

// The item texts are kept here; the buttons are made anew from them on every change.
class TRadioGroup::Items_ : public TStrings {
public:
    explicit Items_(TRadioGroup& group) : group_(group) {}

    int Count() const override { return lines_.Count(); }
    AnsiString Strings(int index) const override { return lines_.Strings(index); }
    void SetString(int index, std::string_view text) override
    {
        if (index < 0 || index >= Count()) return;
        lines_.SetString(index, AnsiString(text));
        group_.Rebuild();
    }
    int Add(std::string_view text) override
    {
        lines_.Add(AnsiString(text));
        group_.Rebuild();
        return Count() - 1;
    }
    void Insert(int index, std::string_view text) override
    {
        if (index < 0 || index > Count()) return;
        lines_.Insert(index, AnsiString(text));
        group_.Rebuild();
    }
    void Delete(int index) override
    {
        if (index < 0 || index >= Count()) return;
        lines_.Delete(index);
        group_.Rebuild();
    }
    void Clear() override
    {
        lines_.Clear();
        group_.Rebuild();
    }

private:
    TRadioGroup& group_;
    TStringList lines_;
};

TRadioGroup::TRadioGroup(TWinControl* parent)
    : TControl(parent, new QGroupBox()), box_(static_cast<QGroupBox*>(Widget())),
      buttons_(new QButtonGroup(box_)), items_(std::make_unique<Items_>(*this))
{
    buttons_->setExclusive(true);
    new QGridLayout(box_);
    QObject::connect(buttons_, &QButtonGroup::idClicked, box_, [this](int) { TControl::Click(); });
}

TRadioGroup::~TRadioGroup() = default;

AnsiString TRadioGroup::Caption() const { return FromQString(box_->title()); }
void TRadioGroup::SetCaption(std::string_view caption) { box_->setTitle(ToQString(caption)); }

void TRadioGroup::SetColumns(int columns)
{
    columns_ = columns > 0 ? columns : 1;
    Rebuild();
}

TStrings& TRadioGroup::Items() { return *items_; }
const TStrings& TRadioGroup::Items() const { return *items_; }

int TRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void TRadioGroup::SetItemIndex(int index)
{
    QAbstractButton* button = buttons_->button(index);
    if (button) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of it to check none.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
    buttons_->setExclusive(true);
}

void TRadioGroup::ClickItem(int index)
{
    QAbstractButton* button = buttons_->button(index);
    if (!button || !box_->isEnabled() || !Visible()) return;
    button->click();
}

void TRadioGroup::Rebuild()
{
    // Items fill the columns top to bottom, as in the class library.
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(box_->layout());
    const int count = items_->Count();
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(ToQString(items_->Strings(i)), box_);
        buttons_->addButton(button, i);
        grid->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    }
}

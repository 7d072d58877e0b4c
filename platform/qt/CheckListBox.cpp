/*
 * Shows the items in a QListWidget, where an item's tick, enabled state and header mark are all
 * kept in the item itself. Qt reports itemChanged for any change to an item, whoever makes it, so
 * the methods here raise settingCheck_ around their own changes and OnClickCheck runs only for
 * those made outside them. Items are created through Items_, which gives each new one its tick
 * box.
 */
#include "platform/qt/CheckListBox.h"

#include <QPalette>

#include "platform/qt/Application.h"
#include "platform/qt/InputWidget.h"
#include "platform/qt/ListWidget.h"
#include "platform/qt/QtText.h"

class TCheckListBox::Widget_ : public TInputWidget<QListWidget, TCheckListBox> {};

// Uses the owner's list_ at construction, so list_ has to be set before items_ is created.
class TCheckListBox::Items_ : public TListWidgetItems {
public:
    explicit Items_(TCheckListBox& owner) : TListWidgetItems(*owner.list_), owner_(owner) {}

    int Add(std::string_view text) override
    {
        const int index = Count();
        Insert(index, text);
        return index;
    }
    void Insert(int index, std::string_view text) override
    {
        // An index equal to Count() is valid and appends, which is what Add relies on; anything
        // beyond is ignored.
        if (index < 0 || index > Count()) return;
        auto* item = new QListWidgetItem(ToQString(text));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        owner_.settingCheck_ = true;
        item->setCheckState(Qt::Unchecked);
        List().insertItem(index, item);
        owner_.settingCheck_ = false;
    }

private:
    TCheckListBox& owner_;
};

TCheckListBox::TCheckListBox(TWinControl* parent)
    : TControl(parent, new Widget_()), list_(static_cast<QListWidget*>(Widget())),
      items_(std::make_unique<Items_>(*this))
{
    SetUpSingleSelection(*list_);
    static_cast<Widget_*>(list_)->Bind(this);
    QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem*) {
        if (settingCheck_ || !OnClickCheck) return;
        // The handler is copied so that it can assign another one to OnClickCheck while it runs.
        TNotifyEvent handler = OnClickCheck;
        GuardEvent([&] { handler(this); });
    });
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem*) { Click(); });
}

// The widget is deleted later, in the base destructor, when this class's members are already gone,
// so it must let go of the control here.
TCheckListBox::~TCheckListBox() { static_cast<Widget_*>(list_)->Bind(nullptr); }

bool TCheckListBox::Checked(int index) const
{
    return index >= 0 && index < list_->count() && list_->item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    // Headers are left out because writing a check state would give them a tick box again.
    if (index < 0 || index >= list_->count() || Header(index)) return;
    settingCheck_ = true;
    list_->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingCheck_ = false;
}

bool TCheckListBox::ItemEnabled(int index) const
{
    return index >= 0 && index < list_->count() &&
           (list_->item(index)->flags() & Qt::ItemIsEnabled);
}

void TCheckListBox::SetItemEnabled(int index, bool enabled)
{
    if (index < 0 || index >= list_->count()) return;
    QListWidgetItem* item = list_->item(index);
    settingCheck_ = true;
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    settingCheck_ = false;
}

namespace {
// Marks a header item among the item's data; the flags alone cannot tell it from a disabled one.
constexpr int kHeaderRole = Qt::UserRole + 1;
}  // namespace

bool TCheckListBox::Header(int index) const
{
    return index >= 0 && index < list_->count() && list_->item(index)->data(kHeaderRole).toBool();
}

void TCheckListBox::SetHeader(int index, bool header)
{
    // Asking for the state an item already has changes nothing, so SetHeader(i, false) on an
    // ordinary item keeps its tick.
    if (index < 0 || index >= list_->count() || Header(index) == header) return;
    QListWidgetItem* item = list_->item(index);
    settingCheck_ = true;
    item->setData(kHeaderRole, header);
    if (header) {
        item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable));
        // Without check state data the item draws no tick box.
        item->setData(Qt::CheckStateRole, QVariant());
        item->setForeground(list_->palette().brush(QPalette::ToolTipText));
        item->setBackground(list_->palette().brush(QPalette::ToolTipBase));
    } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The tick from before is not remembered: a ticked item made a header and then turned back
        // comes out unticked.
        item->setCheckState(Qt::Unchecked);
        // An empty QVariant removes the item's own colour, and the list's normal colours apply
        // again.
        item->setData(Qt::ForegroundRole, QVariant());
        item->setData(Qt::BackgroundRole, QVariant());
    }
    settingCheck_ = false;
}

int TCheckListBox::ItemIndex() const { return SelectedRow(*list_); }

void TCheckListBox::SetItemIndex(int index) { SelectRow(*list_, index); }

int TCheckListBox::TopIndex() const { return TopRow(*list_); }

void TCheckListBox::SetTopIndex(int index) { ScrollRowToTop(*list_, index); }

int TCheckListBox::ItemHeight() const { return RowHeight(*list_); }

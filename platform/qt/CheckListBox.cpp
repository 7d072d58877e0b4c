#include "platform/qt/CheckListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>

#include "platform/qt/Application.h"
#include "platform/qt/QtText.h"

class TCheckListBox::Widget_ : public QListWidget {
public:
    void Bind(TCheckListBox* owner) { bound_ = owner; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (bound_ && bound_->DispatchKey(bound_, *event)) return;
        QListWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        if (bound_) bound_->DispatchFocusIn(bound_, *event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QListWidget::focusOutEvent(event);
        if (bound_) bound_->DispatchFocusOut(bound_, *event);
    }

private:
    TCheckListBox* bound_ = nullptr;
};

class TCheckListBox::Items_ : public TStrings {
public:
    explicit Items_(TCheckListBox& owner) : owner_(owner) {}

    int Count() const override { return List().count(); }
    AnsiString Strings(int index) const override
    {
        if (index < 0 || index >= Count()) return {};
        return FromQString(List().item(index)->text());
    }
    void SetString(int index, std::string_view text) override
    {
        if (index >= 0 && index < Count()) List().item(index)->setText(ToQString(text));
    }
    int Add(std::string_view text) override
    {
        const int index = Count();
        Insert(index, text);
        return index;
    }
    void Insert(int index, std::string_view text) override
    {
        if (index < 0 || index > Count()) return;
        auto* item = new QListWidgetItem(ToQString(text));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        owner_.settingCheck_ = true;
        item->setCheckState(Qt::Unchecked);
        List().insertItem(index, item);
        owner_.settingCheck_ = false;
    }
    void Delete(int index) override
    {
        if (index >= 0 && index < Count()) delete List().takeItem(index);
    }
    void Clear() override { List().clear(); }

private:
    QListWidget& List() const { return *owner_.list_; }
    TCheckListBox& owner_;
};

TCheckListBox::TCheckListBox(TWinControl* parent)
    : TControl(parent, new Widget_()), list_(static_cast<QListWidget*>(Widget())),
      items_(std::make_unique<Items_>(*this))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static_cast<Widget_*>(list_)->Bind(this);
    QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem*) {
        if (settingCheck_ || !OnClickCheck) return;
        TNotifyEvent handler = OnClickCheck;
        GuardEvent([&] { handler(this); });
    });
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem*) { Click(); });
}

TCheckListBox::~TCheckListBox() { static_cast<Widget_*>(list_)->Bind(nullptr); }

bool TCheckListBox::Checked(int index) const
{
    return index >= 0 && index < list_->count() && list_->item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    if (index < 0 || index >= list_->count()) return;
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

int TCheckListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TCheckListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= list_->count()) {
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
        return;
    }
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(index));
}

int TCheckListBox::TopIndex() const
{
    if (list_->count() == 0) return 0;
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void TCheckListBox::SetTopIndex(int index)
{
    if (index < 0 || index >= list_->count()) return;
    list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

int TCheckListBox::ItemHeight() const
{
    const int height = list_->count() > 0 ? list_->sizeHintForRow(0) : -1;
    return height > 0 ? height : list_->fontMetrics().height() + 2;
}

#include "platform/qt/ListBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>

#include "platform/qt/Application.h"
#include "platform/qt/QtText.h"

class TListBox::Widget_ : public QListWidget {
public:
    void Bind(TListBox* owner) { bound_ = owner; }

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
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        if (bound_ && event->button() == Qt::LeftButton) bound_->DblClick();
    }

private:
    TListBox* bound_ = nullptr;
};

namespace {

// Draws an item's text with tab stops a fixed distance apart.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QObject* parent, qreal distance) : QStyledItemDelegate(parent), distance_(distance) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setTabStopDistance(distance_);
        layout.setWrapMode(QTextOption::NoWrap);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(QPalette::Normal, (item.state & QStyle::State_Selected)
                                                                 ? QPalette::HighlightedText
                                                                 : QPalette::Text));
        painter->drawText(QRectF(item.rect.adjusted(margin, 0, -margin, 0)), text, layout);
        painter->restore();
    }

private:
    qreal distance_;
};

}  // namespace

class TListBox::Items_ : public TStrings {
public:
    explicit Items_(TListBox& owner) : owner_(owner) {}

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
        int index = Count();
        if (owner_.sorted_) {
            index = 0;
            while (index < Count() && CompareText(Strings(index), text) <= 0) ++index;
        }
        Insert(index, text);
        return index;
    }
    void Insert(int index, std::string_view text) override
    {
        if (index < 0 || index > Count()) return;
        List().insertItem(index, ToQString(text));
    }
    void Delete(int index) override
    {
        if (index >= 0 && index < Count()) delete List().takeItem(index);
    }
    void Clear() override { List().clear(); }

private:
    QListWidget& List() const { return *owner_.list_; }
    TListBox& owner_;
};

TListBox::TListBox(TWinControl* parent)
    : TControl(parent, new Widget_()), list_(static_cast<QListWidget*>(Widget())),
      items_(std::make_unique<Items_>(*this))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static_cast<Widget_*>(list_)->Bind(this);
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem*) { Click(); });
}

TListBox::~TListBox() { static_cast<Widget_*>(list_)->Bind(nullptr); }

void TListBox::SetTabWidth(int dialogUnits)
{
    tabWidth_ = dialogUnits > 0 ? dialogUnits : 0;
    QAbstractItemDelegate* old = list_->itemDelegate();
    if (tabWidth_ == 0) {
        list_->setItemDelegate(new QStyledItemDelegate(list_));
    } else {
        const qreal distance = tabWidth_ * list_->fontMetrics().averageCharWidth() / 4.0;
        list_->setItemDelegate(new TabStopDelegate(list_, distance));
    }
    if (old && old->parent() == list_) delete old;
    list_->viewport()->update();
}

void TListBox::SetSorted(bool sorted)
{
    sorted_ = sorted;
    if (!sorted_) return;
    TStringList lines = items_->ToStringList();
    lines.SetSorted(true);
    lines.SetDuplicates(TDuplicates::dupAccept);
    items_->Assign(lines);
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= list_->count()) {
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
        return;
    }
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(index));
}

bool TListBox::Selected(int index) const
{
    return index >= 0 && index < list_->count() && list_->item(index)->isSelected();
}

int TListBox::TopIndex() const
{
    if (list_->count() == 0) return 0;
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void TListBox::SetTopIndex(int index)
{
    if (index < 0 || index >= list_->count()) return;
    list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

int TListBox::ItemHeight() const
{
    const int height = list_->count() > 0 ? list_->sizeHintForRow(0) : -1;
    return height > 0 ? height : list_->fontMetrics().height() + 2;
}

int TListBox::ClientHeight() const { return list_->viewport()->height(); }

TRect TListBox::ItemRect(int index) const
{
    if (index < 0 || index >= list_->count()) return {};
    const QRect rect = list_->visualItemRect(list_->item(index));
    const QPoint origin = list_->viewport()->mapTo(list_, rect.topLeft());
    return {origin.x(), origin.y(), origin.x() + list_->viewport()->width(), origin.y() + rect.height()};
}

void TListBox::DblClick()
{
    if (!OnDblClick) return;
    TNotifyEvent handler = OnDblClick;
    GuardEvent([&] { handler(this); });
}

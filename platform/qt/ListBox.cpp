/*
 * Puts the list box control on a QListWidget: a widget subclass hands resizes and double clicks to
 * the control, an item store finds the place of a new text in a sorted list, and a delegate draws
 * texts on tab stops. Without MultiSelect the index calls go through the shared row helpers; with
 * it the current item and the selection are handled apart. Bind ties the widget to the control in
 * the constructor, and the destructor unties them.
 */
#include "platform/qt/ListBox.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetricsF>
#include <QtMath>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>

#include "platform/qt/Application.h"
#include "platform/qt/InputWidget.h"
#include "platform/qt/ListWidget.h"
#include "platform/qt/QtText.h"

// The list's own handler runs first in both events, so the control reacts to a list that has dealt
// with them. bound_ is tested because events can come while no control is bound.
class TListBox::Widget_ : public TInputWidget<QListWidget, TListBox> {
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        if (bound_) bound_->LayOutColumns();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        if (bound_ && event->button() == Qt::LeftButton) bound_->DblClick();
    }
};

namespace {

// A dialog unit across is a quarter of the font's average letter width, measured on the letters
// as Windows measures it; a font's own average character width runs narrower than its letters.
qreal DialogUnitWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // If the 52 letters are 364 pixels wide together, a letter averages 7 and a dialog unit is
    // 1.75 pixels; the result stays fractional.
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size() / 4.0;
}

// Draws an item's text with tab stops a fixed distance apart.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QObject* parent, qreal distance) : QStyledItemDelegate(parent), distance_(distance) {}

    // As wide as the text laid out on the tab stops, so the list scrolls to a text's end.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        // QFontMetrics takes the tab distance in whole pixels, hence the rounding up. The margin
        // is the one paint leaves on both sides, so the two must change together.
        const QSize text = QFontMetrics(item.font).size(Qt::TextSingleLine | Qt::TextExpandTabs, item.text,
                                                        qCeil(distance_));
        size.setWidth(std::max(size.width(), text.width() + 2 * margin + 1));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        // Without its text the style draws just the item's background, selection and focus; the
        // text follows below, where QTextOption can set the tab distance.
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

class TListBox::Items_ : public TListWidgetItems {
public:
    explicit Items_(TListBox& owner) : TListWidgetItems(*owner.list_), owner_(owner) {}

    int Add(std::string_view text) override
    {
        int index = Count();
        if (owner_.sorted_) {
            // Stepping past equal texts puts the new one after them: with "Ant" and "bee" present,
            // "BEE" gets index 2.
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

private:
    TListBox& owner_;
};

// list_ must be set before items_, whose store takes a reference to the list; the order of
// declaration in the class sees to that.
TListBox::TListBox(TWinControl* parent)
    : TControl(parent, new Widget_()), list_(static_cast<QListWidget*>(Widget())),
      items_(std::make_unique<Items_>(*this))
{
    SetUpSingleSelection(*list_);
    static_cast<Widget_*>(list_)->Bind(this);
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem*) { Click(); });
}

// The base class is destroyed after this, and a late resize or double click of the widget must no
// longer find the control.
TListBox::~TListBox() { static_cast<Widget_*>(list_)->Bind(nullptr); }

void TListBox::SetColumns(int columns)
{
    columns_ = std::max(columns, 0);
    const bool multi = columns_ > 0;
    list_->setWrapping(multi);
    list_->setResizeMode(multi ? QListView::Adjust : QListView::Fixed);
    list_->setUniformItemSizes(multi);
    list_->setVerticalScrollBarPolicy(multi ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    LayOutColumns();
}

int TListBox::ColumnWidth() const
{
    if (columns_ <= 0) return list_->viewport()->width();
    // A box 200 pixels wide with 3 columns gives 66 each, 2 pixels staying over. The minimum of 1
    // keeps the grid size from being empty, which would switch the grid off.
    return std::max(list_->viewport()->width() / columns_, 1);
}

void TListBox::LayOutColumns()
{
    if (columns_ <= 0) {
        list_->setGridSize(QSize());
        return;
    }
    // An empty list has no row to measure and reports -1, so the font's height takes over.
    const int rowHeight = std::max(list_->sizeHintForRow(0), list_->fontMetrics().height() + 2);
    list_->setGridSize(QSize(ColumnWidth(), rowHeight));
}

void TListBox::SetTabWidth(int dialogUnits)
{
    tabWidth_ = dialogUnits > 0 ? dialogUnits : 0;
    QAbstractItemDelegate* old = list_->itemDelegate();
    if (tabWidth_ == 0) {
        list_->setItemDelegate(new QStyledItemDelegate(list_));
    } else {
        // The distance is fixed here from the present font: 20 units of 1.75 pixels make 35.
        const qreal distance = tabWidth_ * DialogUnitWidth(list_->font());
        list_->setItemDelegate(new TabStopDelegate(list_, distance));
        // Each item's own width, so the list scrolls as far as its widest text.
        list_->setUniformItemSizes(false);
    }
    // The view does not own its delegate. The old one goes after the new one is set, so the view
    // never holds a deleted one.
    if (old && old->parent() == list_) delete old;
    list_->viewport()->update();
}

void TListBox::SetSorted(bool sorted)
{
    sorted_ = sorted;
    if (!sorted_) return;
    TStringList lines = items_->ToStringList();
    lines.SetSorted(true);
    // The box may hold equal texts, so the sorted copy must accept them.
    lines.SetDuplicates(TDuplicates::dupAccept);
    items_->Assign(lines);
}

// With MultiSelect the current row counts even if it is not selected; otherwise a row that is
// current but not selected gives -1.
int TListBox::ItemIndex() const { return multiSelect_ ? list_->currentRow() : SelectedRow(*list_); }

void TListBox::SetItemIndex(int index)
{
    if (!multiSelect_) {
        SelectRow(*list_, index);
        return;
    }
    if (index < 0 || index >= list_->count()) {
        list_->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
        return;
    }
    // NoUpdate moves the focused item and leaves the selection as it is.
    list_->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    list_->scrollToItem(list_->item(index));
}

int TListBox::SelCount() const { return static_cast<int>(list_->selectedItems().size()); }

void TListBox::SetMultiSelect(bool multiSelect)
{
    multiSelect_ = multiSelect;
    if (multiSelect_)
        list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else
        SetUpSingleSelection(*list_);
}

void TListBox::SetSelected(int index, bool selected)
{
    if (index >= 0 && index < list_->count()) list_->item(index)->setSelected(selected);
}

void TListBox::ClearSelection() { list_->clearSelection(); }

bool TListBox::Selected(int index) const
{
    return index >= 0 && index < list_->count() && list_->item(index)->isSelected();
}

int TListBox::TopIndex() const { return TopRow(*list_); }

void TListBox::SetTopIndex(int index) { ScrollRowToTop(*list_, index); }

int TListBox::ItemHeight() const { return RowHeight(*list_); }

int TListBox::ClientHeight() const { return list_->viewport()->height(); }

TRect TListBox::ItemRect(int index) const
{
    if (index < 0 || index >= list_->count()) return {};
    const QRect rect = list_->visualItemRect(list_->item(index));
    // The item's rectangle is relative to the viewport, which lies inside the frame. With a frame
    // of 1 and a viewport 198 wide, an item at (0, 40) of height 20 gives (1, 41, 199, 61): the
    // full inner width, not the text's.
    const QPoint origin = list_->viewport()->mapTo(list_, rect.topLeft());
    return {origin.x(), origin.y(), origin.x() + list_->viewport()->width(), origin.y() + rect.height()};
}

void TListBox::DblClick()
{
    if (!OnDblClick) return;
    // The copy keeps the running function alive if the handler sets OnDblClick anew.
    TNotifyEvent handler = OnDblClick;
    GuardEvent([&] { handler(this); });
}

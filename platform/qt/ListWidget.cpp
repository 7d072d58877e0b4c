/*
 * Reads and changes the rows of a QListWidget by index for the controls built on it. An index out
 * of range changes no text and deletes no row, and reads as an empty text; for a selection it
 * means none.
 */
#include "platform/qt/ListWidget.h"

#include "platform/qt/QtText.h"

AnsiString TListWidgetItems::Strings(int index) const
{
    if (index < 0 || index >= Count()) return {};
    return FromQString(list_.item(index)->text());
}

void TListWidgetItems::SetString(int index, std::string_view text)
{
    if (index >= 0 && index < Count()) list_.item(index)->setText(ToQString(text));
}

void TListWidgetItems::Delete(int index)
{
    // takeItem removes the row and hands its item to the caller, who must delete it.
    if (index >= 0 && index < Count()) delete list_.takeItem(index);
}

void SetUpSingleSelection(QListWidget& list)
{
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setUniformItemSizes(true);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

void SelectRow(QListWidget& list, int row)
{
    if (row < 0 || row >= list.count()) {
        // Both are cleared, as a current item can exist without being selected.
        list.clearSelection();
        list.setCurrentItem(nullptr);
        return;
    }
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list.scrollToItem(list.item(row));
}

int TopRow(const QListWidget& list)
{
    if (list.count() == 0) return 0;
    // A point just inside the corner finds the row there, even one partly scrolled out.
    const QModelIndex top = list.indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ScrollRowToTop(QListWidget& list, int row)
{
    if (row < 0 || row >= list.count()) return;
    list.scrollToItem(list.item(row), QAbstractItemView::PositionAtTop);
}

int RowHeight(const QListWidget& list)
{
    // Without rows there is nothing to measure, so the font gives the height.
    const int height = list.count() > 0 ? list.sizeHintForRow(0) : -1;
    return height > 0 ? height : list.fontMetrics().height() + 2;
}

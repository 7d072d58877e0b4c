#pragma once
// Platform internal: what the list box and the check list box do alike with their QListWidget,
// a list of at most one selected row whose items are not edited in place.

#include <QListWidget>

#include "platform/qt/Strings.h"

// The rows' texts as TStrings; adding and inserting rows are the control's own.
class TListWidgetItems : public TStrings {
public:
    explicit TListWidgetItems(QListWidget& list) : list_(list) {}

    int Count() const override { return list_.count(); }
    AnsiString Strings(int index) const override;
    void SetString(int index, std::string_view text) override;
    void Delete(int index) override;
    void Clear() override { list_.clear(); }

protected:
    QListWidget& List() const { return list_; }

private:
    QListWidget& list_;
};

void SetUpSingleSelection(QListWidget& list);
// The selected row, -1 for none.
int SelectedRow(const QListWidget& list);
// Selects the row and scrolls it into view; a row out of range selects none.
void SelectRow(QListWidget& list, int row);
// The first fully or partly shown row, and scrolling so that row is the first.
int TopRow(const QListWidget& list);
void ScrollRowToTop(QListWidget& list, int row);
int RowHeight(const QListWidget& list);

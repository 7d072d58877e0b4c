#pragma once
// The class library's list box: one column of texts, at most one selected item unless
// MultiSelect is on (then ItemIndex is the focused item and any number are selected). With
// Columns n > 0 the items run down and on into n columns of equal width across the box, which
// then scrolls sideways.
//
// Sorted keeps the items in alphabetical order without regard to letter case: Add puts a new
// item after the items that sort before it or equal it; Insert and changing an item's text
// keep the position given, as the class library's sorted list boxes do. ItemIndex is the
// selected item, -1 for none.

#include <memory>

#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Strings.h"

class QListWidget;

class TListBox : public TControl, public TInputEvents {
public:
    explicit TListBox(TWinControl* parent);
    ~TListBox() override;

    TStrings& Items() { return *items_; }
    const TStrings& Items() const { return *items_; }
    bool Sorted() const { return sorted_; }
    // Sorts the items present when switched on.
    void SetSorted(bool sorted);

    int ItemIndex() const;
    // Selects the item and scrolls it into view; an index out of range selects none.
    void SetItemIndex(int index);
    bool Selected(int index) const;
    int SelCount() const;
    bool MultiSelect() const { return multiSelect_; }
    // The user selects several items with Ctrl and Shift clicks.
    void SetMultiSelect(bool multiSelect);
    // With MultiSelect: selects or deselects one item, the others staying as they are.
    void SetSelected(int index, bool selected);
    void ClearSelection();

    // The first fully or partly shown row, and scrolling so that index is the first row.
    int TopIndex() const;
    void SetTopIndex(int index);
    int ItemHeight() const;
    int ClientHeight() const;
    // The item's rectangle relative to the control's own top left corner.
    TRect ItemRect(int index) const;

    // Tab stops of the item texts, in dialog units (a quarter of the average character width);
    // 0 keeps the toolkit's own.
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int dialogUnits);

    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // With columns: the width of one column, the box's inner width shared among them.
    int ColumnWidth() const;

    // A double click of the mouse, as the user makes it.
    TNotifyEvent OnDblClick;

private:
    class Widget_;
    class Items_;
    friend class Items_;
    friend class Widget_;
    void DblClick();

    QListWidget* list_;
    std::unique_ptr<TStrings> items_;
    bool sorted_ = false;
    bool multiSelect_ = false;
    int tabWidth_ = 0;
    int columns_ = 0;
    void LayOutColumns();
};

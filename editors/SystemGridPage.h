#pragma once
// One grid of the system editor over its grid model: the rows of the shown group, written back
// into it, the default row, the private clipboard of whole rows and the row numbers.
//
// A channel's step and a talk-group ID's priority have no column; the page keeps them beside
// the rows and moves them with the rows (add, delete, insert, drag), so saving keeps them.
//
// A group without rows is shown with its grid hidden: the model then keeps two rows, the
// header and one empty row, and Shown() is false.

#include <functional>
#include <vector>

#include "editors/SystemLayout.h"
#include "model/RadioSystem.h"
#include "platform/core/GridModel.h"

// Whole rows: every cell text of a row, " No." first, and the row's hidden value last.
using TRowClipboard = std::vector<std::vector<AnsiString>>;

class TSystemGridPage {
public:
    TSystemGridPage(TGridModel& grid, TGridKind kind);
    TSystemGridPage(const TSystemGridPage&) = delete;
    TSystemGridPage& operator=(const TSystemGridPage&) = delete;

    TGridModel& Grid() const { return grid_; }
    TGridKind Kind() const { return kind_; }
    bool Shown() const { return shown_; }
    int DataRows() const { return shown_ ? grid_.RowCount() - 1 : 0; }

    void LoadChannels(const TKALD_cgroup& group);
    void LoadTgids(const TKALD_tgroup& group);
    // The rows replace the group's channels or IDs, in row order.
    void SaveChannels(TKALD_cgroup& group) const;
    void SaveTgids(TKALD_tgroup& group) const;
    // No rows: hidden.
    void Clear();

    // Appends the default row and makes its first data cell current.
    void AddRow();
    // The selected rows, widened to whole rows, replace the clipboard's rows.
    void CopyRows(TRowClipboard& clipboard);
    // Removes the selected rows; the current cell stays inside the grid.
    void DeleteRows();
    // Inserts the clipboard's rows before row (1 for a hidden grid).
    void InsertRows(const TRowClipboard& clipboard, int row);
    // " No." of every data row.
    void Renumber();

    // Runs after the grid's MoveRow, so the hidden values follow their rows.
    void RowMoved(int from, int to);

    // The selection widened to whole data rows.
    void SelectWholeRows();

private:
    void ShowRows(int rows);
    void SetRow(int row, const std::vector<AnsiString>& cells);

    TGridModel& grid_;
    TGridKind kind_;
    bool shown_ = false;
    std::vector<AnsiString> hidden_;  // by data row: the step, or the priority
};

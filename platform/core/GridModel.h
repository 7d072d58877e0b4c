#pragma once
// The cells, layout and selection of a string grid, without widgets. A grid view
// (platform/qt/Grids.h) shows one and forwards the user's input to it; the grid editing helpers
// (editors/GridEditing.h) and the editors' page logic work on it directly, so they are tested
// without Qt.
//
// Indexes are the class library's: column first, then row, both from 0, fixed rows and columns
// included. Fixed cells are the rows below FixedRows() and the columns below FixedCols(); they
// hold texts like any other cell (headers, row numbers).
//
// The current cell (Col, Row) never lies in a fixed row or column while the grid has a
// non-fixed one. The selection is one rectangle, never empty: moving the current cell collapses
// it onto that cell unless the move asks to keep or extend it. The selection is set apart from
// the current cell, so it need not contain it.
//
// Every change is announced to the subscribers with its kind; a view repaints on Cells and
// Selection and re-lays itself out on Layout and Scroll.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/AnsiString.h"

// A rectangle of cells, inclusive on every side.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TGridRect&) const = default;
    bool Contains(int col, int row) const
    {
        return col >= Left && col <= Right && row >= Top && row <= Bottom;
    }
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

// Options of a grid, as a set of flags.
enum TGridOption : uint32_t {
    goFixedVertLine = 1u << 0,      // lines between fixed columns
    goFixedHorzLine = 1u << 1,      // lines between fixed rows
    goVertLine = 1u << 2,           // lines between the other columns
    goHorzLine = 1u << 3,           // lines between the other rows
    goRangeSelect = 1u << 4,        // the user may select a block (drag, Shift with a move)
    goDrawFocusSelected = 1u << 5,  // the focused current cell is drawn selected too
    goRowSizing = 1u << 6,          // the user may drag row borders in the fixed column
    goColSizing = 1u << 7,          // the user may drag column borders in the fixed row
    goRowMoving = 1u << 8,          // the user may drag a row by its fixed cell (MoveRow)
    goTabs = 1u << 9,               // Tab and Shift+Tab move between cells
};
using TGridOptions = uint32_t;
constexpr TGridOptions DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum class TGridChange {
    Cells,      // one or more cell texts
    Layout,     // counts, fixed counts, widths, heights, line width, options
    Selection,  // the current cell or the selection
    Scroll,     // TopRow or LeftCol
};

// How a move of the current cell treats the selection.
enum class TSelectionMove {
    Collapse,  // the selection becomes the new current cell alone
    Extend,    // the selection spans the anchor (where the last collapse put it) and the cell
    Keep,      // the selection stays as it is
};

class TGridModel {
public:
    using Listener = std::function<void(TGridChange)>;
    // The grid asks before the current cell moves; false keeps it where it is.
    using SelectCellCheck = std::function<bool(int col, int row)>;
    // After MoveRow: the row that was at from now is at to.
    using RowMovedHandler = std::function<void(int from, int to)>;

    // 5 × 5 cells with one fixed row and one fixed column, as a new grid of the class library.
    TGridModel();
    TGridModel(const TGridModel&) = delete;
    TGridModel& operator=(const TGridModel&) = delete;

    // Cells. A read outside the grid gives ""; a write outside it is ignored.
    const AnsiString& Cells(int col, int row) const;
    void SetCell(int col, int row, const AnsiString& text);
    // All texts of one row, from column 0; empty outside the grid. SetRowCells writes as many
    // cells as it is given and the row holds.
    std::vector<AnsiString> RowCells(int row) const;
    void SetRowCells(int row, const std::vector<AnsiString>& texts);

    // Counts, at least 1. Growing adds empty cells, shrinking drops the cells beyond; the others
    // keep their texts. A count at or below the fixed count lowers the fixed count to count − 1.
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    // Fixed counts, held below the grid's count (0 up to count − 1). A change starts the grid
    // over at its first non-fixed cell: current cell, selection and scrolling, as the class
    // library does.
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // The current cell. SetCurrentCell asks the select-cell check first and returns whether the
    // cell moved (or was already there); the cell is held inside the grid's non-fixed part. A
    // moved current cell is scrolled into view.
    int Col() const { return col_; }
    int Row() const { return row_; }
    bool SetCol(int col) { return SetCurrentCell(col, row_); }
    bool SetRow(int row) { return SetCurrentCell(col_, row); }
    bool SetCurrentCell(int col, int row, TSelectionMove move = TSelectionMove::Collapse);

    // The selection, held inside the grid with Left ≤ Right and Top ≤ Bottom. Setting it does
    // not move the current cell; its top-left corner becomes the anchor.
    const TGridRect& Selection() const { return selection_; }
    void SetSelection(const TGridRect& rect);

    // Scrolling: the first non-fixed row and column shown. TopRow is held from FixedRows to the
    // last row that still fills the view (VisibleRowCount rows); LeftCol likewise.
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void SetTopRow(int row);
    void SetLeftCol(int col);
    // How many non-fixed rows and columns the view shows whole; the view sets them when it is
    // laid out (0 before). Tests may set them as a view would.
    int VisibleRowCount() const { return visibleRows_; }
    int VisibleColCount() const { return visibleCols_; }
    void SetVisibleRowCount(int count);
    void SetVisibleColCount(int count);

    // Sizes in pixels. Setting a default size gives every column (row) that size.
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;   // 0 outside the grid
    int RowHeights(int row) const;  // 0 outside the grid
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);

    // Where cells lie in the view's client area, in pixels from its top left corner: fixed
    // columns (rows) first, then the others from LeftCol (TopRow) on, each cell followed by a
    // grid line. A column (row) scrolled out of view gives -1.
    int FixedWidth() const;
    int FixedHeight() const;
    int ColLeft(int col) const;
    int RowTop(int row) const;
    // The cell under a point (a grid line counts to the cell before it); -1 for a column (row)
    // where no cell is.
    void MouseToCell(int x, int y, int& col, int& row) const;
    // How many non-fixed rows (columns) from TopRow (LeftCol) fit whole in a client area that
    // high (wide); at least 1 while there is such a row (column). The view passes this to
    // SetVisibleRowCount (SetVisibleColCount).
    int RowsFitting(int clientHeight) const;
    int ColsFitting(int clientWidth) const;

    TGridOptions Options() const { return options_; }
    bool HasOption(TGridOption option) const { return (options_ & option) != 0; }
    void SetOptions(TGridOptions options);

    // Moves row from to position to (both within the grid): its cells and its height travel,
    // the rows in between shift by one, the current cell and the selection follow the rows they
    // were on. Then OnRowMoved runs, also for a row moved onto itself.
    void MoveRow(int from, int to);

    SelectCellCheck CanSelectCell;
    RowMovedHandler OnRowMoved;

    // Subscribers are told every change; the id unsubscribes. A listener may subscribe or
    // unsubscribe while it is told; a new one hears from the next change on.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    // Expires when the model is destroyed, for a view that may outlive it.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }
    // Changes between BeginUpdate and its EndUpdate are told once each kind, at the end (for
    // work on many cells at a time). Calls nest.
    void BeginUpdate();
    void EndUpdate();

private:
    void Notify(TGridChange change);
    void RestartAtFirstCell();
    void ClampCurrent();
    void ClampSelection();
    void ClampScroll();
    void ScrollIntoView();
    int FirstCol() const;  // first non-fixed column, or the last column when all are fixed
    int FirstRow() const;

    std::vector<std::vector<AnsiString>> cells_;  // [row][col]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    TGridRect selection_{1, 1, 1, 1};
    int topRow_ = 1;
    int leftCol_ = 1;
    int visibleRows_ = 0;
    int visibleCols_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    TGridOptions options_ = DefaultGridOptions;
    struct Subscription {
        int id;
        Listener listener;
        bool active = true;  // false once unsubscribed while telling
    };
    std::vector<Subscription> listeners_;
    std::vector<Subscription> joining_;  // subscribed while telling
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    int nextListenerId_ = 1;
    int telling_ = 0;
    int updating_ = 0;
    unsigned pendingChanges_ = 0;
};

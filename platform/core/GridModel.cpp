/*
 * Holds a grid's texts, sizes, fixed rows and columns, current cell, selection and scroll
 * position, and tells listeners which kind of thing changed. Setters bring their values into
 * range, store them and call Notify, which runs the listeners or, between BeginUpdate and
 * EndUpdate, only records the kind. The Clamp helpers restore valid positions after the counts
 * change. The position queries work from the stored sizes on each call, so cells_, colWidths_ and
 * rowHeights_ must match colCount_ and rowCount_ at all times.
 */
#include "platform/core/GridModel.h"

#include <algorithm>

namespace {

// Cells returns a reference even for a position outside the grid, so it needs a string that
// outlives the call.
const AnsiString emptyText;

}  // namespace

TGridModel::TGridModel()
{
    cells_.assign(rowCount_, std::vector<AnsiString>(colCount_));
    colWidths_.assign(colCount_, defaultColWidth_);
    rowHeights_.assign(rowCount_, defaultRowHeight_);
}

const AnsiString& TGridModel::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return emptyText;
    return cells_[row][col];
}

// A position outside the grid is ignored silently. Inside it, listeners are told even if the text
// is the same.
void TGridModel::SetCell(int col, int row, const AnsiString& text)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
    cells_[row][col] = text;
    Notify(TGridChange::Cells);
}

std::vector<AnsiString> TGridModel::RowCells(int row) const
{
    if (row < 0 || row >= rowCount_) return {};
    return cells_[row];
}

void TGridModel::SetRowCells(int row, const std::vector<AnsiString>& texts)
{
    if (row < 0 || row >= rowCount_) return;
    // Surplus texts are dropped, and cells beyond the given texts keep their content.
    const size_t n = std::min(texts.size(), cells_[row].size());
    std::copy_n(texts.begin(), n, cells_[row].begin());
    Notify(TGridChange::Cells);
}

void TGridModel::SetColCount(int count)
{
    // The grid keeps at least one column, which the clamps with colCount_ - 1 as upper bound rely
    // on.
    count = std::max(count, 1);
    if (count == colCount_) return;
    colCount_ = count;
    for (auto& row : cells_) row.resize(count);
    colWidths_.resize(count, defaultColWidth_);
    // Has to precede the clamps, which take their lower bound from fixedCols_. One column always
    // stays unfixed.
    fixedCols_ = std::min(fixedCols_, count - 1);
    ClampCurrent();
    ClampSelection();
    ClampScroll();
    Notify(TGridChange::Layout);
}

void TGridModel::SetRowCount(int count)
{
    count = std::max(count, 1);
    if (count == rowCount_) return;
    rowCount_ = count;
    // Added rows arrive with colCount_ empty texts each, so cells_ stays rectangular.
    cells_.resize(count, std::vector<AnsiString>(colCount_));
    rowHeights_.resize(count, defaultRowHeight_);
    fixedRows_ = std::min(fixedRows_, count - 1);
    ClampCurrent();
    ClampSelection();
    ClampScroll();
    Notify(TGridChange::Layout);
}

void TGridModel::SetFixedCols(int count)
{
    count = std::clamp(count, 0, colCount_ - 1);
    if (count == fixedCols_) return;
    // A new fixed count changes which cells may be current, so cell, selection and scroll position
    // all start afresh.
    fixedCols_ = count;
    RestartAtFirstCell();
    Notify(TGridChange::Layout);
}

void TGridModel::SetFixedRows(int count)
{
    count = std::clamp(count, 0, rowCount_ - 1);
    if (count == fixedRows_) return;
    fixedRows_ = count;
    RestartAtFirstCell();
    Notify(TGridChange::Layout);
}

// Out-of-range positions are moved to the nearest cell that is not fixed. CanSelectCell is asked
// only about a different cell, and its refusal returns false with nothing changed.
bool TGridModel::SetCurrentCell(int col, int row, TSelectionMove move)
{
    col = std::clamp(col, FirstCol(), colCount_ - 1);
    row = std::clamp(row, FirstRow(), rowCount_ - 1);
    if ((col != col_ || row != row_) && CanSelectCell && !CanSelectCell(col, row)) return false;
    col_ = col;
    row_ = row;
    switch (move) {
    case TSelectionMove::Collapse:
        anchorCol_ = col;
        anchorRow_ = row;
        selection_ = {col, row, col, row};
        break;
    case TSelectionMove::Extend:
        // The anchor stays while the current cell moves: from anchor column 2, row 3 to column 5,
        // row 1 the selection becomes columns 2 to 5, rows 1 to 3.
        selection_ = {std::min(anchorCol_, col), std::min(anchorRow_, row), std::max(anchorCol_, col),
                      std::max(anchorRow_, row)};
        break;
    case TSelectionMove::Keep: break;
    }
    ScrollIntoView();
    Notify(TGridChange::Selection);
    return true;
}

// Accepts the corners in either order. The anchor moves to the top left, while the current cell
// stays where it is.
void TGridModel::SetSelection(const TGridRect& rect)
{
    selection_ = {std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom),
                  std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
    ClampSelection();
    anchorCol_ = selection_.Left;
    anchorRow_ = selection_.Top;
    Notify(TGridChange::Selection);
}

void TGridModel::SetTopRow(int row)
{
    const int old = topRow_;
    topRow_ = row;
    ClampScroll();
    if (topRow_ != old) Notify(TGridChange::Scroll);
}

void TGridModel::SetLeftCol(int col)
{
    const int old = leftCol_;
    leftCol_ = col;
    ClampScroll();
    if (leftCol_ != old) Notify(TGridChange::Scroll);
}

void TGridModel::SetVisibleRowCount(int count)
{
    visibleRows_ = std::max(count, 0);
    const int old = topRow_;
    // A taller view lowers the last allowed top row: with 100 rows, going from 10 to 20 visible
    // moves a top row of 90 to 80. Only such a move is announced, not the new count.
    ClampScroll();
    if (topRow_ != old) Notify(TGridChange::Scroll);
}

void TGridModel::SetVisibleColCount(int count)
{
    visibleCols_ = std::max(count, 0);
    const int old = leftCol_;
    ClampScroll();
    if (leftCol_ != old) Notify(TGridChange::Scroll);
}

void TGridModel::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 0);
    // Also overwrites widths set singly through SetColWidth.
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    Notify(TGridChange::Layout);
}

void TGridModel::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(height, 0);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    Notify(TGridChange::Layout);
}

int TGridModel::ColWidths(int col) const
{
    return col >= 0 && col < colCount_ ? colWidths_[col] : 0;
}

int TGridModel::RowHeights(int row) const
{
    return row >= 0 && row < rowCount_ ? rowHeights_[row] : 0;
}

void TGridModel::SetColWidth(int col, int width)
{
    if (col < 0 || col >= colCount_) return;
    colWidths_[col] = std::max(width, 0);
    Notify(TGridChange::Layout);
}

void TGridModel::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount_) return;
    rowHeights_[row] = std::max(height, 0);
    Notify(TGridChange::Layout);
}

void TGridModel::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::max(width, 0);
    Notify(TGridChange::Layout);
}

int TGridModel::FixedWidth() const
{
    int width = 0;
    // Each column brings one grid line, as it does in ColLeft and IndexAt; the three must agree
    // for clicks to hit the cell that is shown.
    for (int c = 0; c < fixedCols_; ++c) width += colWidths_[c] + gridLineWidth_;
    return width;
}

int TGridModel::FixedHeight() const
{
    int height = 0;
    for (int r = 0; r < fixedRows_; ++r) height += rowHeights_[r] + gridLineWidth_;
    return height;
}

// Returns -1 for a column outside the grid or scrolled away behind the fixed ones. With widths of
// 64, a line of 1, one fixed column and leftCol_ 3, column 4 lies at 65 + 65 = 130.
int TGridModel::ColLeft(int col) const
{
    if (col < 0 || col >= colCount_ || (col >= fixedCols_ && col < leftCol_)) return -1;
    int x = 0;
    for (int c = 0; c < std::min(col, fixedCols_); ++c) x += colWidths_[c] + gridLineWidth_;
    for (int c = leftCol_; c < col; ++c) x += colWidths_[c] + gridLineWidth_;
    return x;
}

int TGridModel::RowTop(int row) const
{
    if (row < 0 || row >= rowCount_ || (row >= fixedRows_ && row < topRow_)) return -1;
    int y = 0;
    for (int r = 0; r < std::min(row, fixedRows_); ++r) y += rowHeights_[r] + gridLineWidth_;
    for (int r = topRow_; r < row; ++r) y += rowHeights_[r] + gridLineWidth_;
    return y;
}

namespace {

// The index whose span holds pos: the fixed ones from 0, then the others from first on.
int IndexAt(int pos, const std::vector<int>& sizes, int fixed, int first, int line)
{
    if (pos < 0) return -1;
    int edge = 0;
    const int count = static_cast<int>(sizes.size());
    for (int i = 0; i < count; ++i) {
        // On reaching the first unfixed index, jumps over the ones scrolled away; the max stops a
        // small first from leading back into the fixed part.
        if (i == fixed) i = std::max(first, fixed);
        if (i >= count) break;
        edge += sizes[i] + line;
        // The line after a cell belongs to that cell.
        if (pos < edge) return i;
    }
    return -1;
}

// Counts the entries that fit whole from first on, but at least one if there is any. For sizes of
// 20 with a line of 1, a space of 100 holds 4, and a space of 10 still gives 1.
int CountFitting(int space, const std::vector<int>& sizes, int first, int line)
{
    int fitting = 0;
    const int count = static_cast<int>(sizes.size());
    for (int i = first; i < count; ++i) {
        space -= sizes[i] + line;
        if (space < 0 && fitting > 0) break;
        ++fitting;
        if (space <= 0) break;
    }
    return fitting;
}

}  // namespace

void TGridModel::MouseToCell(int x, int y, int& col, int& row) const
{
    col = IndexAt(x, colWidths_, fixedCols_, leftCol_, gridLineWidth_);
    row = IndexAt(y, rowHeights_, fixedRows_, topRow_, gridLineWidth_);
}

// Measures from the current topRow_, so with rows of differing heights the result changes as the
// grid scrolls. It stores nothing; SetVisibleRowCount does that.
int TGridModel::RowsFitting(int clientHeight) const
{
    if (fixedRows_ >= rowCount_) return 0;
    return CountFitting(clientHeight - FixedHeight(), rowHeights_, topRow_, gridLineWidth_);
}

int TGridModel::ColsFitting(int clientWidth) const
{
    if (fixedCols_ >= colCount_) return 0;
    return CountFitting(clientWidth - FixedWidth(), colWidths_, leftCol_, gridLineWidth_);
}

void TGridModel::SetOptions(TGridOptions options)
{
    options_ = options;
    Notify(TGridChange::Layout);
}

void TGridModel::MoveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= rowCount_ || to >= rowCount_) return;
    if (from != to) {
        // The row index each position holds after the move, applied to rows and to positions.
        const auto moved = [from, to](int index) {
            // Moving row 1 to 3 sends index 1 to 3, 2 to 1 and 3 to 2, and leaves the others.
            if (index == from) return to;
            if (from < to && index > from && index <= to) return index - 1;
            if (from > to && index >= to && index < from) return index + 1;
            return index;
        };
        // Shifts the rows between the two places by one, matching moved: A B C D E with 1 moved to
        // 3 becomes A C D B E.
        auto rotateOne = [from, to](auto& items) {
            if (from < to)
                std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
            else
                std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
        };
        rotateOne(cells_);
        rotateOne(rowHeights_);
        row_ = moved(row_);
        anchorRow_ = moved(anchorRow_);
        // The ends can change order: with rows 1 to 2 selected, moving 1 to 3 turns them into 3
        // and 1, which are then sorted to 1 to 3.
        const int top = moved(selection_.Top);
        const int bottom = moved(selection_.Bottom);
        selection_.Top = std::min(top, bottom);
        selection_.Bottom = std::max(top, bottom);
        // The move may have carried the current cell into a fixed row, which this undoes.
        ClampCurrent();
        Notify(TGridChange::Cells);
        Notify(TGridChange::Selection);
    }
    if (OnRowMoved) {
        // Runs a copy, so a handler that replaces OnRowMoved does not destroy the function being
        // executed. It is called even when from equals to, and BeginUpdate does not delay it.
        RowMovedHandler handler = OnRowMoved;
        handler(from, to);
    }
}

// The returned id is what Unsubscribe expects. A listener added while others are being told first
// hears the next change after the outermost Notify has ended.
int TGridModel::Subscribe(Listener listener)
{
    const int id = nextListenerId_++;
    // Telling runs over listeners_, which must not move meanwhile.
    (telling_ > 0 ? joining_ : listeners_).push_back({id, std::move(listener)});
    return id;
}

void TGridModel::Unsubscribe(int id)
{
    std::erase_if(joining_, [id](const Subscription& s) { return s.id == id; });
    // While listeners run, the entry is only marked, since erasing would shift the list under
    // Notify's loop and could destroy the running function. Notify erases it afterwards.
    for (Subscription& s : listeners_)
        if (s.id == id) s.active = false;
    if (telling_ == 0) std::erase_if(listeners_, [](const Subscription& s) { return !s.active; });
}

void TGridModel::BeginUpdate() { ++updating_; }

void TGridModel::EndUpdate()
{
    // Calls nest, and only the one matching the first BeginUpdate sends anything. A surplus call
    // does nothing.
    if (updating_ == 0 || --updating_ > 0) return;
    const unsigned pending = pendingChanges_;
    // Cleared before telling, so that kinds recorded by a listener's own update are not lost.
    pendingChanges_ = 0;
    // However many changes were made, each recorded kind is sent once, Layout first.
    for (TGridChange change : {TGridChange::Layout, TGridChange::Cells, TGridChange::Selection, TGridChange::Scroll})
        if (pending & (1u << static_cast<unsigned>(change))) Notify(change);
}

void TGridModel::Notify(TGridChange change)
{
    if (updating_ > 0) {
        pendingChanges_ |= 1u << static_cast<unsigned>(change);
        return;
    }
    // Counts depth, because a listener may change the grid and so enter Notify again. Only the
    // outermost call removes inactive entries and takes in the joining ones.
    ++telling_;
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].active) listeners_[i].listener(change);
    if (--telling_ > 0) return;
    std::erase_if(listeners_, [](const Subscription& s) { return !s.active; });
    for (Subscription& s : joining_) listeners_.push_back(std::move(s));
    joining_.clear();
}

// The min keeps the result a valid column.
int TGridModel::FirstCol() const { return std::min(fixedCols_, colCount_ - 1); }
int TGridModel::FirstRow() const { return std::min(fixedRows_, rowCount_ - 1); }

// Sends Selection and Scroll even if nothing moved; both callers add Layout.
void TGridModel::RestartAtFirstCell()
{
    col_ = anchorCol_ = leftCol_ = FirstCol();
    row_ = anchorRow_ = topRow_ = FirstRow();
    selection_ = {col_, row_, col_, row_};
    ClampScroll();
    Notify(TGridChange::Selection);
    Notify(TGridChange::Scroll);
}

// Moves only the current cell. The selection and anchor need ClampSelection, so the count setters
// call both.
void TGridModel::ClampCurrent()
{
    const int col = std::clamp(col_, FirstCol(), colCount_ - 1);
    const int row = std::clamp(row_, FirstRow(), rowCount_ - 1);
    if (col == col_ && row == row_) return;
    col_ = col;
    row_ = row;
    Notify(TGridChange::Selection);
}

void TGridModel::ClampSelection()
{
    const TGridRect old = selection_;
    // The lower bound is 0, not FirstCol(), so a selection may cover fixed cells although the
    // current cell is kept off them.
    selection_.Left = std::clamp(selection_.Left, 0, colCount_ - 1);
    selection_.Right = std::clamp(selection_.Right, 0, colCount_ - 1);
    selection_.Top = std::clamp(selection_.Top, 0, rowCount_ - 1);
    selection_.Bottom = std::clamp(selection_.Bottom, 0, rowCount_ - 1);
    anchorCol_ = std::clamp(anchorCol_, 0, colCount_ - 1);
    anchorRow_ = std::clamp(anchorRow_, 0, rowCount_ - 1);
    if (!(selection_ == old)) Notify(TGridChange::Selection);
}

// Sends nothing itself, so callers that must report a scroll compare the old and new positions.
void TGridModel::ClampScroll()
{
    // With 100 rows and 10 visible the last top row is 90. A visible count of 0 is taken as 1. The
    // outer max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int lastTop = std::max(FirstRow(), rowCount_ - std::max(visibleRows_, 1));
    const int lastLeft = std::max(FirstCol(), colCount_ - std::max(visibleCols_, 1));
    topRow_ = std::clamp(topRow_, FirstRow(), lastTop);
    leftCol_ = std::clamp(leftCol_, FirstCol(), lastLeft);
}

void TGridModel::ScrollIntoView()
{
    const int oldTop = topRow_;
    const int oldLeft = leftCol_;
    // Scrolls as little as needed: with top row 0 and 10 visible, row 12 gives 12 - 10 + 1 = 3, so
    // it becomes the last one shown. While the visible count is 0, only scrolling back is
    // possible.
    if (row_ < topRow_) topRow_ = row_;
    else if (visibleRows_ > 0 && row_ >= topRow_ + visibleRows_) topRow_ = row_ - visibleRows_ + 1;
    if (col_ < leftCol_) leftCol_ = col_;
    else if (visibleCols_ > 0 && col_ >= leftCol_ + visibleCols_) leftCol_ = col_ - visibleCols_ + 1;
    ClampScroll();
    if (topRow_ != oldTop || leftCol_ != oldLeft) Notify(TGridChange::Scroll);
}

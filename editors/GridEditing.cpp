/*
 * Handles selection, cursor movement, clipboard, keys and mouse for a grid view, changing cells
 * through its model. Paste parses the clipboard text into a block, fits the block to the selection
 * and tiles it, so nothing is written until the fit is known. Key handling looks for a Tab that
 * leaves the grid before it treats other keys, and reports by return code what the caller has to
 * do. Bulk changes are bracketed by BeginUpdate and EndUpdate, which must stay paired.
 */
#include "editors/GridEditing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/Clipboard.h"

const char* const GridPasteErrorText =
    "The clipboard contents cannot be pasted here.\nMake sure the destination area is as large as \n"
    "the information you want to paste, or select \nonly a single cell where you want to paste.";

void GridSelectAll(TGridView& grid)
{
    TGridModel& model = grid.Model();
    model.SetSelection({model.FixedCols(), model.FixedRows(), model.ColCount() - 1, model.RowCount() - 1});
    grid.SetFocus();
}

// Keeps the selected rows and widens the selection to all data columns.
void GridSelectWholeRows(TGridView& grid)
{
    TGridModel& model = grid.Model();
    const TGridRect s = model.Selection();
    model.SetSelection({model.FixedCols(), s.Top, model.ColCount() - 1, s.Bottom});
    grid.SetFocus();
}

void GridSelectRow(TGridView& grid, int row)
{
    TGridModel& model = grid.Model();
    model.SetSelection({model.FixedCols(), row, model.ColCount() - 1, row});
    grid.SetFocus();
}

void GridSelectCell(int col, int row, TGridView& grid)
{
    TGridModel& model = grid.Model();
    model.SetCurrentCell(col, row);
    model.SetSelection({col, row, col, row});
    grid.SetFocus();
}

void GridResetSelection(TGridModel& grid)
{
    grid.SetSelection({grid.FixedCols(), grid.FixedRows(), grid.FixedCols(), grid.FixedRows()});
}

// Goes right, then to the first data column of the next row. The column is reset before the row
// check, so a false return on the last row leaves the cursor at that row's first data column.
bool GridNextCell(TGridModel& grid)
{
    if (grid.Col() + 1 < grid.ColCount()) {
        grid.SetCol(grid.Col() + 1);
        return true;
    }
    grid.SetCol(grid.FixedCols());
    if (grid.Row() + 1 >= grid.RowCount()) return false;
    grid.SetRow(grid.Row() + 1);
    return true;
}

bool GridNextRow(TGridModel& grid)
{
    if (grid.Row() + 1 >= grid.RowCount()) return false;
    grid.SetRow(grid.Row() + 1);
    return true;
}

// Moves on from the cell that was edited, wherever the cursor is now. Tab goes to the next cell
// and Return to the next row; false means the grid has no further one. Other keys leave the cursor
// alone and give true.
bool GridMoveAfterEdit(TGridModel& grid, int col, int row, WORD key)
{
    if (key == VK_TAB) {
        grid.SetCurrentCell(col, row);
        return GridNextCell(grid);
    }
    if (key == VK_RETURN) {
        grid.SetCurrentCell(col, row);
        return GridNextRow(grid);
    }
    return true;
}

namespace {

// True only if the whole selection lies in fixed rows or fixed columns; a selection that merely
// starts there is not caught.
bool InFixedCells(const TGridModel& grid, const TGridRect& s)
{
    return s.Bottom < grid.FixedRows() || s.Right < grid.FixedCols();
}

// The selection as clipboard text; cut empties each cell once it is read.
AnsiString SelectionText(TGridModel& grid, bool cut)
{
    const TGridRect s = grid.Selection();
    AnsiString text;
    for (int row = s.Top; row <= s.Bottom; ++row) {
        for (int col = s.Left; col <= s.Right; ++col) {
            if (col > s.Left) text += '\t';
            text += grid.Cells(col, row);
            if (cut) grid.SetCell(col, row, "");
        }
        text += "\r\n";
    }
    return text;
}

void ClearCells(TGridModel& grid, const TGridRect& area)
{
    grid.BeginUpdate();
    for (int row = area.Top; row <= area.Bottom; ++row)
        for (int col = area.Left; col <= area.Right; ++col) grid.SetCell(col, row, "");
    grid.EndUpdate();
}

// A pasted block: its rows, each cut into cells at Tab.
struct Block {
    std::vector<std::vector<std::string_view>> rows;
    int width = 0;
    int height() const { return static_cast<int>(rows.size()); }
};

// Rows end at CR LF, CR or LF, as texts from any desktop end their lines; a last row without
// one ends with the text.
Block ParseBlock(std::string_view text)
{
    Block block;
    size_t start = 0;
    const auto addRow = [&](size_t end) {
        block.rows.push_back(SplitAt(text.substr(start, end - start), '\t'));
        block.width = std::max(block.width, static_cast<int>(block.rows.back().size()));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        addRow(i);
        // CR LF counts as one row end; taken separately, the LF would add an empty row.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A closing line break adds no row, while empty text still gives one, so the height is never
    // 0. "a\tb\r\nc" gives two rows and width 2.
    if (start < text.size() || block.rows.empty()) addRow(text.size());
    return block;
}

void WriteBlock(TGridModel& grid, const Block& block, int left, int top)
{
    for (int r = 0; r < block.height(); ++r) {
        const auto& cells = block.rows[static_cast<size_t>(r)];
        // A row shorter than the block's width leaves the remaining cells as they were.
        for (size_t c = 0; c < cells.size(); ++c)
            grid.SetCell(left + static_cast<int>(c), top + r, AnsiString(cells[c]));
    }
}

}  // namespace

void GridCopyToClipboard(TGridView& grid)
{
    grid.SetFocus();
    TGridModel& model = grid.Model();
    if (InFixedCells(model, model.Selection())) return;
    CurrentClipboard().SetText(SelectionText(model, false));
}

void GridCutToClipboard(TGridView& grid)
{
    grid.SetFocus();
    TGridModel& model = grid.Model();
    if (InFixedCells(model, model.Selection())) return;
    model.BeginUpdate();
    CurrentClipboard().SetText(SelectionText(model, true));
    model.EndUpdate();
}

void GridClearSelection(TGridView& grid)
{
    grid.SetFocus();
    TGridModel& model = grid.Model();
    if (InFixedCells(model, model.Selection())) return;
    ClearCells(model, model.Selection());
}

// An empty error does not prove that something was pasted: a selection inside the fixed cells also
// returns with it empty. On a misfit the cells and the selection stay unchanged.
void GridPasteFromClipboard(TGridView& grid, AnsiString& error)
{
    error.clear();
    TGridModel& model = grid.Model();
    const TGridRect selection = model.Selection();
    if (InFixedCells(model, selection)) return;

    const AnsiString text = CurrentClipboard().GetText();
    const Block block = ParseBlock(text);
    const int r = block.height();
    const int c = block.width;
    const int h = selection.Height();
    const int w = selection.Width();

    TGridRect target = selection;
    bool fits = true;
    // A single cell takes the block's full size if the grid has room. A selection one cell wide or
    // high grows in that direction, and the other must be a multiple of the block: 2 rows fit a
    // height of 4, but not 3, since 3 % 2 is 1.
    if (h == 1 && w == 1) {
        target.Right = selection.Left + c - 1;
        target.Bottom = selection.Top + r - 1;
        fits = target.Right < model.ColCount() && target.Bottom < model.RowCount();
    } else if (w == 1) {
        target.Right = selection.Left + c - 1;
        fits = target.Right < model.ColCount() && h % r == 0;
    } else if (h == 1) {
        target.Bottom = selection.Top + r - 1;
        fits = target.Bottom < model.RowCount() && w % c == 0;
    } else {
        fits = w % c == 0 && h % r == 0;
    }
    if (!fits) {
        error = GridPasteErrorText;
        return;
    }

    model.BeginUpdate();
    // Runs over the original selection, not the grown target, so a direction that grew is written
    // once.
    for (int d = 0; d < h; d += r)
        for (int e = 0; e < w; e += c) WriteBlock(model, block, selection.Left + e, selection.Top + d);
    model.SetSelection(target);
    model.EndUpdate();
    grid.SetFocus();
}

// Detects a Tab that would leave the grid: plain Tab on the last cell, or Shift+Tab on the first
// data cell. The key is then set to 0 to mark it as used; in all other cases it stays as it is.
int GridTabKey(const TGridView& grid, WORD& key, TShiftState shift)
{
    const TGridModel& model = grid.Model();
    const bool noModifier = !shift.Shift && !shift.Alt && !shift.Ctrl;
    const bool shiftOnly = shift.Shift && !shift.Alt && !shift.Ctrl;
    if (key == VK_TAB && noModifier && model.Col() == model.ColCount() - 1 && model.Row() == model.RowCount() - 1) {
        key = 0;
        return gkLeaveForward;
    }
    if (key == VK_TAB && shiftOnly && model.Col() == model.FixedCols() && model.Row() == model.FixedRows()) {
        key = 0;
        return gkLeaveBackward;
    }
    return gkNone;
}

int GridKeyDown(TGridView& grid, WORD& key, TShiftState shift)
{
    TGridModel& model = grid.Model();
    if (const int leave = GridTabKey(grid, key, shift); leave != gkNone) return leave;
    switch (key) {
    case VK_RETURN: return GridNextRow(model) ? gkNone : gkLastRow;
    case VK_DELETE: {
        TGridRect area = model.Selection();
        // Keeps Delete off the fixed cells. If the selection lies wholly inside them, the clamped
        // area has its top below its bottom or its left beyond its right, and nothing is cleared.
        area.Left = std::max(area.Left, model.FixedCols());
        area.Top = std::max(area.Top, model.FixedRows());
        ClearCells(model, area);
        return gkNone;
    }
    case VK_F2: grid.DblClick(); return gkNone;
    default: return gkNone;
    }
}

// Returns true for a click on the first row or on a fixed first column. Such a column click below
// the first row also selects its whole row.
bool GridMouseDown(TGridView& grid, TMouseButton button, TShiftState, int x, int y)
{
    TGridModel& model = grid.Model();
    int col = -1;
    int row = -1;
    model.MouseToCell(x, y, col, row);
    bool header = y <= model.RowHeights(0);
    if (model.FixedCols() > 0 && x <= model.ColWidths(0)) {
        if (!header && row >= 0) GridSelectRow(grid, row);
        header = true;
    }
    // A right click outside the selection moves it to the clicked cell; one inside keeps the
    // selected block.
    if (!header && button == TMouseButton::mbRight && col >= 0 && row >= 0 &&
        !model.Selection().Contains(col, row))
        GridSelectCell(col, row, grid);
    return header;
}

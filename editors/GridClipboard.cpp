/*
 * Copies, cuts, clears and pastes a grid's selected cells as tab-separated text, working on the
 * model alone. Copy ends each row with CR LF, and paste counts rows at CR, so a copied block comes
 * back with the same shape. Paste first measures the text, then checks it against the selection,
 * and only then writes, which leaves the grid untouched when the block does not fit.
 */
#include "editors/GridClipboard.h"

#include <algorithm>

#include "platform/core/Clipboard.h"

namespace {

// False when the selection lies wholly inside the fixed rows or columns; one that reaches past
// both passes.
bool HasDataCells(const TGridModel& grid, const TGridRect& selection)
{
    return selection.Bottom >= grid.FixedRows() && selection.Right >= grid.FixedCols();
}

}  // namespace

void GridSelectAll(TGridModel& grid)
{
    grid.SetSelection({grid.FixedCols(), grid.FixedRows(), grid.ColCount() - 1, grid.RowCount() - 1});
}

void GridCopyToClipboard(TGridModel& grid, bool cut)
{
    const TGridRect selection = grid.Selection();
    if (!HasDataCells(grid, selection)) return;
    AnsiString text;
    for (int row = selection.Top; row <= selection.Bottom; ++row) {
        for (int col = selection.Left; col <= selection.Right; ++col) {
            if (col > selection.Left) text += '\t';
            text += grid.Cells(col, row);
            if (cut) grid.SetCell(col, row, "");
        }
        text += "\r\n";
    }
    CurrentClipboard().SetText(text);
}

void GridClearSelection(TGridModel& grid)
{
    const TGridRect selection = grid.Selection();
    if (!HasDataCells(grid, selection)) return;
    // A selection may begin in the fixed cells; the clamp keeps the headings.
    for (int row = std::max(selection.Top, grid.FixedRows()); row <= selection.Bottom; ++row)
        for (int col = std::max(selection.Left, grid.FixedCols()); col <= selection.Right; ++col)
            grid.SetCell(col, row, "");
}

AnsiString GridPasteFromClipboard(TGridModel& grid)
{
    TGridRect target = grid.Selection();
    if (!HasDataCells(grid, target)) return {};
    AnsiString text = CurrentClipboard().GetText();
    // Closes the last row if the text does not. An empty clipboard thus becomes one row with one
    // empty cell, and rows is at least 1 for the remainders below.
    if (text.empty() || text.back() != '\r') {
        if (!(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n")) text += '\r';
    }
    int rows = 0;
    int cols = 1;
    int cells = 1;
    for (char c : text) {
        if (c == '\t') ++cells;
        if (c == '\r') {
            ++rows;
            cols = std::max(cols, cells);
            cells = 1;
        }
    }
    const int h = target.Height();
    const int w = target.Width();
    bool fits = true;
    // A single cell grows to the block's size; a one-cell-wide or one-cell-high selection grows in
    // that direction and must be a multiple of the block in the other. With 2 rows by 3 columns
    // copied, a selection 4 high and 1 wide becomes 4 by 3 and takes two tiles.
    if (h == 1 && w == 1) {
        target.Right = target.Left + cols - 1;
        target.Bottom = target.Top + rows - 1;
        fits = target.Right < grid.ColCount() && target.Bottom < grid.RowCount();
    } else if (w == 1) {
        target.Right = target.Left + cols - 1;
        fits = target.Right < grid.ColCount() && h % rows == 0;
    } else if (h == 1) {
        target.Bottom = target.Top + rows - 1;
        fits = target.Bottom < grid.RowCount() && w % cols == 0;
    } else {
        fits = w % cols == 0 && h % rows == 0;
    }
    if (!fits)
        return "The clipboard contents cannot be pasted here.\nMake sure the destination area is as large as \n"
               "the information you want to paste, or select \nonly a single cell where you want to paste.";
    // The steps use the selection's size from before it grew, so a grown direction gets exactly
    // one tile.
    for (int d = 0; d < std::max(h, 1); d += rows) {
        for (int e = 0; e < std::max(w, 1); e += cols) {
            int col = target.Left + e;
            int row = target.Top + d;
            AnsiString cell;
            for (char c : text) {
                if (c == '\n') {
                    cell.clear();
                } else if (c == '\t') {
                    grid.SetCell(col++, row, cell);
                    cell.clear();
                } else if (c == '\r') {
                    grid.SetCell(col, row++, cell);
                    // Each further row starts again at the tile's left edge.
                    col = target.Left + e;
                    cell.clear();
                } else {
                    cell += c;
                }
            }
        }
    }
    grid.SetSelection(target);
    return {};
}

/*
 * Moves one grid row at a time through a string list; a cut copies first and blanks afterwards, so
 * the list holds the old texts.
 */
#include "editors/ConfigRowClipboard.h"

void CopyGridRow(const TGridModel& grid, int row, TStringList& clipboard)
{
    clipboard.Clear();
    for (const AnsiString& cell : grid.RowCells(row)) clipboard.Add(cell);
}

void CutGridRow(TGridModel& grid, int row, TStringList& clipboard)
{
    CopyGridRow(grid, row, clipboard);
    for (int c = 1; c < grid.ColCount(); ++c) grid.SetCell(c, row, "");
}

bool PasteGridRow(TGridModel& grid, int row, TStringList& clipboard)
{
    if (clipboard.Count() == 0) return false;
    std::vector<AnsiString> cells = clipboard.Lines();
    // The target row's number replaces the copied one in the clipboard as well.
    cells[0] = grid.Cells(0, row);
    clipboard.SetString(0, cells[0]);
    grid.SetRowCells(row, cells);
    return true;
}

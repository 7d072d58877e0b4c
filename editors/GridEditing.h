#pragma once
// The editing helpers that every editor grid shares, without widgets: selection, moving on
// after an edit, block copy, cut, clearing and paste through the clipboard service
// (platform/core/Clipboard.h), and the common key and mouse handling. They work on the grid's
// model; where they give the grid the focus or run its double click they go through the view
// (TGridView). The widget half (in-place editors, the cell painter) is
// editors/forms/GridCellEditor.h.
//
// "First non-fixed" is the column FixedCols (row FixedRows); "last" is ColCount − 1
// (RowCount − 1). A selection lies in the fixed cells when its right column is a fixed column or
// its bottom row a fixed row: copy, cut, clear and paste then do nothing and report nothing.

#include "platform/core/AnsiString.h"
#include "platform/core/GridModel.h"
#include "platform/core/GridView.h"
#include "platform/core/InputCodes.h"

// Selection. All but GridResetSelection give the grid the focus; none moves the current cell
// except GridSelectCell.
void GridSelectAll(TGridView& grid);
// Keeps the selection's rows and widens it to every non-fixed column.
void GridSelectWholeRows(TGridView& grid);
void GridSelectRow(TGridView& grid, int row);
// The cell becomes the selection and the current cell.
void GridSelectCell(int col, int row, TGridView& grid);
// The first non-fixed cell alone.
void GridResetSelection(TGridModel& grid);

// Moving on. GridNextCell: one column right, or back to the first non-fixed column and one row
// down; false at the last row (the column has gone back all the same). GridNextRow: one row
// down; false at the last row, where nothing moves.
bool GridNextCell(TGridModel& grid);
bool GridNextRow(TGridModel& grid);
// After an in-place edit that ended with key at the cell (col, row): Tab goes to the next cell
// and Enter to the next row from that cell (their result); any other key leaves the current
// cell and gives true.
bool GridMoveAfterEdit(TGridModel& grid, int col, int row, WORD key);

// The clipboard holds a block as text: the cells of a row joined by Tab, every row ended by
// CR LF. Copy and cut put the selection there (cut empties its cells); clear empties them
// without the clipboard. Each gives the grid the focus.
void GridCopyToClipboard(TGridView& grid);
void GridCutToClipboard(TGridView& grid);
void GridClearSelection(TGridView& grid);

// Pastes the clipboard's block into the selection. A row ends at CR LF, CR or LF; a text that
// does not end in one still ends its last row there (an empty clipboard is one empty cell).
// One selected cell receives the whole block from there; a selected column (row) receives it
// from its top (left) cell, repeated down (across) when the selection is a multiple of it;
// a larger selection must be a multiple of the block both ways and is tiled with it. A block
// that does not fit sets error to GridPasteErrorText and changes nothing. Otherwise the
// selection becomes the area written and the grid gets the focus. A row shorter than the block
// leaves the rest of its block row as it was.
void GridPasteFromClipboard(TGridView& grid, AnsiString& error);
extern const char* const GridPasteErrorText;

// What the caller of GridKeyDown does next.
enum GridKeyResult : int {
    gkNone = 0,          // nothing further
    gkLeaveBackward = 1, // Shift+Tab at the first non-fixed cell: focus to the previous control
    gkLeaveForward = 2,  // Tab at the last cell: focus to the next control
    gkLastRow = 3,       // Enter at the last row: nothing further
};

// Tab (no modifier) at the last cell and Shift+Tab (Shift only) at the first non-fixed cell set
// key to 0 and give where the focus goes; any other key or cell gives gkNone and keeps the key.
int GridTabKey(const TGridView& grid, WORD& key, TShiftState shift);

// The common start of every editing grid's key-down handler. Tab (no modifier) at the last cell
// and Shift+Tab (Shift only) at the first non-fixed cell set key to 0 and leave the grid; Enter
// moves one row down; Delete empties the non-fixed part of the selection; F2 runs the grid's
// double click.
int GridKeyDown(TGridView& grid, WORD& key, TShiftState shift);

// The common mouse-down handler: true for a press in the header row (y up to the height of row
// 0) or, when the grid has fixed columns, in the first column (x up to its width), so that the
// caller ignores the double click that may follow. A press in the first column below the header
// selects that row. A right press elsewhere picks the cell under it unless the selection holds
// it, so the pop-up menu acts on what was clicked.
bool GridMouseDown(TGridView& grid, TMouseButton button, TShiftState shift, int x, int y);

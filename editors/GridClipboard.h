#pragma once
// The cell clipboard of a grid's pop-up menu over its model: select all, copy and cut as text
// (cells separated by Tab, rows ended by CR LF), delete, and paste of such a block tiled over
// the selection.

#include "platform/core/AnsiString.h"
#include "platform/core/GridModel.h"

void GridSelectAll(TGridModel& grid);
void GridCopyToClipboard(TGridModel& grid, bool cut);
void GridClearSelection(TGridModel& grid);
// The message when the block does not fit the selection, the grid then unchanged; else empty.
AnsiString GridPasteFromClipboard(TGridModel& grid);

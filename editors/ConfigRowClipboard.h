#pragma once
// The configuration editor's row clipboard ("Cut Row", "Copy Row", "Paste Row" of the custom
// search and weather grids): the cells of one row, column 0 first.

#include "platform/core/GridModel.h"
#include "platform/core/StringList.h"

// The clipboard := the cells of the row; cutting also empties the row from column 1 on.
void CopyGridRow(const TGridModel& grid, int row, TStringList& clipboard);
void CutGridRow(TGridModel& grid, int row, TStringList& clipboard);
// The row := the clipboard's cells, except that the row keeps its own number in column 0.
// False (nothing changes) when the clipboard is empty.
bool PasteGridRow(TGridModel& grid, int row, TStringList& clipboard);

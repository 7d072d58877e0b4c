/*
 * Sets up a grid from lists in column order, where the widths decide the column count, and works
 * out its total width.
 */
#include "editors/GridLayout.h"

#include "platform/core/GridModel.h"

void LayoutGrid(TGridModel& grid, int rows, std::initializer_list<const char*> headers,
                std::initializer_list<int> widthsInChars)
{
    grid.SetColCount(static_cast<int>(widthsInChars.size()));
    grid.SetRowCount(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    int col = 0;
    for (const char* header : headers) grid.SetCell(col++, 0, header);
    col = 0;
    for (int width : widthsInChars) grid.SetColWidth(col++, width * kGridCharWidth);
    grid.SetCurrentCell(1, 1);
}

int GridWidth(const TGridModel& grid)
{
    // Columns of 36 and 144 pixels give 4 + 37 + 145 = 186.
    int width = 4;
    for (int col = 0; col < grid.ColCount(); ++col) width += grid.ColWidths(col) + 1;
    return width;
}

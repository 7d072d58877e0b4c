#pragma once
// The editors' grids measure their columns in characters of one width, and size their controls
// from the columns.

#include <initializer_list>

class TGridModel;

// Column widths are given in characters of 9 pixels.
constexpr int kGridCharWidth = 9;
// Sets a grid's counts, one fixed row and column, the header texts of row 0 and the widths.
void LayoutGrid(TGridModel& grid, int rows, std::initializer_list<const char*> headers,
                std::initializer_list<int> widthsInChars);
// The sum of (column width + 1) over the columns, plus 4.
int GridWidth(const TGridModel& grid);

#pragma once
// The widget half of the grid editing helpers (the rest is editors/GridEditing.h): the record of
// an in-place cell editor and the calls that open one over a cell and move on after it, the
// clipboard commands as a pop-up menu's items call them, and the common cell painter.
//
// An in-place editor is a hidden edit box or combo box of the form, a sibling of the grid. The
// form opens it over a cell, checks its text when it loses the focus, writes the cell and hides
// it again; the record keeps which cell it belongs to and the key that ended the edit.

#include <string_view>

#include "editors/GridEditing.h"
#include "platform/qt/Grids.h"
#include "platform/qt/Keys.h"

class TComboBox;
class TComponent;
class TControl;
class TEdit;

struct TGridCellEditor {
    TStringGrid* Grid = nullptr;  // not owned
    TControl* Control = nullptr;  // the open editor; none while idle (not owned)
    int Col = 0;
    int Row = 0;
    WORD Key = 0;                 // what ended the edit: 0, VK_TAB, VK_RETURN or VK_ESCAPE
    // The editor's own key-press handler, so that the form can hand it a Tab that the window
    // would otherwise only use to move the focus.
    TKeyPressEvent SavedKeyPress;
};

// Grid := grid, Key := 0, no Control, Col and Row := the grid's current cell.
void CellEditorAttach(TGridCellEditor& editor, TStringGrid* grid);
// Stores the four values; Key stays.
void CellEditorInit(TGridCellEditor& editor, TControl* control, TStringGrid* grid, int col, int row);
void CellEditorSetKey(TGridCellEditor& editor, WORD key);
// No Control and no SavedKeyPress.
void CellEditorDetach(TGridCellEditor& editor);

// Makes (col, row) the grid's current cell and opens the edit box over it, writable, shown and
// focused with the caret after its text.
void StartCellEdit(TGridCellEditor& editor, TEdit* edit, TStringGrid* grid, int col, int row);
// Makes (col, row) the grid's current cell and opens the combo box over it with the items of
// the comma list, its list dropped down and focused. Choosing the item of the cell's value is
// the caller's.
void StartCellCombo(TGridCellEditor& editor, TStringGrid* grid, TComboBox* combo, int col, int row,
                    std::string_view items);
// Places the open editor over its cell again (after the form was resized).
void CellEditorRelocate(TGridCellEditor& editor);
// Moves on after an edit ended (GridMoveAfterEdit with the record's cell and key), then takes
// the grid's current cell and clears the key. Its result is GridMoveAfterEdit's.
bool CellEditorFinish(TGridCellEditor& editor, TStringGrid* grid);

// The clipboard commands on a pop-up menu's PopupComponent; nothing when it is not a grid.
void GridCopyToClipboard(TComponent* component);
void GridCutToClipboard(TComponent* component);
void GridClearSelection(TComponent* component);
void GridPasteFromClipboard(TComponent* component, AnsiString& error);

// The whole draw-cell handler of the editor grids: fixed cells in the grid's fixed font with
// their lines (cut at CR) centred 16 pixels apart, other cells centred in one line and clipped
// to the cell; the current cell of a grid without the focus looks unselected.
void DrawGridCell(TStringGrid* grid, int col, int row, const TRect& rect, TGridDrawState state);
// The editor grids' fixed font: bold Arial of the grid's font size (the grid then widens the
// columns whose header texts need it). Set it after the grid's font, before its width is taken.
void SetGridHeaderFont(TStringGrid* grid);

/*
 * Lays an edit or combo box over a grid cell and records in a TGridCellEditor which control, cell
 * and key belong to it. The Start functions place, show and focus the control; a key stored by
 * CellEditorSetKey later decides where CellEditorFinish moves the grid's current cell. The
 * remaining functions pass clipboard commands to a component if it is a grid, and paint the cells.
 */
#include "editors/forms/GridCellEditor.h"

#include <algorithm>
#include <vector>

#include <QWidget>

#include "platform/qt/Component.h"
#include "platform/qt/Edit.h"
#include "platform/qt/StdCtrls.h"

void CellEditorAttach(TGridCellEditor& editor, TStringGrid* grid)
{
    editor.Grid = grid;
    editor.Key = 0;
    editor.Control = nullptr;
    editor.Col = grid ? grid->Col() : 0;
    editor.Row = grid ? grid->Row() : 0;
}

void CellEditorInit(TGridCellEditor& editor, TControl* control, TStringGrid* grid, int col, int row)
{
    editor.Control = control;
    editor.Grid = grid;
    editor.Col = col;
    editor.Row = row;
}

void CellEditorSetKey(TGridCellEditor& editor, WORD key) { editor.Key = key; }

// Grid, cell and key are kept, so CellEditorFinish still works after the control has been
// detached.
void CellEditorDetach(TGridCellEditor& editor)
{
    editor.Control = nullptr;
    editor.SavedKeyPress = nullptr;
}

namespace {

// Over the cell, in the parent's coordinates: 2 pixels in for the grid's border.
void PlaceOverCell(TControl* control, TStringGrid* grid, int col, int row)
{
    const TRect cell = grid->CellRect(col, row);
    control->SetBounds(cell.Left + grid->Left() + 2, cell.Top + grid->Top() + 2, cell.Right - cell.Left,
                       cell.Bottom - cell.Top);
}

// The editor comes just before the grid in the tab order, so that Tab in it goes to the grid.
void PutBeforeInTabOrder(TControl* control, TStringGrid* grid)
{
    QWidget* editor = control->Widget();
    QWidget* target = grid->Widget();
    // Qt's tab order only links widgets of the same window.
    if (!editor || !target || editor->window() != target->window()) return;
    QWidget* before = target->previousInFocusChain();
    // With the editor already in front, the calls below would link it to itself.
    if (before == editor) return;
    // Turns A, grid into A, editor, grid.
    QWidget::setTabOrder(before, editor);
    QWidget::setTabOrder(editor, target);
}

}  // namespace

void StartCellEdit(TGridCellEditor& editor, TEdit* edit, TStringGrid* grid, int col, int row)
{
    grid->Model().SetCurrentCell(col, row);
    PlaceOverCell(edit, grid, col, row);
    PutBeforeInTabOrder(edit, grid);
    edit->SetReadOnly(false);
    edit->SetVisible(true);
    // Recorded before the focus moves: the configuration editor's grid exit handlers reset the
    // selection unless a control is set here.
    CellEditorInit(editor, edit, grid, col, row);
    editor.SavedKeyPress = edit->OnKeyPress;
    edit->SetFocus();
    edit->SetSelStart(static_cast<int>(edit->Text().size()));
}

void StartCellCombo(TGridCellEditor& editor, TStringGrid* grid, TComboBox* combo, int col, int row,
                    std::string_view items)
{
    grid->Model().SetCurrentCell(col, row);
    PlaceOverCell(combo, grid, col, row);
    PutBeforeInTabOrder(combo, grid);
    // The combo box is reused, so its entries are rebuilt at each start. Items are split at
    // commas: "Off,On" gives two entries, and an entry cannot contain a comma itself.
    combo->Items().Clear();
    for (std::string_view item : SplitAt(items, ',')) combo->Items().Add(item);
    combo->SetVisible(true);
    combo->SetDroppedDown(true);
    combo->SetFocus();
    CellEditorInit(editor, combo, grid, col, row);
    editor.SavedKeyPress = combo->OnKeyPress;
}

void CellEditorRelocate(TGridCellEditor& editor)
{
    if (editor.Grid && editor.Control) PlaceOverCell(editor.Control, editor.Grid, editor.Col, editor.Row);
}

// The move starts from the edited cell, not from the grid's current one. Afterwards the record
// follows the grid to its new cell, and the key is cleared so that it cannot steer a later move.
bool CellEditorFinish(TGridCellEditor& editor, TStringGrid* grid)
{
    const bool result = GridMoveAfterEdit(grid->Model(), editor.Col, editor.Row, editor.Key);
    editor.Col = grid->Col();
    editor.Row = grid->Row();
    editor.Key = 0;
    return result;
}

namespace {

// Gives null for a null component or one that is not a grid, and the functions below then do
// nothing.
TGridView* GridOf(TComponent* component) { return dynamic_cast<TGridView*>(component); }

}  // namespace

void GridCopyToClipboard(TComponent* component)
{
    if (TGridView* grid = GridOf(component)) GridCopyToClipboard(*grid);
}

void GridCutToClipboard(TComponent* component)
{
    if (TGridView* grid = GridOf(component)) GridCutToClipboard(*grid);
}

void GridClearSelection(TComponent* component)
{
    if (TGridView* grid = GridOf(component)) GridClearSelection(*grid);
}

void GridPasteFromClipboard(TComponent* component, AnsiString& error)
{
    // Cleared first, so that the caller never shows a message left from an earlier paste.
    error.clear();
    if (TGridView* grid = GridOf(component)) GridPasteFromClipboard(*grid, error);
}

void DrawGridCell(TStringGrid* grid, int col, int row, const TRect& rect, TGridDrawState)
{
    TCanvas* canvas = grid->Canvas();
    if (!canvas) return;
    // Without the focus, the current cell is painted in the grid's normal colours and does not
    // stand out as selected.
    if (!grid->Focused() && col == grid->Col() && row == grid->Row()) {
        canvas->Brush.Color = grid->Color();
        canvas->FillRect(rect);
        canvas->Font.Color = grid->Font().Color;
    }
    const AnsiString& text = grid->Cells(col, row);
    const int width = rect.Right - rect.Left;
    // A text 40 wide in a cell 100 wide starts 30 pixels in.
    const auto centred = [&](std::string_view line) { return rect.Left + (width - canvas->TextWidth(line)) / 2; };
    canvas->FillRect(rect);
    if (col < grid->FixedCols() || row < grid->FixedRows()) {
        size_t start = 0;
        // Header texts may have several lines, split at '\r' and set 16 pixels apart: "A\rB" is
        // drawn at 2 and 18 pixels below the top. With no further '\r' the end is the text's size,
        // which ends the loop.
        for (int y = rect.Top + 2;; y += 16) {
            const size_t end = std::min(text.find('\r', start), text.size());
            const std::string_view line = std::string_view(text).substr(start, end - start);
            canvas->TextOut(centred(line), y, line);
            if (end >= text.size()) break;
            start = end + 1;
        }
        return;
    }
    canvas->TextRect(rect, centred(text), rect.Top + 2, text);
}

// Derives the header font from the grid's current font, so SetFont has to be called before this,
// as AddGrid does.
void SetGridHeaderFont(TStringGrid* grid)
{
    TFont header = grid->Font();
    header.Name = "Arial";
    header.Bold = true;
    grid->SetFixedFont(header);
}

#pragma once
// The class library's string grid: a thin view over a TGridModel (platform/core/GridModel.h).
// The model holds the cells, the layout, the current cell and the selection; the grid paints
// them, scrolls them and turns the user's keys and mouse into model changes.
//
// Painting: fixed rows and columns stay in place while the rest scrolls. Every cell is offered
// to OnDrawCell with the canvas prepared as the class library does (fixed cells in FixedColor
// and FixedFont, selected cells in the highlight colours, the others in Color); without a
// handler the grid draws the text itself. Multi-line texts break at CR.
//
// A column is never narrower than the widest line of its fixed cells in FixedFont, with a few
// pixels to spare: whenever texts, layout or fonts change, the grid widens such a column in
// the model. The width a column was given is kept for when its texts need less again.
//
// Keys go to OnKeyDown and OnKeyPress first (TInputEvents); a key they leave moves the current
// cell: arrows, Page Up/Down, Home/End (with Ctrl to the first/last row), Shift extends the
// selection with goRangeSelect, Tab and Shift+Tab step through the cells with goTabs (without
// it Tab leaves the grid). The grid has no editing mode and no typing search of its own.
//
// Mouse: a left press picks the cell (Shift or a drag extends the selection with goRangeSelect),
// a drag on a fixed cell of the first column moves that row (goRowMoving, then OnRowMoved), a
// drag on a column border in the fixed rows sizes the column (goColSizing). OnMouseDown runs
// after the grid's own handling for every press, fixed cells included; a double click is two
// presses and then OnDblClick. A right click then pops up the PopupMenu.
//
// Coordinates of CellRect, MouseToCell and the mouse events are client pixels: inside the
// grid's 2-pixel border, as the class library counts them.

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/GridModel.h"
#include "platform/core/GridView.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"

class GridArea;
class TPopupMenu;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TGridDrawState {
    bool Selected = false;
    bool Focused = false;  // the current cell of a grid that has the focus
    bool Fixed = false;
};

using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& canSelect)>;
using TDrawCellEvent =
    std::function<void(TObject* sender, int col, int row, TRect rect, TGridDrawState state)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMovedEvent = std::function<void(TObject* sender, int fromIndex, int toIndex)>;

class TStringGrid : public TControl, public TInputEvents, public TGridView {
public:
    // A grid over a model of its own (5 × 5, one fixed row and column).
    explicit TStringGrid(TWinControl* parent);
    // A grid showing model, which should outlive it; a grid whose model went first only waits
    // to be freed. The grid answers the model's CanSelectCell and OnRowMoved with its own
    // OnSelectCell and OnRowMoved.
    TStringGrid(TWinControl* parent, TGridModel& model);
    ~TStringGrid() override;

    TGridModel& Model() override { return *model_; }
    const TGridModel& Model() const override { return *model_; }

    // The model's API under the class library's names.
    const AnsiString& Cells(int col, int row) const { return model_->Cells(col, row); }
    void SetCell(int col, int row, const AnsiString& text) { model_->SetCell(col, row, text); }
    int ColCount() const { return model_->ColCount(); }
    int RowCount() const { return model_->RowCount(); }
    void SetColCount(int count) { model_->SetColCount(count); }
    void SetRowCount(int count) { model_->SetRowCount(count); }
    int FixedCols() const { return model_->FixedCols(); }
    int FixedRows() const { return model_->FixedRows(); }
    void SetFixedCols(int count) { model_->SetFixedCols(count); }
    void SetFixedRows(int count) { model_->SetFixedRows(count); }
    int Col() const { return model_->Col(); }
    int Row() const { return model_->Row(); }
    void SetCol(int col) { model_->SetCol(col); }
    void SetRow(int row) { model_->SetRow(row); }
    const TGridRect& Selection() const { return model_->Selection(); }
    void SetSelection(const TGridRect& rect) { model_->SetSelection(rect); }
    int TopRow() const { return model_->TopRow(); }
    void SetTopRow(int row) { model_->SetTopRow(row); }
    int LeftCol() const { return model_->LeftCol(); }
    void SetLeftCol(int col) { model_->SetLeftCol(col); }
    int VisibleRowCount() const { return model_->VisibleRowCount(); }
    int VisibleColCount() const { return model_->VisibleColCount(); }
    int ColWidths(int col) const { return model_->ColWidths(col); }
    int RowHeights(int row) const { return model_->RowHeights(row); }
    void SetColWidth(int col, int width) { model_->SetColWidth(col, width); }
    void SetRowHeight(int row, int height) { model_->SetRowHeight(row, height); }
    int DefaultColWidth() const { return model_->DefaultColWidth(); }
    int DefaultRowHeight() const { return model_->DefaultRowHeight(); }
    void SetDefaultColWidth(int width) { model_->SetDefaultColWidth(width); }
    void SetDefaultRowHeight(int height) { model_->SetDefaultRowHeight(height); }
    int GridLineWidth() const { return model_->GridLineWidth(); }
    void SetGridLineWidth(int width) { model_->SetGridLineWidth(width); }
    TGridOptions Options() const { return model_->Options(); }
    void SetOptions(TGridOptions options) { model_->SetOptions(options); }

    // The cell's rectangle in client pixels, without its grid lines; all 0 when it is not in
    // view.
    TRect CellRect(int col, int row) const;
    void MouseToCell(int x, int y, int& col, int& row) const { model_->MouseToCell(x, y, col, row); }
    int ClientWidth() const;
    int ClientHeight() const;

    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    // The font of the fixed cells; the grid's Font until one is set.
    TFont FixedFont() const { return hasFixedFont_ ? fixedFont_ : Font(); }
    void SetFixedFont(const TFont& font);
    void SetScrollBars(TScrollStyle style);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    // The canvas of the paint in progress, for OnDrawCell; nullptr outside a paint.
    TCanvas* Canvas() const { return canvas_; }

    void SetFocus() override { TControl::SetFocus(); }
    bool Focused() const override { return TControl::Focused(); }
    void DblClick() override;

    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMovedEvent OnRowMoved;

private:
    class Widget_;
    friend class GridArea;
    void Attach();
    void ModelChanged(TGridChange change);
    void FitColumnsToFixedTexts();
    int FixedTextWidth(const AnsiString& text);

    std::unique_ptr<TGridModel> ownModel_;
    TGridModel* model_;
    std::weak_ptr<const void> modelLifetime_;
    Widget_* area_;
    int subscription_ = 0;
    TColor fixedColor_ = clBtnFace;
    TFont fixedFont_;
    bool hasFixedFont_ = false;
    // Per column: the width it was given and the width the grid left it at.
    std::vector<std::pair<int, int>> columnWidths_;
    // Pixel widths of fixed texts in the current fixed font.
    std::unordered_map<AnsiString, int> fixedTextWidths_;
    bool fitting_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    TCanvas* canvas_ = nullptr;
};

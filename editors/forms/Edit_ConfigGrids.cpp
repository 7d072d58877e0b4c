// The configuration editor's grids: their views over the pages' grid models, placed as the
// pages lay them out, and what every grid shares: keys, header clicks, the painter, the focus
// states of the Edit menu and the pop-up menu.

#include "editors/ConfigRowClipboard.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/GridCellEditor.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

#include <QWidget>

namespace {

TShortCut Ctrl(char key) { return ShortCut(static_cast<WORD>(key), TShiftState{false, false, true}); }

// Height of a grid showing rows from `from` on, with the layout of the model.
int GridHeight(const TGridModel& model, int from = 0)
{
    int height = 4;
    for (int r = from; r < model.RowCount(); ++r) height += model.RowHeights(r) + model.GridLineWidth();
    return height;
}

// The left edge of a column in the grid's parent, and the width of a run of columns.
int ColumnLeft(const TStringGrid* grid, int col)
{
    int x = grid->Left() + 2;
    for (int c = 0; c < col; ++c) x += grid->ColWidths(c) + grid->GridLineWidth();
    return x;
}

int ColumnsWidth(const TStringGrid* grid, int from, int to)
{
    int width = 0;
    for (int c = from; c <= to; ++c) width += grid->ColWidths(c) + grid->GridLineWidth();
    return width;
}

TGroupBox* CaptionOver(TWinControl* parent, const char* caption, const TStringGrid* grid, int from, int to)
{
    auto* group = new TGroupBox(parent);
    group->SetCaption(caption);
    group->SetBounds(ColumnLeft(grid, from), grid->Top() - 36, ColumnsWidth(grid, from, to) + 1, 36);
    return group;
}

}  // namespace

TStringGrid* TFrm_Edit_Config::AddGrid(TWinControl* parent, TGridModel& model, int left, int top, int height)
{
    auto* grid = new TStringGrid(parent, model);
    // The widths are counted in characters of 9 pixels; a smaller font keeps the texts in them.
    TFont font;
    font.Height = 12;
    grid->SetFont(font);
    grid->SetScrollBars(TScrollStyle::ssNone);
    SetGridHeaderFont(grid);
    grid->SetBounds(left, top, GridWidth(model) + 2, height + 2);
    grid->OnDrawCell = [this](TObject* sender, int col, int row, TRect rect, TGridDrawState state) {
        SG_DrawCell(sender, col, row, rect, state);
    };
    grid->OnKeyDown = Handler(this, &TFrm_Edit_Config::SG_KeyDown);
    grid->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        StringGridTitleClicked(sender, button, shift, x, y);
    };
    grid->OnEnter = Handler(this, &TFrm_Edit_Config::SG_PopEnter);
    grid->OnExit = Handler(this, &TFrm_Edit_Config::SG_Exit);
    grid->SetPopupMenu(PM_Grid);
    return grid;
}

void TFrm_Edit_Config::BuildGrids()
{
    PM_Grid = new TPopupMenu(this);
    PM_SelAll = new TMenuItem(PM_Grid, "Select All");
    PM_SelAll->SetShortCut(Ctrl('A'));
    PM_SelAll->OnClick = Handler(this, &TFrm_Edit_Config::PM_SelAllClick);
    PM_Copy = new TMenuItem(PM_Grid, "Copy");
    PM_Copy->SetShortCut(Ctrl('C'));
    PM_Copy->OnClick = Handler(this, &TFrm_Edit_Config::PM_CopyClick);
    PM_Cut = new TMenuItem(PM_Grid, "Cut");
    PM_Cut->SetShortCut(Ctrl('X'));
    PM_Cut->OnClick = Handler(this, &TFrm_Edit_Config::PM_CutClick);
    PM_Paste = new TMenuItem(PM_Grid, "Paste");
    PM_Paste->SetShortCut(Ctrl('V'));
    PM_Paste->OnClick = Handler(this, &TFrm_Edit_Config::PM_PasteClick);
    PM_Del = new TMenuItem(PM_Grid, "Delete");
    PM_Del->SetShortCut(ShortCut(VK_DELETE, TShiftState{}));
    PM_Del->OnClick = Handler(this, &TFrm_Edit_Config::PM_DelClick);

    SG_BCSband = AddGrid(TS_BS, bandGrid_, 240, 110, GridHeight(bandGrid_));
    SG_SS = AddGrid(TS_SS, serviceGrid_, 8, 8, GridHeight(serviceGrid_));
    SG_CUS = AddGrid(TS_CUS, customGrid_, 4, 48, GridHeight(customGrid_));
    SG_CUS->OnEnter = Handler(this, &TFrm_Edit_Config::SG_Enter);
    SG_WXS = AddGrid(TS_WXS, weatherGrid_, 8, 88, GridHeight(weatherGrid_));
    SG_WXS->OnEnter = Handler(this, &TFrm_Edit_Config::SG_Enter);
    SG_TO = AddGrid(TS_TO, toneGrid_, 4, 48, GridHeight(toneGrid_));
    SG_SQK = AddGrid(QuickKeys->GB_SQK, systemKeyGrid_, 12, 48, 330);
    SG_SQK->SetWidth(GridWidth(systemKeyGrid_) + 20);
    SG_SQK->SetScrollBars(TScrollStyle::ssVertical);
    SG_GQK = AddGrid(QuickKeys->GB_GQK, groupKeyGrid_, 12, 96, GridHeight(groupKeyGrid_));
    SG_GQK->Hide();
    SG_BCSband->OnExit = Handler(this, &TFrm_Edit_Config::SG_BCSbandExit);

    // The group captions over their columns.
    Custom->GroupBox7->SetBounds(ColumnLeft(SG_CUS, 11), SG_CUS->Top() - 36, ColumnsWidth(SG_CUS, 11, 12) + 1, 36);
    Custom->GroupBox7->Show();
    Custom->WithScan->SetBounds(Custom->GroupBox7->Left() + 4, Custom->GroupBox7->Top() + 18,
                                Custom->GroupBox7->Width() - 8, 16);
    Custom->WithScan->Show();
    // The widest page is the custom search: its grid with its margins, and the page control's
    // frame on both sides.
    constexpr int kPageFrame = 4;
    pageMinWidth_ = SG_CUS->Width() + 2 * SG_CUS->Left() + 2 * kPageFrame;
    CaptionOver(TS_TO, " Alert ", SG_TO, 6, 7);
    CaptionOver(TS_TO, " Tone A ", SG_TO, 8, 8);
    CaptionOver(TS_TO, " Tone B ", SG_TO, 9, 9);
    BuildCellEditors();
    BuildQuickKeyGrids();
}

void TFrm_Edit_Config::SG_DrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state)
{
    DrawGridCell(static_cast<TStringGrid*>(sender), col, row, rect, state);
}

void TFrm_Edit_Config::SG_BCSbandExit(TObject*)
{
    // The exit check of Save, Print and Close leaves the focus and the cell here.
    if (SG_BCSband->Focused()) return;
    // Opening the in-place editor keeps the cell it belongs to.
    if (!CellEditor.Control) GridResetSelection(SG_BCSband->Model());
}

void TFrm_Edit_Config::SG_KeyDown(TObject* sender, WORD& key, TShiftState shift)
{
    auto* grid = dynamic_cast<TStringGrid*>(sender);
    if (!grid) return;
    switch (GridKeyDown(*grid, key, shift)) {
    case gkLeaveBackward: SelectPreviousControl(*grid); break;
    case gkLeaveForward: SelectNextControl(*grid); break;
    default: break;
    }
}

void TFrm_Edit_Config::StringGridTitleClicked(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
{
    if (auto* grid = dynamic_cast<TStringGrid*>(sender)) HeaderClicked = GridMouseDown(*grid, button, shift, x, y) ? 1 : 0;
}

void TFrm_Edit_Config::SG_Enter(TObject* sender)
{
    M_E_Cut->SetEnabled(true);
    M_E_Copy->SetEnabled(true);
    M_E_Paste->SetEnabled(RowClipboard.Count() > 0);
    SG_PopEnter(sender);
}

void TFrm_Edit_Config::SG_PopEnter(TObject* sender)
{
    if (auto* grid = dynamic_cast<TStringGrid*>(sender)) PM_Grid->SetPopupComponent(grid);
}

void TFrm_Edit_Config::SG_Exit(TObject* sender)
{
    auto* grid = dynamic_cast<TStringGrid*>(sender);
    // Save, Print and Close run this as the exit check of the focused grid and leave the focus
    // there: the grid keeps its cell and its row commands.
    if (!grid || grid->Focused()) return;
    // Opening an in-place editor keeps the cell the editor belongs to.
    if (!CellEditor.Control) GridResetSelection(grid->Model());
    for (TMenuItem* item : {M_E_Cut, M_E_Copy, M_E_Paste}) item->SetEnabled(false);
}

void TFrm_Edit_Config::PM_SelAllClick(TObject*)
{
    if (auto* grid = dynamic_cast<TStringGrid*>(PM_Grid->PopupComponent())) GridSelectAll(*grid);
}

void TFrm_Edit_Config::PM_CopyClick(TObject*) { GridCopyToClipboard(PM_Grid->PopupComponent()); }

void TFrm_Edit_Config::PM_CutClick(TObject*)
{
    Modified = 1;
    GridCutToClipboard(PM_Grid->PopupComponent());
}

void TFrm_Edit_Config::PM_PasteClick(TObject*)
{
    Modified = 1;
    AnsiString error;
    GridPasteFromClipboard(PM_Grid->PopupComponent(), error);
    if (!error.empty()) ShowMessage(error);
}

void TFrm_Edit_Config::PM_DelClick(TObject*)
{
    Modified = 1;
    GridClearSelection(PM_Grid->PopupComponent());
}

TStringGrid* TFrm_Edit_Config::RowClipboardGrid() const
{
    switch (PageControl1->ActivePageIndex()) {
    case kPageCustom: return SG_CUS;
    case kPageWeather: return SG_WXS;
    default: return nullptr;
    }
}

void TFrm_Edit_Config::M_E_CopyClick(TObject*)
{
    TStringGrid* grid = RowClipboardGrid();
    if (!grid) return;
    GridSelectWholeRows(*grid);
    // The rows go to the system clipboard as text too.
    GridCopyToClipboard(*grid);
    CopyGridRow(grid->Model(), grid->Row(), RowClipboard);
    M_E_Paste->SetEnabled(true);
}

void TFrm_Edit_Config::M_E_CutClick(TObject*)
{
    TStringGrid* grid = RowClipboardGrid();
    if (!grid) return;
    GridSelectWholeRows(*grid);
    GridCopyToClipboard(*grid);
    CutGridRow(grid->Model(), grid->Row(), RowClipboard);
    Modified = 1;
    M_E_Paste->SetEnabled(true);
}

void TFrm_Edit_Config::M_E_PasteClick(TObject*)
{
    TStringGrid* grid = RowClipboardGrid();
    if (!grid || !PasteGridRow(grid->Model(), grid->Row(), RowClipboard)) return;
    GridSelectWholeRows(*grid);
    Modified = 1;
}

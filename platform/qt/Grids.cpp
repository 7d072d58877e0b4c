/*
 * Draws the cells of a TGridModel and turns keys, mouse and scroll bars into calls on that model.
 * Control runs in a circle: input changes the model, the model reports to ModelChanged, and that
 * fits the columns, sets the scroll bars and repaints. The model may belong to the grid or to
 * someone else, so the input and paint handlers check that it still lives before they use it. Two
 * flags, syncing_ and fitting_, stop the grid from answering changes it is making itself.
 */
#include "platform/qt/Grids.h"

#include <algorithm>
#include <cstdlib>

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/qt/Application.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/InputWidget.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kBorderWidth = 2;      // the sunken border around the client area
constexpr int kSizingMargin = 3;     // how near a column border the sizing cursor appears
constexpr TColor kLineColor = clSilver;
constexpr TColor kFixedLineColor = clGray;
constexpr int kFixedTextMargin = 3;  // room kept on each side of a fixed cell's widest line

TShiftState ShiftOf(Qt::KeyboardModifiers m)
{
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier), m.testFlag(Qt::ControlModifier)};
}

// Buttons other than right and middle count as left.
TMouseButton ButtonOf(Qt::MouseButton button)
{
    if (button == Qt::RightButton) return TMouseButton::mbRight;
    if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

}  // namespace

// The scroll area that paints the cells and turns input into model changes. Its own key
// handling runs after the control's handlers left the key (TInputWidget).
class GridArea : public QAbstractScrollArea {
public:
    TStringGrid* grid = nullptr;

protected:
    // A grid whose model has gone (its owner freed the model first) shows and does nothing.
    bool Live() const { return grid && !grid->modelLifetime_.expired(); }
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Nothing is shifted here: a bar's new value goes to the model, and ModelChanged repaints the
    // viewport.
    void scrollContentsBy(int, int) override {}

    void focusInEvent(QFocusEvent* event) override
    {
        // The focus rectangle and the highlight of the current cell depend on hasFocus(), so
        // gaining or losing the focus needs a repaint.
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusOutEvent(event);
        viewport()->update();
    }
    void changeEvent(QEvent* event) override
    {
        QAbstractScrollArea::changeEvent(event);
        // The fixed font's unset parts come from this font: the fixed texts are measured anew.
        if (event->type() != QEvent::FontChange || !Live()) return;
        // The cached widths were measured with the old font and would be found again unless
        // cleared first.
        grid->fixedTextWidths_.clear();
        grid->FitColumnsToFixedTexts();
    }

public:
    void SyncLayout();
    bool Syncing() const { return syncing_; }

private:
    // What the pressed left button is doing. It is set on press, followed on move and ended on
    // release; dragFrom_ and dragTo_ have a meaning just in the modes that set them.
    enum class Drag { None, Select, MoveRow, SizeCol };
    void MouseDownEvent(QMouseEvent* event);
    int SizingColumnAt(int x, int y) const;
    void PaintCell(QPainter& painter, int col, int row, const QRect& rect);

    Drag drag_ = Drag::None;
    int dragFrom_ = -1;  // the moved row, or the sized column
    int dragTo_ = -1;    // the row a moved row would land on
    // True while SyncLayout writes the scroll bars: their signals are then not sent back to the
    // model, and a nested SyncLayout returns at once.
    bool syncing_ = false;
};

class TStringGrid::Widget_ : public TInputWidget<GridArea, TStringGrid> {};

TStringGrid::TStringGrid(TWinControl* parent)
    : TControl(parent, new Widget_()), ownModel_(std::make_unique<TGridModel>()), model_(ownModel_.get()),
      area_(static_cast<Widget_*>(Widget()))
{
    Attach();
}

// The caller keeps ownership of this model; ownModel_ stays empty and modelLifetime_ tells whether
// the model still exists.
TStringGrid::TStringGrid(TWinControl* parent, TGridModel& model)
    : TControl(parent, new Widget_()), model_(&model), area_(static_cast<Widget_*>(Widget()))
{
    Attach();
}

// Shared by both constructors, after model_ and area_ are set. It links widget, model and grid,
// and the destructor has to undo the same links.
void TStringGrid::Attach()
{
    modelLifetime_ = model_->Lifetime();
    area_->grid = this;
    area_->Bind(this);
    area_->setFocusPolicy(Qt::StrongFocus);
    area_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area_->setLineWidth(kBorderWidth);
    // Without tracking, moves would arrive only while a button is down, and the sizing cursor
    // could not appear on hovering.
    area_->viewport()->setMouseTracking(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetColor(clWindow);
    // The bars are set from the model while it is laid out; only the user's scrolling goes back.
    QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, area_, [this](int value) {
        if (!area_->Syncing() && !modelLifetime_.expired()) GuardEvent([&] { model_->SetTopRow(value); });
    });
    QObject::connect(area_->horizontalScrollBar(), &QScrollBar::valueChanged, area_, [this](int value) {
        if (!area_->Syncing() && !modelLifetime_.expired()) GuardEvent([&] { model_->SetLeftCol(value); });
    });
    // The model has one such callback, so a later grid on the same model would take its place. It
    // asks OnSelectCell, whose answer starts as true, so without a handler the cell may be
    // selected.
    model_->CanSelectCell = [this](int col, int row) {
        bool canSelect = true;
        if (OnSelectCell) {
            TSelectCellEvent handler = OnSelectCell;
            handler(this, col, row, canSelect);
        }
        return canSelect;
    };
    model_->OnRowMoved = [this](int from, int to) {
        if (!OnRowMoved) return;
        TMovedEvent handler = OnRowMoved;
        handler(this, from, to);
    };
    subscription_ = model_->Subscribe([this](TGridChange change) { ModelChanged(change); });
    // Called once by hand, because the subscription reports later changes only: this sets the Tab
    // handling, column widths and scroll bars for the model as it is now.
    ModelChanged(TGridChange::Layout);
}

TStringGrid::~TStringGrid()
{
    if (popupMenu_) popupMenu_->DetachFrom(this);
    // A model that has gone must not be touched. One that lives on must lose its callbacks, since
    // they hold this grid's pointer.
    if (!modelLifetime_.expired()) {
        model_->Unsubscribe(subscription_);
        model_->CanSelectCell = nullptr;
        model_->OnRowMoved = nullptr;
    }
    area_->Bind(nullptr);
    // The widget is not deleted in this body; with the link cut, Live() is false and its handlers
    // do nothing if an event still arrives.
    area_->grid = nullptr;
}

void TStringGrid::ModelChanged(TGridChange change)
{
    // With goTabs, Tab reaches the handlers and then steps through the cells.
    if (change == TGridChange::Layout) SetWantsTab(model_->HasOption(goTabs));
    // Fitting comes before SyncLayout, because the column widths decide how many columns fit and
    // so the range of the horizontal bar.
    if (change == TGridChange::Layout || change == TGridChange::Cells) FitColumnsToFixedTexts();
    if (change == TGridChange::Layout || change == TGridChange::Scroll) area_->SyncLayout();
    area_->viewport()->update();
}

// Gives the cell's rectangle in viewport pixels, with right and bottom exclusive, or an empty one
// for a cell out of view. With a client width of 100, a cell at 50 that is 64 wide gives 50 to
// 114, uncut, while one starting at 100 gives the empty rectangle.
TRect TStringGrid::CellRect(int col, int row) const
{
    const int x = model_->ColLeft(col);
    const int y = model_->RowTop(row);
    if (x < 0 || y < 0) return {};
    if (x >= ClientWidth() || y >= ClientHeight()) return {};
    return {x, y, x + model_->ColWidths(col), y + model_->RowHeights(row)};
}

int TStringGrid::ClientWidth() const { return area_->viewport()->width(); }
int TStringGrid::ClientHeight() const { return area_->viewport()->height(); }

void TStringGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    area_->viewport()->update();
}

void TStringGrid::SetFixedFont(const TFont& font)
{
    fixedFont_ = font;
    hasFixedFont_ = true;
    // Widths in the cache belong to the former fixed font.
    fixedTextWidths_.clear();
    FitColumnsToFixedTexts();
    area_->viewport()->update();
}

// The widest of the text's lines (cut at CR) in the fixed font.
int TStringGrid::FixedTextWidth(const AnsiString& text)
{
    if (text.empty()) return 0;
    const auto known = fixedTextWidths_.find(text);
    if (known != fixedTextWidths_.end()) return known->second;
    // Measured with the same font that PaintCell draws fixed cells in, its unset parts taken from
    // the widget; otherwise the texts would not fit the width computed here.
    const QFontMetrics metrics(ToQFont(FixedFont(), area_->font()));
    int widest = 0;
    for (const QString& line : ToQString(text).split('\r')) widest = std::max(widest, metrics.horizontalAdvance(line));
    fixedTextWidths_.emplace(text, widest);
    return widest;
}

// Widens columns so that their fixed texts fit, while remembering the width each was given.
// Example: a column given 64 with a text 70 wide is shown at 70 + 2 * 3 = 76. On the next fit 76
// equals shown, so given stays 64, and a text shrunk to 40 brings the column back to 64. If the
// user drags it to 100, that differs from shown and becomes the new given width.
void TStringGrid::FitColumnsToFixedTexts()
{
    // SetColWidth below can report a change that leads back here through ModelChanged; the flag
    // ends that round.
    if (fitting_ || modelLifetime_.expired()) return;
    fitting_ = true;
    TGridModel& model = *model_;
    // New columns start at -1, which matches no real width, so their first width is taken as
    // given. Entries of removed columns are dropped.
    columnWidths_.resize(static_cast<size_t>(std::max(model.ColCount(), 0)), {-1, -1});
    for (int c = 0; c < model.ColCount(); ++c) {
        auto& [given, shown] = columnWidths_[static_cast<size_t>(c)];
        const int current = model.ColWidths(c);
        // A width set from outside since the last fit is the column's new given width.
        if (current != shown) given = current;
        int needed = 0;
        // In a fixed column every row is a fixed cell; in the others just the header rows are, so
        // long texts in ordinary cells do not widen a column.
        const int rows = c < model.FixedCols() ? model.RowCount() : model.FixedRows();
        for (int r = 0; r < rows; ++r) needed = std::max(needed, FixedTextWidth(model.Cells(c, r)));
        // A column whose fixed cells are empty keeps its given width without the margin.
        const int width = needed > 0 ? std::max(given, needed + 2 * kFixedTextMargin) : given;
        shown = width;
        if (width != current) model.SetColWidth(c, width);
    }
    fitting_ = false;
}

void TStringGrid::SetScrollBars(TScrollStyle style)
{
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A bar that comes or goes can change the viewport's size, and with it the visible counts.
    area_->SyncLayout();
}

void TStringGrid::SetPopupMenu(TPopupMenu* menu)
{
    // The old menu is detached first, or it would keep a link to this grid.
    if (popupMenu_) popupMenu_->DetachFrom(this);
    popupMenu_ = menu;
    // The callback lets the menu end the link from its side; with the pointer cleared, neither the
    // destructor nor the next SetPopupMenu calls that menu again.
    if (popupMenu_) popupMenu_->AttachTo(this, [this] { popupMenu_ = nullptr; });
}

void TStringGrid::DblClick()
{
    if (!OnDblClick) return;
    TNotifyEvent handler = OnDblClick;
    handler(this);
}

// The scroll bars follow the model: their value is the first scrolled row (column) itself.
void GridArea::SyncLayout()
{
    if (!Live() || syncing_) return;
    syncing_ = true;
    TGridModel& model = grid->Model();
    // The visible counts are stored first, because the bar ranges below are computed from them.
    model.SetVisibleRowCount(model.RowsFitting(viewport()->height()));
    model.SetVisibleColCount(model.ColsFitting(viewport()->width()));
    const auto sync = [](QScrollBar* bar, int first, int count, int visible, int value) {
        // Example: with 1 fixed row, 100 rows and 10 visible the range is 1 to 90, and at 90 the
        // last ten rows show. With 5 rows and 10 visible it is 1 to 1, so no bar is needed.
        // Counting at least one visible row keeps the last row reachable when none fits whole.
        bar->setRange(first, std::max(first, count - std::max(visible, 1)));
        bar->setPageStep(std::max(visible, 1));
        bar->setValue(value);
    };
    sync(verticalScrollBar(), model.FixedRows(), model.RowCount(), model.VisibleRowCount(), model.TopRow());
    sync(horizontalScrollBar(), model.FixedCols(), model.ColCount(), model.VisibleColCount(), model.LeftCol());
    syncing_ = false;
}

void GridArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SyncLayout();
}

bool GridArea::focusNextPrevChild(bool next)
{
    // With goTabs the grid keeps Tab and Shift+Tab for its cells.
    if (Live() && grid->Model().HasOption(goTabs)) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Reads the current cell once, works out a target from it and leaves the limits to SetCurrentCell:
// the arrow and page keys pass their targets on unclamped. Keys not used here are ignored, so that
// Qt offers them to the parent widget.
void GridArea::keyPressEvent(QKeyEvent* event)
{
    if (!Live()) return QAbstractScrollArea::keyPressEvent(event);
    TGridModel& model = grid->Model();
    const TShiftState shift = ShiftOf(event->modifiers());
    const TSelectionMove move =
        shift.Shift && model.HasOption(goRangeSelect) ? TSelectionMove::Extend : TSelectionMove::Collapse;
    const int firstCol = model.FixedCols();
    const int firstRow = model.FixedRows();
    const int lastCol = model.ColCount() - 1;
    const int lastRow = model.RowCount() - 1;
    // At least 1, so the page keys still move when no row fits whole.
    const int page = std::max(model.VisibleRowCount(), 1);
    int col = model.Col();
    int row = model.Row();
    bool handled = true;
    GuardEvent([&] {
        switch (event->key()) {
        case Qt::Key_Up: model.SetCurrentCell(col, row - 1, move); break;
        case Qt::Key_Down: model.SetCurrentCell(col, row + 1, move); break;
        case Qt::Key_Left: model.SetCurrentCell(col - 1, row, move); break;
        case Qt::Key_Right: model.SetCurrentCell(col + 1, row, move); break;
        case Qt::Key_PageUp:
            // The view moves by the same page as the current cell, so the cell keeps its place on
            // screen where the limits allow: top row 20 and row 25 with a page of 10 become 30 and
            // 35.
            model.SetTopRow(model.TopRow() - page);
            model.SetCurrentCell(col, row - page, move);
            break;
        case Qt::Key_PageDown:
            model.SetTopRow(model.TopRow() + page);
            model.SetCurrentCell(col, row + page, move);
            break;
        case Qt::Key_Home: model.SetCurrentCell(firstCol, shift.Ctrl ? firstRow : row, move); break;
        case Qt::Key_End: model.SetCurrentCell(lastCol, shift.Ctrl ? lastRow : row, move); break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Without goTabs, or with Alt held, Tab is not a cell step and is passed on.
            if (!model.HasOption(goTabs) || shift.Alt) {
                handled = false;
                break;
            }
            // Steps through the cells and wraps round at either end.
            if (shift.Shift || event->key() == Qt::Key_Backtab) {
                // Example for Tab with one fixed row and column in a grid of 4 columns and 5 rows:
                // from column 3, row 4 the column passes 3 and returns to 1, the row passes 4 and
                // returns to 1. Shift+Tab from there goes back to column 3, row 4. Fixed cells are
                // skipped.
                if (--col < firstCol) {
                    col = lastCol;
                    if (--row < firstRow) row = lastRow;
                }
            } else if (++col > lastCol) {
                col = firstCol;
                if (++row > lastRow) row = firstRow;
            }
            model.SetCurrentCell(col, row);
            break;
        default: handled = false; break;
        }
    });
    if (!handled) event->ignore();
}

namespace {

// A cell's text at its top left, as the grid shows it without an OnDrawCell handler; CR breaks
// lines.
void DrawDefaultText(TCanvas& canvas, const TRect& rect, const AnsiString& text)
{
    const int lineHeight = canvas.TextHeight(text);
    size_t start = 0;
    int y = rect.Top + 2;
    // The test includes the end so that a last empty line is handled too. For "A\rB" start goes 0,
    // 2, 4: "A" and "B" are drawn, and 4 is past the size of 3. An empty text makes one pass.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        canvas.TextRect(rect, rect.Left + 2, y, std::string_view(text).substr(start, end - start));
        start = end + 1;
        y += lineHeight;
    }
}

}  // namespace

// Paints one cell: it settles state, brush and font, then lets OnDrawCell draw over the filled
// background, or draws the text itself.
void GridArea::PaintCell(QPainter& painter, int col, int row, const QRect& qrect)
{
    const TGridModel& model = grid->Model();
    const bool fixed = col < model.FixedCols() || row < model.FixedRows();
    const bool focusedCell = hasFocus() && col == model.Col() && row == model.Row();
    TGridDrawState state;
    state.Fixed = fixed;
    state.Focused = focusedCell;
    // The current cell of a focused grid is left unhighlighted unless goDrawFocusSelected is set;
    // the focus rectangle marks it instead. Fixed cells are not shown selected even if the
    // selection covers them.
    state.Selected = !fixed && model.Selection().Contains(col, row) &&
                     (!focusedCell || model.HasOption(goDrawFocusSelected));
    TBrush brush;
    TFont font = fixed ? grid->FixedFont() : grid->Font();
    if (fixed) {
        brush.Color = grid->FixedColor();
    } else if (state.Selected) {
        brush.Color = clHighlight;
        font.Color = clHighlightText;
    } else {
        brush.Color = grid->Color() == clDefault ? clWindow : grid->Color();
    }
    // Resolved here because the colour conversion does not know clDefault.
    if (font.Color == clDefault) font.Color = clWindowText;
    // Computed from the width, since QRect::right() is the last pixel inside: left 10 and width 20
    // give 30 here, where right() would give 29.
    const TRect rect{qrect.left(), qrect.top(), qrect.left() + qrect.width(), qrect.top() + qrect.height()};
    // Whatever a handler changes on the painter, such as clipping or pen, is undone before the
    // next cell.
    painter.save();
    TCanvas canvas(painter, font, brush);
    // Points at a local object, so it holds just while this cell is drawn and is cleared below.
    grid->canvas_ = &canvas;
    GuardEvent([&] {
        canvas.FillRect(rect);
        if (grid->OnDrawCell) {
            TDrawCellEvent handler = grid->OnDrawCell;
            handler(grid, col, row, rect, state);
        } else {
            DrawDefaultText(canvas, rect, model.Cells(col, row));
        }
    });
    grid->canvas_ = nullptr;
    painter.restore();
    if (focusedCell) {
        // Drawn after the handler and on a fresh canvas, so custom drawing neither covers the
        // focus rectangle nor changes its font or brush.
        TCanvas focus(painter, font, brush);
        focus.DrawFocusRect(rect);
    }
}

void GridArea::paintEvent(QPaintEvent*)
{
    if (!Live()) return;
    const TGridModel& model = grid->Model();
    QPainter painter(viewport());
    painter.setFont(font());
    const int width = viewport()->width();
    const int height = viewport()->height();
    const TColor background = grid->Color() == clDefault ? clWindow : grid->Color();
    // Covers the area beyond the last row and column, which no cell paints.
    painter.fillRect(viewport()->rect(), ToQColor(background));
    const int line = model.GridLineWidth();
    // The rows and columns in view, fixed ones first.
    std::vector<int> rows;
    for (int r = 0; r < model.FixedRows(); ++r) rows.push_back(r);
    // Scrolled rows begin at TopRow, right below the fixed ones. The test on y is made before
    // adding the row, so a row cut by the lower edge is still painted.
    for (int r = model.TopRow(), y = model.FixedHeight(); r < model.RowCount() && y < height; ++r) {
        rows.push_back(r);
        y += model.RowHeights(r) + line;
    }
    std::vector<int> cols;
    for (int c = 0; c < model.FixedCols(); ++c) cols.push_back(c);
    for (int c = model.LeftCol(), x = model.FixedWidth(); c < model.ColCount() && x < width; ++c) {
        cols.push_back(c);
        x += model.ColWidths(c) + line;
    }
    int y = 0;
    for (int row : rows) {
        const int h = model.RowHeights(row);
        int x = 0;
        for (int col : cols) {
            const int w = model.ColWidths(col);
            PaintCell(painter, col, row, QRect(x, y, w, h));
            if (line > 0) {
                // A line belongs to the cell on its left or above, and that cell decides its
                // colour and which option turns it on.
                const bool fixed = col < model.FixedCols() || row < model.FixedRows();
                const bool vertical = model.HasOption(fixed ? goFixedVertLine : goVertLine);
                const bool horizontal = model.HasOption(fixed ? goFixedHorzLine : goHorzLine);
                const QColor color = ToQColor(fixed ? kFixedLineColor : kLineColor);
                if (vertical) painter.fillRect(QRect(x + w, y, line, h + line), color);
                if (horizontal) painter.fillRect(QRect(x, y + h, w + line, line), color);
            }
            x += w + line;
        }
        y += h + line;
    }
    if (drag_ == Drag::MoveRow && dragTo_ >= 0) {
        // Where the dragged row would land.
        const int top = model.RowTop(dragTo_);
        // A negative top means that the target row is not in view, so no mark is drawn.
        if (top >= 0) {
            // A row moved down lands behind its target, one moved up lands before it: dragging row
            // 2 to row 5 marks the bottom of row 5, dragging it to row 1 marks the top of row 1.
            const int mark = dragTo_ > dragFrom_ ? top + model.RowHeights(dragTo_) : top;
            painter.fillRect(QRect(0, mark - 1, width, 2), ToQColor(clBlack));
        }
    }
}

// Finds the column whose right border is near x, or -1. Sizing works in the fixed header rows
// alone, so without them no column can be sized. With a border at 100 and a margin of 3, positions
// 97 to 103 match.
int GridArea::SizingColumnAt(int x, int y) const
{
    const TGridModel& model = grid->Model();
    if (!model.HasOption(goColSizing) || y >= model.FixedHeight()) return -1;
    for (int c = 0; c < model.ColCount(); ++c) {
        const int left = model.ColLeft(c);
        // Columns scrolled out of view have no border to grab.
        if (left < 0) continue;
        const int right = left + model.ColWidths(c);
        if (std::abs(x - right) <= kSizingMargin) return c;
    }
    return -1;
}

void GridArea::mousePressEvent(QMouseEvent* event)
{
    if (!Live()) return;
    TGridModel& model = grid->Model();
    const QPoint pos = event->position().toPoint();
    int col = -1;
    int row = -1;
    model.MouseToCell(pos.x(), pos.y(), col, row);
    if (event->button() == Qt::LeftButton) {
        GuardEvent([&] {
            // Sizing is tested first: a border in the header lies within some cell, and the other
            // tests would otherwise take the press.
            const int sized = SizingColumnAt(pos.x(), pos.y());
            if (sized >= 0) {
                drag_ = Drag::SizeCol;
                dragFrom_ = sized;
            } else if (model.HasOption(goRowMoving) && col >= 0 && col < model.FixedCols() &&
                       row >= model.FixedRows()) {
                drag_ = Drag::MoveRow;
                dragFrom_ = row;
                dragTo_ = row;
            } else if (col >= model.FixedCols() && row >= model.FixedRows()) {
                const bool extend = event->modifiers().testFlag(Qt::ShiftModifier) && model.HasOption(goRangeSelect);
                model.SetCurrentCell(col, row, extend ? TSelectionMove::Extend : TSelectionMove::Collapse);
                // Without goRangeSelect the press selects a cell but starts no drag, so moving the
                // mouse does not change the selection.
                if (model.HasOption(goRangeSelect)) drag_ = Drag::Select;
            }
        });
    }
    // After the grid's own work, and for any button, so OnMouseDown finds the new current cell
    // already set by a left press.
    MouseDownEvent(event);
}

void GridArea::MouseDownEvent(QMouseEvent* event)
{
    // The model is checked again, because handlers run by the selection above may have ended it.
    if (!Live() || !grid->OnMouseDown) return;
    const QPoint pos = event->position().toPoint();
    TMouseEvent handler = grid->OnMouseDown;
    TStringGrid* sender = grid;
    GuardEvent([&] { handler(sender, ButtonOf(event->button()), ShiftOf(event->modifiers()), pos.x(), pos.y()); });
}

void GridArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!Live()) return;
    TGridModel& model = grid->Model();
    const QPoint pos = event->position().toPoint();
    int col = -1;
    int row = -1;
    model.MouseToCell(pos.x(), pos.y(), col, row);
    GuardEvent([&] {
        switch (drag_) {
        case Drag::None:
            // The cursor changes while no drag is on; during a sizing drag it keeps the shape it
            // had at the press.
            viewport()->setCursor(SizingColumnAt(pos.x(), pos.y()) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
            break;
        case Drag::Select:
            // Outside the cells the drag goes on at the nearest end: left of the grid it takes the
            // first scrollable column, otherwise the last one.
            if (col < 0) col = pos.x() < 0 ? model.FixedCols() : model.ColCount() - 1;
            if (row < 0) row = pos.y() < 0 ? model.FixedRows() : model.RowCount() - 1;
            // Small moves inside one cell would otherwise select it again and again.
            if (col != model.Col() || row != model.Row()) model.SetCurrentCell(col, row, TSelectionMove::Extend);
            break;
        case Drag::MoveRow:
            if (row < 0) row = pos.y() < 0 ? model.FixedRows() : model.RowCount() - 1;
            // A pointer over the header rows counts as the first movable row, so a row cannot be
            // dropped among the fixed ones.
            dragTo_ = std::max(row, model.FixedRows());
            viewport()->update();
            break;
        // The width runs from the column's left edge to the pointer, so a column at 50 with the
        // pointer at 130 becomes 80 wide; left of its edge it is 0.
        case Drag::SizeCol: model.SetColWidth(dragFrom_, std::max(pos.x() - model.ColLeft(dragFrom_), 0)); break;
        }
    });
}

void GridArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Live() || event->button() != Qt::LeftButton) return;
    const Drag ended = drag_;
    // Ended before the row is moved, so that a handler run by MoveRow finds no drag in progress.
    drag_ = Drag::None;
    if (ended == Drag::MoveRow) {
        viewport()->update();
        // Dropping a row on itself is no move, and OnRowMoved is not called for it.
        if (dragTo_ >= 0 && dragTo_ != dragFrom_) GuardEvent([&] { grid->Model().MoveRow(dragFrom_, dragTo_); });
    }
}

void GridArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!Live()) return;
    // The second press of the double click has already come as a press of its own.
    if (event->button() == Qt::LeftButton) GuardEvent([&] { grid->DblClick(); });
}

void GridArea::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a menu of its own the grid leaves the request to the control that holds it.
    if (!Live() || !grid->PopupMenu()) {
        event->ignore();
        return;
    }
    GuardEvent([&] { grid->PopupMenu()->PopupFrom(grid, event->globalPos().x(), event->globalPos().y()); });
}

/*
 * Moves channels or talk-group IDs between a group and a grid model, and adds, copies, deletes and
 * inserts them there as whole rows. Loading writes a row of cell texts for each entry and keeps
 * its step or priority in hidden_; saving empties the group and rebuilds it from the rows. Grid
 * row n belongs to hidden_[n - 1], so code that changes the rows must change hidden_ in step. The
 * number texts in column 0 are ordinary cells, which deleting and inserting do not rewrite;
 * Renumber does.
 */
#include "editors/SystemGridPage.h"

#include <algorithm>

#include "editors/SystemCells.h"

TSystemGridPage::TSystemGridPage(TGridModel& grid, TGridKind kind) : grid_(grid), kind_(kind)
{
    const auto columns = GridColumns(kind);
    grid_.SetColCount(std::max<int>(static_cast<int>(columns.size()), 2));
    grid_.SetRowCount(2);
    grid_.SetFixedCols(1);
    grid_.SetFixedRows(1);
    for (size_t c = 0; c < columns.size(); ++c) {
        grid_.SetCell(static_cast<int>(c), 0, columns[c].Header);
        grid_.SetColWidth(static_cast<int>(c), columns[c].WidthChars * kGridCharWidth);
    }
}

void TSystemGridPage::ShowRows(int rows)
{
    shown_ = rows > 0;
    // Three entries give 4 grid rows, and none gives 2: the header and a blank row, with hidden_
    // empty.
    grid_.SetRowCount(std::max(rows, 1) + 1);
    grid_.SetFixedRows(1);
    hidden_.assign(static_cast<size_t>(std::max(rows, 0)), AnsiString());
    if (!shown_) grid_.SetRowCells(1, std::vector<AnsiString>(static_cast<size_t>(grid_.ColCount())));
}

void TSystemGridPage::SetRow(int row, const std::vector<AnsiString>& cells)
{
    std::vector<AnsiString> full = cells;
    full.resize(static_cast<size_t>(grid_.ColCount()));
    grid_.SetRowCells(row, full);
}

void TSystemGridPage::Clear() { ShowRows(0); }

void TSystemGridPage::LoadChannels(const TKALD_cgroup& group)
{
    // Null entries get no row. Channels A, null, B fill rows 1 and 2, and hidden_[1] is B's step;
    // a later save writes two channels.
    std::vector<const TKALD_channel*> channels;
    for (const auto& channel : group.Channels)
        if (channel) channels.push_back(channel.get());
    ShowRows(static_cast<int>(channels.size()));
    for (size_t i = 0; i < channels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetRow(row, ChannelRowCells(kind_, *channels[i], row));
        hidden_[i] = channels[i]->Step;
    }
    grid_.SetSelection({1, 1, 1, 1});
}

void TSystemGridPage::LoadTgids(const TKALD_tgroup& group)
{
    std::vector<const TKALD_tgid*> tgids;
    for (const auto& tgid : group.Tgids)
        if (tgid) tgids.push_back(tgid.get());
    ShowRows(static_cast<int>(tgids.size()));
    for (size_t i = 0; i < tgids.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetRow(row, TgidRowCells(*tgids[i], row));
        hidden_[i] = tgids[i]->Priority;
    }
    grid_.SetSelection({1, 1, 1, 1});
}

void TSystemGridPage::SaveChannels(TKALD_cgroup& group) const
{
    // The channels are built anew, so a field with neither a cell nor a hidden value ends as
    // AddChannel sets it. A hidden grid has no data rows and leaves the group empty.
    group.Channels.clear();
    for (int row = 1; row <= DataRows(); ++row) {
        TKALD_channel& channel = group.AddChannel();
        StoreChannelRow(kind_, grid_.RowCells(row), channel);
        channel.Step = hidden_[static_cast<size_t>(row - 1)];
    }
}

void TSystemGridPage::SaveTgids(TKALD_tgroup& group) const
{
    group.Tgids.clear();
    for (int row = 1; row <= DataRows(); ++row) {
        TKALD_tgid& tgid = group.AddTgid();
        StoreTgidRow(grid_.RowCells(row), tgid);
        tgid.Priority = hidden_[static_cast<size_t>(row - 1)];
    }
}

void TSystemGridPage::AddRow()
{
    if (shown_) {
        grid_.SetRowCount(grid_.RowCount() + 1);
    } else {
        // The blank row that a hidden grid keeps becomes the new row, so the count stays at 2.
        shown_ = true;
        grid_.SetRowCount(2);
        grid_.SetFixedRows(1);
    }
    hidden_.emplace_back();
    const int row = grid_.RowCount() - 1;
    std::vector<AnsiString> cells{FormatRight(row, 4)};
    for (const AnsiString& cell : DefaultRowCells(kind_)) cells.push_back(cell);
    SetRow(row, cells);
    grid_.SetCurrentCell(1, row);
    grid_.SetSelection({1, row, 1, row});
}

void TSystemGridPage::SelectWholeRows()
{
    TGridRect selection = grid_.Selection();
    selection.Left = grid_.FixedCols();
    selection.Right = grid_.ColCount() - 1;
    // A selection that touches the header is moved down to row 1. The bottom is not limited here;
    // CopyRows and DeleteRows stop at DataRows() themselves.
    selection.Top = std::max(selection.Top, 1);
    selection.Bottom = std::max(selection.Bottom, selection.Top);
    grid_.SetSelection(selection);
}

void TSystemGridPage::CopyRows(TRowClipboard& clipboard)
{
    clipboard.clear();
    if (!shown_) return;
    SelectWholeRows();
    const TGridRect selection = grid_.Selection();
    for (int row = selection.Top; row <= selection.Bottom && row <= DataRows(); ++row) {
        std::vector<AnsiString> cells = grid_.RowCells(row);
        // The extra last cell makes the row longer than the grid has columns, which is how
        // InsertRows recognises a hidden value.
        cells.push_back(hidden_[static_cast<size_t>(row - 1)]);
        clipboard.push_back(std::move(cells));
    }
}

void TSystemGridPage::DeleteRows()
{
    if (!shown_) return;
    SelectWholeRows();
    const TGridRect selection = grid_.Selection();
    const int top = selection.Top;
    const int bottom = std::min(selection.Bottom, DataRows());
    if (top > bottom) return;
    const int removed = bottom - top + 1;
    const int rows = DataRows();
    // Rows move up in ascending order, so each is read before it is overwritten. Deleting rows 2
    // and 3 of 5 copies 4 to 2 and 5 to 3, drops hidden_[1] and hidden_[2], and cuts the grid to 4
    // rows with the header.
    for (int row = top; row + removed <= rows; ++row) grid_.SetRowCells(row, grid_.RowCells(row + removed));
    hidden_.erase(hidden_.begin() + (top - 1), hidden_.begin() + bottom);
    if (rows - removed <= 0) {
        ShowRows(0);
        grid_.SetCurrentCell(1, 1);
        grid_.SetSelection({1, 1, 1, 1});
        return;
    }
    grid_.SetRowCount(rows - removed + 1);
    const int current = std::min(top, grid_.RowCount() - 1);
    grid_.SetCurrentCell(1, current);
    grid_.SetSelection({1, current, 1, current});
}

void TSystemGridPage::InsertRows(const TRowClipboard& clipboard, int row)
{
    if (clipboard.empty()) return;
    const int n = static_cast<int>(clipboard.size());
    if (!shown_) {
        ShowRows(0);
        shown_ = true;
        hidden_.clear();
        grid_.SetRowCount(1 + n);
        grid_.SetFixedRows(1);
        row = 1;
    } else {
        row = std::clamp(row, 1, DataRows() + 1);
        grid_.SetRowCount(grid_.RowCount() + n);
        // Rows move down from the last one, so none is overwritten before it is copied. With 3
        // data rows and 2 inserted before row 2, row 3 goes to 5 and row 2 to 4.
        for (int r = grid_.RowCount() - 1; r >= row + n; --r) grid_.SetRowCells(r, grid_.RowCells(r - n));
    }
    for (int i = 0; i < n; ++i) {
        std::vector<AnsiString> cells = clipboard[static_cast<size_t>(i)];
        AnsiString hidden;
        if (static_cast<int>(cells.size()) > grid_.ColCount()) {
            hidden = cells.back();
            cells.pop_back();
        }
        SetRow(row + i, cells);
        hidden_.insert(hidden_.begin() + (row - 1 + i), hidden);
    }
    const int current = std::min(row + n, grid_.RowCount() - 1);
    grid_.SetCurrentCell(1, current);
    grid_.SetSelection({1, current, 1, current});
}

void TSystemGridPage::Renumber()
{
    for (int row = 1; row <= DataRows(); ++row) grid_.SetCell(0, row, FormatRight(row, 4));
}

void TSystemGridPage::RowMoved(int from, int to)
{
    const int rows = static_cast<int>(hidden_.size());
    if (from == to || from < 1 || to < 1 || from > rows || to > rows) return;
    auto& items = hidden_;
    const auto f = items.begin() + (from - 1);
    const auto t = items.begin() + (to - 1);
    // Rotating shifts the rows in between by one place: with values a b c d, 1 to 3 gives b c a d,
    // and 3 to 1 gives c a b d.
    if (from < to)
        std::rotate(f, f + 1, t + 1);
    else
        std::rotate(t, f, f + 1);
}

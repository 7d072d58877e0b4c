/*
 * Runs the trunk frequency grid, where the cells hold the data in editor form and lcnCount_ tracks
 * the rows in use. Load sets the layout, and nearly every later row rule depends on it: tables
 * keep a fixed row for each LCN, while lists close their gaps and renumber. An edit goes through
 * BeginEdit and CheckEdit, and PackRows then brings rows and count back into step. On OK, Check
 * must pass before Store rebuilds the system's LCNs from the cells.
 */
#include "editors/TrunkFrequencies.h"

#include <algorithm>
#include <charconv>

#include "editors/GridLayout.h"
#include "model/FrequencyCheck.h"
#include "model/ValueText.h"

namespace {

// The whole trimmed text must be a number: "12a" fails because parsing stops before the end, and a
// value too large for int fails through the error code.
bool ReadInt(std::string_view text, int& value)
{
    const AnsiString trimmed = Trim(text);
    if (trimmed.empty()) return false;
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    return ec == std::errc() && ptr == end;
}

int TableSize(TLcnLayout layout) { return layout == TLcnLayout::EdacsTable ? 30 : 20; }

AnsiString Mhz(const AnsiString& stored) { return Trim(ConvFrequency('E', stored)) + " MHz"; }

}  // namespace

TLcnLayout LcnLayoutOfType(const AnsiString& type)
{
    if (type == "EDS") return TLcnLayout::ScatList;
    if (type == "EDN" || type == "EDW") return TLcnLayout::EdacsTable;
    // The EDACS codes are compared in full, but any code starting with 'M' is taken as Motorola;
    // everything else, an empty type included, falls through to the LTR table.
    if (!type.empty() && type[0] == 'M') return TLcnLayout::MotorolaList;
    return TLcnLayout::LtrTable;
}

// Tone 0 turns "Enabled" into "Disabled" and a stored "5" into "0". Tone 3 turns "Disabled" into
// "3" but leaves "Enabled" alone. The cap at 9 keeps the result a single digit.
AnsiString AlertRuleWithList(const AnsiString& stored, int tone)
{
    if (tone <= 0) {
        if (stored == "Enabled") return "Disabled";
        if (stored == "Disabled" || stored == "0") return stored;
        return "0";
    }
    if (stored == "Enabled") return stored;
    return AnsiString(1, static_cast<char>('0' + std::min(tone, 9)));
}

// Ticking follows the same path as choosing "OFF" in the tone list. Unticking replaces only
// "Disabled" and "0", so a stored tone digit survives.
AnsiString AlertRuleWithCheckBox(const AnsiString& stored, bool ticked)
{
    if (ticked) return AlertRuleWithList(stored, 0);
    if (stored == "Disabled" || stored == "0") return "Enabled";
    return stored;
}

TTrunkFrequencyGrid::TTrunkFrequencyGrid(TGridModel& grid, bool lockoutColumn)
    : grid_(grid), lockout_(lockoutColumn)
{
}

void TTrunkFrequencyGrid::SetUp()
{
    grid_.SetColCount(lockout_ ? 3 : 2);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    // One width per column, in characters; the list must match the column count set above.
    const std::vector<int> widths = lockout_ ? std::vector<int>{5, 9, 8} : std::vector<int>{5, 10};
    for (size_t col = 0; col < widths.size(); ++col)
        grid_.SetColWidth(static_cast<int>(col), widths[col] * kGridCharWidth);
    ShowHeaders();
}

void TTrunkFrequencyGrid::ShowHeaders()
{
    grid_.SetCell(0, 0, " LCN");
    grid_.SetCell(kFrequencyCol, 0, "Frequency");
    if (lockout_) grid_.SetCell(kLockoutCol, 0, "Lockout");
}

void TTrunkFrequencyGrid::ClearRow(int row)
{
    for (int col = 0; col < grid_.ColCount(); ++col) grid_.SetCell(col, row, "");
}

int TTrunkFrequencyGrid::LastDataRow() const { return grid_.RowCount() - 1; }

// The two extra rows are the header and the " New" row: a count of 3 gives 5 rows, with " New" in
// row 4.
void TTrunkFrequencyGrid::SetMotorolaRows(int count)
{
    grid_.SetRowCount(count + 2);
    ClearRow(count + 1);
    grid_.SetCell(0, count + 1, " New");
}

std::vector<AnsiString> TTrunkFrequencyGrid::Load(const TKALD_system& system, TLcnLayout layout)
{
    layout_ = layout;
    // Cleared under the old row count, so nothing from an earlier system remains in rows that the
    // new one does not fill.
    for (int row = 1; row < grid_.RowCount(); ++row) ClearRow(row);
    grid_.SetCell(0, 0, IsTable() ? " LCN" : " No.");
    std::vector<AnsiString> unshown;
    const auto fill = [this](int row, const TKALD_lcn& lcn) {
        grid_.SetCell(kFrequencyCol, row, ConvFrequency('E', lcn.Frequency));
        if (lockout_) grid_.SetCell(kLockoutCol, row, ConvLockout('E', lcn.Status));
    };
    if (IsTable()) {
        const int size = TableSize(layout);
        grid_.SetRowCount(size + 1);
        for (int row = 1; row <= size; ++row) grid_.SetCell(0, row, FormatRight(row, 4));
        lcnCount_ = size;
        // Remembers which LCN each row shows, indexed by row number with slot 0 unused, so that a
        // second claim on a row can be reported.
        std::vector<const TKALD_lcn*> shown(static_cast<size_t>(size) + 1, nullptr);
        for (const auto& lcn : system.Lcns) {
            int row = 0;
            // In a 20-row table, LCN "25" or a text that is not a number goes to row 1 and is
            // reported.
            if (!ReadInt(lcn->LcnNumber, row) || row < 1 || row > size) {
                unshown.push_back("LCN \"" + lcn->LcnNumber + "\" (" + Mhz(lcn->Frequency) +
                                  ") has no row in the table and is shown as LCN 1");
                row = 1;
            }
            // The later LCN wins the row. An LCN moved to row 1 counts too, so it can replace, or
            // be replaced by, the real LCN 1.
            if (const TKALD_lcn* earlier = shown[static_cast<size_t>(row)])
                unshown.push_back("LCN " + std::to_string(row) + " (" + Mhz(earlier->Frequency) +
                                  ") is replaced by " + Mhz(lcn->Frequency));
            shown[static_cast<size_t>(row)] = lcn.get();
            fill(row, *lcn);
        }
        return unshown;
    }
    const int count = static_cast<int>(system.Lcns.size());
    if (layout == TLcnLayout::MotorolaList)
        SetMotorolaRows(count);
    else if (grid_.RowCount() < count + 1)
        grid_.SetRowCount(count + 1);
    lcnCount_ = 0;
    for (const auto& lcn : system.Lcns) {
        ++lcnCount_;
        grid_.SetCell(0, lcnCount_, FormatRight(lcnCount_, 4));
        fill(lcnCount_, *lcn);
    }
    return unshown;
}

// In the lists, an edit below the counted rows claims a new one by raising lcnCount_. If the
// frequency is then left empty, PackRows recounts and takes the row back.
void TTrunkFrequencyGrid::BeginEdit(int row, bool typed)
{
    if (row < 1) return;
    const bool emptyFrequency = Trim(grid_.Cells(kFrequencyCol, row)).empty();
    if (layout_ == TLcnLayout::ScatList) {
        const bool below = row > lcnCount_;
        if (below) ++lcnCount_;
        if ((typed && below) || (!typed && emptyFrequency)) grid_.SetCell(0, row, FormatRight(lcnCount_, 4));
    } else if (layout_ == TLcnLayout::MotorolaList) {
        if (row > lcnCount_) {
            ++lcnCount_;
            grid_.SetCell(0, row, FormatRight(lcnCount_, 4));
            if (lockout_) grid_.SetCell(kLockoutCol, row, "UNLOCKED");
        }
    }
    if (lockout_ && grid_.Cells(kLockoutCol, row).empty()) grid_.SetCell(kLockoutCol, row, "UNLOCKED");
}

bool TTrunkFrequencyGrid::CanToggleLockout(int row) const
{
    if (!lockout_ || row < 1 || row >= grid_.RowCount()) return false;
    // The " New" row lies just past the count, so it has no lockout to toggle.
    if (layout_ == TLcnLayout::MotorolaList) return row <= lcnCount_;
    return !Trim(grid_.Cells(kFrequencyCol, row)).empty();
}

void TTrunkFrequencyGrid::ToggleLockout(int row)
{
    if (!CanToggleLockout(row)) return;
    // Anything other than "UNLOCKED", an empty cell included, toggles to "UNLOCKED".
    const bool unlocked = Trim(grid_.Cells(kLockoutCol, row)) == "UNLOCKED";
    grid_.SetCell(kLockoutCol, row, unlocked ? "LOCKOUT" : "UNLOCKED");
}

TFrequencyEdit TTrunkFrequencyGrid::CheckEdit(const AnsiString& type, const AnsiString& typed, int row) const
{
    TFrequencyEdit edit;
    const AnsiString text = Trim(typed);
    // Empty text is accepted with an empty cell, which is how a frequency is erased by editing.
    if (text.empty()) {
        edit.Accepted = true;
        return edit;
    }
    AnsiString error;
    const AnsiString checked = CheckFrequency(type, EnsureDecimalPoint(text), error, -2);
    if (checked.empty()) {
        edit.Error = error.empty() ? AnsiString("Invalid frequency") : error;
        return edit;
    }
    const AnsiString cell = ConvFrequency('E', checked);
    for (int other = 1; other < grid_.RowCount(); ++other) {
        // The row's own cell is left out, so confirming an unchanged frequency is not taken for a
        // duplicate. Both sides are in editor form, which makes the texts comparable.
        if (other != row && Trim(grid_.Cells(kFrequencyCol, other)) == Trim(cell)) {
            edit.Error = "Frequency already exists";
            return edit;
        }
    }
    edit.Accepted = true;
    edit.Cell = cell;
    return edit;
}

// The two rows must differ: with from equal to to, the last step would erase the row just written.
// PackRows tests for this before it calls.
void TTrunkFrequencyGrid::MoveRow(int from, int to)
{
    const std::vector<AnsiString> cells = grid_.RowCells(from);
    ClearRow(to);
    grid_.SetRowCells(to, cells);
    ClearRow(from);
}

void TTrunkFrequencyGrid::PackRows()
{
    if (IsTable()) {
        for (int row = 1; row < grid_.RowCount(); ++row) {
            if (!Trim(grid_.Cells(kFrequencyCol, row)).empty()) continue;
            // Starts at column 1 because column 0 holds the LCN number, which belongs to the row
            // even when it has no frequency.
            for (int col = 1; col < grid_.ColCount(); ++col) grid_.SetCell(col, row, "");
        }
        return;
    }
    lcnCount_ = 0;
    for (int row = 1; row < grid_.RowCount(); ++row) {
        if (Trim(grid_.Cells(kFrequencyCol, row)).empty()) {
            ClearRow(row);
            continue;
        }
        ++lcnCount_;
        // The number is written before the move so that it travels with the row. With rows 1 and 3
        // filled, row 3 is numbered 2 and then moves to row 2, which was cleared on the way.
        grid_.SetCell(0, row, FormatRight(lcnCount_, 4));
        if (row != lcnCount_) MoveRow(row, lcnCount_);
    }
    // Packing may have moved or wiped the " New" row, so it is set up again right after the last
    // data row.
    if (layout_ == TLcnLayout::MotorolaList) SetMotorolaRows(lcnCount_);
}

int TTrunkFrequencyGrid::NewScatRow(const AnsiString& type)
{
    ++lcnCount_;
    if (grid_.RowCount() <= lcnCount_) grid_.SetRowCount(lcnCount_ + 1);
    const int row = lcnCount_;
    grid_.SetCell(0, row, FormatRight(row, 4));
    // The search starts from the frequency of the row above; the first row passes an empty start
    // to NextFrequency.
    AnsiString start = row > 1 ? EnsureDecimalPoint(Trim(grid_.Cells(kFrequencyCol, row - 1))) : AnsiString();
    AnsiString proposal;
    // Each pass moves one channel up, so the loop ends after at most one pass per row.
    for (int pass = 0; pass <= grid_.RowCount(); ++pass) {
        AnsiString error;
        const AnsiString next = NextFrequency(type, start, error, 0);
        // When no further channel is found, the row is still added, with an empty frequency.
        if (next.empty()) break;
        const AnsiString cell = ConvFrequency('E', next);
        bool taken = false;
        for (int other = 1; other < grid_.RowCount() && !taken; ++other)
            taken = Trim(grid_.Cells(kFrequencyCol, other)) == Trim(cell);
        if (!taken) {
            proposal = cell;
            break;
        }
        start = next;
    }
    grid_.SetCell(kFrequencyCol, row, proposal);
    if (lockout_) grid_.SetCell(kLockoutCol, row, "UNLOCKED");
    return row;
}

// The former " New" row is numbered along with the others before a fresh one is appended and made
// current.
int TTrunkFrequencyGrid::NewMotorolaRow()
{
    for (int row = 1; row < grid_.RowCount(); ++row) grid_.SetCell(0, row, FormatRight(row, 4));
    grid_.SetRowCount(grid_.RowCount() + 1);
    const int row = LastDataRow();
    ClearRow(row);
    grid_.SetCell(0, row, " New");
    grid_.SetCurrentCell(kFrequencyCol, row);
    grid_.SetSelection({kFrequencyCol, row, kFrequencyCol, row});
    return row;
}

void TTrunkFrequencyGrid::AfterMotorolaPaste()
{
    for (int row = 1; row < grid_.RowCount(); ++row) {
        grid_.SetCell(0, row, FormatRight(row, 4));
        if (!lockout_) continue;
        const bool hasFrequency = !Trim(grid_.Cells(kFrequencyCol, row)).empty();
        grid_.SetCell(kLockoutCol, row, hasFrequency ? ConvLockout('E', grid_.Cells(kLockoutCol, row)) : AnsiString());
    }
    // A paste may have filled the last row. Growing the grid first keeps that data from being
    // wiped by ClearRow below: with rows 1 to 4 all filled, " New" goes to row 5 and the count
    // becomes 4.
    if (!Trim(grid_.Cells(kFrequencyCol, LastDataRow())).empty()) grid_.SetRowCount(grid_.RowCount() + 1);
    const int last = LastDataRow();
    lcnCount_ = last - 1;
    ClearRow(last);
    grid_.SetCell(0, last, " New");
}

bool TTrunkFrequencyGrid::DeleteSelected()
{
    const TGridRect selection = grid_.Selection();
    if (selection.Top < 1 || selection.Top >= grid_.RowCount()) return false;
    grid_.SetSelection({1, selection.Top, grid_.ColCount() - 1, selection.Bottom});
    // Emptying the frequency is enough, because PackRows clears what else belongs to a row without
    // one.
    for (int row = selection.Top; row <= selection.Bottom && row < grid_.RowCount(); ++row)
        grid_.SetCell(kFrequencyCol, row, "");
    PackRows();
    // PackRows can shrink the Motorola list, so the old top row may no longer exist.
    const int top = std::min(selection.Top, grid_.RowCount() - 1);
    grid_.SetCurrentCell(1, top);
    grid_.SetSelection({1, top, 1, top});
    return true;
}

// Stops at the first failing row and leaves error untouched on success. Duplicates are compared on
// the result of CheckFrequency, not on the cell text, and the row is kept with it so that the
// message can name the earlier one.
bool TTrunkFrequencyGrid::Check(const AnsiString& type, AnsiString& error) const
{
    std::vector<std::pair<AnsiString, int>> seen;
    for (int row = 1; row < grid_.RowCount(); ++row) {
        const AnsiString text = Trim(grid_.Cells(kFrequencyCol, row));
        if (text.empty()) continue;
        const AnsiString where = (IsTable() ? "LCN " : "Row ") + Trim(grid_.Cells(0, row));
        AnsiString problem;
        const AnsiString checked = CheckFrequency(type, EnsureDecimalPoint(text), problem, -2);
        if (checked.empty()) {
            error = where + ": " + (problem.empty() ? AnsiString("Invalid frequency") : problem) + " (" + text + ")";
            return false;
        }
        for (const auto& [frequency, earlier] : seen) {
            if (frequency != checked) continue;
            error = where + ": Frequency already exists (" + (IsTable() ? "LCN " : "Row ") +
                    Trim(grid_.Cells(0, earlier)) + ")";
            return false;
        }
        seen.emplace_back(checked, row);
    }
    return true;
}

// The old LCNs are dropped first, and rows that are empty or fail the check are skipped without a
// message, which is why Check has to come before.
void TTrunkFrequencyGrid::Store(TKALD_system& system, const AnsiString& type) const
{
    system.Lcns.clear();
    for (int row = 1; row < grid_.RowCount(); ++row) {
        const AnsiString text = Trim(grid_.Cells(kFrequencyCol, row));
        if (text.empty()) continue;
        AnsiString error;
        const AnsiString checked = CheckFrequency(type, EnsureDecimalPoint(text), error, -2);
        if (checked.empty()) continue;
        TKALD_lcn& lcn = system.AddLcn();
        lcn.Frequency = ConvFrequency('T', checked);
        if (lockout_) lcn.Status = ConvLockout('T', grid_.Cells(kLockoutCol, row));
        // Only tables carry an LCN number; in the lists column 0 is just a row count and is not
        // stored.
        lcn.LcnNumber = IsTable() ? Trim(grid_.Cells(0, row)) : AnsiString();
    }
}

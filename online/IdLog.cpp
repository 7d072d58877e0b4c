#include "online/IdLog.h"

#include <ctime>

#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"

namespace {
const char* const kHeader[TIdLog::kColumns] = {"No.", "TGID", "Name", "System",
                                               "Group", "Type", "Time", "Count"};
enum Column { ColTgid = 1, ColName, ColSystem, ColGroup, ColType, ColTime, ColCount };

// The text before the next comma, with the rest after it left in rest; a missing comma gives
// an empty field and leaves the rest whole.
AnsiString NextField(AnsiString& rest)
{
    const size_t comma = rest.find(',');
    if (comma == AnsiString::npos) return {};
    AnsiString field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return field;
}

AnsiString Bounded(AnsiString field)
{
    if (field.size() > TIdLog::kMaxFieldLength) field.resize(TIdLog::kMaxFieldLength);
    return field;
}

int CountOf(const AnsiString& cell)
{
    const AnsiString text = Trim(cell);
    if (text.empty() || text.size() > 9) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}
}  // namespace

TIdLog::TIdLog(TDisplaySnapshot& snapshot, std::function<AnsiString()> now)
    : snapshot_(snapshot), now_(now ? std::move(now) : std::function<AnsiString()>(DefaultNow))
{
    grid_.SetColCount(kColumns);
    grid_.SetRowCount(kInitialRows + 1);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    for (int c = 0; c < kColumns; ++c) grid_.SetCell(c, 0, kHeader[c]);
    for (int r = 1; r <= kInitialRows; ++r) grid_.SetCell(0, r, std::to_string(r));
    grid_.SetCurrentCell(1, 1);
}

AnsiString TIdLog::DefaultNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%x %X", &local);
    return AnsiString(text, n);
}

void TIdLog::Start()
{
    running_ = true;
    snapshot_.ClearDisplaySnapshot();
}

int TIdLog::AddRow()
{
    const int row = grid_.RowCount();
    grid_.SetRowCount(row + 1);
    grid_.SetCell(0, row, std::to_string(row));
    return row;
}

bool TIdLog::LogIdReply(const AnsiString& text)
{
    if (!snapshot_.DisplayChanged(text)) return false;
    AnsiString rest = text.size() > 4 ? text.substr(4) : AnsiString();
    const AnsiString type = Bounded(NextField(rest));
    const AnsiString tgid = Bounded(NextField(rest));
    NextField(rest);
    AnsiString system = Bounded(NextField(rest));
    const AnsiString group = Bounded(NextField(rest));
    const AnsiString name = Bounded(rest);
    if (type.empty() && tgid.empty() && system.empty() && group.empty() && name.empty()) return false;
    if (name.empty() && system.empty() && group.empty()) {
        if (tgid != snapshot_.GetDisplayIdText()) return false;
        system = Bounded(snapshot_.GetDisplayLine1());
    }
    snapshot_.ResetDisplayChanged();

    const AnsiString time = now_();
    for (int r = 1; r <= DataRows(); ++r) {
        if (Trim(grid_.Cells(ColTgid, r)) != tgid) continue;
        grid_.SetCell(ColName, r, name);
        grid_.SetCell(ColSystem, r, system);
        grid_.SetCell(ColGroup, r, group);
        grid_.SetCell(ColType, r, type);
        grid_.SetCell(ColTime, r, time);
        grid_.SetCell(ColCount, r, std::to_string(CountOf(grid_.Cells(ColCount, r)) + 1));
        return true;
    }
    int target = 0;
    for (int r = 1; r <= DataRows() && target == 0; ++r) {
        bool empty = true;
        for (int c = ColTgid; c <= ColCount && empty; ++c) empty = Trim(grid_.Cells(c, r)).empty();
        if (empty) target = r;
    }
    // A full log grows rather than overwriting what it holds.
    if (target == 0) target = AddRow();
    grid_.SetRowCells(target, {grid_.Cells(0, target), tgid, name, system, group, type, time, "1"});
    return true;
}

void TIdLog::Clear()
{
    for (int r = 1; r <= DataRows(); ++r)
        for (int c = ColTgid; c <= ColCount; ++c) grid_.SetCell(c, r, "");
}

AnsiString TIdLog::CsvText() const
{
    AnsiString csv = AnsiString(kCsvHeader) + "\r\n";
    for (int r = 1; r <= DataRows(); ++r) {
        const AnsiString line = Trim(JoinCommaText(grid_.RowCells(r)));
        const std::vector<std::string> fields = SplitCommaText(line);
        bool empty = true;
        for (size_t f = ColTgid; f <= ColType && empty; ++f) empty = f >= fields.size() || fields[f].empty();
        if (!empty) csv += line + "\r\n";
    }
    return csv;
}

bool TIdLog::SaveCsv(const AnsiString& path, AnsiString& error) const
{
    return WriteFileAtomic(path, CsvText(), error);
}

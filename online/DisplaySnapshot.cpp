#include "online/DisplaySnapshot.h"

AnsiString TDisplaySnapshot::GetDisplayLine1() const { return Trim(display_.Text(1)); }

AnsiString TDisplaySnapshot::GetDisplayIdText() const
{
    const AnsiString line = Trim(display_.Text(2));
    if (line.compare(0, 3, "ID:") != 0) return {};
    return line.substr(3);
}

void TDisplaySnapshot::SaveDisplaySnapshot(const AnsiString& text)
{
    SnapshotText = text;
    SnapshotStatus = display_.StatusChar;
    SnapshotLine2 = display_.Text(2);
}

bool TDisplaySnapshot::DisplayChanged(const AnsiString& text)
{
    SnapshotChanged = SnapshotChanged || text != SnapshotText ||
                      display_.StatusChar != SnapshotStatus || display_.Text(2) != SnapshotLine2;
    SaveDisplaySnapshot(text);
    return SnapshotChanged;
}

void TDisplaySnapshot::ClearDisplaySnapshot()
{
    SnapshotText.clear();
    SnapshotStatus.clear();
    SnapshotLine2.clear();
    SnapshotChanged = false;
}

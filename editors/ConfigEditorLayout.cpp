#include "editors/ConfigEditorLayout.h"

#include <algorithm>

TConfigLayout LayOutConfigEditor(const TConfigLayoutInput& in)
{
    TConfigLayout out;
    const int columnRoom = in.ClientWidth - in.PageLeft - in.SheetLeft - in.ListLeft - 10;
    // Integer division rounds towards zero, so a negative room is no column either.
    out.ListColumns = std::max(columnRoom / kDatabaseColumnWidth, 1);
    out.ListWidth = out.ListColumns * kDatabaseColumnWidth;
    const int top = std::max(in.PageTop, 0);
    out.PageHeight = std::max(in.ClientHeight - top, kConfigPageMinHeight);
    out.ScrollHeight = out.PageHeight + top;
    out.PageWidth = std::max({in.ClientWidth - (in.PageLeft + 10), in.PageMinWidth, 1});
    return out;
}

/*
 * Builds the whole-list operations on the virtual calls, so a widget's list gets them without code
 * of its own.
 */
#include "platform/qt/Strings.h"

int TStrings::IndexOf(std::string_view text) const
{
    // The lowest matching index wins.
    for (int i = 0; i < Count(); ++i)
        if (SameText(Strings(i), text)) return i;
    return -1;
}

void TStrings::Assign(const TStringList& lines)
{
    Clear();
    AddStrings(lines);
}

void TStrings::AddStrings(const TStringList& lines)
{
    for (const AnsiString& line : lines) Add(line);
}

TStringList TStrings::ToStringList() const
{
    TStringList lines;
    for (int i = 0; i < Count(); ++i) lines.Add(Strings(i));
    return lines;
}

/*
 * Moves the selection and sets ticks in a list that mixes selectable items with headers.
 * CheckListKeyDown turns a key into a change of the list and an answer that tells the caller
 * whether to act further, while the other functions serve clicks, typed characters and bulk
 * ticking.
 */
#include "editors/CheckListKeys.h"

namespace {

bool IsHeader(const TCheckListField& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.Items.size()) && list.Items[static_cast<size_t>(index)].Header;
}

// The first item from `from` on in the step's direction that is not a header; -1 past an end.
int NextSelectable(const TCheckListField& list, int from, int step)
{
    // IsHeader is false outside the list, which ends the loop at either end. Going up from item 1
    // below a header at 0 reaches -1, so the caller leaves the selection alone.
    int index = from;
    while (IsHeader(list, index)) index += step;
    return index >= 0 && index < static_cast<int>(list.Items.size()) ? index : -1;
}

}  // namespace

TCheckListKey CheckListKeyDown(TCheckListField& list, WORD key, TShiftState shift)
{
    switch (key) {
    case VK_RETURN: {
        // With nothing selected ItemIndex is -1, so the search starts at item 0.
        const int next = NextSelectable(list, list.ItemIndex + 1, 1);
        if (next < 0) return TCheckListKey::NextControl;
        list.ItemIndex = next;
        return TCheckListKey::Handled;
    }
    case VK_DOWN:
    case VK_UP: {
        const int step = key == VK_DOWN ? 1 : -1;
        // Nothing selected: Up has nowhere to go, Down starts at the top.
        const int next = list.ItemIndex < 0 && step < 0 ? -1 : NextSelectable(list, list.ItemIndex + step, step);
        if (next >= 0) list.ItemIndex = next;
        return TCheckListKey::Handled;
    }
    case VK_DELETE: return TCheckListKey::Delete;
    case 'A':
        if (!shift.Ctrl || shift.Shift || shift.Alt) return TCheckListKey::Passed;
        TickAll(list, true);
        return TCheckListKey::Handled;
    default: return TCheckListKey::Passed;
    }
}

void SkipSelectedHeader(TCheckListField& list)
{
    // Moves one place only, and a header that is the last item stays selected.
    if (IsHeader(list, list.ItemIndex) && list.ItemIndex + 1 < static_cast<int>(list.Items.size())) ++list.ItemIndex;
}

// Without the unsigned cast, bytes above 127 could be negative and would slip through as if below
// the blank.
bool CheckListDiscardsChar(char key) { return static_cast<unsigned char>(key) > ' '; }

void TickAll(TCheckListField& list, bool ticked)
{
    for (TCheckListItem& item : list.Items)
        if (!item.Header) item.Checked = ticked;
}

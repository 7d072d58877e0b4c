#pragma once
// The keys of the configuration editor's check lists (the broadcast bands and the two lock-out
// lists), whose header items ("Predefined Bands", "None", ...) can never be the selected item.

#include "editors/PageFields.h"
#include "platform/core/InputCodes.h"

enum class TCheckListKey {
    Passed,       // not a key of these lists: the list acts on it itself
    Handled,      // done here; the list must not see it
    NextControl,  // Enter on the last item: the focus goes on
    Delete,       // the Delete key: the list's "Delete" button, where it has one
};

// Enter and Down select the next item that is not a header, Up the one before (staying put at
// either end); Ctrl alone with A ticks every item that is not a header.
TCheckListKey CheckListKeyDown(TCheckListField& list, WORD key, TShiftState shift);
// A click or a keyboard move that landed on a header item moves on to the item after it.
void SkipSelectedHeader(TCheckListField& list);
// Typed characters do not jump between items; the blank still reaches the list, which toggles
// the selected item's tick with it.
bool CheckListDiscardsChar(char key);
// Ticks or unticks every item that is not a header.
void TickAll(TCheckListField& list, bool ticked);

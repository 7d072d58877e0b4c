#pragma once
// The keys that the program's edit boxes share: Enter ends the edit and moves on to the next
// control that the Tab key would reach; Esc puts back the text that the edit had when it got the
// focus. Neither key reaches the edit as a character, so it neither beeps nor inserts it.
//
// A form keeps the entry text and the done flag as its own fields and hands them to the rules;
// its handlers (OnEnter, OnExit, OnKeyDown, OnKeyPress of the edits) call the rules' steps, and
// Attach wires an edit to them directly.

#include "platform/core/AnsiString.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Keys.h"

class TEditKeyRules {
public:
    TEditKeyRules(AnsiString& entryText, bool& editDone) : entryText_(entryText), editDone_(editDone) {}

    // The edit got the focus: its text is the one that Esc puts back.
    void Enter(TEdit& edit);
    // The edit is left: done, and its selection cleared.
    void Exit(TEdit& edit);
    // Esc puts the entry text back; Enter runs Exit, then moves the focus on.
    void KeyDown(TEdit& edit, WORD& key);
    // Swallows Enter and Esc.
    static void KeyPress(char& key);

    // Gives the edit these rules through its four events.
    void Attach(TEdit& edit);

private:
    AnsiString& entryText_;
    bool& editDone_;
};

// Moves the focus from the control to the next one of its window in tab order that takes the
// focus by the Tab key (enabled, shown), as Tab does; nothing when there is none.
void SelectNextControl(TControl& from);
// Shift+Tab's move: the focus to the control before this one in the same tab order.
void SelectPreviousControl(TControl& from);

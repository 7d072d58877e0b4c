#pragma once
// Copies the plain fields of an editor page (editors/PageFields.h) into their controls and
// back. Push replaces what a control shows; Pull takes what the user left in it.

#include "editors/PageFields.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/StdCtrls.h"

void PushCombo(TComboBox* combo, const TComboField& field);
void PullCombo(const TComboBox* combo, TComboField& field);

// Header items are shown disabled.
void PushCheckList(TCheckListBox* list, const TCheckListField& field);
void PullCheckList(const TCheckListBox* list, TCheckListField& field);

void PushSelectList(TListBox* list, const TSelectListField& field);
void PullSelectList(const TListBox* list, TSelectListField& field);

#include "platform/qt/EditRules.h"

#include <QWidget>

void TEditKeyRules::Enter(TEdit& edit) { entryText_ = edit.Text(); }

void TEditKeyRules::Exit(TEdit& edit)
{
    editDone_ = true;
    edit.SetSelStart(0);
    edit.SetSelLength(0);
}

void TEditKeyRules::KeyDown(TEdit& edit, WORD& key)
{
    if (key == VK_ESCAPE) {
        edit.SetText(entryText_);
    } else if (key == VK_RETURN) {
        Exit(edit);
        SelectNextControl(edit);
    }
}

void TEditKeyRules::KeyPress(char& key)
{
    if (key == '\r' || key == 27) key = 0;
}

void TEditKeyRules::Attach(TEdit& edit)
{
    edit.OnEnter = [this, &edit](TObject*) { Enter(edit); };
    edit.OnExit = [this, &edit](TObject*) { Exit(edit); };
    edit.OnKeyDown = [this, &edit](TObject*, WORD& key, TShiftState) { KeyDown(edit, key); };
    edit.OnKeyPress = [](TObject*, char& key) { KeyPress(key); };
}

void SelectNextControl(TControl& from)
{
    QWidget* start = from.Widget();
    if (!start) return;
    QWidget* window = start->window();
    // A compound control (an editable combo box) hands its focus to an inner widget.
    QWidget* current = start->focusProxy() ? start->focusProxy() : start;
    for (QWidget* next = current->nextInFocusChain(); next && next != current; next = next->nextInFocusChain()) {
        if (next->window() != window || next->focusProxy()) continue;
        if (next->isAncestorOf(current) || current->isAncestorOf(next)) continue;
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && next->isEnabled() && next->isVisibleTo(window)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SelectPreviousControl(TControl& from)
{
    QWidget* current = from.Widget();
    if (!current) return;
    QWidget* window = current->window();
    for (QWidget* previous = current->previousInFocusChain(); previous && previous != current;
         previous = previous->previousInFocusChain()) {
        if (previous->window() != window || previous->focusProxy()) continue;
        if (previous->isAncestorOf(current) || current->isAncestorOf(previous)) continue;
        const bool takesTab = (previous->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && previous->isEnabled() && previous->isVisibleTo(window)) {
            previous->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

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

namespace {
// The focus to the next (or previous) control of the window in tab order that takes the focus
// by the Tab key: enabled and shown.
void MoveFocus(TControl& from, bool forward)
{
    QWidget* start = from.Widget();
    if (!start) return;
    QWidget* window = start->window();
    // A compound control (an editable combo box) hands its focus to an inner widget.
    QWidget* current = start->focusProxy() ? start->focusProxy() : start;
    const auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* next = step(current); next && next != current; next = step(next)) {
        if (next->window() != window || next->focusProxy()) continue;
        if (next->isAncestorOf(current) || current->isAncestorOf(next)) continue;
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && next->isEnabled() && next->isVisibleTo(window)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
}  // namespace

void SelectNextControl(TControl& from) { MoveFocus(from, true); }
void SelectPreviousControl(TControl& from) { MoveFocus(from, false); }

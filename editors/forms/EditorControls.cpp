#include "editors/forms/EditorControls.h"

#include <QLineEdit>

#include "platform/qt/Edit.h"

bool EditTextFits(const TEdit& edit)
{
    const auto* line = qobject_cast<const QLineEdit*>(edit.Widget());
    if (!line) return true;
    for (const QChar c : line->text())
        if (c.unicode() > 0xFF) return false;
    return true;
}

void FocusNextControl(TControl* control)
{
    QWidget* start = control ? control->Widget() : nullptr;
    if (!start) return;
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FocusPreviousControl(TControl* control)
{
    QWidget* start = control ? control->Widget() : nullptr;
    if (!start) return;
    for (QWidget* previous = start->previousInFocusChain(); previous && previous != start;
         previous = previous->previousInFocusChain()) {
        if (previous->isVisible() && previous->isEnabled() && (previous->focusPolicy() & Qt::TabFocus)) {
            previous->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

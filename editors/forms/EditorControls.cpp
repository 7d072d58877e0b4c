/*
 * Examines the Qt widget's own text, where characters above 0xFF are still intact.
 */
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

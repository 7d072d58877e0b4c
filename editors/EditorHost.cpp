/*
 * Keeps one host pointer without owning it; installing returns the previous pointer so that a
 * caller can restore it.
 */
#include "editors/EditorHost.h"

namespace {
TEditorHost* installedHost = nullptr;
}

TEditorHost* CurrentEditorHost() { return installedHost; }

TEditorHost* SetEditorHost(TEditorHost* host)
{
    TEditorHost* previous = installedHost;
    installedHost = host;
    return previous;
}

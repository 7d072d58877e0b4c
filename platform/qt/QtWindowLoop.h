#pragma once
// The program's window loop (platform/core/WindowLoop.h) over the Qt event loop: posts go
// through the context object (QtWindowPoster.h), and a watch is a socket notifier on the
// descriptor, so the window thread's own event loop waits on it. A watch must be made on the
// window thread, which must run a Qt event loop.

#include <QObject>

#include "platform/core/WindowLoop.h"

TReadableWatcher MakeQtReadableWatcher();
TWindowLoop MakeQtWindowLoop(QObject* context);

#pragma once
// The program's window poster: calls posted from any thread run on the thread of the context
// object, through its event loop, in posting order. The context must outlive every poster user
// that may still post (TComm joins its writer before it goes); calls still queued when the
// context is destroyed are dropped.

#include <QObject>

#include "platform/core/WindowPoster.h"

TWindowPoster MakeQtWindowPoster(QObject* context);

#pragma once
// How work crosses from a worker thread to the window thread: the poster queues a callable that
// the window thread runs later, in posting order. The program's poster queues it on the Qt event
// loop (platform/qt/QtWindowPoster.h); tests pump a queue of their own.
//
// A poster must be callable from any thread, and it must never run the callable on the calling
// thread.

#include <functional>

using TWindowCall = std::function<void()>;
using TWindowPoster = std::function<void(TWindowCall call)>;

#pragma once
// What a device component needs of the window thread's event loop: the poster, for its workers'
// news, and a watch on a descriptor, so that the window thread itself waits on the device and
// handles its input with no thread in between. The program's loop is Qt's
// (platform/qt/QtWindowLoop.h); tests pump one of their own (tests/support/WindowQueue.h).
//
// A watch calls its handler on the window thread, from the event loop, each time the descriptor
// has bytes to read, a hang-up or an error (it stays ready until the handler reads or ends the
// watch), for as long as the watch lives. It is made, and destroyed, on the window thread; it may
// be destroyed inside its own handler, and once destroyed it calls nothing more.

#include <functional>
#include <memory>

#include "platform/core/WindowPoster.h"

class TReadableWatch {
public:
    virtual ~TReadableWatch() = default;
};

using TReadableWatcher =
    std::function<std::unique_ptr<TReadableWatch>(int fd, std::function<void()> onReadable)>;

struct TWindowLoop {
    TWindowPoster Post;              // any thread
    TReadableWatcher WatchReadable;  // window thread
};

#pragma once
// The window thread's event loop for tests: workers post calls into it, watches wait on
// descriptors (platform/core/WindowLoop.h), and the test thread, playing the window thread, runs
// the calls and the ready watches when it pumps, waiting in one poll() on the posts' wake event
// and the watched descriptors. Waits are bounded so that a fault fails the test instead of
// hanging it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/WindowLoop.h"

class WindowQueue {
public:
    static constexpr int kDefaultWaitMs = 10000;

    WindowQueue();
    ~WindowQueue();
    WindowQueue(const WindowQueue&) = delete;
    WindowQueue& operator=(const WindowQueue&) = delete;

    // Posters stay safe to call after the queue is gone (their calls are then dropped).
    TWindowPoster Poster();
    // Watches made here stay safe to destroy after the queue is gone.
    TReadableWatcher Watcher();
    TWindowLoop Loop() { return {Poster(), Watcher()}; }

    // Runs the calls queued now and the watches whose descriptors are ready (and what those
    // post or make ready), until nothing is left; returns how many ran.
    size_t RunPending();
    // Runs calls and watches as they come until done() holds; false when waitMs passed first.
    bool RunUntil(const std::function<bool()>& done, int waitMs = kDefaultWaitMs);
    // Waits, without running anything, until at least count calls are queued.
    bool WaitForQueued(size_t count, int waitMs = kDefaultWaitMs);
    // Waits, without running anything, until a watched descriptor is ready.
    bool WaitForReadable(int waitMs = kDefaultWaitMs);
    size_t Queued() const;

    struct Watch;

private:
    size_t RunCalls();
    // One poll() over the watched descriptors (and the wake event when waiting); runs the ready
    // watches and returns how many ran.
    size_t RunReadyWatches(int waitMs, bool withWake);

    struct State {
        mutable std::mutex mutex;
        std::condition_variable posted;
        std::deque<TWindowCall> calls;
        int wakeEvent = -1;
    };
    std::shared_ptr<State> state_;
    // The window thread's own: the live watches.
    std::shared_ptr<std::vector<Watch*>> watches_;
};

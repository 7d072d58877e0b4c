#pragma once
// The window thread's message queue for tests: workers post calls into it, and the test thread,
// playing the window thread, runs them when it pumps. Waits are bounded so that a fault fails the
// test instead of hanging it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/WindowPoster.h"

class WindowQueue {
public:
    static constexpr int kDefaultWaitMs = 10000;

    WindowQueue();
    // Posters stay safe to call after the queue is gone (their calls are then dropped).
    TWindowPoster Poster();

    // Runs the calls queued now (and those they post); returns how many ran.
    size_t RunPending();
    // Runs calls as they arrive until done() holds; false when waitMs passed first.
    bool RunUntil(const std::function<bool()>& done, int waitMs = kDefaultWaitMs);
    // Waits, without running anything, until at least count calls are queued.
    bool WaitForQueued(size_t count, int waitMs = kDefaultWaitMs);
    size_t Queued() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable posted;
        std::deque<TWindowCall> calls;
    };
    std::shared_ptr<State> state_;
};

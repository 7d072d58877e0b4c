/*
 * Plays an event loop on the test's own thread. Posted calls wait in a deque under a mutex, while
 * the list of watches has no lock and belongs to the pumping thread; an eventfd ends the poll()
 * when a call arrives. Posters and watches refer to the queue's data only weakly, which lets them
 * outlive it. RunPending drains without waiting, RunUntil alternates calls with short polls, and
 * the WaitFor methods only look.
 */
#include "tests/support/WindowQueue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

// Stands in the queue's list as a raw pointer, so its destructor must take it out again; the weak
// pointer tells whether the list still exists.
struct WindowQueue::Watch : TReadableWatch {
    Watch(std::weak_ptr<std::vector<Watch*>> list, int fd, std::function<void()> onReadable)
        : list(std::move(list)), fd(fd), onReadable(std::move(onReadable))
    {
    }
    ~Watch() override
    {
        if (const auto live = list.lock()) std::erase(*live, this);
    }

    std::weak_ptr<std::vector<Watch*>> list;
    int fd;
    std::function<void()> onReadable;
};

WindowQueue::WindowQueue()
    : state_(std::make_shared<State>()), watches_(std::make_shared<std::vector<Watch*>>())
{
    // Non-blocking, so that a read with no signal pending returns at once instead of stalling the
    // pump.
    state_->wakeEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

WindowQueue::~WindowQueue()
{
    // A poster may still hold the state: it must not signal a closed event.
    std::lock_guard lock(state_->mutex);
    ::close(state_->wakeEvent);
    state_->wakeEvent = -1;
}

TWindowPoster WindowQueue::Poster()
{
    return [weak = std::weak_ptr<State>(state_)](TWindowCall call) {
        if (auto state = weak.lock()) {
            {
                // The call is queued and the event signalled under the mutex that the destructor
                // holds while closing the event, so the descriptor cannot be closed between the
                // test and the write.
                std::lock_guard lock(state->mutex);
                state->calls.push_back(std::move(call));
                const uint64_t one = 1;
                if (state->wakeEvent >= 0)
                    while (::write(state->wakeEvent, &one, sizeof one) < 0 && errno == EINTR) {
                    }
            }
            state->posted.notify_all();
        }
    };
}

TReadableWatcher WindowQueue::Watcher()
{
    return [weak = std::weak_ptr<std::vector<Watch*>>(watches_)](
               int fd, std::function<void()> onReadable) -> std::unique_ptr<TReadableWatch> {
        auto watch = std::make_unique<Watch>(weak, fd, std::move(onReadable));
        if (const auto live = weak.lock()) live->push_back(watch.get());
        return watch;
    };
}

size_t WindowQueue::RunCalls()
{
    size_t ran = 0;
    for (;;) {
        TWindowCall call;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->calls.empty()) return ran;
            // Moved out so that it runs after the lock is released: a call may post another, which
            // takes the same non-recursive mutex. What it posts is run in this drain too.
            call = std::move(state_->calls.front());
            state_->calls.pop_front();
        }
        call();
        ++ran;
    }
}

size_t WindowQueue::RunReadyWatches(int waitMs, bool withWake)
{
    std::vector<pollfd> fds;
    if (withWake) fds.push_back({state_->wakeEvent, POLLIN, 0});
    for (const Watch* watch : *watches_) fds.push_back({watch->fd, POLLIN, 0});
    if (fds.empty()) return 0;
    // A timeout and an error, an interrupted poll included, both count as nothing ready; RunUntil
    // polls again until its deadline.
    if (::poll(fds.data(), fds.size(), waitMs) <= 0) return 0;
    if (withWake && fds.front().revents) {
        uint64_t count;
        // One read resets the event's counter however many posts it gathered; the calls stay in
        // the deque for the next RunCalls.
        [[maybe_unused]] const auto n = ::read(state_->wakeEvent, &count, sizeof count);
    }
    // The snapshot is the order of the poll; a handler may end any watch, its own too.
    const std::vector<Watch*> polled = *watches_;
    size_t ran = 0;
    // The wake event takes slot 0 when present, so fds[1] then belongs to polled[0]; without it
    // both indexes are equal.
    for (size_t i = withWake ? 1 : 0, w = 0; i < fds.size(); ++i, ++w) {
        if (!fds[i].revents) continue;
        Watch* watch = polled[w];
        // Only the address is compared until the watch is known to be live, since an earlier
        // handler of this round may have destroyed it.
        if (std::find(watches_->begin(), watches_->end(), watch) == watches_->end()) continue;
        // The handler may destroy the watch: it runs from a copy.
        const std::function<void()> onReadable = watch->onReadable;
        onReadable();
        ++ran;
    }
    return ran;
}

size_t WindowQueue::RunPending()
{
    size_t ran = 0;
    for (;;) {
        // Ends only after a round in which neither calls nor watches ran. A handler must consume
        // what made its descriptor readable: poll() reports a state, not a change, and would find
        // it ready every round.
        const size_t now = RunCalls() + RunReadyWatches(0, false);
        if (now == 0) return ran;
        ran += now;
    }
}

bool WindowQueue::RunUntil(const std::function<bool()>& done, int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        RunCalls();
        if (done()) return true;
        // Short slices: what the test waits for may change on another thread without a post.
        // The poll returns at once when a watch is ready already, so it serves both.
        const auto now = std::chrono::steady_clock::now();
        // Asked once more at the deadline, so a condition that came true since the last check
        // still counts.
        if (now >= deadline) return done();
        // Rounded up, so that a rest of 0.3 ms polls for 1 ms instead of spinning with 0; a rest
        // of 5 ms is cut to 2.
        const auto slice = std::min(std::chrono::milliseconds(2),
                                    std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        RunReadyWatches(static_cast<int>(slice.count()), true);
    }
}

bool WindowQueue::WaitForQueued(size_t count, int waitMs)
{
    // The condition is tested before the first wait, so calls queued earlier count, and again
    // after each wake-up.
    std::unique_lock lock(state_->mutex);
    return state_->posted.wait_for(lock, std::chrono::milliseconds(waitMs),
                                   [&] { return state_->calls.size() >= count; });
}

bool WindowQueue::WaitForReadable(int waitMs)
{
    std::vector<pollfd> fds;
    for (const Watch* watch : *watches_) fds.push_back({watch->fd, POLLIN, 0});
    // With no watch there is nothing to wait for, so the answer comes at once.
    if (fds.empty()) return false;
    for (;;) {
        const int r = ::poll(fds.data(), fds.size(), waitMs);
        // Only an interrupted poll is repeated; a timeout or another error gives false.
        if (r >= 0 || errno != EINTR) return r > 0;
    }
}

size_t WindowQueue::Queued() const
{
    std::lock_guard lock(state_->mutex);
    return state_->calls.size();
}

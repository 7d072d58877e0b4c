#include "tests/support/WindowQueue.h"

#include <algorithm>
#include <chrono>

WindowQueue::WindowQueue() : state_(std::make_shared<State>()) {}

TWindowPoster WindowQueue::Poster()
{
    return [weak = std::weak_ptr<State>(state_)](TWindowCall call) {
        if (auto state = weak.lock()) {
            {
                std::lock_guard lock(state->mutex);
                state->calls.push_back(std::move(call));
            }
            state->posted.notify_all();
        }
    };
}

size_t WindowQueue::RunPending()
{
    size_t ran = 0;
    for (;;) {
        TWindowCall call;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->calls.empty()) return ran;
            call = std::move(state_->calls.front());
            state_->calls.pop_front();
        }
        call();
        ++ran;
    }
}

bool WindowQueue::RunUntil(const std::function<bool()>& done, int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        RunPending();
        if (done()) return true;
        // Short slices: what the test waits for may change on another thread without a post.
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return done();
        std::unique_lock lock(state_->mutex);
        state_->posted.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(2)),
                                  [&] { return !state_->calls.empty(); });
    }
}

bool WindowQueue::WaitForQueued(size_t count, int waitMs)
{
    std::unique_lock lock(state_->mutex);
    return state_->posted.wait_for(lock, std::chrono::milliseconds(waitMs),
                                   [&] { return state_->calls.size() >= count; });
}

size_t WindowQueue::Queued() const
{
    std::lock_guard lock(state_->mutex);
    return state_->calls.size();
}

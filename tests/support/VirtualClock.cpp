/*
 * Keeps each armed timer's due time in a map and moves a counter instead of waiting. Advance fires
 * timers one by one in due order, the arming order breaking ties, and FireNext is an Advance to
 * the earliest due time.
 */
#include "tests/support/VirtualClock.h"

#include <limits>

VirtualClock::VirtualClock(int64_t startMs) : now_(startMs) { SetTimerBackend(this); }

VirtualClock::~VirtualClock() { SetTimerBackend(nullptr); }

void VirtualClock::Arm(TTimer& timer, int intervalMs)
{
    armed_[&timer] = Entry{now_ + intervalMs, intervalMs, nextOrder_++};
}

void VirtualClock::Disarm(TTimer& timer) { armed_.erase(&timer); }

bool VirtualClock::IsArmed(const TTimer& timer) const { return armed_.count(&timer) != 0; }

void VirtualClock::Advance(int64_t ms)
{
    const int64_t target = now_ + ms;
    for (;;) {
        const TTimer* next = nullptr;
        Entry best{std::numeric_limits<int64_t>::max(), 0, 0};
        // Searched afresh for each firing, because a handler may have changed the map.
        for (const auto& [timer, entry] : armed_) {
            if (entry.due < best.due || (entry.due == best.due && entry.order < best.order)) {
                best = entry;
                next = timer;
            }
        }
        if (!next || best.due > target) break;
        now_ = best.due;
        auto& entry = armed_[next];
        // Rescheduled before Fire, so that a handler which disarms or re-arms its timer has the
        // last word. A timer of 10 ms armed at 0 fires at 10 and 20 during Advance(25), and is
        // next due at 30.
        entry.due = now_ + entry.interval;
        entry.order = nextOrder_++;
        const_cast<TTimer*>(next)->Fire();
    }
    now_ = target;
}

bool VirtualClock::FireNext()
{
    if (armed_.empty()) return false;
    int64_t due = std::numeric_limits<int64_t>::max();
    for (const auto& [timer, entry] : armed_) due = std::min(due, entry.due);
    Advance(due - now_);
    return true;
}

#pragma once
// A timer backend for tests: time stands still until the test advances it, and timers fire in
// the order of their due times as the clock passes them. Installs itself while it lives.

#include <cstdint>
#include <map>

#include "platform/core/Timer.h"

class VirtualClock : public TimerBackend {
public:
    explicit VirtualClock(int64_t startMs = 1'000'000);
    ~VirtualClock() override;

    void Arm(TTimer& timer, int intervalMs) override;
    void Disarm(TTimer& timer) override;
    int64_t NowMs() override { return now_; }

    // Moves time forward, firing every timer that falls due on the way (handlers may arm,
    // disarm or re-arm timers; a timer fires again each interval).
    void Advance(int64_t ms);
    // Advances to the next due time and fires what is due; false when no timer is armed.
    bool FireNext();
    bool IsArmed(const TTimer& timer) const;

private:
    struct Entry {
        int64_t due;
        int interval;
        uint64_t order;
    };
    std::map<const TTimer*, Entry> armed_;
    int64_t now_;
    uint64_t nextOrder_ = 0;
};

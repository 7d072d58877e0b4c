#pragma once
// The program's timer backend: one QTimer per running TTimer, on the window thread's event loop.

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Timer.h"

class QTimer;

class QtTimerBackend : public TimerBackend {
public:
    QtTimerBackend();
    ~QtTimerBackend() override;

    void Arm(TTimer& timer, int intervalMs) override;
    void Disarm(TTimer& timer) override;
    int64_t NowMs() override;

private:
    // A stopped QTimer is kept for reuse rather than deleted, since a timer is often stopped
    // from inside its own timeout.
    std::map<TTimer*, std::unique_ptr<QTimer>> running_;
    std::vector<std::unique_ptr<QTimer>> spare_;
};

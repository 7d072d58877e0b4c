#pragma once
// The class library's timer, over a backend that the program or a test installs: the program
// uses Qt's event loop (platform/qt), tests a virtual clock that fires when they advance it.
//
// A timer runs while it is enabled, has an interval above 0 and a handler. Enabling it, or
// changing the interval of a running timer, starts its interval anew. All calls happen on the
// window thread.

#include <cstdint>

#include "platform/core/Object.h"

class TTimer;

class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // (Re)starts the timer's interval: it is to fire every intervalMs from now on.
    virtual void Arm(TTimer& timer, int intervalMs) = 0;
    virtual void Disarm(TTimer& timer) = 0;
    // Milliseconds of a monotonic clock (the tick count).
    virtual int64_t NowMs() = 0;
};

// The backend in use; until one is installed, timers never fire and NowMs reads the system's
// monotonic clock.
TimerBackend& CurrentTimerBackend();
// Installs a backend (nullptr restores the default). The caller keeps ownership.
void SetTimerBackend(TimerBackend* backend);

// The tick count of the current backend.
int64_t GetTickCount();

class TTimer : public TObject {
public:
    TTimer() = default;
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void SetOnTimer(TNotifyEvent handler);

    // True while the backend is asked to fire this timer.
    bool Running() const { return armed_; }

    // Called by the backend when the interval has passed.
    void Fire();

private:
    void Update();

    int interval_ = 1000;
    bool enabled_ = false;
    bool armed_ = false;
    TNotifyEvent onTimer_;
};

#include "platform/core/Timer.h"

#include <chrono>

namespace {

class SystemClockOnly : public TimerBackend {
public:
    void Arm(TTimer&, int) override {}
    void Disarm(TTimer&) override {}
    int64_t NowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

SystemClockOnly defaultBackend;
TimerBackend* currentBackend = &defaultBackend;

}  // namespace

TimerBackend& CurrentTimerBackend() { return *currentBackend; }

void SetTimerBackend(TimerBackend* backend) { currentBackend = backend ? backend : &defaultBackend; }

int64_t GetTickCount() { return currentBackend->NowMs(); }

TTimer::~TTimer()
{
    if (armed_) currentBackend->Disarm(*this);
}

void TTimer::SetInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    if (armed_) {
        currentBackend->Disarm(*this);
        armed_ = false;
    }
    Update();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::Update()
{
    const bool shouldRun = enabled_ && interval_ > 0 && onTimer_;
    if (shouldRun && !armed_) {
        armed_ = true;
        currentBackend->Arm(*this, interval_);
    } else if (!shouldRun && armed_) {
        armed_ = false;
        currentBackend->Disarm(*this);
    }
}

void TTimer::Fire()
{
    if (!armed_ || !onTimer_) return;
    // The handler may disable, re-arm or destroy other timers; keep a copy of it in case it
    // replaces itself.
    TNotifyEvent handler = onTimer_;
    handler(this);
}

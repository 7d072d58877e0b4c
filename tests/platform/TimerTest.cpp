/*
 * Checks TTimer on a virtual clock: when it runs, when its interval starts over, and what handlers
 * and destruction do to pending ticks. Each test declares its VirtualClock ahead of its timers, so
 * the timers are destroyed while the clock still exists.
 */
#include "platform/core/Timer.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Timer, RunsOnlyWhenEnabledWithIntervalAndHandler)
{
    VirtualClock clock;
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(100);
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.Running());  // no handler yet
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    EXPECT_TRUE(timer.Running());
    // Ticks fall due at 100, 200 and 300 ms; the remaining 50 ms complete no interval.
    clock.Advance(350);
    EXPECT_EQ(ticks, 3);
    // Interval 0 stops the timer although it is still enabled and has a handler.
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    clock.Advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, ChangingTheIntervalOrEnablingRestartsIt)
{
    VirtualClock clock;
    TTimer timer;
    std::vector<int64_t> at;
    timer.SetOnTimer([&](TObject*) { at.push_back(clock.NowMs()); });
    timer.SetInterval(100);
    const int64_t t0 = clock.NowMs();
    timer.SetEnabled(true);
    clock.Advance(60);
    timer.SetInterval(200);  // restarts from now: due at t0 + 260
    clock.Advance(250);
    timer.SetEnabled(false);
    clock.Advance(10);
    timer.SetEnabled(true);  // due again 200 ms from t0 + 320
    // Ends exactly at t0 + 520, so a tick due at the last moment of an Advance must still run.
    clock.Advance(200);
    EXPECT_EQ(at, (std::vector<int64_t>{t0 + 260, t0 + 520}));
}

TEST(Timer, HandlersMayStopTheirOwnOrOtherTimers)
{
    VirtualClock clock;
    TTimer first, second;
    int firstTicks = 0, secondTicks = 0;
    first.SetInterval(50);
    second.SetInterval(50);
    first.SetOnTimer([&](TObject* sender) {
        ++firstTicks;
        EXPECT_EQ(sender, &first);
        second.SetEnabled(false);
        first.SetEnabled(false);
    });
    second.SetOnTimer([&](TObject*) { ++secondTicks; });
    first.SetEnabled(true);
    second.SetEnabled(true);
    // Both timers fall due at the same moment. The first handler disables the second timer before
    // its turn, so even a tick already due must be dropped.
    clock.Advance(500);
    EXPECT_EQ(firstTicks, 1);
    EXPECT_EQ(secondTicks, 0);
}

TEST(Timer, DestroyedTimerIsForgotten)
{
    VirtualClock clock;
    {
        TTimer timer;
        timer.SetInterval(10);
        timer.SetOnTimer([](TObject*) {});
        timer.SetEnabled(true);
    }
    EXPECT_FALSE(clock.FireNext());
    EXPECT_EQ(GetTickCount(), clock.NowMs());
}

}  // namespace

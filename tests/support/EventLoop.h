#pragma once
// Runs the Qt event loop until done() holds, for tests that wait on a read or a write over a
// pseudo-terminal. Bounded, so that a fault fails the test instead of hanging it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

inline bool ProcessEventsUntil(const std::function<bool()>& done, int waitMs = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < waitMs) QCoreApplication::processEvents();
    return done();
}

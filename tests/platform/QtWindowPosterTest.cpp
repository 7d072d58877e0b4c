/*
 * Checks that calls posted from another thread wait for the context's event loop, run there in
 * order, and are dropped with the context. The tests pump the events themselves.
 */
#include "platform/qt/QtWindowPoster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

TEST(QtWindowPoster, CallsFromAWorkerRunOnTheWindowThreadInOrder)
{
    QObject context;
    const TWindowPoster post = MakeQtWindowPoster(&context);
    std::vector<int> order;
    std::vector<bool> onWindowThread;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            post([&, i] {
                order.push_back(i);
                onWindowThread.push_back(QThread::currentThread() == context.thread());
            });
    });
    // Joined before any events are pumped, so order needs no lock: the worker has ended, and the
    // calls run inside processEvents below.
    worker.join();
    EXPECT_TRUE(order.empty());  // never on the posting thread
    QElapsedTimer waited;
    waited.start();
    while (order.size() < 3 && waited.elapsed() < 10000) QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onWindowThread, (std::vector<bool>{true, true, true}));
}

TEST(QtWindowPoster, CallsQueuedForADestroyedContextAreDropped)
{
    bool ran = false;
    {
        auto context = std::make_unique<QObject>();
        // The context dies at the end of this block, with the call still queued.
        MakeQtWindowPoster(context.get())([&] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

// The window loop's watch on a descriptor, the same cases for the program's Qt watch and for the
// tests' own loop: a pipe stands in for the port.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/QtWindowLoop.h"
#include "tests/support/WindowQueue.h"

namespace {

// One window loop: its watcher, and a pump that runs it until done() holds (bounded) or, with
// no condition, runs what is ready now.
struct Loop {
    TReadableWatcher watcher;
    // Returns whether done() held in the end; with no condition the result is true.
    std::function<bool(const std::function<bool()>& done)> pump;
};

// Holds a maker, not a ready loop, so every test gets a new loop of its own from the fixture's
// constructor.
struct LoopCase {
    const char* name;
    std::function<Loop()> make;
};

Loop QtLoop()
{
    return {MakeQtReadableWatcher(), [](const std::function<bool()>& done) {
                QElapsedTimer waited;
                waited.start();
                // The body comes first, so events are processed once even with no condition or one
                // that already holds.
                do {
                    QCoreApplication::processEvents();
                } while (done && !done() && waited.elapsed() < 10000);
                return !done || done();
            }};
}

Loop QueueLoop()
{
    // Shared with the pump's lambda, which keeps the queue alive for as long as the Loop is.
    auto queue = std::make_shared<WindowQueue>();
    return {queue->Watcher(), [queue](const std::function<bool()>& done) {
                if (!done) {
                    queue->RunPending();
                    return true;
                }
                return queue->RunUntil(done);
            }};
}

class ReadableWatchTest : public ::testing::TestWithParam<LoopCase> {
protected:
    ReadableWatchTest() : loop(GetParam().make())
    {
        // With O_NONBLOCK a read from the empty pipe returns -1 at once; a blocking one would hang
        // the test.
        EXPECT_EQ(::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC), 0);
    }
    ~ReadableWatchTest() override
    {
        // The watch ends before its descriptor is closed, so the loop does not go on watching a
        // closed number.
        watch.reset();
        for (int fd : pipe_)
            if (fd >= 0) ::close(fd);
    }

    void Write(const std::string& bytes)
    {
        ASSERT_EQ(::write(pipe_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Takes up to 256 bytes in one read; an empty pipe, an ended one and an error all give an
    // empty string.
    std::string ReadAll()
    {
        char buffer[256];
        const ssize_t n = ::read(pipe_[0], buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    }
    // The handlers capture locals of the test body, so the loop must not be pumped once the body
    // has returned.
    void Watch(std::function<void()> onReadable)
    {
        watch = loop.watcher(pipe_[0], std::move(onReadable));
    }

    Loop loop;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<TReadableWatch> watch;
};

TEST_P(ReadableWatchTest, CallsOnlyWhileThereIsSomethingToRead)
{
    std::string read;
    int calls = 0;
    Watch([&] {
        ++calls;
        read += ReadAll();
    });
    loop.pump({});
    EXPECT_EQ(calls, 0);
    Write("ONE");
    ASSERT_TRUE(loop.pump([&] { return read == "ONE"; }));
    // A further round with the pipe now empty: the count must stay at 1.
    loop.pump({});
    EXPECT_EQ(calls, 1);
    Write("TWO");
    ASSERT_TRUE(loop.pump([&] { return read == "ONETWO"; }));
}

TEST_P(ReadableWatchTest, KeepsCallingUntilTheHandlerHasReadItAll)
{
    int calls = 0;
    std::string read;
    Watch([&] {
        ++calls;
        char one;
        // Reads one byte a call, so "ABC" takes three calls: the watch reports that data is there,
        // not that it has just arrived.
        if (::read(pipe_[0], &one, 1) == 1) read += one;
    });
    Write("ABC");
    ASSERT_TRUE(loop.pump([&] { return read == "ABC"; }));
    loop.pump({});
    EXPECT_EQ(calls, 3);
}

TEST_P(ReadableWatchTest, AWatchEndedInItsHandlerCallsNothingMore)
{
    int calls = 0;
    Watch([&] {
        ++calls;
        // Ends the watch from inside its own call. The bytes stay unread, so a watch still alive
        // would call again in the next round.
        watch.reset();
    });
    Write("LEFT UNREAD");
    ASSERT_TRUE(loop.pump([&] { return calls > 0; }));
    loop.pump({});
    EXPECT_EQ(calls, 1);
}

TEST_P(ReadableWatchTest, AnEndedWatchCallsNothing)
{
    int calls = 0;
    Watch([&] { ++calls; });
    Write("X");
    // The byte is already waiting, so even a call that is due must not come after this.
    watch.reset();
    loop.pump({});
    EXPECT_EQ(calls, 0);
}

TEST_P(ReadableWatchTest, AHangUpIsReadable)
{
    bool ended = false;
    Watch([&] {
        char byte;
        // A read of 0 means that the write end is closed and nothing is left. That state lasts, so
        // the watch is ended here or it would keep calling.
        if (::read(pipe_[0], &byte, 1) == 0) {
            ended = true;
            watch.reset();
        }
    });
    ::close(pipe_[1]);
    // Marks the end as closed, so the destructor does not close the same number twice.
    pipe_[1] = -1;
    EXPECT_TRUE(loop.pump([&] { return ended; }));
}

INSTANTIATE_TEST_SUITE_P(Loops, ReadableWatchTest,
                         ::testing::Values(LoopCase{"Qt", QtLoop}, LoopCase{"WindowQueue", QueueLoop}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Serves the scanner from one thread that polls the pseudo-terminal's master and a stop event,
 * cuts the input at carriage returns and writes back what SimScanner::Handle gives. The stop event
 * wakes the thread for both the destructor and Hangup; hangupAsked_ tells the two apart.
 */
#include "tests/support/PtyScanner.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

PtyScanner::PtyScanner(SimScanner& scanner, int latencyMs, ExchangeLog log)
    : scanner_(scanner), latencyMs_(latencyMs), log_(std::move(log))
{
    // Made before the thread starts, because Run polls it at once.
    stopEvent_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { Run(); });
}

PtyScanner::~PtyScanner()
{
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(stopEvent_, &one, sizeof one);
    // Run uses the event, the terminal and the scanner, so it has to end before any of them goes.
    thread_.join();
    ::close(stopEvent_);
}

void PtyScanner::Hangup()
{
    // Set before the event is written, so that Run finds it set when it wakes.
    hangupAsked_ = true;
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(stopEvent_, &one, sizeof one);
}

bool PtyScanner::WaitForCommands(size_t count, int waitMs)
{
    std::unique_lock lock(mutex_);
    return progress_.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [&] { return handled_ >= count; });
}

void PtyScanner::Send(const std::string& bytes) { WriteAll(bytes); }

void PtyScanner::WriteAll(const std::string& bytes)
{
    // Keeps a Send from another thread from landing in the middle of a reply piece.
    std::lock_guard lock(writeMutex_);
    if (pty_.Write(bytes))
        linesWritten_ += static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
}

void PtyScanner::Run()
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{stopEvent_, POLLIN, 0}, {pty_.MasterFd(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop event is looked at first, so commands still unread on the master are left
        // unanswered.
        if (fds[0].revents) break;
        const ssize_t n = ::read(pty_.MasterFd(), buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        // What follows the last carriage return waits for the next read: "MDL\rVE" handles "MDL"
        // and keeps "VE".
        for (size_t cr; (cr = pending.find('\r')) != std::string::npos;) {
            const std::string command = pending.substr(0, cr);
            pending.erase(0, cr + 1);
            const SimOutput out = scanner_.Handle(command);
            if (latencyMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(latencyMs_));
            for (size_t i = 0; i < out.writes.size(); ++i) {
                if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                WriteAll(out.writes[i]);
            }
            // Called on this thread before the command is counted, so whoever waited for the count
            // finds the log entry made.
            if (log_) log_(command, out);
            if (out.hangup) {
                pty_.CloseMaster();
                hangupAsked_ = false;
            }
            {
                // The count is atomic, yet it changes under the mutex: otherwise a waiter could
                // test it, miss the notification and sleep on.
                std::lock_guard lock(mutex_);
                ++handled_;
            }
            progress_.notify_all();
            if (out.hangup) return;
        }
    }
    // The thread closes the master itself, once it has stopped polling it.
    if (hangupAsked_) pty_.CloseMaster();
}

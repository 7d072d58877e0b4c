/*
 * Sends commands over a terminal opened in raw mode and times the round trips. Exchange writes one
 * command and then reads until a CR completes the reply; bytes that came after that CR wait in
 * pending_ for the next call. Seconds runs a list of commands through Exchange, one after the
 * other.
 */
#include "bench/BareLine.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

BareLine::BareLine(const std::string& path)
    : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
{
    termios raw{};
    if (fd_ < 0 || ::tcgetattr(fd_, &raw) != 0) return;
    ::cfmakeraw(&raw);
    // A read returns with the first bytes that come, or empty after five silent seconds.
    raw.c_cc[VMIN] = 0;
    // VTIME counts tenths of a second, so 50 makes the five seconds.
    raw.c_cc[VTIME] = 50;
    ::tcsetattr(fd_, TCSANOW, &raw);
}

BareLine::~BareLine()
{
    if (fd_ >= 0) ::close(fd_);
}

bool BareLine::Exchange(const std::string& command, std::string& reply)
{
    const std::string out = command + "\r";
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    for (size_t done = 0; done < out.size();) {
        const ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    for (;;) {
        // Looks in pending_ before reading, since the reply may already be there from an earlier
        // read.
        if (const size_t cr = pending_.find('\r'); cr != std::string::npos) {
            reply = pending_.substr(0, cr);
            pending_.erase(0, cr + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // With VMIN at 0, a result of 0 means that the time ran out.
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

double BareLine::Seconds(const std::vector<std::string>& commands)
{
    std::string reply;
    const auto start = std::chrono::steady_clock::now();
    // Elapsed steady time can't be negative, so -1 is free to mark a failed exchange.
    for (const std::string& command : commands)
        if (!Exchange(command, reply)) return -1;
    return SecondsSince(start);
}

/*
 * Opens a pseudo-terminal with a raw slave and a non-blocking master, and moves bytes over the
 * master with waits bounded by poll. After CloseMaster the descriptor is -1: a Write of some bytes
 * then returns false, while Read waits out its time, since poll ignores a negative descriptor.
 */
#include "tests/support/PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

PtyPair::PtyPair()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The slave cannot be opened until the master has been granted and unlocked, so these calls
    // come first.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("ptsname");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) throw std::runtime_error("cannot open " + slavePath_);
    // Raw from the start, so nothing is echoed or mapped before the program sets the line up.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
}

void PtyPair::CloseMaster()
{
    if (master_ >= 0) ::close(master_);
    // The destructor closes the master too; the -1 makes that second call do nothing.
    master_ = -1;
}

bool PtyPair::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            // A write may take part of the bytes; the rest goes round again.
            bytes.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            // The buffer is full: wait up to ten seconds for room, then give up. Bytes written
            // before that stay written.
            pollfd fd{master_, POLLOUT, 0};
            if (::poll(&fd, 1, 10000) <= 0) return false;
        } else if (!(n < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

std::string PtyPair::Read(size_t count, int waitMs)
{
    std::string got;
    // One deadline covers the whole read, however many pieces the bytes come in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    char buffer[4096];
    while (got.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        pollfd fd{master_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline test, which ends the loop.
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        // Taking no more than was asked for leaves later bytes for the next Read.
        const ssize_t n = ::read(master_, buffer, std::min(sizeof buffer, count - got.size()));
        if (n > 0) got.append(buffer, static_cast<size_t>(n));
        else if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    }
    return got;
}

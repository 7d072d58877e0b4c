#include "link/SerialComm.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "link/SerialLineErrors.h"
#include "link/SerialLineFramer.h"
#include "link/SerialOpen.h"
#include "link/SerialTrace.h"

namespace {

// The component while the opening that generation names is current, else none.
TComm* Current(const std::weak_ptr<TComm::Alive>& weak, uint64_t generation)
{
    const auto alive = weak.lock();
    return alive && alive->generation == generation ? alive->comm : nullptr;
}

struct Block {
    std::string bytes;
    bool useSleepTime;
};

// What a worker hands to the window thread: a call to make on the component, if it is still
// there and still in the same opening.
class TPost {
public:
    TPost(TWindowPoster poster, std::weak_ptr<TComm::Alive> alive, uint64_t generation)
        : poster_(std::move(poster)), alive_(std::move(alive)), generation_(generation)
    {
    }

    void operator()(std::function<void(TComm&)> raise) const
    {
        if (!poster_) return;  // a component without a window thread reports nothing
        poster_([alive = alive_, generation = generation_, raise = std::move(raise)] {
            if (TComm* comm = Current(alive, generation)) raise(*comm);
        });
    }

private:
    TWindowPoster poster_;
    std::weak_ptr<TComm::Alive> alive_;
    uint64_t generation_;
};

speed_t SpeedConstant(uint32_t rate)
{
    switch (rate) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 500000: return B500000;
    case 576000: return B576000;
    case 921600: return B921600;
    case 1000000: return B1000000;
    default: return B0;
    }
}

std::string ErrnoText(int e) { return std::strerror(e); }

void Signal(int eventFd)
{
    const uint64_t one = 1;
    while (::write(eventFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Drain(int eventFd)
{
    uint64_t count;
    while (::read(eventFd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

// Writes what the port takes without waiting; the count written (errors are left to the writer,
// which meets them again and reports the hang-up).
size_t WriteNow(int fd, const char* data, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, data + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    if (done > 0 && SerialTraceEnabled())
        SerialTrace("wrote " + SerialTraceBytes(std::string_view(data, done)));
    return done;
}

// Waits up to ms for the close event; true when it came.
bool WaitForClose(int closeEvent, int ms)
{
    pollfd fd{closeEvent, POLLIN, 0};
    for (;;) {
        const int r = ::poll(&fd, 1, ms);
        if (r >= 0) return r > 0;
        if (errno != EINTR) return true;
    }
}

}  // namespace

struct TComm::Session {
    int fd = -1;
    int closeEvent = -1;  // signalled once, by StopComm
    int wakeEvent = -1;   // counts buffers handed to the writer
    std::mutex queueMutex;
    std::deque<Block> queue;   // under queueMutex
    bool sendEmpty = true;     // under queueMutex
    bool writerBusy = false;   // under queueMutex: a block is being written or its pause runs
    std::atomic<uint32_t> sleepTime{0};
    std::atomic<uint32_t> keySleepTime{0};
    std::atomic<bool> hungUp{false};
    std::thread writer;
    std::optional<TPost> post;  // the window thread's own posts of this opening
    // The window thread's reading: the loop's watch on the port and what the reads keep.
    std::unique_ptr<TReadableWatch> watch;
    TLineFramer framer;
    bool countsErrors = false;
    TLineErrorCounts errorCounts;

    explicit Session(bool ignoreNullChar) : framer(ignoreNullChar) {}

    ~Session()
    {
        CloseSerialDevice(fd);
        if (closeEvent >= 0) ::close(closeEvent);
        if (wakeEvent >= 0) ::close(wakeEvent);
    }

    // The writer's failure; the first failure of reading or writing is reported, the other
    // one's is the same cause.
    void Hangup(const TPost& post, const std::string& why)
    {
        SerialTrace("hang-up: " + why);
        if (hungUp.exchange(true)) return;
        post([why](TComm& comm) { comm.RaiseHangup(why); });
    }
};

namespace {

// Writes the whole buffer; false when the port closes or fails on the way.
bool WriteAll(TComm::Session& s, const TPost& post, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(s.fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            // Output is held (XOFF, CTS, a full driver queue): wait until it moves or we close.
            pollfd fds[2] = {{s.closeEvent, POLLIN, 0}, {s.fd, POLLOUT, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
                s.Hangup(post, "writer poll: " + ErrnoText(errno));
                return false;
            }
            if (fds[0].revents) return false;
            if ((fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[1].revents & POLLOUT)) {
                s.Hangup(post, "writer: port hung up");
                return false;
            }
            continue;
        }
        s.Hangup(post, "write: " + ErrnoText(n < 0 ? errno : EIO));
        return false;
    }
    if (SerialTraceEnabled()) SerialTrace("wrote " + SerialTraceBytes(bytes));
    return true;
}

void WriteLoop(TComm::Session& s, const TPost& post)
{
    const auto sentEvent = [](TComm& comm) {
        if (comm.OnSendDataEmpty) comm.OnSendDataEmpty(&comm);
    };
    bool wrote = true;
    for (;;) {
        std::optional<Block> block;
        {
            std::lock_guard lock(s.queueMutex);
            s.writerBusy = !s.queue.empty();
            if (s.queue.empty()) {
                s.sendEmpty = true;
            } else {
                block = std::move(s.queue.front());
                s.queue.pop_front();
            }
        }
        if (!block) {
            if (wrote) post(sentEvent);
            wrote = false;
            pollfd fds[2] = {{s.closeEvent, POLLIN, 0}, {s.wakeEvent, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                s.Hangup(post, "writer poll: " + ErrnoText(errno));
                break;
            }
            if (fds[0].revents) break;
            if (fds[1].revents) Drain(s.wakeEvent);
            continue;
        }
        if (WaitForClose(s.closeEvent, 0)) break;
        if (!WriteAll(s, post, block->bytes)) break;
        const uint32_t pause = block->useSleepTime ? s.sleepTime.load() : s.keySleepTime.load();
        if (pause > 0 && WaitForClose(s.closeEvent, static_cast<int>(pause))) break;
        wrote = true;
    }
    {
        std::lock_guard lock(s.queueMutex);
        s.sendEmpty = true;
        // Whatever is queued now stays unwritten: the port is closing or failed.
        s.writerBusy = true;
    }
    SerialTrace("writer ends");
}

}  // namespace

TComm::TComm(TWindowLoop loop)
    : loop_(std::move(loop)), alive_(std::make_shared<Alive>(Alive{this, 0}))
{
}

TComm::~TComm() { StopComm(); }

void TComm::StartComm()
{
    try {
        Open();
        lastError_.clear();
    } catch (const ECommsError& e) {
        lastError_ = e.Reason();
        throw;
    }
}

void TComm::Open()
{
    if (session_) throw ECommsError(TCommErrorKind::AlreadyOpen, kCommAlreadyOpen);

    auto session = std::make_unique<Session>(ignoreNullChar_);
    session->fd = OpenSerialDevice(commName_);
    if (::tcflush(session->fd, TCIOFLUSH) != 0) {
        const int e = errno;
        throw ECommsError(TCommErrorKind::SetupBuffer,
                          "The serial device " + commName_ + " refused to clear its buffers (" +
                              ErrnoText(e) + ").",
                          e);
    }
    session->closeEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    session->wakeEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (session->closeEvent < 0 || session->wakeEvent < 0) {
        const int e = errno;
        throw ECommsError(TCommErrorKind::CreateEvent, ErrnoText(e), e);
    }
    session_ = std::move(session);
    ApplyTimeouts();
    ApplyLineSettings();

    const uint64_t generation = ++alive_->generation;
    const TPost post(loop_.Post, alive_, generation);
    session_->post.emplace(post);
    Session& s = *session_;
    s.countsErrors = ReadLineErrorCounts(s.fd, s.errorCounts);
    try {
        s.writer = std::thread([&s, post] { WriteLoop(s, post); });
    } catch (const std::system_error& e) {
        session_.reset();
        throw ECommsError(TCommErrorKind::CreateWriteThread, e.what(), e.code().value());
    }
    // The watch lives in the session, so it never calls a component that is gone.
    if (loop_.WatchReadable) s.watch = loop_.WatchReadable(s.fd, [this] { ReadPort(); });
}

void TComm::ReadPort()
{
    Session& s = *session_;
    char buffer[4096];
    const ssize_t n = ::read(s.fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
        // A tty that lost its line reads end-of-file (a hung-up terminal) or EIO (the peer of a
        // pseudo-terminal closed, a USB adapter unplugged); it would stay ready for ever.
        const std::string why = n == 0 ? "end of file" : "read: " + ErrnoText(errno);
        SerialTrace("hang-up: " + why);
        s.watch.reset();
        if (!s.hungUp.exchange(true)) RaiseHangup(why);
        return;
    }
    const std::string_view bytes(buffer, static_cast<size_t>(n));
    if (SerialTraceEnabled()) SerialTrace("read " + SerialTraceBytes(bytes));
    // A handler may close the port or free the component: each raise checks the opening first.
    const std::weak_ptr<Alive> alive = alive_;
    const uint64_t generation = alive_->generation;
    TLineErrorCounts now;
    if (s.countsErrors && ReadLineErrorCounts(s.fd, now)) {
        const uint32_t flags = LineErrorFlags(s.errorCounts, now);
        s.errorCounts = now;
        // Reported before the line that holds the damaged byte; reading goes on.
        if (flags) {
            SerialTrace("line errors " + std::to_string(flags));
            if (OnReceiveError) OnReceiveError(this, flags);
            if (!Current(alive, generation)) return;
        }
    }
    std::vector<std::string> lines;
    const size_t dropped = s.framer.DroppedLines();
    s.framer.Feed(bytes, [&lines](std::string line) { lines.push_back(std::move(line)); });
    if (s.framer.DroppedLines() != dropped) SerialTrace("over-long line dropped");
    for (const std::string& line : lines) {
        TComm* comm = Current(alive, generation);
        if (!comm) return;
        if (comm->OnReceiveData)
            comm->OnReceiveData(comm, line.c_str(), static_cast<uint16_t>(line.size()));
    }
}

void TComm::RaiseHangup(const std::string& why)
{
    lastError_ = "The serial device " + commName_ + " failed (" + why + ").";
    if (OnRequestHangup) OnRequestHangup(this);
}

void TComm::StopComm()
{
    if (!session_) return;
    ++alive_->generation;  // what the writer posted and the window thread has not run: dropped
    session_->watch.reset();
    Signal(session_->closeEvent);
    CloseWriteThread();
    ::tcflush(session_->fd, TCIOFLUSH);
    session_.reset();  // closes the port, which also releases its lock
    SerialTrace("closed " + commName_);
}

void TComm::CloseWriteThread()
{
    if (session_->writer.joinable()) session_->writer.join();
}

void TComm::SetSleepTime(uint32_t ms)
{
    if (session_) session_->sleepTime = ms;
}

void TComm::SetKeySleepTime(uint32_t ms)
{
    if (session_) session_->keySleepTime = ms;
}

void TComm::SendSerialData(const TStringList& lines, bool useSleepTime)
{
    useSleepTime_ = useSleepTime;
    if (!session_) return;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        const std::string data = line + '\r';
        // A line longer than one block is split; the scanner's commands are far shorter.
        for (size_t at = 0; at < data.size(); at += 0xFFFF) {
            const size_t count = std::min<size_t>(0xFFFF, data.size() - at);
            WriteCommData(data.data() + at, static_cast<uint16_t>(count));
        }
    }
}

bool TComm::WriteCommData(const char* data, uint16_t count)
{
    if (!session_ || count == 0) return false;
    Session& s = *session_;
    size_t done = 0;
    {
        std::lock_guard lock(s.queueMutex);
        // With nothing before it and no pause due, the buffer is written here: a hand-off to the
        // writer would cost a thread wake-up per command. The write does not block; what the
        // port does not take at once goes to the writer.
        const uint32_t pause = useSleepTime_ ? s.sleepTime.load() : s.keySleepTime.load();
        if (s.queue.empty() && !s.writerBusy && pause == 0) done = WriteNow(s.fd, data, count);
        if (done < count) {
            s.queue.push_back(Block{std::string(data + done, count - done), useSleepTime_});
            s.sendEmpty = false;
        }
    }
    if (done < count) {
        Signal(s.wakeEvent);
    } else if (OnSendDataEmpty && s.post) {
        (*s.post)([](TComm& comm) {
            if (comm.OnSendDataEmpty) comm.OnSendDataEmpty(&comm);
        });
    }
    return true;
}

bool TComm::SendDataEmpty() const
{
    if (!session_) return true;
    std::lock_guard lock(session_->queueMutex);
    return session_->sendEmpty;
}

uint32_t TComm::GetModemState() const
{
    int bits = 0;
    if (!session_ || ::ioctl(session_->fd, TIOCMGET, &bits) != 0) return 0;
    uint32_t state = 0;
    if (bits & TIOCM_CTS) state |= 0x10;
    if (bits & TIOCM_DSR) state |= 0x20;
    if (bits & TIOCM_RNG) state |= 0x40;
    if (bits & TIOCM_CAR) state |= 0x80;
    return state;
}

void TComm::ApplyLineSettings()
{
    if (!session_) return;
    const int fd = session_->fd;
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        SerialTrace("tcgetattr: " + ErrnoText(errno));
        return;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF mapping, no signals.
    tio.c_iflag = 0;
    if (parityCheck_) tio.c_iflag |= INPCK;
    if (outxXonXoffFlow_) tio.c_iflag |= IXON;
    if (inxXonXoffFlow_) tio.c_iflag |= IXOFF;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    // CLOCAL: the scanner drives no carrier line, and a read must not wait for one.
    tio.c_cflag = CREAD | CLOCAL;
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag |= sizes[static_cast<int>(byteSize_)];
    switch (parity_) {
    case TParity::None: break;
    case TParity::Odd: tio.c_cflag |= PARENB | PARODD; break;
    case TParity::Even: tio.c_cflag |= PARENB; break;
    case TParity::Mark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case TParity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
    }
    if (stopBits_ != TStopBits::_1) tio.c_cflag |= CSTOPB;
    if (outxCtsFlow_ || rtsControl_ == TRtsControl::RtsHandshake) tio.c_cflag |= CRTSCTS;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    tio.c_cc[VSTART] = static_cast<cc_t>(xonChar_);
    tio.c_cc[VSTOP] = static_cast<cc_t>(xoffChar_);
    const speed_t speed = SpeedConstant(baudRate_);
    if (speed != B0) {
        ::cfsetispeed(&tio, speed);
        ::cfsetospeed(&tio, speed);
    } else {
        SerialTrace("speed " + std::to_string(baudRate_) + " is not a standard rate; kept");
    }
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) SerialTrace("tcsetattr: " + ErrnoText(errno));

    // Best effort: a pseudo-terminal refuses the modem-line calls.
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    if (dtrControl_ == TDtrControl::DtrEnable) ::ioctl(fd, TIOCMBIS, &dtr);
    if (dtrControl_ == TDtrControl::DtrDisable) ::ioctl(fd, TIOCMBIC, &dtr);
    if (rtsControl_ == TRtsControl::RtsEnable) ::ioctl(fd, TIOCMBIS, &rts);
    if (rtsControl_ == TRtsControl::RtsDisable) ::ioctl(fd, TIOCMBIC, &rts);
    SerialTrace("line settings: " + std::to_string(baudRate_) + " baud, " +
                std::to_string(static_cast<int>(byteSize_) + 5) + " bits, parity " +
                std::to_string(static_cast<int>(parity_)) + ", xon/xoff out " +
                (outxXonXoffFlow_ ? "on" : "off") + ", in " + (inxXonXoffFlow_ ? "on" : "off"));
}

void TComm::ApplyTimeouts()
{
    // The watch waits for the first byte, which is what the default time-outs ask;
    // the others have no counterpart here.
    if (session_)
        SerialTrace("time-outs " + std::to_string(timeouts_[0]) + " " +
                    std::to_string(timeouts_[1]) + " " + std::to_string(timeouts_[2]) + " " +
                    std::to_string(timeouts_[3]) + " " + std::to_string(timeouts_[4]));
}

void TComm::SetTimeout(int which, uint32_t ms)
{
    if (timeouts_[which] == ms) return;
    timeouts_[which] = ms;
    ApplyTimeouts();
}

namespace {
template <typename T>
bool Store(T& field, T value)
{
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void TComm::SetBaudRate(uint32_t rate) { if (Store(baudRate_, rate)) ApplyLineSettings(); }
void TComm::SetParityCheck(bool on) { if (Store(parityCheck_, on)) ApplyLineSettings(); }
void TComm::SetOutx_CtsFlow(bool on) { if (Store(outxCtsFlow_, on)) ApplyLineSettings(); }
void TComm::SetOutx_DsrFlow(bool on) { if (Store(outxDsrFlow_, on)) ApplyLineSettings(); }
void TComm::SetDtrControl(TDtrControl v) { if (Store(dtrControl_, v)) ApplyLineSettings(); }
void TComm::SetDsrSensitivity(bool on) { if (Store(dsrSensitivity_, on)) ApplyLineSettings(); }
void TComm::SetTxContinueOnXoff(bool on) { if (Store(txContinueOnXoff_, on)) ApplyLineSettings(); }
void TComm::SetOutx_XonXoffFlow(bool on) { if (Store(outxXonXoffFlow_, on)) ApplyLineSettings(); }
void TComm::SetInx_XonXoffFlow(bool on) { if (Store(inxXonXoffFlow_, on)) ApplyLineSettings(); }
void TComm::SetReplaceWhenParityError(bool on)
{
    if (Store(replaceWhenParityError_, on)) ApplyLineSettings();
}
void TComm::SetIgnoreNullChar(bool on) { if (Store(ignoreNullChar_, on)) ApplyLineSettings(); }
void TComm::SetRtsControl(TRtsControl v) { if (Store(rtsControl_, v)) ApplyLineSettings(); }
void TComm::SetXonLimit(uint16_t v) { if (Store(xonLimit_, v)) ApplyLineSettings(); }
void TComm::SetXoffLimit(uint16_t v) { if (Store(xoffLimit_, v)) ApplyLineSettings(); }
void TComm::SetByteSize(TByteSize v) { if (Store(byteSize_, v)) ApplyLineSettings(); }
void TComm::SetStopBits(TStopBits v) { if (Store(stopBits_, v)) ApplyLineSettings(); }
void TComm::SetXonChar(char v) { if (Store(xonChar_, v)) ApplyLineSettings(); }
void TComm::SetXoffChar(char v) { if (Store(xoffChar_, v)) ApplyLineSettings(); }
void TComm::SetReplacedChar(char v) { if (Store(replacedChar_, v)) ApplyLineSettings(); }

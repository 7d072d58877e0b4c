#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrnoText(const std::string& what, const std::string& path, int err)
{
    return what + " \"" + path + "\": " + std::strerror(err);
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("Cannot open", path, errno);
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText("Cannot read", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error,
                     AtomicWriteStep* failedStep)
{
    const auto fail = [failedStep](AtomicWriteStep step) {
        if (failedStep) *failedStep = step;
        return false;
    };
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("Cannot create a file in", FolderOf(path), errno);
        return fail(AtomicWriteStep::Create);
    }
    // Keep the old file's permissions; a new file gets the usual 0666 less the umask.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        error = ErrnoText("Cannot write", path, errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(AtomicWriteStep::Write);
    }
    if (::close(fd) != 0) {
        error = ErrnoText("Cannot write", path, errno);
        ::unlink(temp.c_str());
        return fail(AtomicWriteStep::Write);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = ErrnoText("Cannot replace", path, errno);
        ::unlink(temp.c_str());
        return fail(AtomicWriteStep::Replace);
    }
    return true;
}

bool AppendToFile(const std::string& path, const std::string& bytes, std::string& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = ErrnoText("Cannot open", path, errno);
        return false;
    }
    const bool ok = WriteAll(fd, bytes);
    const int err = errno;
    ::close(fd);
    if (!ok) {
        error = ErrnoText("Cannot write", path, err);
        return false;
    }
    return true;
}

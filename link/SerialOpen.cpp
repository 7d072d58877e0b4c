#include "link/SerialOpen.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "link/SerialPorts.h"
#include "link/SerialTrace.h"

namespace {

std::string GroupOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(st.st_gid);
}

[[noreturn]] void Fail(const std::string& path, int osError)
{
    const std::string reason = DescribeOpenFailure(path, osError);
    SerialTrace("open " + path + " failed: " + reason);
    throw ECommsError(ClassifyOpenError(osError), reason, osError);
}

}  // namespace

TCommErrorKind ClassifyOpenError(int osError)
{
    switch (osError) {
    case ENOENT:
    case EIO:  // a serial node with no port behind it, or an adapter being unplugged
    case ENODEV:
    case ENXIO:
    case ENOTDIR: return TCommErrorKind::NotFound;
    case EACCES:
    case EPERM: return TCommErrorKind::PermissionDenied;
    case EWOULDBLOCK:
    case EBUSY: return TCommErrorKind::InUse;
    case ENOTTY: return TCommErrorKind::NotSerialDevice;
    default: return TCommErrorKind::OsError;
    }
}

std::string DescribeOpenFailure(const std::string& path, int osError)
{
    switch (ClassifyOpenError(osError)) {
    case TCommErrorKind::NotFound:
        return "The serial device " + path + " was not found (" + std::strerror(osError) + ").";
    case TCommErrorKind::PermissionDenied: {
        const std::string group = GroupOf(path);
        std::string text = "Permission denied on " + path + ".";
        if (!group.empty())
            text += " The device belongs to the group \"" + group +
                    "\": add your user to that group and log in again.";
        return text;
    }
    case TCommErrorKind::InUse:
        return "The serial device " + path + " is in use by another program.";
    case TCommErrorKind::NotSerialDevice:
        return path + " is not a serial device.";
    default:
        return "The serial device " + path + " cannot be opened (" + std::strerror(osError) + ").";
    }
}

void CloseSerialDevice(int fd)
{
    if (fd < 0) return;
    // The exclusive mode belongs to the terminal, not to our descriptor: it outlives the close
    // unless it is given back.
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

int OpenSerialDevice(const std::string& name)
{
    const std::string path = ResolvePortName(name);
    if (path.empty())
        throw ECommsError(TCommErrorKind::NotFound,
                          "No serial device is present for " + name + ".", ENOENT);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail(path, errno);
    if (!::isatty(fd)) {
        ::close(fd);
        Fail(path, ENOTTY);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        Fail(path, e);
    }
    // The lock only keeps out programs that lock too; the terminal's exclusive mode refuses
    // every further open while we hold the port (root is let through all the same).
    if (::ioctl(fd, TIOCEXCL) != 0) {
        const int e = errno;
        ::close(fd);
        Fail(path, e);
    }
    SerialTrace("opened " + path);
    return fd;
}

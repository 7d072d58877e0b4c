/*
 * Reads whole files, replaces files through a temporary one, and appends to files; each failure
 * returns false with a message in error. WriteFileAtomic settles the real target with
 * FileToReplace, fills and flushes a temporary file beside it and renames that over the target, so
 * the old content stays until the last step. AppendToFile writes in place, so a failure there can
 * leave part of the bytes behind. ScopedFileFault sets g_fault, which Injected consults ahead of
 * the system calls.
 */
#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileFault {
    bool active = false;
    FileFaultStep step = FileFaultStep::Read;
    int errorNumber = 0;
    std::string pathSuffix;
};
FileFault g_fault;

// True, with errno set, when a test asked this step to fail for this path.
bool Injected(FileFaultStep step, const std::string& path)
{
    if (!g_fault.active || g_fault.step != step) return false;
    const std::string& suffix = g_fault.pathSuffix;
    // The length test comes first, as the subtraction would wrap for a suffix longer than the
    // path. The suffix is matched against the caller's path, not the link target or the temporary
    // name.
    if (suffix.size() > path.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    errno = g_fault.errorNumber;
    return true;
}

std::string ErrnoText(const std::string& what, const std::string& path, int err)
{
    return what + " \"" + path + "\": " + std::strerror(err);
}

// A write may take fewer bytes than offered, so the loop goes on from done, and it repeats a call
// that a signal interrupted. On false, errno still holds the reason for the caller.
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

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that a write to path replaces: path itself, or the end of its chain of symbolic
// links. False, with the reason, when that is something other than a regular file or nothing.
bool FileToReplace(const std::string& path, AtomicLinks links, std::string& target, std::string& error)
{
    target = path;
    // Each round follows one link; the bound of 40 ends a circular chain with ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            // Nothing at the end of the chain is fine: writing through a link to a missing file
            // creates that file.
            if (errno == ENOENT) return true;
            error = ErrnoText("Cannot write", path, errno);
            return false;
        }
        if (S_ISREG(info.st_mode) || (S_ISLNK(info.st_mode) && links == AtomicLinks::ReplaceLink))
            return true;
        if (!S_ISLNK(info.st_mode)) {
            error = "Cannot write \"" + path + "\": not a regular file";
            return false;
        }
        // The buffer has one byte more than the reported length, so a completely filled buffer
        // shows that the link's text may have been cut. A reported length of 0 falls back to 255.
        std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size()) {
            // Only a negative result sets errno, so the other two cases name their own codes.
            error = ErrnoText("Cannot write", path, n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG);
            return false;
        }
        link.resize(static_cast<size_t>(n));
        // A relative link counts from the folder of the link, not the working directory: "/a/b"
        // pointing to "c" gives "/a/c".
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    error = ErrnoText("Cannot write", path, ELOOP);
    return false;
}

}  // namespace

ScopedFileFault::ScopedFileFault(FileFaultStep step, int errorNumber, std::string pathSuffix)
{
    g_fault = FileFault{true, step, errorNumber, std::move(pathSuffix)};
}

// Clears the fault instead of bringing back an earlier one, so nested instances would not work.
ScopedFileFault::~ScopedFileFault() { g_fault = FileFault{}; }

// The data is gathered apart and moved into bytes at the end, so a failed read leaves bytes
// unchanged.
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
        const ssize_t n = Injected(FileFaultStep::Read, path) ? -1 : ::read(fd, buffer, sizeof buffer);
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
                     AtomicWriteStep* failedStep, AtomicLinks links)
{
    // Notes the step if the caller asked for it and returns false, so an error path can end in one
    // statement.
    const auto fail = [failedStep](AtomicWriteStep step) {
        if (failedStep) *failedStep = step;
        return false;
    };
    std::string target;
    if (!FileToReplace(path, links, target, error)) return fail(AtomicWriteStep::Create);
    // mkostemp overwrites the X's in temp with the name it chose, which the later rename and
    // unlink use. Staying in the target's folder keeps both names on one file system, which rename
    // requires.
    std::string temp = target + ".XXXXXX";
    const int fd = Injected(FileFaultStep::Create, path) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("Cannot create a file in", FolderOf(target), errno);
        return fail(AtomicWriteStep::Create);
    }
    // Keep the old file's permissions; a new file gets the usual 0666 less the umask.
    struct stat old {};
    mode_t mode;
    // mkostemp creates the file with mode 0600, so without setting a mode the replaced file would
    // lose its access for group and others.
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, hence the second call that puts it back. A mask
        // of 022 gives 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    const bool written = !Injected(FileFaultStep::Write, path) && WriteAll(fd, bytes);
    // The flush comes before the rename, so that the new name does not come to stand for data that
    // has not reached the disk.
    if (!written || Injected(FileFaultStep::Flush, path) || ::fsync(fd) != 0) {
        // The message is built before close and unlink, which may change errno.
        error = ErrnoText("Cannot write", path, errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(AtomicWriteStep::Write);
    }
    // close can still report a failed write, so it is checked before the old file is given up.
    if (::close(fd) != 0) {
        error = ErrnoText("Cannot write", path, errno);
        ::unlink(temp.c_str());
        return fail(AtomicWriteStep::Write);
    }
    // rename swaps the name in one step: a reader opening the path gets either the old file or the
    // complete new one.
    if (Injected(FileFaultStep::Replace, path) || ::rename(temp.c_str(), target.c_str()) != 0) {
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
    const bool ok = !Injected(FileFaultStep::Write, path) && WriteAll(fd, bytes);
    // Saved here because close may overwrite it.
    const int err = errno;
    ::close(fd);
    if (!ok) {
        error = ErrnoText("Cannot write", path, err);
        return false;
    }
    return true;
}

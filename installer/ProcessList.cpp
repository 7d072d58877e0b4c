/*
 * Lists program files by walking the numbered folders of the proc folder and resolving each one's
 * "exe" link. Available only tests whether the folder opens, while ProgramFiles opens it anew and
 * skips entries it cannot resolve.
 */
#include "installer/ProcessList.h"

#include <dirent.h>
#include <unistd.h>

#include <memory>

namespace {

// Process folders have purely decimal names, so "1234" passes while "self" and ".." do not.
bool IsProcessId(const char* name)
{
    if (!*name) return false;
    for (const char* c = name; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool TProcFsProcessList::Available() const
{
    return std::unique_ptr<DIR, DirCloser>(opendir(procFolder_.c_str())) != nullptr;
}

std::optional<std::vector<AnsiString>> TProcFsProcessList::ProgramFiles() const
{
    const std::unique_ptr<DIR, DirCloser> dir(opendir(procFolder_.c_str()));
    if (!dir) return std::nullopt;
    std::vector<AnsiString> files;
    while (const dirent* entry = readdir(dir.get())) {
        if (!IsProcessId(entry->d_name)) continue;
        const AnsiString link = procFolder_ + "/" + entry->d_name + "/exe";
        // Kernel threads have no program file; a process may end while the list is read.
        std::string target(4096, '\0');
        const ssize_t length = readlink(link.c_str(), target.data(), target.size());
        // readlink adds no terminator and cuts a long target silently. A result that fills the
        // whole buffer may be cut, so it is dropped like a failed read.
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) continue;
        target.resize(static_cast<size_t>(length));
        files.push_back(std::move(target));
    }
    return files;
}

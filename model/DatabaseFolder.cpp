#include "model/DatabaseFolder.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/LinesFile.h"
#include "model/Names.h"

namespace {

constexpr size_t kMaxNameLength = 16;
constexpr int kCopyCandidates = 1000;

bool IsRegularFile(const AnsiString& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

AnsiString BaseName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return AnsiString(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

TDatabaseFolder::TDatabaseFolder(AnsiString folder, AnsiString extension)
    : folder_(std::move(folder)), extension_(std::move(extension))
{
}

AnsiString TDatabaseFolder::PathOf(std::string_view name) const
{
    return DatabaseFilePath(folder_, name, extension_);
}

AnsiString TDatabaseFolder::DirectoryPath() const { return folder_.empty() ? AnsiString(".") : folder_; }

bool TDatabaseFolder::FolderExists() const
{
    if (folder_.empty()) return true;
    struct stat info {};
    return ::stat(folder_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<AnsiString> TDatabaseFolder::EntryNames() const
{
    std::vector<AnsiString> names;
    DIR* dir = ::opendir(DirectoryPath().c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const AnsiString name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void TDatabaseFolder::List(TStringList& names) const
{
    for (const AnsiString& fileName : EntryNames()) {
        // Exactly the extension: "X.KLC" or "X.klc~" would list a name whose file is not there.
        if (!EndsWith(fileName, extension_)) continue;
        const AnsiString stem = fileName.substr(0, fileName.size() - extension_.size());
        const AnsiString name = FileNameToName(stem);
        // A file name that the name does not lead back to ("a+b.klc" is listed as "ab") would
        // make Edit, Delete and Rename act on another file, or none.
        if (NameToFileName(name) != stem) continue;
        if (!IsRegularFile(DirectoryPath() + "/" + fileName)) continue;
        names.Add(name);
    }
}

bool TDatabaseFolder::EntryExists(std::string_view name) const { return IsRegularFile(PathOf(name)); }

bool TDatabaseFolder::NameTaken(std::string_view name) const
{
    const AnsiString fileName = NameToFileName(name) + extension_;
    for (const AnsiString& entry : EntryNames())
        if (SameText(entry, fileName)) return true;
    return false;
}

TDatabaseFolder::TNameCheck TDatabaseFolder::CheckName(std::string_view text,
                                                       std::string_view emptyNameText,
                                                       AnsiString& name, AnsiString& message) const
{
    name = ValidateName(text, message);
    if (!message.empty()) return TNameCheck::Refused;
    if (Trim(name).empty()) {
        message = AnsiString(emptyNameText);
        return TNameCheck::Refused;
    }
    return NameTaken(name) ? TNameCheck::Taken : TNameCheck::Free;
}

AnsiString TDatabaseFolder::FreeCopyName(std::string_view name) const
{
    std::vector<AnsiString> taken;
    for (const AnsiString& entry : EntryNames()) taken.push_back(LowerCase(entry));
    for (int i = 0; i < kCopyCandidates; ++i) {
        const AnsiString candidate = ("c#" + IntToStr(i) + AnsiString(name)).substr(0, kMaxNameLength);
        const AnsiString fileName = LowerCase(NameToFileName(candidate) + extension_);
        bool free = true;
        for (const AnsiString& entry : taken)
            if (entry == fileName) free = false;
        if (free) return candidate;
    }
    return {};
}

AnsiString TDatabaseFolder::ReadLines(std::string_view name, TStringList& lines) const
{
    if (!EntryExists(name)) return "File does not exist";
    if (!lines.LoadFromFile(PathOf(name))) return "Cannot read file : " + AnsiString(name);
    return {};
}

AnsiString TDatabaseFolder::WritePathOf(std::string_view name) const
{
    const AnsiString fileName = NameToFileName(name) + extension_;
    if (!EntryExists(name)) {
        for (const AnsiString& entry : EntryNames())
            if (SameText(entry, fileName)) return folder_ + entry;
    }
    return PathOf(name);
}

AnsiString TDatabaseFolder::WriteLines(std::string_view name, const TStringList& lines) const
{
    AnsiString error;
    WriteLinesToFile(lines, WritePathOf(name), error);
    return error;
}

AnsiString TDatabaseFolder::Copy(std::string_view name, std::string_view copyName) const
{
    TStringList lines;
    AnsiString error = ReadLines(name, lines);
    if (error.empty()) error = WriteLines(copyName, lines);
    return error;
}

AnsiString TDatabaseFolder::Delete(std::string_view name) const
{
    if (::unlink(PathOf(name).c_str()) != 0) return "Cannot delete file : " + AnsiString(name);
    return {};
}

AnsiString TDatabaseFolder::Rename(const AnsiString& renamePath, std::string_view text) const
{
    AnsiString error;
    ValidateName(text, error);
    if (!error.empty()) return error;
    if (Trim(text).empty()) return "Enter a non-empty name";
    const AnsiString newPath = PathOf(text);
    if (newPath == renamePath) return {};
    const AnsiString sourceFileName = BaseName(renamePath);
    const AnsiString newFileName = BaseName(newPath);
    for (const AnsiString& entry : EntryNames())
        if (entry != sourceFileName && SameText(entry, newFileName)) return "File already exists";
    if (!RenameNoReplace(renamePath, newPath)) return "Rename failed";
    return {};
}

void ListDatabaseFiles(std::string_view mask, TStringList& list)
{
    const size_t slash = mask.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : mask.substr(0, slash + 1);
    std::string_view pattern = slash == std::string_view::npos ? mask : mask.substr(slash + 1);
    if (pattern.empty() || pattern[0] != '*') return;
    pattern.remove_prefix(1);
    TDatabaseFolder(AnsiString(folder), AnsiString(pattern)).List(list);
}

bool RenameNoReplace(const AnsiString& from, const AnsiString& to)
{
    struct stat source {};
    struct stat target {};
    if (::lstat(to.c_str(), &target) == 0) {
        // On a case-insensitive file system "abc" and "ABC" are one file: renaming it to
        // itself in another letter case replaces nothing.
        if (::lstat(from.c_str(), &source) == 0 && source.st_dev == target.st_dev &&
            source.st_ino == target.st_ino)
            return ::rename(from.c_str(), to.c_str()) == 0;
        errno = EEXIST;
        return false;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // File systems without RENAME_NOREPLACE: link refuses an existing target as well.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

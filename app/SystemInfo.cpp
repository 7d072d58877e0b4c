/*
 * Answers questions about the program's own version and the folders it writes to. The version
 * comes from the build and is given only for the running program's file, which is recognised by
 * name or by file identity. The folders are the program file's own if a settings file lies there,
 * and otherwise per-user folders that are created on the way. A failure shows as an empty text or
 * as the program file's folder, not as an error.
 */
#include "app/SystemInfo.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

#include "app/ProgramInfo.h"

AnsiString GetWindowsFamily() { return "WinNT"; }

AnsiString FourPartVersion(std::string_view version)
{
    std::vector<AnsiString> parts;
    AnsiString current;
    for (char c : version) {
        if (c == '.') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part has no dot after it, so the loop has not stored it yet.
    parts.push_back(current);
    AnsiString text;
    for (size_t i = 0; i < 4; ++i) {
        const int number = i < parts.size() ? StrToIntDef(parts[i], 0) : 0;
        if (i) text += ".";
        text += IntToStr(number);
    }
    return text;
}

namespace {

// Compares device and inode, so two paths that lead to one file through a link match. A path that
// can't be examined matches nothing.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

AnsiString GetFileVersion(const std::string& fileName, const std::string& programFile)
{
    if (fileName.empty()) return {};
    // Equal names pass without a look at the disk. /proc/self/exe is the kernel's link to the
    // running binary, which helps when programFile doesn't lead to it.
    if (fileName != programFile && !SameFile(fileName, programFile) && !SameFile(fileName, "/proc/self/exe"))
        return {};
    return FourPartVersion(ProgramVersionText());
}

AnsiString IniNameFor(const std::string& programFile)
{
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // taken.
    AnsiString name = programFile.substr(programFile.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    // "kald.bin" gives "kald.INI". A dot in first place is part of the name, so ".kald" gives
    // ".kald.INI".
    if (dot != AnsiString::npos && dot > 0) name.erase(dot);
    return name + ".INI";
}

namespace {

// $variable when it names an absolute folder, else home + fallback; empty without either.
AnsiString BaseFolder(const char* variable, const char* fallback)
{
    // An empty or relative value counts as not set, and HOME is tried next.
    if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return AnsiString(home) + fallback;
    return {};
}

// Creates the folder and any missing folder above it with mode 0700; true when it is there.
bool MakeFolders(const AnsiString& folder)
{
    // Starts at 1 to skip the root slash: "/home/u/.config" tries "/home" and "/home/u" here.
    // Results are ignored, because folders that exist make mkdir fail too; the last mkdir and stat
    // below decide.
    for (size_t slash = folder.find('/', 1); slash != AnsiString::npos; slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    struct stat info {};
    // EEXIST also comes when a plain file has that name, hence the check that it is a folder.
    return (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) && stat(folder.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

}  // namespace

TProgramFolders ProgramFoldersFor(const std::string& programFile)
{
    const size_t slash = programFile.find_last_of('/');
    const AnsiString own = slash == std::string::npos ? AnsiString("./") : programFile.substr(0, slash + 1);
    struct stat info {};
    // Only a regular file counts, so a folder with the settings file's name doesn't make the
    // install portable.
    if (stat((own + IniNameFor(programFile)).c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return {own, own};

    // The two folders are replaced one by one, so one can stay here when only the other could be
    // created.
    TProgramFolders folders{own, own};
    const AnsiString config = BaseFolder("XDG_CONFIG_HOME", "/.config");
    const AnsiString data = BaseFolder("XDG_DATA_HOME", "/.local/share");
    // Without a home there is nowhere better; the writes then report their failures.
    if (!config.empty() && MakeFolders(config + "/qm740c-kald")) folders.Settings = config + "/qm740c-kald/";
    if (!data.empty() && MakeFolders(data + "/qm740c-kald")) folders.Program = data + "/qm740c-kald/";
    return folders;
}

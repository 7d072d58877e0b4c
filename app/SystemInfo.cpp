#include "app/SystemInfo.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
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
    if (fileName != programFile && !SameFile(fileName, programFile) && !SameFile(fileName, "/proc/self/exe"))
        return {};
    return FourPartVersion(ProgramVersionText());
}

AnsiString ProgramFolderFor(const std::string& programFile)
{
    AnsiString folder = programFile;
    const size_t slash = folder.find_last_of('/');
    folder = slash == AnsiString::npos ? AnsiString("./") : folder.substr(0, slash + 1);
    if (access(folder.c_str(), W_OK) == 0) return folder;

    AnsiString base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = AnsiString(home) + "/.config";
    } else {
        return folder;  // nowhere better; writes will report their failure
    }
    mkdir(base.c_str(), 0700);
    const AnsiString own = base + "/qm740c-kald/";
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return folder;
    return own;
}

/*
 * Reads the medium's three settings and checks them before any path or command is built from them.
 * ReadSetupIni collects all malformed values in one error text instead of stopping at the first,
 * and Ok follows from that text being empty.
 */
#include "installer/SetupIni.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "installer/SetupNames.h"
#include "platform/core/IniFile.h"

namespace {

void AddLine(AnsiString& text, const AnsiString& line)
{
    // The break goes only between lines, so the text neither starts nor ends with an empty one.
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

AnsiString SetupFolderOf(const AnsiString& mediumFolder) { return mediumFolder + "ZTSS"; }

TSetupRead ReadSetupIni(const AnsiString& setupFolder)
{
    TSetupRead result;
    const AnsiString path = setupFolder + "/Setup.ini";
    // The INI reader takes a missing file for an empty one; the user has to hear which it was.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The file is opened just to learn whether it can be read and, if not, to get the reason from
    // errno. The reader below opens it by path itself.
    if (file < 0) {
        result.Error = "The setup file " + path + " cannot be read: " + std::strerror(errno) + ".";
        return result;
    }
    close(file);
    const TMemIniFile ini(path);
    TSetupValues& v = result.Values;
    v.ProductCode = ini.ReadString("Main", "ProductCode", "");
    v.InstallerName = ini.ReadString("Main", "InstallerName", "");
    v.ApplicationName = ini.ReadString("Main", "ApplicationName", "");

    const AnsiString inFile = " in the setup file " + path;
    // An empty value is reported as missing and its form is not judged, so each key adds at most
    // one line. Two bad keys give two lines.
    auto check = [&](const char* key, const AnsiString& value, bool wellFormed, const char* form) {
        if (value.empty())
            AddLine(result.Error, AnsiString(key) + " is missing" + inFile + " (section [Main]).");
        else if (!wellFormed)
            AddLine(result.Error, AnsiString(key) + " \"" + value + "\"" + inFile + " is not " + form + ".");
    };
    check("ProductCode", v.ProductCode, IsProductCode(v.ProductCode),
          "a product code of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
    check("InstallerName", v.InstallerName, IsPlainFileName(v.InstallerName),
          "a plain file name inside the setup folder");
    check("ApplicationName", v.ApplicationName, IsPlainFileName(v.ApplicationName),
          "a plain file name inside the install folder");
    // Values stays filled even when a check failed, so callers have to test Ok first.
    result.Ok = result.Error.empty();
    return result;
}

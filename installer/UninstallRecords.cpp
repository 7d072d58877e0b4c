/*
 * Finds the per-user record file from the environment and looks up install folders in it by
 * product code. An empty string stands for "none" throughout, from the file name to the folder.
 */
#include "installer/UninstallRecords.h"

#include <cstdlib>

#include "platform/core/IniFile.h"

AnsiString TUninstallFile::InstallLocation(const AnsiString& productCode) const
{
    if (fileName_.empty()) return "";
    const TMemIniFile records(fileName_);
    AnsiString folder = records.ReadString(productCode, "InstallLocation", "");
    if (folder.empty() || folder.front() != '/') return "";
    // Callers append file names directly, so "/opt/app" has to become "/opt/app/".
    if (folder.back() != '/') folder += '/';
    return folder;
}

AnsiString UninstallRecordFileFor(const char* xdgDataHome, const char* home)
{
    AnsiString dataHome;
    if (xdgDataHome && xdgDataHome[0] == '/')
        dataHome = xdgDataHome;
    else if (home && home[0] == '/')
        dataHome = AnsiString(home) + "/.local/share";
    else
        return "";
    // A data home of "/data" and one of "/data/" both give "/data/qm740c-kald/Uninstall.ini".
    if (dataHome.back() != '/') dataHome += '/';
    return dataHome + "qm740c-kald/Uninstall.ini";
}

AnsiString UninstallRecordFile()
{
    return UninstallRecordFileFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

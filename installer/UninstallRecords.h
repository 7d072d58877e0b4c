#pragma once
// The uninstall records that installed versions leave, in place of the system's uninstall
// registry keys: the INI file "Uninstall.ini" in the per-user data folder
// ($XDG_DATA_HOME/qm740c-kald/, default ~/.local/share/qm740c-kald/), one section per product
// code with the key InstallLocation, the absolute install folder:
//
//   [{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}]
//   InstallLocation=/home/user/opt/qm740c-kald/
//
// The launcher only reads it.

#include "installer/InstallServices.h"

class TUninstallFile : public TUninstallRecords {
public:
    explicit TUninstallFile(AnsiString fileName) : fileName_(std::move(fileName)) {}

    // The file is read at every call: a remover changes it while the launcher runs. A folder
    // that is not absolute counts as none; the result ends with "/".
    AnsiString InstallLocation(const AnsiString& productCode) const override;

private:
    AnsiString fileName_;
};

// The record file for these environment values (either may be null). Per the XDG rules a
// relative $XDG_DATA_HOME is ignored; empty when no folder can be had.
AnsiString UninstallRecordFileFor(const char* xdgDataHome, const char* home);
// The same for this process's environment.
AnsiString UninstallRecordFile();

#pragma once
// What the program asks of the operating system about itself.

#include <string>

#include "platform/core/AnsiString.h"

// The family of the operating system, in the terms the settings and the port list use. This
// program runs on the NT-like family: "WinNT".
AnsiString GetWindowsFamily();
// The version text of a program file ("1.0.0.0"): the build's version for this program's own
// file (programFile names it), the empty text for any other file.
AnsiString GetFileVersion(const std::string& fileName, const std::string& programFile);
// The four-number form of a version text: "1.0" gives "1.0.0.0".
AnsiString FourPartVersion(std::string_view version);

// Where the program keeps its settings file and its log: the program file's folder when the
// user may write it, else $XDG_CONFIG_HOME/qm740c-kald/ (default ~/.config/qm740c-kald/),
// created with mode 0700. Ends with "/".
AnsiString ProgramFolderFor(const std::string& programFile);

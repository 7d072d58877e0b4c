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

// Where the program keeps what it writes, each folder ending with "/".
struct TProgramFolders {
    AnsiString Settings;  // the settings file and the log
    AnsiString Program;   // ProgramFolder: the database default, the On-Air sound files
};

// The settings file's name for a program file: its name with ".INI" for its extension.
AnsiString IniNameFor(const std::string& programFile);

// A portable install, whose program folder already holds the settings file, keeps everything
// there. Otherwise the settings go to $XDG_CONFIG_HOME/qm740c-kald/ (default
// ~/.config/qm740c-kald/) and the program folder is $XDG_DATA_HOME/qm740c-kald/ (default
// ~/.local/share/qm740c-kald/), each created with mode 0700 when missing, so that nothing the
// user makes lands inside a build or source tree. Only without any home folder does the program
// file's folder serve.
TProgramFolders ProgramFoldersFor(const std::string& programFile);

#pragma once
// The installation medium's settings: Setup.ini in the folder "ZTSS" beside the launcher, its
// section "Main" naming the installed program's product code, the installer's file and the
// program's file.

#include "platform/core/AnsiString.h"

struct TSetupValues {
    AnsiString ProductCode;
    AnsiString InstallerName;
    AnsiString ApplicationName;
};

struct TSetupRead {
    bool Ok = false;
    TSetupValues Values;
    // One line for each thing wrong, when not Ok.
    AnsiString Error;
};

// The launcher's folder (ending with "/") followed by "ZTSS".
AnsiString SetupFolderOf(const AnsiString& mediumFolder);
// Reads the three keys of setupFolder's Setup.ini. Not Ok when the file cannot be read, a key
// is missing or empty, a file name is not a plain file name, or the product code does not
// have the product code's form.
TSetupRead ReadSetupIni(const AnsiString& setupFolder);

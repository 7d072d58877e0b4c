/*
 * Derives the medium folder from the launcher's path once, at construction.
 */
#include "installer/LinuxSystem.h"

TLinuxSystem::TLinuxSystem(TScreenSize screen, const AnsiString& launcherFile)
    : screen_(screen), mediumFolder_(FolderOfFile(launcherFile))
{
}

AnsiString FolderOfFile(const AnsiString& file)
{
    const size_t slash = file.find_last_of('/');
    if (slash == AnsiString::npos) return "./";
    // The slash itself is kept: "/media/cd/launcher" gives "/media/cd/", and "/launcher" gives
    // "/".
    return file.substr(0, slash + 1);
}

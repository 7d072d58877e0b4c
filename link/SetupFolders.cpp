/*
 * Completes a folder text in place before looking for it on disk, so after a failure the caller's
 * text and the message both show the completed form: "/data" becomes "/data/".
 */
#include "link/SetupFolders.h"

#include <sys/stat.h>

AnsiString CompleteFolderText(const AnsiString& text)
{
    if (text.empty() || text.back() == '/') return text;
    return text + "/";
}

bool FolderExists(const AnsiString& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CheckFolderText(AnsiString& folder, AnsiString& error)
{
    folder = CompleteFolderText(folder);
    if (folder.empty() || FolderExists(folder)) return true;
    error = "Folder not found -- \"" + folder + "\"";
    return false;
}

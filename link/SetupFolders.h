#pragma once
// The database folder texts of the options dialog: completed with the trailing "/" and checked
// for existence before they are stored. An empty text means the current folder and is fine.

#include "platform/core/AnsiString.h"

// The text with "/" appended when it is not empty and does not end with one.
AnsiString CompleteFolderText(const AnsiString& text);
// True when the path names a folder (following links).
bool FolderExists(const AnsiString& path);
// Completes folder; when it is not empty and names no folder, error becomes
// Folder not found -- "<folder>" and the result is false.
bool CheckFolderText(AnsiString& folder, AnsiString& error);

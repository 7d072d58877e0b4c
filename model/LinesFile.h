#pragma once
// Storing the lines of a database file (.klc, .kls) on disk.

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Writes every line followed by CR LF to the file at path, through the atomic write: a failure
// leaves what was there before whole. Error is empty on success, otherwise
// "Error in opening file for write : " and the path when the file cannot be created or put in
// place, or "Write error at file : " and the path when the lines cannot be written.
void WriteLinesToFile(const TStringList& lines, const AnsiString& path, AnsiString& error);

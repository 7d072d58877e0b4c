#pragma once
// The two database folders as the main window's settings name them, and the OK check that the
// four name dialogs share.

#include <string_view>

#include "model/DatabaseFolder.h"
#include "platform/core/AnsiString.h"

TDatabaseFolder ConfigDatabase();  // ConfigFolder, ".klc"
TDatabaseFolder SystemDatabase();  // SystemFolder, ".kls"

// How a dialog treats a name whose file exists (in any letter case).
enum class TExistingEntry { Refuse, AskReplace };

// Shows ValidateName's error, emptyNameText, or for an existing file "File already exists"
// (Refuse) or the question "File exists. Do you want to replace it?" (AskReplace, where only
// Cancel refuses). True when the name may be used; name is then the cleaned name.
bool CheckEntryName(const TDatabaseFolder& database, std::string_view text,
                    std::string_view emptyNameText, TExistingEntry existing, AnsiString& name);

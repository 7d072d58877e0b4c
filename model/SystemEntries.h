#pragma once
// The lines of a configuration list that pair a system name with a value (the locked-out
// talk-group IDs, the group quick keys): two-field comma text, each field quoted when it holds
// a blank, a comma or a quote. A system's lines begin with its name written so and ",".

#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

AnsiString SystemEntryPrefix(std::string_view systemName);
AnsiString SystemEntry(std::string_view systemName, std::string_view value);
// The values of the system's lines in list order, each read back out of its comma text, so a
// quoted value comes back as it was given.
std::vector<AnsiString> SystemEntryValues(const TStringList& list, std::string_view systemName);
// Deletes every line of the system.
void DeleteSystemEntries(TStringList& list, std::string_view systemName);

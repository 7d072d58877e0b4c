/*
 * Builds, finds and deletes the lines of one system in a shared list; both searches go through
 * SystemEntryPrefix, so they agree on what belongs to a name.
 */
#include "model/SystemEntries.h"

#include "platform/core/CommaText.h"

// The closing comma ends the name: a search for Fire skips a line that begins with Fire2.
AnsiString SystemEntryPrefix(std::string_view systemName) { return QuoteCommaField(systemName) + ","; }

AnsiString SystemEntry(std::string_view systemName, std::string_view value)
{
    return JoinCommaText({std::string(systemName), std::string(value)});
}

std::vector<AnsiString> SystemEntryValues(const TStringList& list, std::string_view systemName)
{
    const AnsiString prefix = SystemEntryPrefix(systemName);
    std::vector<AnsiString> values;
    for (const AnsiString& line : list) {
        if (!line.starts_with(prefix)) continue;
        const std::vector<std::string> fields = SplitCommaText(std::string_view(line).substr(prefix.size()));
        values.push_back(fields.empty() ? AnsiString() : fields.front());
    }
    return values;
}

void DeleteSystemEntries(TStringList& list, std::string_view systemName)
{
    const AnsiString prefix = SystemEntryPrefix(systemName);
    // Runs backwards, since a deletion moves up only lines already checked.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list.Strings(i).starts_with(prefix)) list.Delete(i);
}

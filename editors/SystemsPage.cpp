/*
 * Keeps two selectable lists, the configuration's systems and the database's, and moves names
 * between them. Load copies the configuration in and ends in Refresh, which sets or removes the
 * not-found marks; Save strips the marks again through NameOf. The edit methods change only the
 * lists, and the add and delete actions report a change by setting modified to 1, so the
 * configuration itself stays as it was until Save.
 */
#include "editors/SystemsPage.h"

#include "model/Names.h"

// Cuts at the first " :", so "Alpha : not found" gives "Alpha"; an entry without that text comes
// back whole.
AnsiString TSystemsPage::NameOf(const AnsiString& entry)
{
    const size_t mark = entry.find(" :");
    return mark == AnsiString::npos ? entry : entry.substr(0, mark);
}

void TSystemsPage::Load(const TKALD_config& config, const TStringList& databaseNames)
{
    Configured.Clear();
    for (int i = 0; i < config.Systems.Count(); ++i) Configured.Add(config.Systems[i]);
    Refresh(databaseNames);
}

void TSystemsPage::Save(TKALD_config& config) const
{
    TStringList names;
    for (int i = 0; i < Configured.Count(); ++i) names.Add(NameOf(Configured.Strings(i)));
    // With matching names the configuration's list is left untouched instead of being cleared and
    // rebuilt.
    if (names == config.Systems.Names()) return;
    config.Systems.Clear();
    for (const AnsiString& name : names) config.Systems.Add(name);
}

void TSystemsPage::Refresh(const TStringList& databaseNames)
{
    Database.Clear();
    for (const AnsiString& name : databaseNames) Database.Add(name);
    for (int i = 0; i < Configured.Count(); ++i) {
        // The old mark is stripped before the lookup, so repeated refreshes never stack marks, and
        // a name that is back in the database loses its mark.
        const AnsiString name = NameOf(Configured.Strings(i));
        const bool found = Database.IndexOfExact(name) >= 0;
        Configured.SetString(i, found ? name : name + kNotFoundMark);
    }
}

void TSystemsPage::AddFromDatabase(int& modified, const ShowMessageFn& message)
{
    if (Database.SelectedCount() == 0) {
        if (message) message("Please select system name(s) in Data Base");
        return;
    }
    // Dropping the old selection first leaves just the newly added entries selected afterwards.
    Configured.ClearSelection();
    for (int i = 0; i < Database.Count(); ++i) {
        if (!Database.Selected(i)) continue;
        Database.SetSelected(i, false);
        const AnsiString& name = Database.Strings(i);
        // A name already in the configuration is skipped, so adding it again makes no duplicate.
        if (Configured.IndexOfExact(name) >= 0) continue;
        Configured.SetSelected(Configured.Add(name), true);
    }
    Database.ClearSelection();
    modified = 1;
}

void TSystemsPage::RemoveSelected(int& modified, const ShowMessageFn& message)
{
    if (Configured.SelectedCount() == 0) {
        if (message) message("Please select system file name(s)");
        return;
    }
    // Runs from the end because a deletion shifts only the entries after it, which have already
    // been visited.
    for (int i = Configured.Count() - 1; i >= 0; --i)
        if (Configured.Selected(i)) Configured.Delete(i);
    modified = 1;
}

void TSystemsPage::DeleteNonExistent(int& modified)
{
    for (int i = Configured.Count() - 1; i >= 0; --i) {
        if (Configured.Strings(i).find(':') == AnsiString::npos) continue;
        Configured.Delete(i);
        modified = 1;
    }
}

void TSystemsPage::EnterConfigList()
{
    const int current = Configured.ItemIndex;
    // An empty current entry is removed before the selection is set, so the count used below is
    // already the reduced one.
    if (Configured.Count() > 0 && current >= 0 && current < Configured.Count() && Configured.Strings(current).empty())
        Configured.Delete(current);
    if (Configured.Count() > 0) {
        // Clamps the first visible index to the list: a TopIndex of 7 with 5 entries selects entry
        // 4.
        const int top = std::min(std::max(Configured.TopIndex, 0), Configured.Count() - 1);
        Configured.ClearSelection();
        Configured.ItemIndex = top;
        Configured.SetSelected(top, true);
    }
    Database.ClearSelection();
}

void TSystemsPage::EnterDatabaseList()
{
    if (Database.Count() > 0) {
        const int top = std::min(std::max(Database.TopIndex, 0), Database.Count() - 1);
        Database.ClearSelection();
        Database.ItemIndex = top;
        Database.SetSelected(top, true);
    }
    Configured.ClearSelection();
}

bool TSystemsPage::StartRename(AnsiString& text, const ShowMessageFn& message) const
{
    if (Configured.SelectedCount() == 0 || Configured.ItemIndex < 0) {
        if (message) message("Please select system file name");
        return false;
    }
    text = Configured.Strings(Configured.ItemIndex);
    return true;
}

bool TSystemsPage::RenameCurrent(const AnsiString& text, AnsiString& error)
{
    // The error text decides the outcome below, so a message left from an earlier call must not
    // survive.
    error.clear();
    ValidateName(text, error);
    if (!error.empty()) return false;
    if (Configured.ItemIndex >= 0) Configured.SetString(Configured.ItemIndex, text);
    return true;
}

/*
 * Works out which database files a save would touch, reports the conflicts and writes the files.
 * Start gives each system a state, kept in ItemStates at the same index as its name in
 * config.Systems; UpdateList turns the states into captions and counts, FindNext steps through the
 * problems, and RenameSystem updates name and state together. Adding, deleting or reordering
 * systems therefore calls for a new Start. SaveSelected does not read the states but goes by the
 * choices and the folder, so holding back a save with conflicts is up to the caller, through
 * OkEnabled.
 */
#include "model/SaveToDatabase.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "model/ConfigFile.h"
#include "model/DatabaseFolder.h"
#include "model/LinesFile.h"
#include "model/Names.h"
#include "model/RadioSystem.h"
#include "model/SystemFile.h"
#include "platform/core/StringList.h"

namespace {

// Both extensions include the dot, because PathInFolder appends them directly.
const char* const kSystemExtension = ".kls";
const char* const kConfigExtension = ".klc";

// The path of the file of that name in the folder: the one already there in another letter
// case when there is one, so a replace writes over it instead of adding its twin.
AnsiString PathInFolder(const AnsiString& folder, std::string_view name, const char* extension)
{
    // Folder and file name are joined without a separator, so a folder that is not empty must end
    // in one. An empty folder means the current directory: it is scanned as "." but adds nothing
    // to the path.
    const AnsiString wanted = NameToFileName(name) + extension;
    // The pointer closes the directory on the early return as well. If the folder cannot be
    // opened, the wanted path is returned as it stands.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                            ::closedir);
    if (dir) {
        // With "North.kls" wanted and "NORTH.KLS" present, the path ends in "NORTH.KLS". The first
        // match in directory order wins.
        while (const dirent* entry = ::readdir(dir.get()))
            if (SameText(entry->d_name, wanted)) return folder + entry->d_name;
    }
    return folder + wanted;
}

}  // namespace

// Compares the file names and not the names themselves, so two different names also conflict when
// NameToFileName gives them the same result.
bool SameFileName(std::string_view a, std::string_view b)
{
    return SameText(NameToFileName(a), NameToFileName(b));
}

TSaveToDatabase::TSaveToDatabase(AnsiString configFolder, AnsiString systemFolder)
    : configFolder_(std::move(configFolder)), systemFolder_(std::move(systemFolder))
{
}

AnsiString TSaveToDatabase::ConfigPath(const AnsiString& configName) const
{
    return PathInFolder(configFolder_, configName, kConfigExtension);
}

bool TSaveToDatabase::ConfigFileExists(const AnsiString& configName) const
{
    return TDatabaseFolder(configFolder_, kConfigExtension).NameTaken(configName);
}

AnsiString TSaveToDatabase::SystemPath(const AnsiString& name) const
{
    return PathInFolder(systemFolder_, name, kSystemExtension);
}

bool TSaveToDatabase::SystemFileExists(const AnsiString& name) const
{
    return TDatabaseFolder(systemFolder_, kSystemExtension).NameTaken(name);
}

void TSaveToDatabase::Start(const TKALD_config& config)
{
    ItemStates.clear();
    const int n = config.Systems.Count();
    for (int i = 0; i < n; ++i) {
        const AnsiString& name = config.Systems[i];
        bool duplicate = false;
        // Looks only at earlier lines, so the first of several equal names keeps its own state.
        // For "North", "South", "NORTH" only the third becomes a duplicate.
        for (int j = 0; j < i && !duplicate; ++j) duplicate = SameFileName(config.Systems[j], name);
        // Duplicate is tested before the folder, so a name that is both counts as ItemDuplicate, a
        // conflict that Replace does not lift.
        ItemStates.push_back(duplicate                ? ItemDuplicate
                             : SystemFileExists(name) ? ItemExists
                                                      : ItemNew);
    }
}

bool TSaveToDatabase::NameMissing(const TSaveChoices& choices)
{
    // A name of blanks only names nothing.
    return choices.SaveConfig && Trim(choices.ConfigNameText).empty();
}

TSaveListView TSaveToDatabase::UpdateList(const TKALD_config& config, const TSaveChoices& choices)
{
    TSaveListView view;
    view.ItemsEnabled = choices.SaveSystems;
    // The smaller count keeps both lists in range; after Stop there are no states and so no
    // captions.
    const int n = std::min<int>(config.Systems.Count(), static_cast<int>(ItemStates.size()));
    for (int i = 0; i < n; ++i) {
        const AnsiString& name = config.Systems[i];
        // With system saving off no item can be a problem, and only a missing configuration name
        // can still block OK.
        if (!choices.SaveSystems) {
            view.Captions.push_back(name);
            continue;
        }
        // An item beyond the end of Ticked counts as not ticked.
        const bool ticked = i < static_cast<int>(choices.Ticked.size()) && choices.Ticked[i];
        AnsiString suffix;
        bool error = false;
        bool warning = false;
        switch (ItemStates[i]) {
        case ItemNew: break;
        case ItemExists:
            // Replace turns the error into a warning, which is still shown and found but does not
            // block OK.
            if (ticked && choices.Replace) {
                suffix = " : Replaces existing file";
                warning = true;
            } else if (ticked) {
                suffix = " : Already exists";
                error = true;
            }
            break;
        case ItemDuplicate:
            // Replace is not asked here: two systems with one file name would write over each
            // other within the same save.
            if (ticked) {
                suffix = " : Duplicate file name";
                error = true;
            }
            break;
        case ItemRenamed: suffix = " : Renamed"; break;
        }
        if (error) ++view.ErrorCount;
        // Warnings count here but not in ErrorCount. Take two ticked items, ItemExists and
        // ItemDuplicate: without Replace there are 2 errors, with it 1, and the first problem is
        // index 0 both times.
        if ((error || warning) && view.FirstProblemIndex < 0) view.FirstProblemIndex = i;
        view.Captions.push_back(name + suffix);
    }
    view.NameMissing = NameMissing(choices);
    view.FindEnabled = view.FirstProblemIndex >= 0 || view.NameMissing;
    view.OkEnabled = view.ErrorCount == 0 && !view.NameMissing;
    return view;
}

TSaveToDatabase::RenameResult TSaveToDatabase::RenameSystem(TKALD_config& config, int index,
                                                            std::string_view text,
                                                            AnsiString& error)
{
    error.clear();
    if (index < 0 || index >= config.Systems.Count()) return RenameResult::Unchanged;
    AnsiString validation;
    const AnsiString name = ValidateName(Trim(text), validation);
    if (!validation.empty()) {
        error = validation;
        return RenameResult::Refused;
    }
    // Blank input leaves the old name in place without an error text.
    if (name.empty()) return RenameResult::Unchanged;
    for (int i = 0; i < config.Systems.Count(); ++i) {
        // The item's own line is skipped, or a mere change of letter case would conflict with
        // itself.
        if (i != index && SameFileName(config.Systems[i], name)) {
            error = "Error : Same file name exists in configuration.";
            return RenameResult::Refused;
        }
    }
    // Replace has no say here: a rename is accepted only to a name whose file does not exist yet.
    if (SystemFileExists(name)) {
        error = "Error : File already exists in Data Base.";
        return RenameResult::Refused;
    }
    // Changes the name in the list only; the Name and ScannerName inside the attached system stay
    // as they are.
    config.Systems.SetName(index, name);
    if (index < static_cast<int>(ItemStates.size())) ItemStates[index] = ItemRenamed;
    return RenameResult::Renamed;
}

int TSaveToDatabase::FindNext(const TSaveChoices& choices)
{
    const int n = static_cast<int>(ItemStates.size());
    // The search starts after the cursor and wraps round, and n + 1 turns are enough to test every
    // item. If none is a problem, the item where the cursor stopped is returned: with 3 items and
    // the cursor at 0, it visits 1, 2, 0, 1 and returns 1.
    for (int turn = 0; turn <= n; ++turn) {
        ++FindCursor;
        if (FindCursor >= n) {
            // A missing name has its place between the last item and the first. Setting the cursor
            // to -1 makes the next call go on with item 0.
            if (NameMissing(choices)) {
                FindCursor = -1;
                return -1;
            }
            FindCursor = 0;
        }
        // Placed after the name test, so that a missing name is handled for an empty list too, and
        // before ItemStates is indexed.
        if (n == 0) return -1;
        const bool ticked =
            FindCursor < static_cast<int>(choices.Ticked.size()) && choices.Ticked[FindCursor];
        const SaveItemState state = ItemStates[FindCursor];
        // Warnings and errors both match, whatever Replace says, in line with FirstProblemIndex.
        if (choices.SaveSystems && ticked && (state == ItemExists || state == ItemDuplicate))
            return FindCursor;
    }
    return FindCursor;
}

AnsiString TSaveToDatabase::SaveSelected(const TKALD_config& config, const TSaveChoices& choices,
                                         const AnsiString& configPath,
                                         const TFileStamp& stamp) const
{
    AnsiString error;
    if (choices.SaveConfig) {
        TStringList lines;
        WriteConfigFile(config, lines, error, stamp);
        WriteLinesToFile(lines, configPath, error);
        // The configuration goes first, so when it fails no system file is touched. Files written
        // before a later failure stay in the folder.
        if (!error.empty()) return error;
    }
    if (!choices.SaveSystems) return "";
    for (int i = 0; i < config.Systems.Count(); ++i) {
        if (i >= static_cast<int>(choices.Ticked.size()) || !choices.Ticked[i]) continue;
        const AnsiString& name = config.Systems[i];
        // The folder is asked again at this point. An existing file is passed over without an
        // error text.
        if (!choices.Replace && SystemFileExists(name)) continue;
        const TKALD_system* system = config.Systems.Objects(i);
        if (!system) continue;
        TStringList lines;
        WriteSystemFile(*system, lines, error, stamp);
        WriteLinesToFile(lines, SystemPath(name), error);
        if (!error.empty()) return error;
    }
    return "";
}

#pragma once
// Saving what was read from the scanner into the database folders: the configuration under a
// name the user types, and the chosen systems under their own names, each of which may be
// changed first. The window (TFrm_SaveToDB) keeps the ticks and the check boxes; this class
// decides the state of every item, the captions, the conflicts, the renames and the files.
//
// Two names conflict when their file names (NameToFileName) are equal in any letter case, and a
// file exists when the folder holds its file name in any letter case: the database treats
// "North" and "NORTH" as one entry, so a save never leaves two entries that are one file, nor
// writes one file twice.

#include <string_view>
#include <vector>

#include "model/FileStamp.h"
#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"

enum SaveItemState { ItemNew = 0, ItemExists = 1, ItemDuplicate = 2, ItemRenamed = 3 };

// What the window's controls say.
struct TSaveChoices {
    bool SaveConfig = true;     // "Save Configuration as : "
    AnsiString ConfigNameText;  // the name edit's current text
    bool SaveSystems = true;    // "Save Selected Systems"
    bool Replace = false;       // "Replace existing files with same names"
    std::vector<bool> Ticked;   // per item of the list
};

// What the window shows after UpdateList.
struct TSaveListView {
    std::vector<AnsiString> Captions;
    bool ItemsEnabled = true;
    int ErrorCount = 0;
    int FirstProblemIndex = -1;
    bool NameMissing = false;
    bool OkEnabled = false;
    bool FindEnabled = false;
};

class TSaveToDatabase {
public:
    TSaveToDatabase(AnsiString configFolder, AnsiString systemFolder);

    // FormShow: one state per system of the configuration read.
    void Start(const TKALD_config& config);
    void Stop() { ItemStates.clear(); }

    TSaveListView UpdateList(const TKALD_config& config, const TSaveChoices& choices);

    static bool NameMissing(const TSaveChoices& choices);

    enum class RenameResult { Refused, Unchanged, Renamed };
    // The commit of an inline rename of item index; error holds the text to show when refused.
    RenameResult RenameSystem(TKALD_config& config, int index, std::string_view text,
                              AnsiString& error);

    // "Find Error/Warning": the item found (and selected), or -1 when the search stopped at the
    // missing configuration name.
    int FindNext(const TSaveChoices& choices);

    // The file a name is saved to: its own, or the one already there in another letter case.
    AnsiString ConfigPath(const AnsiString& configName) const;
    bool ConfigFileExists(const AnsiString& configName) const;
    AnsiString SystemPath(const AnsiString& name) const;
    // The folder holds this name's file in any letter case.
    bool SystemFileExists(const AnsiString& name) const;

    // Writes the configuration (to configPath) and the ticked systems; stops at the first file
    // that cannot be written and returns its error text, empty when everything was written.
    AnsiString SaveSelected(const TKALD_config& config, const TSaveChoices& choices,
                            const AnsiString& configPath, const TFileStamp& stamp) const;

    std::vector<SaveItemState> ItemStates;
    int FindCursor = 0;

private:
    AnsiString configFolder_;
    AnsiString systemFolder_;
};

// Two names that lead to one file, letter case aside.
bool SameFileName(std::string_view a, std::string_view b);

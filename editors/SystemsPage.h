#pragma once
// The Systems page of the configuration editor without widgets: the configuration's systems
// beside the systems of the database, with the " : not found" mark on names whose file is
// missing.

#include <functional>

#include "editors/PageFields.h"
#include "model/ScannerConfig.h"

class TSystemsPage {
public:
    using ShowMessageFn = std::function<void(const AnsiString& text)>;

    // databaseNames lists the system files of the database (display names).
    void Load(const TKALD_config& config, const TStringList& databaseNames);
    // The configuration's systems in list order, each without its mark.
    void Save(TKALD_config& config) const;
    // Refills the database list and marks the names it does not hold.
    void Refresh(const TStringList& databaseNames);

    // "Add from DataBase", "Delete from Configuration", "Delete non-existent".
    void AddFromDatabase(int& modified, const ShowMessageFn& message);
    void RemoveSelected(int& modified, const ShowMessageFn& message);
    void DeleteNonExistent(int& modified);
    // Entering either list.
    void EnterConfigList();
    void EnterDatabaseList();
    // The hidden rename's start: the current entry's text, or false (with the message) when no
    // entry is selected.
    bool StartRename(AnsiString& text, const ShowMessageFn& message) const;
    // The hidden rename: true when the current entry took the text; else error is the reason.
    bool RenameCurrent(const AnsiString& text, AnsiString& error);

    static AnsiString NameOf(const AnsiString& entry);
    static constexpr const char* kNotFoundMark = " : not found";

    TSelectListField Configured;  // "Systems (Files) in configuration"
    TSelectListField Database;    // "DataBase"
};

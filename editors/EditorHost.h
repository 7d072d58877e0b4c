#pragma once
// What the editors and their dialogs need of the main window: the log, the save question
// without closing, the hand-back on close, the database folders, printing and help. The main
// window implements it and installs itself; a test installs its own.

#include <string_view>

#include "model/DatabaseFolder.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

class TKALD_config;
class TKALD_system;

class TEditorHost {
public:
    virtual ~TEditorHost() = default;

    virtual void AddLog(std::string_view text) = 0;

    // The save question of an editor that stays open. name is the editor's entry name; a
    // "Save as ..." answer replaces it only once the file was written. True when written.
    virtual bool AskSaveConfig(AnsiString& name, TKALD_config* config) = 0;
    virtual bool AskSaveSystem(AnsiString& name, TKALD_system* system) = 0;

    // The editor asks to close; true when it may (the object is then the editor's to free).
    virtual bool CloseConfigEditor(AnsiString& name, TKALD_config* config, bool modified) = 0;
    virtual bool CloseSystemEditor(AnsiString& name, TKALD_system* system, bool modified) = 0;

    // The database folders as the settings name them.
    virtual TDatabaseFolder ConfigDatabaseFolder() const = 0;
    virtual TDatabaseFolder SystemDatabaseFolder() const = 0;

    // Shows the print dialog and prints the lines when the user confirms.
    virtual void PrintLines(const TStringList& lines) = 0;
    // Opens the program's help file, or says that none is installed.
    virtual void ShowHelp() = 0;
    // Shows the About box.
    virtual void ShowAbout() = 0;
};

// The installed host; nullptr while none is.
TEditorHost* CurrentEditorHost();
// Installs host (nullptr removes it) and returns the one installed before.
TEditorHost* SetEditorHost(TEditorHost* host);

#pragma once
// One half of the PC-side database: a folder of configuration files (".klc") or system files
// (".kls"). Each entry is a name; its file is folder + NameToFileName(name) + extension.
//
// The folder may live on a case-sensitive file system while the names behave as on the
// scanner's home platform, where "North" and "NORTH" are one file. So every check whether a
// name is taken looks at the folder's entries without regard to letter case, and nothing here
// ever writes over or renames onto another file.
//
// Operations return an error text, empty on success; the texts are the ones the user sees.

#include <vector>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

class TDatabaseFolder {
public:
    // folder: empty (the current folder) or ending with "/"; extension: ".klc" or ".kls".
    TDatabaseFolder(AnsiString folder, AnsiString extension);

    const AnsiString& Folder() const { return folder_; }
    const AnsiString& Extension() const { return extension_; }
    AnsiString PathOf(std::string_view name) const;

    // True for the empty folder text (the current folder) and for an existing folder.
    bool FolderExists() const;

    // Appends, in directory order, the name of every regular file whose name ends exactly in
    // the extension and that its listed name leads back to (so every listed entry opens).
    void List(TStringList& names) const;

    // The entry's own file exists (a regular file, exact name).
    bool EntryExists(std::string_view name) const;
    // Some entry of the folder has the entry's file name in any letter case.
    bool NameTaken(std::string_view name) const;

    // The name check of the name dialogs. Refused: message is ValidateName's error, or
    // emptyNameText for a name that is empty after trimming. Taken: the name is valid and its
    // file name is taken in any letter case. Free: valid and not taken. name is the cleaned name.
    enum class TNameCheck { Refused, Taken, Free };
    TNameCheck CheckName(std::string_view text, std::string_view emptyNameText, AnsiString& name,
                         AnsiString& message) const;

    // The first of "c#0" + name ... "c#999" + name, each cut to 16 characters, whose file
    // name is not taken in any letter case; empty when all are.
    AnsiString FreeCopyName(std::string_view name) const;

    // Loads the entry's lines. Error: "File does not exist" or "Cannot read file : " + name.
    AnsiString ReadLines(std::string_view name, TStringList& lines) const;
    // The file a save of the name writes: its own when it is there, else the one the name has
    // in another letter case, else a new file of its own. So a confirmed replace writes over
    // the file that is there instead of adding its twin.
    AnsiString WritePathOf(std::string_view name) const;
    // Writes lines to WritePathOf(name) (atomically). Error: the line writer's text.
    AnsiString WriteLines(std::string_view name, const TStringList& lines) const;
    // Writes the lines of entry name to the file of copyName. Errors as ReadLines, WriteLines.
    AnsiString Copy(std::string_view name, std::string_view copyName) const;
    // Error: "Cannot delete file : " + name.
    AnsiString Delete(std::string_view name) const;

    // The commit of an inline rename: the file at renamePath (an entry of this folder) takes
    // the name text. Error texts, tested in this order: ValidateName's own, "Enter a non-empty
    // name", "File already exists" (another file has the new file name in any letter case),
    // "Rename failed". A change of letter case only renames the same file.
    AnsiString Rename(const AnsiString& renamePath, std::string_view text) const;

private:
    // File names of the folder's entries.
    std::vector<AnsiString> EntryNames() const;
    AnsiString DirectoryPath() const;

    AnsiString folder_;
    AnsiString extension_;
};

// The listing of a mask (folder text followed by "*.klc" or "*.kls"), as the configuration
// editor asks for the database systems.
void ListDatabaseFiles(std::string_view mask, TStringList& list);

// Renames without ever replacing another file: fails with EEXIST when the target exists,
// unless the target is the same file (a letter-case change on a case-insensitive file system).
// errno is set on failure.
bool RenameNoReplace(const AnsiString& from, const AnsiString& to);

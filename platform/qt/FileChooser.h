#pragma once
// File and folder choosers through a service that the program installs (Qt file dialogs) and
// tests replace with scripted answers (tests/support/ScriptedFileChooser.h).

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Component.h"

enum class FileChooserKind { OpenFile, SaveFile, Folder };

struct FileChooserRequest {
    FileChooserKind Kind = FileChooserKind::OpenFile;
    AnsiString Title;
    // The class library's filter: "Text files (*.txt)|*.txt|All files|*.*".
    AnsiString Filter;
    AnsiString InitialDir;
    AnsiString FileName;
};

class FileChooserService {
public:
    virtual ~FileChooserService() = default;
    // True and the chosen path when the user chose one; false when cancelled.
    virtual bool Choose(const FileChooserRequest& request, AnsiString& chosen) = 0;
};

// Until one is installed, every choice is cancelled.
FileChooserService& CurrentFileChooserService();
void SetFileChooserService(FileChooserService* service);

// The class library's open-file dialog component.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    AnsiString Title;
    AnsiString Filter;
    AnsiString InitialDir;
    AnsiString FileName;

    // Asks the user; on a choice FileName holds the path and the result is true.
    bool Execute();
};

// Asks for a folder; on a choice directory holds it and the result is true.
bool SelectDirectory(std::string_view caption, std::string_view root, AnsiString& directory);

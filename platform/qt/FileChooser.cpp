/*
 * Packs an open-file or folder request into a FileChooserRequest, hands it to the current service
 * and copies the answer back on a choice. The current service is one shared pointer that is never
 * null: setting null puts the built-in cancelling service back.
 */
#include "platform/qt/FileChooser.h"

namespace {

class CancelEverything : public FileChooserService {
public:
    bool Choose(const FileChooserRequest&, AnsiString&) override { return false; }
};

CancelEverything defaultService;
FileChooserService* currentService = &defaultService;

}  // namespace

FileChooserService& CurrentFileChooserService() { return *currentService; }

void SetFileChooserService(FileChooserService* service)
{
    // The service is not owned here, so whoever installs one keeps it alive until another, or
    // null, is set.
    currentService = service ? service : &defaultService;
}

bool TOpenDialog::Execute()
{
    FileChooserRequest request;
    request.Kind = FileChooserKind::OpenFile;
    request.Title = Title;
    request.Filter = Filter;
    request.InitialDir = InitialDir;
    request.FileName = FileName;
    // A separate string, so a cancelled choice leaves FileName as it was.
    AnsiString chosen;
    if (!CurrentFileChooserService().Choose(request, chosen)) return false;
    FileName = chosen;
    return true;
}

bool SelectDirectory(std::string_view caption, std::string_view root, AnsiString& directory)
{
    FileChooserRequest request;
    request.Kind = FileChooserKind::Folder;
    request.Title = AnsiString(caption);
    // A folder already in directory wins; root is the starting place when directory is empty.
    request.InitialDir = directory.empty() ? AnsiString(root) : directory;
    AnsiString chosen;
    if (!CurrentFileChooserService().Choose(request, chosen)) return false;
    directory = chosen;
    return true;
}

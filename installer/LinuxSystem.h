#pragma once
// The system as the install flow sees it on Linux: a multi-user system whose processes can be
// listed, which is the flow's NT family, without a service-pack text.

#include "installer/InstallServices.h"

class TLinuxSystem : public TSystemInfo {
public:
    // The screen size comes from the window side; the medium folder is the launcher file's.
    TLinuxSystem(TScreenSize screen, const AnsiString& launcherFile);

    TSystemVersion Version() const override { return TSystemVersion{TSystemFamily::WinNT, ""}; }
    TScreenSize ScreenSize() const override { return screen_; }
    AnsiString MediumFolder() const override { return mediumFolder_; }

private:
    TScreenSize screen_;
    AnsiString mediumFolder_;
};

// The folder part of a file path, ending with "/" ("./" for a bare name).
AnsiString FolderOfFile(const AnsiString& file);

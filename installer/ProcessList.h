#pragma once
// The running processes from /proc: the program file of a process is the target of its
// "exe" link. The links of other users' processes cannot be read (unless the launcher runs
// as root), so those processes are not seen, as the system hides them from a process that may
// not open them.

#include "installer/InstallServices.h"

class TProcFsProcessList : public TProcessList {
public:
    // Tests point it at a folder of their own.
    explicit TProcFsProcessList(AnsiString procFolder = "/proc") : procFolder_(std::move(procFolder)) {}

    bool Available() const override;
    std::optional<std::vector<AnsiString>> ProgramFiles() const override;

private:
    AnsiString procFolder_;
};

#pragma once
// Starting programs with posix_spawn: the program file and an argument vector, never a shell
// line, in the command's working folder, with no descriptor but standard input, output and
// error passed on, the default action for SIGPIPE and no signal blocked. A program that
// cannot be executed is reported as not started, with the system's reason.

#include "installer/InstallServices.h"

class TPosixProgramStarter : public TProgramStarter {
public:
    TRunResult RunAndWait(const TCommand& command, int timeLimitMs) override;
    TStartResult Start(const TCommand& command) override;
};

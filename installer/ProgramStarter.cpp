/*
 * Runs programs as child processes, with Spawn doing the launch for both public methods. Start
 * returns as soon as the launch has succeeded, while RunAndWait passes the child to AwaitEnd and
 * collects its status only once it has ended. AwaitEnd must leave the child unreaped, because the
 * waitpid that follows needs its status.
 */
#include "installer/ProgramStarter.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

// The spawn's error number, 0 when the program runs.
int Spawn(const TCommand& command, pid_t& pid)
{
    // The pointers borrow the strings of command, which must outlive the spawn call. By convention
    // the program itself is the first argument, and the list has to end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.Program.c_str()));
    for (const AnsiString& argument : command.Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, command.WorkingFolder.c_str());
    // Closes every descriptor from 3 upwards in the child, so files the launcher holds open do not
    // leak into it.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across an exec, so SIGPIPE is set back to its default
    // explicitly.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The mask and the default set take effect only when their flags are set here.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawn(&pid, command.Program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Waits until the child can be reaped or the time is up; true when it can be reaped.
bool AwaitEnd(pid_t pid, int timeLimitMs)
{
    using Clock = std::chrono::steady_clock;
    // A fixed deadline on the steady clock keeps interrupted waits from adding up beyond the
    // limit, and a change of the wall clock has no effect.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
    auto remainingMs = [&deadline] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    };
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        int ready = 0;
        for (;;) {
            pollfd entry{pidfd, POLLIN, 0};
            // A process descriptor becomes readable when its process ends. An interrupted poll is
            // repeated with the time that is left, and a result of 0 means the time ran out.
            ready = poll(&entry, 1, remainingMs());
            if (ready >= 0 || errno != EINTR) break;
        }
        close(pidfd);
        return ready > 0;
    }
    // Kernels before 5.3 have no process descriptors: look again every few milliseconds.
    for (;;) {
        siginfo_t info{};
        // WNOWAIT leaves the child to be reaped later. With WNOHANG the call also succeeds when
        // nothing has ended; si_pid is then 0, which is why it is compared with pid.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        if (remainingMs() == 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, remainingMs())));
    }
}

}  // namespace

TRunResult TPosixProgramStarter::RunAndWait(const TCommand& command, int timeLimitMs)
{
    TRunResult result;
    pid_t pid = 0;
    if (const int error = Spawn(command, pid)) {
        result.Error = std::strerror(error);
        return result;
    }
    // The child is neither killed nor waited for after a timeout, so Code stays 0 and says nothing
    // about it.
    if (!AwaitEnd(pid, timeLimitMs)) {
        result.End = TRunResult::TEnd::TimedOut;
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Code holds a signal number or an exit code, so End must be set along with it.
    if (WIFSIGNALED(status)) {
        result.End = TRunResult::TEnd::Signalled;
        result.Code = WTERMSIG(status);
    } else {
        result.End = TRunResult::TEnd::Exited;
        result.Code = WEXITSTATUS(status);
    }
    return result;
}

TStartResult TPosixProgramStarter::Start(const TCommand& command)
{
    TStartResult result;
    pid_t pid = 0;
    if (const int error = Spawn(command, pid)) {
        result.Error = std::strerror(error);
        return result;
    }
    result.Started = true;
    return result;
}

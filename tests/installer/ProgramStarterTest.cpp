// Starting real programs: small scripts in a temporary folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "installer/ProgramStarter.h"
#include "tests/installer/ChildProcesses.h"
#include "tests/installer/TempFolder.h"

namespace {

class ProgramStarter : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the temporary folder is still there while
    // the children are collected.
    ~ProgramStarter() override { EXPECT_EQ(ReapChildren(), 0); }

    // Names "work" as the working folder but does not create it; each test puts a file there
    // first. The scripts write to "../out", which is then "out" in the temporary folder.
    TCommand Script(const std::string& name, const std::string& body, std::vector<AnsiString> arguments = {})
    {
        return TCommand{folder.PutScript(name, body), std::move(arguments), folder.Path() + "work"};
    }

    TempFolder folder;
    TPosixProgramStarter starter;
};

// The arguments are chosen so that a shell in between would change them: blanks, a semicolon, a
// variable and an empty string. Each must arrive as one argument, the empty one as "[]", and pwd
// must name the working folder.
TEST_F(ProgramStarter, RunAndWaitPassesTheArgumentsAsTheyAreInTheWorkingFolder)
{
    folder.Put("work/.keep", "");
    const TCommand command = Script("remover", "pwd > ../out\nfor a in \"$@\"; do echo \"[$a]\" >> ../out; done\nexit 3\n",
                                    {"/x", "{A B}; rm -rf /", "$HOME", ""});
    const TRunResult result = starter.RunAndWait(command, 10000);
    EXPECT_EQ(result.End, TRunResult::TEnd::Exited);
    EXPECT_EQ(result.Code, 3);
    EXPECT_EQ(folder.Read("out"), folder.Path() + "work\n[/x]\n[{A B}; rm -rf /]\n[$HOME]\n[]\n");
}

// The script kills its own shell. Code then holds the signal number itself, 9, and not 128 + 9 as
// a shell would report it.
TEST_F(ProgramStarter, AProgramEndedByASignalSaysWhichOne)
{
    folder.Put("work/.keep", "");
    const TRunResult result = starter.RunAndWait(Script("remover", "kill -KILL $$\n"), 10000);
    EXPECT_EQ(result.End, TRunResult::TEnd::Signalled);
    EXPECT_EQ(result.Code, SIGKILL);
}

// The time limit ends the waiting, not the program. A remover stopped halfway would leave a
// half-removed version behind.
TEST_F(ProgramStarter, AProgramStillRunningAtTheTimeLimitIsLeftRunning)
{
    folder.Put("work/.keep", "");
    const std::string fifo = folder.Path() + "gate";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The script blocks until the test opens the gate, so it outlives any time limit.
    const TCommand command = Script("remover", "read line < ../gate\necho ended > ../out\n");
    const TRunResult result = starter.RunAndWait(command, 50);
    EXPECT_EQ(result.End, TRunResult::TEnd::TimedOut);
    // Still empty, because the script has not got past its read.
    EXPECT_EQ(folder.Read("out"), "");

    // Opening a fifo for writing waits for a reader. If the starter had ended the script, there
    // would be none and the test would hang here.
    const int gate = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(gate, 0);
    ASSERT_EQ(write(gate, "go\n", 3), 3);
    close(gate);
    EXPECT_EQ(AwaitLine(folder.Path() + "out"), "ended\n");
}

TEST_F(ProgramStarter, WhatCannotBeStartedIsReportedWithTheReason)
{
    folder.Put("work/.keep", "");
    const std::string garbage = folder.Put("data.bin", "\x7F\x01 no program");
    // Makes the file executable, so the start fails because of its content and not for want of
    // permission.
    chmod(garbage.c_str(), 0755);
    struct Case {
        const char* name;
        TCommand command;
        const char* error;
    };
    // Only one thing is wrong in each row; the second has a good script and fails for its missing
    // working folder alone.
    const Case cases[] = {
        {"no such program", TCommand{folder.Path() + "missing", {}, folder.Path() + "work"},
         "No such file or directory"},
        {"no such working folder", TCommand{folder.PutScript("ok", "exit 0\n"), {}, folder.Path() + "gone"},
         "No such file or directory"},
        {"not a program", TCommand{garbage, {}, folder.Path() + "work"},
         "Exec format error"},
    };
    for (const Case& c : cases) {
        const TRunResult run = starter.RunAndWait(c.command, 10000);
        EXPECT_EQ(run.End, TRunResult::TEnd::NotStarted) << c.name;
        EXPECT_EQ(run.Error, c.error) << c.name;
        // Start does not wait for the program to end, yet it must give the same reason as
        // RunAndWait when the program never began.
        const TStartResult start = starter.Start(c.command);
        EXPECT_FALSE(start.Started) << c.name;
        EXPECT_EQ(start.Error, c.error) << c.name;
    }
}

TEST_F(ProgramStarter, StartLeavesTheProgramRunningAndPassesNoOtherDescriptor)
{
    folder.Put("work/.keep", "");
    // A descriptor of the launcher's own, open across exec unless the starter closes it.
    const int file = open(folder.Put("held", "").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    // F_DUPFD gives a copy without the close-on-exec flag, numbered 100 or higher and so well away
    // from the descriptors a shell uses itself. This copy would reach the program if the starter
    // did nothing about it.
    const int held = fcntl(file, F_DUPFD, 100);
    close(file);
    ASSERT_GE(held, 100);
    const TCommand command =
        Script("installer", "if [ -e /dev/fd/$1 ]; then echo inherited > ../out; else echo closed > ../out; fi\n",
               {std::to_string(held)});
    const TStartResult result = starter.Start(command);
    close(held);
    EXPECT_TRUE(result.Started);
    // Start returns while the script may still be running, so the test has to wait for the line.
    EXPECT_EQ(AwaitLine(folder.Path() + "out"), "closed\n");
}

}  // namespace

// The install flow starting real programs: the old version's remover and the installer are
// small scripts; the flow must wait for the remover before it starts the installer, and give
// up waiting at the time limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "installer/ProgramStarter.h"
#include "installer/UninstallRecords.h"
#include "tests/installer/ChildProcesses.h"
#include "tests/installer/InstallFakes.h"
#include "tests/installer/TempFolder.h"

namespace {

const char* const kCode = "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}";

// The real starter, with the removal's time limit shortened for the test; it keeps the limit
// the flow asked for.
class ShortLimitStarter : public TProgramStarter {
public:
    explicit ShortLimitStarter(int limitMs) : limitMs_(limitMs) {}
    TRunResult RunAndWait(const TCommand& command, int timeLimitMs) override
    {
        asked.push_back(timeLimitMs);
        return real_.RunAndWait(command, std::min(timeLimitMs, limitMs_));
    }
    TStartResult Start(const TCommand& command) override { return real_.Start(command); }

    std::vector<int> asked;

private:
    TPosixProgramStarter real_;
    int limitMs_;
};

class FlowWithPrograms : public ::testing::Test {
protected:
    FlowWithPrograms()
    {
        root.Put("medium/ZTSS/Setup.ini", std::string("[Main]\nProductCode=") + kCode +
                                              "\nInstallerName=setup.sh\nApplicationName=QM740C_KALD\n");
        root.PutScript("medium/ZTSS/setup.sh", "echo \"installed in $PWD\" >> " + Log() + "\n");
        root.Put("data/qm740c-kald/Uninstall.ini", std::string("[") + kCode + "]\nInstallLocation=" +
                                                       root.Path() + "opt/kald\n");
        fakes.system.mediumFolder = root.Path() + "medium/";
        fakes.windows.dialogAnswers = {mrOk};  // remove the old version
    }
    ~FlowWithPrograms() override { EXPECT_EQ(ReapChildren(), 0); }

    std::string Log() const { return root.Path() + "log"; }
    TFlowEnd Press(TProgramStarter& starter)
    {
        const TUninstallFile records(root.Path() + "data/qm740c-kald/Uninstall.ini");
        TInstallForm form(TInstallServices{fakes.system, records, fakes.processes, starter, fakes.windows,
                                           fakes.boxes});
        return form.Button1Click();
    }

    TempFolder root;
    InstallFakes fakes;
};

TEST_F(FlowWithPrograms, TheInstallerStartsOnlyAfterTheRemoverHasEnded)
{
    // The remover takes a while and writes its line last: started before it ended, the
    // installer's line would come first.
    root.PutScript("opt/kald/uninstall", "sleep 0.3\necho \"removed $* in $PWD\" >> " + Log() + "\n");
    ShortLimitStarter starter(65535);
    EXPECT_EQ(Press(starter), TFlowEnd::EndProgram);
    EXPECT_EQ(starter.asked, std::vector<int>{65535});
    const std::string setupFolder = root.Path() + "medium/ZTSS";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string log;
    while ((log = root.Read("log")).find("installed") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(log, "removed /x " + std::string(kCode) + " /q in " + setupFolder + "\ninstalled in " +
                       setupFolder + "\n");
    EXPECT_TRUE(fakes.boxes.Shown().empty());
}

TEST_F(FlowWithPrograms, ARemoverPastTheTimeLimitIsReportedAndTheInstallerWaitsForTheUser)
{
    const std::string gate = root.Path() + "gate";
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    root.PutScript("opt/kald/uninstall", "read line < " + gate + "\necho removed >> " + Log() + "\n");
    ShortLimitStarter starter(50);
    fakes.boxes.QueueAnswer(IDCANCEL);
    EXPECT_EQ(Press(starter), TFlowEnd::StayOnStartScreen);
    EXPECT_EQ(starter.asked, std::vector<int>{65535});
    ASSERT_EQ(fakes.boxes.Shown().size(), 1u);
    EXPECT_NE(fakes.boxes.Texts()[0].find("did not end within 65535 ms."), AnsiString::npos);
    EXPECT_EQ(root.Read("log"), "");

    // Let the remover end; the installer was never started.
    const int fd = open(gate.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "go\n", 3), 3);
    close(fd);
    EXPECT_EQ(AwaitLine(Log()), "removed\n");
}

}  // namespace

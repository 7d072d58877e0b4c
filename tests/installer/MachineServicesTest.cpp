// The launcher's services over this machine: the uninstall records, the process list and the
// launcher's own folder.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "installer/LinuxSystem.h"
#include "installer/ProcessList.h"
#include "installer/UninstallRecords.h"
#include "tests/installer/TempFolder.h"

namespace {

// Heads the first record of the uninstall file below, where it is looked up in two spellings.
const char* const kCode = "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}";

// The two environment values are passed as arguments, so unset ones can be tried as nullptr
// without changing the environment of the test process.
TEST(UninstallRecords, TheRecordFileLiesInTheUsersDataFolder)
{
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* file;
    };
    // An absolute XDG_DATA_HOME wins, with or without a slash at its end. If it is unset, empty or
    // relative, HOME with .local/share takes its place. If HOME is not absolute either, the result
    // is an empty name, which stands for no record file.
    const Case cases[] = {
        {"XDG_DATA_HOME", "/data/u", "/home/u", "/data/u/qm740c-kald/Uninstall.ini"},
        {"XDG_DATA_HOME with slash", "/data/u/", "/home/u", "/data/u/qm740c-kald/Uninstall.ini"},
        {"default under HOME", nullptr, "/home/u", "/home/u/.local/share/qm740c-kald/Uninstall.ini"},
        {"empty XDG_DATA_HOME", "", "/home/u", "/home/u/.local/share/qm740c-kald/Uninstall.ini"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/u",
         "/home/u/.local/share/qm740c-kald/Uninstall.ini"},
        {"no folder at all", nullptr, nullptr, ""},
        {"relative HOME", nullptr, "home", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UninstallRecordFileFor(c.xdgDataHome, c.home), c.file) << c.name;
}

// Each product code is a section of its own, and only an absolute InstallLocation counts.
// Everything else gives an empty string, which the install flow takes as not installed.
TEST(UninstallRecords, TheInstallFolderIsReadUnderTheProductCode)
{
    TempFolder folder;
    const std::string file = folder.Put("Uninstall.ini",
                                        "[{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}]\n"
                                        "InstallLocation=/home/u/opt/kald\n"
                                        "[{11111111-2222-3333-4444-555555555555}]\n"
                                        "InstallLocation=/opt/other/\n"
                                        "[{AAAAAAAA-2222-3333-4444-555555555555}]\n"
                                        "InstallLocation=opt/relative/\n"
                                        "[{BBBBBBBB-2222-3333-4444-555555555555}]\n"
                                        "Publisher=Corvane\n");
    const TUninstallFile records(file);
    struct Case {
        const char* name;
        const char* code;
        const char* location;
    };
    // The slash at the end matters because file names are put straight behind the location:
    // "/home/u/opt/kald" has to come back as "/home/u/opt/kald/" for the remover's path to be
    // right. A location that already ends in a slash gets no second one.
    const Case cases[] = {
        {"gets a trailing slash", kCode, "/home/u/opt/kald/"},
        {"letter case of the code does not count", "{6f1d3a52-0c4b-4e8f-9a27-3b5c1d0e7f48}", "/home/u/opt/kald/"},
        {"kept as it is", "{11111111-2222-3333-4444-555555555555}", "/opt/other/"},
        {"relative counts as none", "{AAAAAAAA-2222-3333-4444-555555555555}", ""},
        {"no location", "{BBBBBBBB-2222-3333-4444-555555555555}", ""},
        {"no record", "{CCCCCCCC-2222-3333-4444-555555555555}", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(records.InstallLocation(c.code), c.location) << c.name;

    // A remover that takes its record away is seen at the next question.
    folder.Put("Uninstall.ini", "");
    EXPECT_EQ(records.InstallLocation(kCode), "");
    // A file that does not exist and an empty file name both answer like a file without records,
    // so a first installation needs no special case.
    EXPECT_EQ(TUninstallFile(folder.Path() + "missing.ini").InstallLocation(kCode), "");
    EXPECT_EQ(TUninstallFile("").InstallLocation(kCode), "");
}

// Rebuilds the layout of /proc in a temporary folder. Only folders named by a number count as
// processes, so "self" is left out although it has an exe link, and a process whose link can't be
// read is passed over without spoiling the list.
TEST(ProcessList, EachProcessGivesTheTargetOfItsExeLink)
{
    TempFolder proc;
    std::filesystem::create_directories(proc.Path() + "17");
    // The target need not exist on the test machine: the list gives the text of the link and does
    // not open the program.
    std::filesystem::create_symlink("/opt/kald/QM740C_KALD", proc.Path() + "17/exe");
    std::filesystem::create_directories(proc.Path() + "42");
    std::filesystem::create_symlink("/usr/bin/bash", proc.Path() + "42/exe");
    std::filesystem::create_directories(proc.Path() + "2");  // a kernel thread: no exe link
    std::filesystem::create_directories(proc.Path() + "self");
    std::filesystem::create_symlink("/not/a/process", proc.Path() + "self/exe");
    std::filesystem::create_directories(proc.Path() + "sys");

    // Path() ends in a slash; it is cut off so the folder is named as "/proc" would be.
    const TProcFsProcessList list(proc.Path().substr(0, proc.Path().size() - 1));
    EXPECT_TRUE(list.Available());
    std::optional<std::vector<AnsiString>> files = list.ProgramFiles();
    ASSERT_TRUE(files);
    // The order in which a folder's entries are read is not fixed, so the result is sorted before
    // it is compared.
    std::sort(files->begin(), files->end());
    EXPECT_EQ(*files, (std::vector<AnsiString>{"/opt/kald/QM740C_KALD", "/usr/bin/bash"}));
}

// No list is something other than an empty list: an empty one says that nothing runs, a missing
// one makes the flow ask the user.
TEST(ProcessList, WithoutTheFolderThereIsNoList)
{
    const TProcFsProcessList list("/nonexistent/proc");
    EXPECT_FALSE(list.Available());
    EXPECT_FALSE(list.ProgramFiles());
}

// Looks only for its own program, the one process sure to be there and readable; the links of
// other users' processes may be closed to it.
TEST(ProcessList, TheSystemsListHoldsThisTestsOwnProgram)
{
    const TProcFsProcessList list;
    ASSERT_TRUE(list.Available());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::optional<std::vector<AnsiString>> files = list.ProgramFiles();
    ASSERT_TRUE(files);
    EXPECT_NE(std::find(files->begin(), files->end(), self), files->end());
}

// The folder keeps its slash at the end, as "ZTSS" is put directly behind it. That is why a
// launcher in the root gives "/" and a bare name gives "./" instead of an empty string.
TEST(LinuxSystem, TheMediumFolderIsTheLaunchersFolderAndTheFamilyIsNT)
{
    const TLinuxSystem system({1920, 1080}, "/media/cdrom/install");
    EXPECT_EQ(system.MediumFolder(), "/media/cdrom/");
    EXPECT_EQ(system.Version().Family, TSystemFamily::WinNT);
    EXPECT_EQ(system.Version().CSDVersion, "");
    EXPECT_EQ(system.ScreenSize().Width, 1920);
    EXPECT_EQ(system.ScreenSize().Height, 1080);
    EXPECT_EQ(FolderOfFile("/install"), "/");
    EXPECT_EQ(FolderOfFile("install"), "./");
}

}  // namespace

#include "app/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SystemInfo, TheFamilyIsNt) { EXPECT_EQ(GetWindowsFamily(), "WinNT"); }

TEST(SystemInfo, VersionOfTheProgramFileOnly)
{
    EXPECT_EQ(GetFileVersion("/proc/self/exe", "/opt/kald/QM740C_KALD"), "1.0.0.0");
    EXPECT_EQ(GetFileVersion("/opt/kald/QM740C_KALD", "/opt/kald/QM740C_KALD"), "1.0.0.0");
    EXPECT_EQ(GetFileVersion("/etc/hostname", "/opt/kald/QM740C_KALD"), "");
    EXPECT_EQ(GetFileVersion("", "/opt/kald/QM740C_KALD"), "");
}

TEST(SystemInfo, FourPartVersions)
{
    EXPECT_EQ(FourPartVersion("1.0.3"), "1.0.3.0");
    EXPECT_EQ(FourPartVersion("2"), "2.0.0.0");
    EXPECT_EQ(FourPartVersion("1.2.3.4.5"), "1.2.3.4");
    EXPECT_EQ(FourPartVersion("1.x"), "1.0.0.0");
}

TEST(SystemInfo, ProgramFolderIsTheProgramsOwnWhenWritable)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kald-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    EXPECT_EQ(ProgramFolderFor(pattern + "/QM740C_KALD"), pattern + "/");
    fs::remove_all(pattern);
}

TEST(SystemInfo, AReadOnlyProgramFolderMovesTheFilesToTheUsersConfigFolder)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write every folder";
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kald-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string program = pattern + "/bin";
    const std::string config = pattern + "/config";
    fs::create_directory(program);
    chmod(program.c_str(), 0555);
    const char* before = getenv("XDG_CONFIG_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(ProgramFolderFor(program + "/QM740C_KALD"), config + "/qm740c-kald/");
    struct stat info {};
    ASSERT_EQ(stat((config + "/qm740c-kald").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    if (before) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
    chmod(program.c_str(), 0755);
    fs::remove_all(pattern);
}

}  // namespace

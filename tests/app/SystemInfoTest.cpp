/*
 * Checks the helpers that give version texts, the program's folders and the name of its settings
 * file. The folder tests run under a temporary root, with HOME pointed into it and the XDG
 * variables cleared, so each test changes only the variable or file it is about. They compare the
 * returned folders and in places also what was created on disk. The environment belongs to the
 * whole process, so the fixture puts it back after each test.
 */
#include "app/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"

namespace {

TEST(SystemInfo, TheFamilyIsNt) { EXPECT_EQ(GetWindowsFamily(), "WinNT"); }

TEST(SystemInfo, VersionOfTheProgramFileOnly)
{
    // On Linux this path is a link to the running executable, and it gets the version although the
    // second argument names another path.
    EXPECT_EQ(GetFileVersion("/proc/self/exe", "/opt/kald/QM740C_KALD"), "1.0.0.0");
    EXPECT_EQ(GetFileVersion("/opt/kald/QM740C_KALD", "/opt/kald/QM740C_KALD"), "1.0.0.0");
    EXPECT_EQ(GetFileVersion("/etc/hostname", "/opt/kald/QM740C_KALD"), "");
    EXPECT_EQ(GetFileVersion("", "/opt/kald/QM740C_KALD"), "");
}

// Missing parts become 0, parts after the fourth are dropped, and a part that is not a number
// counts as 0.
TEST(SystemInfo, FourPartVersions)
{
    EXPECT_EQ(FourPartVersion("1.0.3"), "1.0.3.0");
    EXPECT_EQ(FourPartVersion("2"), "2.0.0.0");
    EXPECT_EQ(FourPartVersion("1.2.3.4.5"), "1.2.3.4");
    EXPECT_EQ(FourPartVersion("1.x"), "1.0.0.0");
}

class ProgramFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kald-folder-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on pattern holds the real folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        std::filesystem::create_directories(root + "bin");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = getenv(name);
            // The value is copied before setenv can invalidate getenv's pointer. An empty optional
            // records a variable that was not set, which differs from one set to an empty text.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // This folder is not created here, so the tests can tell whether ProgramFoldersFor makes
        // it.
        setenv("HOME", (root + "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::filesystem::remove_all(root);
    }
    static unsigned Mode(const std::string& path)
    {
        struct stat info {};
        // A path that does not exist gives 0, which no expected mode equals.
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    std::string root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(ProgramFolders, TheUsersFoldersByDefault)
{
    const TProgramFolders folders = ProgramFoldersFor(root + "bin/QM740C_KALD");
    EXPECT_EQ(folders.Settings, root + "home/.config/qm740c-kald/");
    EXPECT_EQ(folders.Program, root + "home/.local/share/qm740c-kald/");
    EXPECT_EQ(Mode(folders.Settings), 0700u);
    EXPECT_EQ(Mode(folders.Program), 0700u);
    EXPECT_EQ(Mode(root + "home/.local"), 0700u);
}

TEST_F(ProgramFolders, TheXdgVariablesWhenTheyNameAbsoluteFolders)
{
    setenv("XDG_CONFIG_HOME", (root + "cfg").c_str(), 1);
    // A relative path does not count, so the data folder falls back to the one under HOME while
    // the settings folder follows its variable.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    const TProgramFolders folders = ProgramFoldersFor(root + "bin/QM740C_KALD");
    EXPECT_EQ(folders.Settings, root + "cfg/qm740c-kald/");
    EXPECT_EQ(folders.Program, root + "home/.local/share/qm740c-kald/");
}

TEST_F(ProgramFolders, APortableInstallHoldsItsSettingsFileBesideTheProgram)
{
    std::string error;
    // Even an empty settings file beside the program is enough to make the install portable.
    ASSERT_TRUE(WriteFileAtomic(root + "bin/QM740C_KALD.INI", "", error));
    const TProgramFolders folders = ProgramFoldersFor(root + "bin/QM740C_KALD");
    EXPECT_EQ(folders.Settings, root + "bin/");
    EXPECT_EQ(folders.Program, root + "bin/");
    EXPECT_FALSE(std::filesystem::exists(root + "home"));
}

TEST_F(ProgramFolders, WithoutAnyHomeTheProgramsOwnFolder)
{
    unsetenv("HOME");
    const TProgramFolders folders = ProgramFoldersFor(root + "bin/QM740C_KALD");
    EXPECT_EQ(folders.Settings, root + "bin/");
    EXPECT_EQ(folders.Program, root + "bin/");
}

TEST(SystemInfo, TheSettingsFileIsNamedAfterTheProgramFile)
{
    EXPECT_EQ(IniNameFor("/opt/kald/QM740C_KALD"), "QM740C_KALD.INI");
    EXPECT_EQ(IniNameFor("/opt/kald/QM740C_KALD.exe"), "QM740C_KALD.INI");
    // A dot at the very start does not begin an extension, so the whole name is kept.
    EXPECT_EQ(IniNameFor(".hidden"), ".hidden.INI");
}

}  // namespace

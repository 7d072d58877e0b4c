/*
 * Checks how CheckFolderText treats the folder a user typed: it edits the text in place, fills the
 * error text and returns whether the folder can be used. Each case runs against a small tree named
 * after the test, so cases do not disturb one another.
 */
#include "link/SetupFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SetupFoldersTest : public ::testing::Test {
protected:
    SetupFoldersTest()
        : root(fs::path(testing::TempDir()) /
               (std::string("kald-setup-folders-") + testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Clears what an interrupted run with the same test name may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "Configs");
        std::ofstream(root / "a-file") << "x";
    }
    ~SetupFoldersTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(SetupFoldersTest, AnExistingFolderGetsItsSeparatorOnce)
{
    for (const std::string& typed : {root.string() + "/Configs", root.string() + "/Configs/"}) {
        AnsiString folder = typed;
        AnsiString error;
        EXPECT_TRUE(CheckFolderText(folder, error)) << typed;
        EXPECT_EQ(folder, root.string() + "/Configs/");
        EXPECT_EQ(error, "");
    }
}

TEST_F(SetupFoldersTest, AnEmptyFolderIsFineAndStaysEmpty)
{
    AnsiString folder;
    AnsiString error;
    EXPECT_TRUE(CheckFolderText(folder, error));
    EXPECT_EQ(folder, "");
}

TEST_F(SetupFoldersTest, AMissingFolderOrAFileIsNotFound)
{
    // A plain file fails just like a missing folder. The slash is added even on failure, and the
    // message quotes the text with it.
    for (const char* name : {"Missing", "a-file"}) {
        AnsiString folder = (root / name).string();
        AnsiString error;
        EXPECT_FALSE(CheckFolderText(folder, error)) << name;
        EXPECT_EQ(folder, (root / name).string() + "/");
        EXPECT_EQ(error, "Folder not found -- \"" + folder + "\"");
    }
}

}  // namespace

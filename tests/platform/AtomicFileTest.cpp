#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("kald_atomic_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string path = (folder_ / "a.kls").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    ASSERT_TRUE(WriteFileAtomic(path, "new content", error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "new content");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFile, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    const std::string path = (folder_ / "a.kls").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomic(path, "new", error));
    EXPECT_FALSE(error.empty());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "old");
}

TEST_F(AtomicFile, MissingFolderIsAnError)
{
    std::string error;
    EXPECT_FALSE(WriteFileAtomic((folder_ / "no" / "a.kls").string(), "x", error));
    EXPECT_NE(error.find("no"), std::string::npos);
}

TEST_F(AtomicFile, AppendAddsToTheEnd)
{
    const std::string path = (folder_ / "KALD.log").string();
    std::string error;
    ASSERT_TRUE(AppendToFile(path, "one\r\n", error));
    ASSERT_TRUE(AppendToFile(path, "two\r\n", error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "one\r\ntwo\r\n");
}

}  // namespace

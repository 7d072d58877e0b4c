/*
 * Exercises atomic saving, appending and whole-file reading on a real folder on disk. The fixture
 * gives a test an empty folder of its own, the test writes through WriteFileAtomic or
 * AppendToFile, then reads the bytes back or looks at what the folder holds. Failures come from a
 * ScopedFileFault, which acts for as long as the object lives, so a test can compare the file
 * before and after a failed step. Counting the folder's entries is how a forgotten temporary file
 * is noticed.
 */
#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart, and the test name
        // separates tests within one. A parameterised name contains a slash, as in
        // "FailedWriteKeepsTheOldFileAndSaysWhy/Write", so the path can be one level deeper.
        folder_ = fs::temp_directory_path() /
                  ("kald_atomic_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, and files left by an aborted run would upset the entry counts.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Removing entries needs write and search rights on the folder, so the owner gets them
        // back first.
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
    // The one entry is a.kls itself; a temporary file left by either write would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Pairs the step that is made to fail with the step the caller is told. They are separate enums
// because they do not match one to one: a failed Flush is reported as Write.
struct FaultCase {
    const char* label;
    FileFaultStep fault;
    AtomicWriteStep reported;
};

class AtomicFileFault : public AtomicFile, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AtomicFileFault, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string path = (folder_ / "a.kls").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    AtomicWriteStep step = AtomicWriteStep::Create;
    {
        // The inner block ends the fault before the file is read back.
        ScopedFileFault fault(GetParam().fault, ENOSPC);
        EXPECT_FALSE(WriteFileAtomic(path, "new", error, &step));
    }
    EXPECT_EQ(step, GetParam().reported);
    // The expected reason is taken from strerror, as its wording differs between systems.
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicFileFault,
                         ::testing::Values(FaultCase{"Create", FileFaultStep::Create, AtomicWriteStep::Create},
                                           FaultCase{"Write", FileFaultStep::Write, AtomicWriteStep::Write},
                                           FaultCase{"Flush", FileFaultStep::Flush, AtomicWriteStep::Write},
                                           FaultCase{"Replace", FileFaultStep::Replace, AtomicWriteStep::Replace}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AtomicFile, AFaultHitsOnlyThePathsItNames)
{
    const std::string kept = (folder_ / "a.klc").string();
    const std::string hit = (folder_ / "b.kls").string();
    std::string error;
    // One fault stays in force for all three calls: a.klc does not match ".kls" and is written,
    // while b.kls fails both for the atomic write and for the append.
    ScopedFileFault fault(FileFaultStep::Write, EIO, ".kls");
    EXPECT_TRUE(WriteFileAtomic(kept, "x", error)) << error;
    EXPECT_FALSE(WriteFileAtomic(hit, "x", error));
    EXPECT_FALSE(AppendToFile(hit, "x", error));
}

TEST_F(AtomicFile, AReadFaultGivesTheReason)
{
    const std::string path = (folder_ / "a.kls").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    ScopedFileFault fault(FileFaultStep::Read, EIO);
    // A recognisable start value shows that a failed read neither clears nor partly fills the
    // output.
    std::string bytes = "untouched";
    EXPECT_FALSE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
}

// A save through a link changes the file the link names, and the link stays a link.
TEST_F(AtomicFile, ALinkIsFollowedToTheFileItNames)
{
    fs::create_directories(folder_ / "data");
    const fs::path target = folder_ / "data" / "a.kls";
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(target.string(), "old", error));
    // A relative link is resolved from the folder that holds it. The chain is a.kls to hop to
    // data/a.kls, so following one link only would replace hop instead of the target.
    fs::create_symlink("data/a.kls", folder_ / "hop");
    fs::create_symlink("hop", folder_ / "a.kls");
    ::chmod(target.c_str(), 0640);

    ASSERT_TRUE(WriteFileAtomic((folder_ / "a.kls").string(), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "a.kls"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "hop"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(target.string(), bytes, error));
    EXPECT_EQ(bytes, "new");
    // The mode 0640 set before the save must still be there, although a newly created file would
    // get its mode from the process defaults.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "data"), fs::directory_iterator()), 1);
}

TEST_F(AtomicFile, ALinkToNothingCreatesTheFileItNames)
{
    // The target does not exist, so an existence check that follows the link says no; the write
    // must still create made.kls and not put a file in the link's place.
    fs::create_symlink("made.kls", folder_ / "a.kls");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic((folder_ / "a.kls").string(), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "a.kls"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile((folder_ / "made.kls").string(), bytes, error));
    EXPECT_EQ(bytes, "new");
}

TEST_F(AtomicFile, APipeOrADeviceIsRefusedAndLeftAlone)
{
    const std::string pipe = (folder_ / "pipe.kls").string();
    // Opening a pipe for writing normally blocks until someone reads it, so a missing refusal
    // could hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder_ / "null.kls");
    for (const std::string& path : {pipe, (folder_ / "null.kls").string()}) {
        std::string error;
        // Starts at a value other than the expected Create, so the check proves that the call set
        // it.
        AtomicWriteStep step = AtomicWriteStep::Write;
        EXPECT_FALSE(WriteFileAtomic(path, "x", error, &step)) << path;
        EXPECT_EQ(step, AtomicWriteStep::Create) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(folder_ / "null.kls"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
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
    // The first append also creates the file. The line ends must come back as the same bytes,
    // without newline translation.
    ASSERT_TRUE(AppendToFile(path, "one\r\n", error));
    ASSERT_TRUE(AppendToFile(path, "two\r\n", error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "one\r\ntwo\r\n");
}

}  // namespace

/*
 * Checks that writing a list of lines either replaces the whole file or leaves the old one as it
 * was, and that the error text tells which kind of step failed. Each test works in its own
 * temporary folder. Failures are produced by impossible paths, by a limit on the file size and by
 * faults injected into single steps. Where the write is meant to fail over existing lines, they
 * are written first, so that their survival can be checked.
 */
#include "model/LinesFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

class LinesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("kald_lines_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Read(const std::string& path)
    {
        std::string bytes, error;
        EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
        return bytes;
    }

    static TStringList Lines(std::initializer_list<const char*> lines)
    {
        TStringList list;
        for (const char* line : lines) list.Add(line);
        return list;
    }

    fs::path folder_;
};

// Lets one test run with a maximum file size, so that writing fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignoring it
        // before the limit is set makes the write return an error instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Just the soft limit is lowered; with the hard limit unchanged, the destructor can raise
        // it again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the signal handler is restored, so no write can meet the limit with
    // the default action in place.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// Success clears an earlier error text. An empty line is kept as a bare CR LF, and an empty list
// leaves an empty file in place of the old content.
TEST_F(LinesFile, EveryLineEndsWithCrLf)
{
    const std::string path = (folder_ / "a.kls").string();
    AnsiString error = "stale";
    WriteLinesToFile(Lines({"SystemCT,CNV", "", "CGroup,A"}), path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Read(path), "SystemCT,CNV\r\n\r\nCGroup,A\r\n");

    WriteLinesToFile(TStringList(), path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Read(path), "");
}

TEST_F(LinesFile, AFolderThatDoesNotExistGivesTheOpenError)
{
    const std::string path = (folder_ / "missing" / "a.kls").string();
    AnsiString error;
    WriteLinesToFile(Lines({"x"}), path, error);
    EXPECT_EQ(error, "Error in opening file for write : " + path);
}

TEST_F(LinesFile, APathThatIsAFolderGivesTheOpenErrorAndStaysAFolder)
{
    const std::string path = (folder_ / "sub").string();
    fs::create_directories(path + "/inner");
    AnsiString error;
    WriteLinesToFile(Lines({"x"}), path, error);
    EXPECT_EQ(error, "Error in opening file for write : " + path);
    EXPECT_TRUE(fs::is_directory(path + "/inner"));
    // One entry means that the failed write left no other file beside the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(LinesFile, AFailedWriteKeepsTheOldFileWholeAndSaysSo)
{
    const std::string path = (folder_ / "a.kls").string();
    AnsiString error;
    WriteLinesToFile(Lines({"old"}), path, error);
    ASSERT_EQ(error, "");
    {
        // The first line alone needs 38 bytes with its CR LF, so it cannot fit in 16. The inner
        // block lifts the limit before the checks run.
        FileSizeLimit limit(16);
        WriteLinesToFile(Lines({"a line that is longer than the limit", "and another"}), path, error);
    }
    EXPECT_EQ(error, "Write error at file : " + path);
    EXPECT_EQ(Read(path), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

struct StepMessage {
    const char* label;
    FileFaultStep fault;
    // The beginning of the message; the test appends the path.
    const char* message;
};

class LinesFileFault : public LinesFile, public ::testing::WithParamInterface<StepMessage> {};

// Whatever step fails, the old lines stay whole and the message names the step's kind.
TEST_P(LinesFileFault, EachFailedStepGivesItsMessageAndKeepsTheOldLines)
{
    const std::string path = (folder_ / "a.kls").string();
    AnsiString error;
    WriteLinesToFile(Lines({"old"}), path, error);
    ASSERT_EQ(error, "");
    {
        // Set after the old lines are written and lifted before they are read back, so it affects
        // just the second write.
        ScopedFileFault fault(GetParam().fault);
        WriteLinesToFile(Lines({"new"}), path, error);
    }
    EXPECT_EQ(error, GetParam().message + path);
    EXPECT_EQ(Read(path), "old\r\n");
}

// A failure in Replace gives the same message as one in Create, although the new lines have been
// written by then.
INSTANTIATE_TEST_SUITE_P(
    Steps, LinesFileFault,
    ::testing::Values(StepMessage{"Create", FileFaultStep::Create, "Error in opening file for write : "},
                      StepMessage{"Write", FileFaultStep::Write, "Write error at file : "},
                      StepMessage{"Flush", FileFaultStep::Flush, "Write error at file : "},
                      StepMessage{"Replace", FileFaultStep::Replace, "Error in opening file for write : "}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

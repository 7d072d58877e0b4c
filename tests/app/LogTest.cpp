/*
 * Checks how a log line is stamped and how the lines held in LogLines reach the log file. The
 * formatter is tested alone with fixed times. The other tests start the form through Start, which
 * puts the log setting in the ini file first, then add lines and compare the file at LogPath with
 * what the form holds in memory. EndProgram triggers the closing save, so it comes before the last
 * look at the file, and no test touches the form after it.
 */
#include "app/KALD_Main.h"
#include "tests/app/ProgramFixture.h"

#include <regex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The time fields run from year down to milliseconds: {2005, 3, 7, 14, 5, 9, 42} must give
// "2005/03/07 14:05:09.042", with zeros filling each field to its width.
struct StampCase {
    const char* name;
    TLocalTime time;
    const char* text;
    const char* line;
};

class LogLineFormat : public ::testing::TestWithParam<StampCase> {};

TEST_P(LogLineFormat, DateTimeThenABlankThenTheText)
{
    EXPECT_EQ(FormatLogLine(GetParam().time, GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, LogLineFormat,
    ::testing::Values(
        StampCase{"Afternoon", {2005, 3, 7, 14, 5, 9, 42}, "Rx MDL", "2005/03/07 14:05:09.042 Rx MDL"},
        StampCase{"NewYearMorning", {2006, 1, 1, 9, 5, 3, 7}, "", "2006/01/01 09:05:03.007 "},
        StampCase{"LastMoment", {2026, 12, 31, 23, 59, 59, 999}, " Tx STS", "2026/12/31 23:59:59.999  Tx STS"},
        StampCase{"Midnight", {2027, 1, 1, 0, 0, 0, 0}, "x", "2027/01/01 00:00:00.000 x"}),
    [](const auto& info) { return std::string(info.param.name); });

class LogTest : public ProgramFixture {
protected:
    TFrm_KALD* Start(const char* logSetting)
    {
        // A null setting writes no ini file, so the form starts with its default. The file has to
        // be there before the form is made.
        if (logSetting) WriteFile(IniPath(), std::string("[Misc]\nlog=") + logSetting + "\n");
        return NewForm<TFrm_KALD>(application.get());
    }
};

TEST_F(LogTest, LinesCarryTheLocalTimeStamp)
{
    TFrm_KALD* main = Start(nullptr);
    main->AddLog(" Tx MDL");
    ASSERT_EQ(main->LogLines->Count(), 1);
    // Two blanks stand before Tx: one separates the stamp, the other begins the text passed in.
    // regex_match must cover the whole line, so extra text at either end fails.
    const std::regex stamp(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}  Tx MDL)");
    EXPECT_TRUE(std::regex_match(main->LogLines->Strings(0), stamp)) << main->LogLines->Strings(0);
}

TEST_F(LogTest, WithLogOffLinesStayInMemoryAndNoFileIsWritten)
{
    TFrm_KALD* main = Start(nullptr);
    main->AddLog("one");
    main->AddLog("two");
    EXPECT_EQ(main->LogLines->Count(), 2);
    EndProgram();
    EXPECT_EQ(ReadFile(LogPath()), "<missing>");
}

TEST_F(LogTest, SavedOnceAtTheEndReplacingTheOldFile)
{
    WriteFile(LogPath(), "a line of the run before\r\n");
    TFrm_KALD* main = Start("Yes");
    main->AddLog("one");
    // With "Yes" the old file is still whole after AddLog; only the end of the program replaces
    // it.
    EXPECT_EQ(ReadFile(LogPath()), "a line of the run before\r\n");
    EndProgram();
    const std::string log = ReadFile(LogPath());
    EXPECT_EQ(log.find("before"), std::string::npos);
    EXPECT_NE(log.find(" one\r\n"), std::string::npos);
}

TEST_F(LogTest, FrequentHoldsEveryLineAfterEachOneIncludingDirectlyAddedLines)
{
    WriteFile(LogPath(), "a line of the run before\r\n");
    TFrm_KALD* main = Start("frequent");
    ASSERT_TRUE(main->LogFrequent);
    main->AddLog("first");
    EXPECT_EQ(ReadFile(LogPath()), main->LogLines->Text());
    main->LogLines->Add("1234 reading line added directly");
    main->AddLog("second");
    EXPECT_EQ(ReadFile(LogPath()), main->LogLines->Text());
    // No AddLog follows this line, so only the save at the end can bring it to the file.
    main->LogLines->Add("another direct line");
    EndProgram();
    const std::string log = ReadFile(LogPath());
    EXPECT_EQ(log.find("before"), std::string::npos);
    EXPECT_NE(log.find("another direct line\r\n"), std::string::npos);
}

TEST_F(LogTest, FrequentAppendsOnlyTheNewLinesToTheFileOfTheRun)
{
    TFrm_KALD* main = Start("Frequent");
    main->AddLog("first");
    // Held open, the file of the first save keeps its inode, which no new file can then take.
    const int held = open(LogPath().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    main->AddLog("second");
    main->LogLines->Add("a direct line");
    main->AddLog("third");
    struct stat first {};
    struct stat now {};
    // fstat follows the open descriptor and stat follows the path, so a save that put a new file
    // under the name would show two different inodes.
    ASSERT_EQ(fstat(held, &first), 0);
    ASSERT_EQ(stat(LogPath().c_str(), &now), 0);
    close(held);
    EXPECT_EQ(now.st_ino, first.st_ino);  // the same file, grown, not written anew
    EXPECT_EQ(ReadFile(LogPath()), main->LogLines->Text());
}

TEST_F(LogTest, ALogFileThatCannotBeWrittenIsReportedOnceAndLoggingGoesOn)
{
    ASSERT_TRUE(std::filesystem::create_directories(LogPath()));  // a folder where the file should be
    TFrm_KALD* main = Start("Frequent");
    main->AddLog("first");
    main->AddLog("second");
    EXPECT_EQ(main->LogLines->Count(), 2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // system's reason open.
    EXPECT_EQ(boxes.Texts()[0].rfind("Cannot write the log file " + LogPath() + ": ", 0), 0u);
    EndProgram();
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

}  // namespace

// The ID log: reports taken into the grid as the display changes, a full log, and its CSV.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "online/IdLog.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"
#include "tests/support/OnlineResponder.h"

namespace {

// Feeds talk-group replies into the log and checks the resulting grid rows, the CSV text and the
// saved file. Entries start at row 1 of the grid, and a reply that lacks names is checked against
// what the display shows, so those tests first parse a status reply into the display that the log
// watches. The clock is fixed, which makes the time column and the CSV comparable as literal text.
std::string Status(const std::string& line1, const std::string& line2, char status = '0')
{
    return "STS,0110," + OnlineResponder::Line(line1) + ",," + OnlineResponder::Line(line2) + ",," +
           OnlineResponder::Line("") + ",," + OnlineResponder::Line("") + ",," + std::string(120, status);
}

class IdLogTest : public ::testing::Test {
protected:
    // Each test gets a new fixture, so it begins with a started, empty log.
    IdLogTest() { log.Start(); }
    std::vector<AnsiString> Row(int r) const { return log.Grid().RowCells(r); }

    // The order of these three members matters: the snapshot is built on the display and the log
    // on the snapshot, and members are constructed in the order they are declared.
    TDisplayState display;
    TDisplaySnapshot snapshot{display};
    TIdLog log{snapshot, [] { return AnsiString("12/31/26 16:00:00"); }};
};

TEST_F(IdLogTest, ANewTalkGroupFillsTheFirstRowAndAgainCountsUp)
{
    EXPECT_TRUE(log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main"));
    // The grid order differs from the reply order: the name, last in the reply, comes third here,
    // and the type, first after GID, comes sixth.
    EXPECT_EQ(Row(1), (std::vector<AnsiString>{"1", "1234", "Fire Main", "Metro", "Dispatch", "MOT",
                                               "12/31/26 16:00:00", "1"}));
    // The same report on an unchanged display is not logged again.
    EXPECT_FALSE(log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main"));
    // The name is the last field and takes the rest of the reply, so its comma does not split it.
    EXPECT_TRUE(log.LogIdReply("GID,MOT,77,0,Metro,Ops,Police, North"));
    EXPECT_EQ(Row(2)[2], "Police, North");
    // Another talk group came in between, so this is a new sighting: row 1 goes from 1 to 2 and no
    // third row is started.
    EXPECT_TRUE(log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main"));
    EXPECT_EQ(Row(1)[7], "2");
    EXPECT_EQ(Row(3)[1], "");
}

TEST_F(IdLogTest, AReportWithoutNamesNeedsItsIdOnTheDisplay)
{
    // The reply carries an ID but no names, and the display shows 01-024 instead of 01-023, so
    // nothing is logged until the display changes.
    display.ParseStatus(Status("LTR City", "ID:01-024"));
    EXPECT_FALSE(log.LogIdReply("GID,LTR,01-023,,,,"));
    EXPECT_EQ(Row(1)[1], "");
    display.ParseStatus(Status("LTR City", "ID:01-023"));
    EXPECT_TRUE(log.LogIdReply("GID,LTR,01-023,,,,"));
    EXPECT_EQ(Row(1)[1], "01-023");
    // The reply's system field is empty; the name comes from the display.
    EXPECT_EQ(Row(1)[3], "LTR City");
    EXPECT_FALSE(log.LogIdReply("GID,,,,,,"));
}

TEST_F(IdLogTest, LongFieldsAreCutBeforeTheyReachTheGrid)
{
    const std::string huge(5000, 'N');
    EXPECT_TRUE(log.LogIdReply("GID,MOT," + huge + ",0," + huge + "," + huge + "," + huge));
    // Columns 1 to 5 come from the reply; the row number, time and count do not and are left out.
    for (int c = 1; c <= 5; ++c) EXPECT_LE(Row(1)[static_cast<size_t>(c)].size(), TIdLog::kMaxFieldLength);
}

TEST_F(IdLogTest, AFullLogGrowsInsteadOfOverwritingTheFirstRow)
{
    // Each ID is different, so every reply takes a row of its own and the loop fills the log
    // exactly.
    for (int i = 1; i <= TIdLog::kInitialRows; ++i)
        ASSERT_TRUE(log.LogIdReply("GID,MOT," + std::to_string(i) + ",0,S,G,N"));
    EXPECT_TRUE(log.LogIdReply("GID,MOT,9999,0,S,G,N"));
    EXPECT_EQ(Row(1)[1], "1");
    // One row was added for the entry that did not fit, and row 0 lies ahead of the entries: with
    // 500 initial rows that makes 502.
    EXPECT_EQ(log.Grid().RowCount(), TIdLog::kInitialRows + 2);
    EXPECT_EQ(Row(501)[0], "501");
    EXPECT_EQ(Row(501)[1], "9999");
}

TEST_F(IdLogTest, ClearKeepsTheRowNumbers)
{
    log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    log.Clear();
    EXPECT_EQ(Row(1), (std::vector<AnsiString>{"1", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(500)[0], "500");
}

TEST_F(IdLogTest, TheCsvHoldsTheHeaderAndTheUsedRowsQuotedWhereNeeded)
{
    // The comma in the name forces quotes. The time is quoted too although it has no comma, while
    // the header's "TGID Name" stays bare.
    log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire, Main");
    log.LogIdReply("GID,EDC,55,0,County,Ops,Roads");
    EXPECT_EQ(log.CsvText(),
              "No.,TGID,TGID Name,System,Group,Type,Time,Count\r\n"
              "1,1234,\"Fire, Main\",Metro,Dispatch,MOT,\"12/31/26 16:00:00\",1\r\n"
              "2,55,Roads,County,Ops,EDC,\"12/31/26 16:00:00\",1\r\n");
}

TEST_F(IdLogTest, SavingReadsBackAndAFailedWriteKeepsTheOldFile)
{
    // The process ID in the name keeps test processes running at the same time from sharing one
    // file.
    const std::string path = (std::filesystem::temp_directory_path() / ("kald_idlog_test_" + std::to_string(getpid()) + ".csv")).string();
    log.LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire \"A\"");
    AnsiString error;
    ASSERT_TRUE(log.SaveCsv(path, error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    // The header ends at the first line break; adding 2 steps over its CR and LF to the first
    // entry.
    const size_t second = bytes.find("\r\n") + 2;
    const std::vector<std::string> fields =
        SplitCommaText(std::string_view(bytes).substr(second, bytes.find("\r\n", second) - second));
    EXPECT_EQ(fields, (std::vector<std::string>{"1", "1234", "Fire \"A\"", "Metro", "Dispatch", "MOT",
                                                "12/31/26 16:00:00", "1"}));
    // A second entry makes the new CSV differ from the saved one, so an overwritten file could not
    // pass for the old one.
    log.LogIdReply("GID,MOT,88,0,Metro,Dispatch,Other");
    {
        // The fault lasts only for this block, so the read that follows works normally.
        ScopedFileFault fault(FileFaultStep::Write);
        EXPECT_FALSE(log.SaveCsv(path, error));
    }
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after, error));
    EXPECT_EQ(after, bytes);
    std::filesystem::remove(path);
}

}  // namespace

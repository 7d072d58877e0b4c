// Cutting "STS" replies into the display state, and the snapshot that ID logging compares.

#include <gtest/gtest.h>

#include "online/DisplaySnapshot.h"
#include "online/DisplayState.h"

namespace {

const std::string kBlank(16, ' ');

std::string L(const std::string& text)
{
    std::string line = text;
    line.resize(16, ' ');
    return line;
}

struct SplitCase {
    const char* name;
    std::string reply;
    std::vector<std::string> lines;  // the form, then text and attribute per line
    std::string status;
};

std::vector<std::string> Entries(const TStringList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
    return out;
}

class SplitStatusTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStatusTest, CutsTheReplyIntoFormTextsAndAttributes)
{
    TStringList lines;
    AnsiString status = "?";
    EXPECT_TRUE(SplitStatus(GetParam().reply, lines, status));
    EXPECT_EQ(Entries(lines), GetParam().lines);
    EXPECT_EQ(status, GetParam().status);
}

const std::vector<std::string> kFallback = {"1111", kBlank, kBlank, kBlank, kBlank,
                                            kBlank, kBlank, kBlank, kBlank};

// A four-line reply whose every line has 16 attribute marks: the status character is the last
// mark of line 4.
const std::string kFullFour = "STS,1100," + L("SCAN") + "," + L("****") + "," + L("CH 001") + "," +
                              L("") + "," + L("TG 1234") + "," + L("   _") + "," + L("VOL5") + "," +
                              "***************7,";

INSTANTIATE_TEST_SUITE_P(
    Replies, SplitStatusTest,
    ::testing::Values(
        SplitCase{"FourLinesWithAttributes", kFullFour,
                  {"1100", L("SCAN"), L("****"), L("CH 001"), L(""), L("TG 1234"), L("   _"),
                   L("VOL5"), "***************7"},
                  "7"},
        SplitCase{"EmptyAttributesBecomeBlanksAndTheNextTextFollowsTheSecondComma",
                  "STS,0000," + L("A") + ",," + L("B") + ",," + L("C") + ",," + L("D") + ",,",
                  {"0000", L("A"), kBlank, L("B"), kBlank, L("C"), kBlank, L("D"), kBlank}, "0"},
        SplitCase{"ACutShortReplyGivesShorterTexts", "STS,0000," + L("A") + ",," + "BC",
                  {"0000", L("A"), kBlank, "BC", "", "", "", "", ""}, "0"},
        SplitCase{"NoCommaIsFourBlankLargeLines", "STS,01100110", kFallback, "0"},
        SplitCase{"ThreeFormDigitsAreTooFew", "STS,011," + L("A") + ",,", kFallback, "0"},
        SplitCase{"NineFormDigitsAreTooMany", "STS,000000000," + L("A") + ",,", kFallback, "0"},
        SplitCase{"AnEmptyReply", "", kFallback, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayState, EightSmallLinesStackTwelvePixelsApart)
{
    TDisplayState display;
    std::string reply = "STS,00000000,";
    for (int i = 0; i < 8; ++i) reply += L("line" + std::to_string(i + 1)) + ",,";
    display.ParseStatus(reply);
    EXPECT_EQ(display.LineCount, 8);
    std::vector<int> tops;
    for (int k = 1; k <= 8; ++k) tops.push_back(display.LineTop(k));
    EXPECT_EQ(tops, (std::vector<int>{5, 17, 29, 41, 53, 65, 77, 89}));
    EXPECT_EQ(display.Text(8), L("line8"));
}

TEST(DisplayState, FourLargeLinesStackTwentyFourPixelsApart)
{
    TDisplayState display;
    display.ParseStatus("STS,nothing here");
    EXPECT_EQ(display.DisplayForm, "1111");
    std::vector<int> tops;
    for (int k = 1; k <= 4; ++k) tops.push_back(display.LineTop(k));
    EXPECT_EQ(tops, (std::vector<int>{5, 29, 53, 77}));
    EXPECT_TRUE(display.IsLargeLine(1));
    EXPECT_EQ(display.StatusChar, "0");
}

TEST(DisplayState, OtherDigitsTakeNoHeightAndANonDigitCountsAsSmall)
{
    TDisplayState display;
    display.ParseStatus("STS,1x20," + L("a") + ",," + L("b") + ",," + L("c") + ",," + L("d") + ",,");
    EXPECT_EQ(display.LineTop(2), 29);
    EXPECT_EQ(display.LineTop(3), 41);
    EXPECT_EQ(display.LineTop(4), 41);
    EXPECT_FALSE(display.IsLargeLine(2));
}

TEST(DisplayState, AShorterFormLeavesTheLinesBeyondItAsTheyWere)
{
    TDisplayState display;
    std::string eight = "STS,00000000,";
    for (int i = 0; i < 8; ++i) eight += L("old" + std::to_string(i + 1)) + ",,";
    display.ParseStatus(eight);
    display.ParseStatus("STS,1111," + L("n1") + ",," + L("n2") + ",," + L("n3") + ",," + L("n4") + ",,");
    EXPECT_EQ(display.LineCount, 4);
    EXPECT_EQ(display.Text(4), L("n4"));
    EXPECT_EQ(display.Text(5), L("old5"));
    EXPECT_EQ(display.Text(8), L("old8"));
}

struct IdCase {
    const char* name;
    std::string line2;
    std::string id;
};

class DisplayIdTextTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(DisplayIdTextTest, TakesTheNumberAfterIdColon)
{
    TDisplayState display;
    display.ParseStatus("STS,0000," + L("SCAN") + ",," + GetParam().line2 + ",," + L("") + ",," + L("") + ",,");
    TDisplaySnapshot snapshot(display);
    EXPECT_EQ(snapshot.GetDisplayIdText(), GetParam().id);
    EXPECT_EQ(snapshot.GetDisplayLine1(), "SCAN");
}

INSTANTIATE_TEST_SUITE_P(Lines, DisplayIdTextTest,
                         ::testing::Values(IdCase{"BlanksAround", L("   ID:4711"), "4711"},
                                           IdCase{"Plain", L("ID:12"), "12"},
                                           IdCase{"OtherText", L("TG ID:12"), ""},
                                           IdCase{"LowerCase", L("id:12"), ""},
                                           IdCase{"Empty", L(""), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplaySnapshot, AChangeStaysReportedUntilItIsReset)
{
    TDisplayState display;
    TDisplaySnapshot snapshot(display);
    const std::string a = "STS,0000," + L("A") + ",," + L("ID:1") + ",," + L("") + ",," + L("") + ",,";
    const std::string b = "STS,0000," + L("A") + ",," + L("ID:2") + ",," + L("") + ",," + L("") + ",,";
    display.ParseStatus(a);
    snapshot.SaveDisplaySnapshot("x");
    EXPECT_FALSE(snapshot.DisplayChanged("x"));
    display.ParseStatus(b);
    EXPECT_TRUE(snapshot.DisplayChanged("x"));
    EXPECT_TRUE(snapshot.DisplayChanged("x"));  // same as last time, but not reset yet
    snapshot.ResetDisplayChanged();
    EXPECT_FALSE(snapshot.DisplayChanged("x"));
    EXPECT_TRUE(snapshot.DisplayChanged("y"));
    snapshot.ClearDisplaySnapshot();
    EXPECT_EQ(snapshot.SnapshotText, "");
    EXPECT_FALSE(snapshot.SnapshotChanged);
}

}  // namespace

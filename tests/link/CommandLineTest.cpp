#include "link/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FieldCase {
    const char* name;
    const char* value;
    const char* field;
    bool logged;
};

class CommandFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CommandFieldCases, BreakingCharactersBecomeBlanks)
{
    std::vector<AnsiString> log;
    const AnsiString field =
        CommandField("CIN", GetParam().value, [&](const AnsiString& line) { log.push_back(line); });
    EXPECT_EQ(field, GetParam().field);
    ASSERT_EQ(log.size(), GetParam().logged ? 1u : 0u);
    if (GetParam().logged) {
        EXPECT_EQ(log[0].substr(0, 4), "CIN:");
        // The log line stays one line and shows where the break was.
        EXPECT_EQ(log[0].find_first_of("\r\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CommandFieldCases,
    ::testing::Values(FieldCase{"Plain", "Fire Dept", "Fire Dept", false},
                      FieldCase{"Empty", "", "", false},
                      FieldCase{"Comma", "Fire,Dept", "Fire Dept", true},
                      FieldCase{"CrLf", "Fire\r\nDept", "Fire  Dept", true},
                      FieldCase{"OnlyBreaks", ",\r\n", "   ", true},
                      FieldCase{"OtherControlCharactersStay", "A\tB", "A\tB", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ShowsTheBreakInTheLog)
{
    std::vector<AnsiString> log;
    CommandField("OMS", "a\r\nb", [&](const AnsiString& line) { log.push_back(line); });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("a\\r\\nb"), std::string::npos);
}

TEST(CommandLine, JoinsTheWordAndItsFields)
{
    const CommandLog none;
    EXPECT_EQ(CommandLine("AGC", none).Text(), "AGC");
    EXPECT_EQ(CommandLine("GIN", none).Add("").Text(), "GIN,");
    EXPECT_EQ(CommandLine("GIN", none).Add("A,B").Add(".").Add("0").Text(), "GIN,A B,.,0");
}

TEST(CommandLine, WithoutALogSinkStillCleans)
{
    EXPECT_EQ(CommandField("SIN", "a,b", CommandLog()), "a b");
}

}  // namespace

/*
 * Pins down how comma text is cut into fields and put together again. A table feeds exact inputs
 * to SplitCommaText, a second test fixes the exact text JoinCommaText writes, and the last sends
 * lists through both to show that joining loses nothing.
 */
#include "platform/core/CommaText.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

// The text is a std::string and not a char pointer so that a case can carry bytes beyond a NUL.
struct SplitCase {
    const char* name;
    std::string text;
    Fields fields;
};

class CommaTextSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommaTextSplit, SplitsAsTheStringListDoes)
{
    EXPECT_EQ(SplitCommaText(GetParam().text), GetParam().fields);
}

// The end of the text is the delicate part: "a," has a second, empty field, but "a, " has only
// one. NulEndsText passes the length 6 to keep ",c" after the NUL, and the split must still stop
// at "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaTextSplit,
    ::testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"BlanksOnly", "   ", {}},
        SplitCase{"Plain", "a,b,c", {"a", "b", "c"}},
        SplitCase{"EmptyFields", "a,,c", {"a", "", "c"}},
        SplitCase{"LeadingComma", ",a", {"", "a"}},
        SplitCase{"TrailingComma", "a,", {"a", ""}},
        SplitCase{"TwoTrailingCommas", "a,,", {"a", "", ""}},
        SplitCase{"CommaThenBlankAtEnd", "a, ", {"a"}},
        SplitCase{"BlankEndsUnquoted", "ab cd,e", {"ab", "cd", "e"}},
        SplitCase{"BlanksAroundFields", "  a ,  b", {"a", "b"}},
        SplitCase{"ControlEndsUnquoted", "a\tb", {"a", "b"}},
        SplitCase{"QuotedComma", "\"a,b\",c", {"a,b", "c"}},
        SplitCase{"QuotedBlank", "\"a b\",c", {"a b", "c"}},
        SplitCase{"DoubledQuote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        SplitCase{"QuotedEmpty", "\"\"", {""}},
        SplitCase{"TextAfterClosingQuote", "\"a\"b,c", {"a", "b", "c"}},
        SplitCase{"UnclosedQuoteRunsToEnd", "\"a,b", {"a,b"}},
        SplitCase{"QuoteInsideUnquoted", "a\"b,c", {"a\"b", "c"}},
        SplitCase{"NulEndsText", std::string("a,b\0,c", 6), {"a", "b"}},
        SplitCase{"EightBitBytes", "\xE9t\xE9,x", {"\xE9t\xE9", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommaText, JoinQuotesOnlyWhatWouldBeCut)
{
    EXPECT_EQ(JoinCommaText({"a", "b"}), "a,b");
    // An empty field among others is written as nothing between its commas. The control character
    // is quoted because an unquoted field would end at it.
    EXPECT_EQ(JoinCommaText({"a b", "c,d", "e\"f", "", "\x01"}),
              "\"a b\",\"c,d\",\"e\"\"f\",,\"\x01\"");
    // A lone empty field needs the quotes, since an empty text splits into no fields at all.
    EXPECT_EQ(JoinCommaText({""}), "\"\"");
    EXPECT_EQ(JoinCommaText({"", ""}), ",");
    EXPECT_EQ(JoinCommaText({}), "");
    EXPECT_EQ(JoinCommaText({"a", ""}), "a,");
}

TEST(CommaText, EveryFieldSurvivesJoinThenSplit)
{
    const std::vector<Fields> lists = {
        {"SystemCT", "My System", "a,b", "x\"y", "", "end"},
        {"tab\there", "line\r\nbreak", " lead", "trail ", ""},
        {"", "", "x"},
        {"\xE9\xFF"},
    };
    for (const auto& fields : lists) EXPECT_EQ(SplitCommaText(JoinCommaText(fields)), fields);
}

}  // namespace

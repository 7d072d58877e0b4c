/*
 * Checks the byte-string helpers: strict integer parsing, trimming, ASCII case mapping,
 * right-aligned numbers and splitting. The parser is driven by a table in which an empty optional
 * stands for refused text, and StrToIntDef is checked to fall back on its default for such text.
 * The tests share no state, so they can run in any order.
 */
#include "platform/core/AnsiString.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* name;
    std::string text;
    std::optional<int32_t> value;
};

class StrictIntParse : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrictIntParse, AcceptsOnlyTheStrictForm)
{
    const IntCase& c = GetParam();
    EXPECT_EQ(ParseStrictInt(c.text), c.value) << '"' << c.text << '"';
}

// Blanks are allowed only in front, and a tab is not a blank. A sign may stand before a hex
// prefix, so -$10 is -16. Hex values above $7FFFFFFF are refused rather than wrapped to negative
// numbers. The text of 23 nines does not fit 64 bits either, so the range has to be checked while
// the digits are added up.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictIntParse,
    ::testing::Values(
        IntCase{"Zero", "0", 0}, IntCase{"Plain", "123", 123},
        IntCase{"LeadingBlanks", "   42", 42}, IntCase{"Plus", "+7", 7},
        IntCase{"Minus", "-7", -7}, IntCase{"BlanksThenSign", "  -15", -15},
        IntCase{"LeadingZeros", "0007", 7}, IntCase{"Max", "2147483647", 2147483647},
        IntCase{"Min", "-2147483648", INT32_MIN}, IntCase{"HexDollar", "$1F", 31},
        IntCase{"HexX", "x10", 16}, IntCase{"HexBigX", "X10", 16}, IntCase{"Hex0x", "0xff", 255},
        IntCase{"Hex0X", "0XFF", 255}, IntCase{"NegativeHex", "-$10", -16},
        IntCase{"HexMax", "$7FFFFFFF", 2147483647},
        IntCase{"Empty", "", std::nullopt}, IntCase{"BlanksOnly", "   ", std::nullopt},
        IntCase{"SignOnly", "-", std::nullopt}, IntCase{"TrailingBlank", "12 ", std::nullopt},
        IntCase{"TabBefore", "\t12", std::nullopt}, IntCase{"InnerBlank", "1 2", std::nullopt},
        IntCase{"BlankAfterSign", "- 1", std::nullopt}, IntCase{"Letters", "12a", std::nullopt},
        IntCase{"Decimal", "1.5", std::nullopt}, IntCase{"DoubleSign", "--1", std::nullopt},
        IntCase{"Overflow", "2147483648", std::nullopt},
        IntCase{"Underflow", "-2147483649", std::nullopt},
        IntCase{"LongDigits", "99999999999999999999999", std::nullopt},
        IntCase{"HexOverflow", "$80000000", std::nullopt},
        IntCase{"HexNoDigits", "$", std::nullopt}, IntCase{"BareHexPrefix", "0x", std::nullopt},
        IntCase{"BadHexDigit", "$1G", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnsiString, TrimRemovesBytesUpToBlankAtBothEnds)
{
    // The explicit length of 10 is needed because the text starts with a zero byte, where a plain
    // literal would end.
    EXPECT_EQ(Trim(std::string("\0 \t a b \r\n", 10)), "a b");
    EXPECT_EQ(TrimLeft("  x  "), "x  ");
    EXPECT_EQ(TrimRight("  x  "), "  x");
    EXPECT_EQ(Trim("   "), "");
    // Bytes from 0x80 up must be compared as unsigned; as signed characters they would be negative
    // and be trimmed.
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // 8-bit bytes are not blanks
}

// Bytes outside ASCII pass unchanged, whatever the locale. In the comparison a longer text with
// the same beginning is the greater one.
TEST(AnsiString, CaseMappingIsAsciiOnly)
{
    EXPECT_EQ(UpperCase("abc-xyz\xE9"), "ABC-XYZ\xE9");
    EXPECT_EQ(LowerCase("ABC\xC9"), "abc\xC9");
    EXPECT_TRUE(SameText("System", "SYSTEM"));
    EXPECT_FALSE(SameText("System", "System "));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
}

TEST(AnsiString, StrToIntDefFallsBackOnAnythingNotStrict)
{
    EXPECT_EQ(StrToIntDef(" 12", 5), 12);
    EXPECT_EQ(StrToIntDef("12 ", 5), 5);
    EXPECT_EQ(StrToIntDef("", -1), -1);
}

// A number too long for its width loses its leading digits, so 1234 in 3 places is 234. The width
// is capped at 10, the digits of the largest int, and zero or less gives an empty text.
TEST(AnsiString, FormatRightPadsAndKeepsLastDigits)
{
    EXPECT_EQ(FormatRight(5, 3), "  5");
    EXPECT_EQ(FormatRight(1234, 3), "234");
    EXPECT_EQ(FormatRight(7, 12), "         7");
    EXPECT_EQ(FormatRight(7, 0), "");
    EXPECT_EQ(FormatRight(7, -2), "");
    EXPECT_EQ(FormatRight(2147483647, 10), "2147483647");
}

// Empty pieces are kept, so positions in a reply stay fixed: "a,,b" has three pieces, and an empty
// text has one.
TEST(AnsiString, SplitAtGivesOneMorePieceThanSeparators)
{
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(SplitAt("", ','), Pieces{""});
    EXPECT_EQ(SplitAt("a", ','), Pieces{"a"});
    EXPECT_EQ(SplitAt("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(SplitAt(",a,", ','), (Pieces{"", "a", ""}));
    EXPECT_EQ(SplitAt("x\ty,z", '\t'), (Pieces{"x", "y,z"}));
}

}  // namespace

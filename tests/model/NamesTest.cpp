/*
 * Checks how names are cleaned, mapped to file names and back, and how captions, tone texts and
 * FIPS codes are recognised. A name passes through ValidateName, then NameToFileName, and
 * DatabaseFilePath adds folder and extension; FileNameToName undoes the mapping. The tests hold
 * that a cleaned name survives the round trip and that a mapped name cannot leave its folder.
 * System and group captions take their highest number from the current model, so those cases
 * depend on the model tables.
 */
#include "model/Names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/ModelTables.h"

namespace {

// Control bytes and 0x7F are reported with this same text.
const std::string kInvalidCharacters =
    "Invalid character in name. The following characters cannot be used : "
    "\" ' + : ; = [ \\ ] ^ _ ` { | } ~";

enum class NameError { None, TooLong, Invalid };

// The cleaned text is what the call returns: empty for a name that is too long, but the remaining
// characters for one with invalid bytes. "Fire_Dept,1" reports an error and still yields
// "FireDept1".
struct NameCase {
    const char* name;
    std::string input;
    std::string cleaned;
    NameError error;
};

class ValidateNames : public ::testing::TestWithParam<NameCase> {};

// The high bit is stripped before a byte is judged. 0xE9 becomes 0x69, the letter i, and is kept,
// while 0xDC becomes 0x5C, a backslash, and is dropped with an error.
TEST_P(ValidateNames, CleansAndReports)
{
    const NameCase& c = GetParam();
    // Starts with old text because success has to clear the error, not just leave it alone.
    AnsiString error = "stale";
    EXPECT_EQ(ValidateName(c.input, error), c.cleaned);
    switch (c.error) {
    case NameError::None: EXPECT_EQ(error, ""); break;
    // The message quotes the name as it was typed, not the empty result.
    case NameError::TooLong: EXPECT_EQ(error, "Too long name : " + c.input); break;
    case NameError::Invalid: EXPECT_EQ(error, kInvalidCharacters); break;
    }
}

// Length is judged on the raw input. "ABCDEFGHIJKLMNO__" would shrink to 15 letters, but its 17
// bytes already exceed the limit of 16. Dots and slashes are valid in a name; it is the file name
// mapping that makes slashes harmless.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateNames,
    ::testing::Values(
        NameCase{"Plain", "Police North", "Police North", NameError::None},
        NameCase{"EverySpecialAllowed", "!#$%&()*-./<>?@", "!#$%&()*-./<>?@", NameError::None},
        NameCase{"SixteenCharacters", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", NameError::None},
        NameCase{"SeventeenCharacters", "ABCDEFGHIJKLMNOPQ", "", NameError::TooLong},
        NameCase{"TooLongWinsOverInvalid", "ABCDEFGHIJKLMNOP_", "", NameError::TooLong},
        NameCase{"UnderscoreAndComma", "Fire_Dept,1", "FireDept1", NameError::Invalid},
        NameCase{"CaptionInBraces", "{System 1}", "System 1", NameError::Invalid},
        NameCase{"EveryListedCharacter", "\"'+:;=[\\]^_`{|}~", "", NameError::Invalid},
        NameCase{"ControlBytes", "a\tb\x01", "ab", NameError::Invalid},
        NameCase{"Delete", "a\x7F", "a", NameError::Invalid},
        NameCase{"LengthCountedBeforeDropping", "ABCDEFGHIJKLMNO__", "", NameError::TooLong},
        NameCase{"DotDot", "..", "..", NameError::None},
        NameCase{"Traversal", "../x", "../x", NameError::None},
        NameCase{"Slash", "a/b", "a/b", NameError::None},
        NameCase{"Backslash", "..\\x", "..x", NameError::Invalid},
        NameCase{"Blanks", "   ", "   ", NameError::None},
        NameCase{"Empty", "", "", NameError::None},
        // 8-bit bytes are taken by their low seven bits.
        NameCase{"EightBitLetter", "Caf\xE9", "Cafi", NameError::None},
        NameCase{"EightBitBlank", "a\xA0z", "a z", NameError::None},
        NameCase{"EightBitSlash", "a\xAFz", "a/z", NameError::None},
        NameCase{"EightBitControl", "a\x85z", "az", NameError::Invalid},
        NameCase{"EightBitBackslash", "a\xDCz", "az", NameError::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

// The name that comes back differs from the input where characters were dropped: "..\\..\\x"
// returns as "....x".
struct FileNameCase {
    const char* name;
    std::string input;
    std::string fileName;
    std::string nameBack;  // FileNameToName of the file name
};

class FileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNames, MapBothWays)
{
    const FileNameCase& c = GetParam();
    // Five characters are swapped: ? * / < > become = ~ _ [ ]. The replacements are themselves
    // refused in valid names, so each one in a file name can only stand for its original and the
    // mapping can be undone.
    EXPECT_EQ(NameToFileName(c.input), c.fileName);
    EXPECT_EQ(FileNameToName(c.fileName), c.nameBack);
    // Listing a file and saving it again reaches the same file.
    EXPECT_EQ(NameToFileName(FileNameToName(c.fileName)), c.fileName);
}

// A file in the folder, never the folder itself or anything outside it.
TEST_P(FileNames, StayInTheirFolder)
{
    const std::filesystem::path folder = "/data/kls";
    // lexically_normal resolves ".." in the text alone, so the folder need not exist. An input of
    // ".." gives the file "...kls", an ordinary name, and "../x" gives ".._x.kls".
    const std::filesystem::path path =
        std::filesystem::path(DatabaseFilePath("/data/kls/", GetParam().input, ".kls"))
            .lexically_normal();
    EXPECT_EQ(path.parent_path(), folder) << path;
    EXPECT_NE(path.filename(), "..");
    // Slashes turn into underscores and backslashes are dropped, so neither separator may be left
    // in the bare file name.
    EXPECT_EQ(NameToFileName(GetParam().input).find_first_of("/\\"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileNames,
    ::testing::Values(
        FileNameCase{"Plain", "Police North", "Police North", "Police North"},
        FileNameCase{"Replaced", "a?b*c/d<e>f", "a=b~c_d[e]f", "a?b*c/d<e>f"},
        FileNameCase{"BracesKept", "{System 1}", "{System 1}", "{System 1}"},
        FileNameCase{"Dropped", "a\"'+,:;=[\\]^_`|~b", "ab", "ab"},
        FileNameCase{"ControlBytesDropped", "a\r\n\tb\x7F", "ab", "ab"},
        FileNameCase{"DotDot", "..", "..", ".."},
        FileNameCase{"Traversal", "../x", ".._x", "../x"},
        FileNameCase{"AbsolutePath", "/etc/passwd", "_etc_passwd", "/etc/passwd"},
        FileNameCase{"Slash", "a/b", "a_b", "a/b"},
        FileNameCase{"BackslashTraversal", "..\\..\\x", "....x", "....x"},
        FileNameCase{"Blanks", "   ", "   ", "   "},
        FileNameCase{"Empty", "", "", ""},
        FileNameCase{"EightBitLetter", "Caf\xE9", "Cafi", "Cafi"},
        FileNameCase{"EightBitSlash", "\xAF\xAF", "__", "//"},
        FileNameCase{"EightBitControl", "a\x8A\x9Fz", "az", "az"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileNames, EveryValidNameSurvivesTheRoundTrip)
{
    AnsiString all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    // Every byte, cleaned 16 at a time, comes back from its file name unchanged.
    for (size_t start = 0; start < all.size(); start += 16) {
        AnsiString error;
        // The step of 16 equals the longest allowed name. Longer pieces would be refused as too
        // long and come back empty, and the comparison would then pass without testing a byte.
        const AnsiString name = ValidateName(all.substr(start, 16), error);
        EXPECT_EQ(FileNameToName(NameToFileName(name)), name) << "bytes from " << start;
        // The cleaned name is pure 7-bit text, as 0xE1 has already become the letter a. A byte
        // that kept its high bit would be changed by the file name mapping and fail the round
        // trip.
        for (char c : name) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

// NameToFileName writes = for a question mark, so a ? in a file name is not one of its own and is
// dropped. Braces pass through although ValidateName refuses them.
TEST(FileNames, FileNameToNameDropsQuestionMarks)
{
    EXPECT_EQ(FileNameToName("a?b"), "ab");
    EXPECT_EQ(FileNameToName("x{y}z"), "x{y}z");
}

TEST(FileNames, MappedTextIsAtMost255Characters)
{
    // The limit holds in both directions, and it counts characters written, not characters read.
    EXPECT_EQ(NameToFileName(std::string(300, 'a')).size(), 255u);
    EXPECT_EQ(FileNameToName(std::string(300, '_')), std::string(255, '/'));
    EXPECT_EQ(NameToFileName(std::string(300, '+') + "abc"), "abc");  // dropped bytes do not count
}

TEST(FileNames, PathIsFolderFileNameAndExtension)
{
    // The parts are simply joined: the folder must bring its own trailing slash, and an empty
    // folder gives a relative path.
    EXPECT_EQ(DatabaseFilePath("/home/u/db/", "Fire/EMS?", ".kls"), "/home/u/db/Fire_EMS=.kls");
    EXPECT_EQ(DatabaseFilePath("", "Home", ".klc"), "Home.klc");
}

// The predicate is a plain function pointer, which lets one table serve all five caption checks.
struct CaptionCase {
    const char* name;
    bool (*predicate)(std::string_view);
    std::string text;
    bool expected;
};

class Captions : public ::testing::TestWithParam<CaptionCase> {};

// In a system caption the letter must be the sixteenth character, and text after it is ignored.
// The number may sit anywhere between the word and the letter, from 1 to the model's limit and
// with at most three digits: "System 0001    C" is refused. C, M, E, L and R are accepted letters,
// X is not.
TEST_P(Captions, AreRecognised)
{
    // The quotes make blanks visible when a case fails.
    EXPECT_EQ(GetParam().predicate(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Groups run from 1 to 20 in at most two digits, so "Group 005" fails although its value is in
// range. A frequency needs digits before the point, exactly four after it and "MHz" in that letter
// case. An ID caption is judged by its prefix alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Captions,
    ::testing::Values(
        CaptionCase{"SystemOne", IsSystemCaption, "System 1       C", true},
        CaptionCase{"SystemMax", IsSystemCaption, "System 200     M", true},
        CaptionCase{"SystemRightAligned", IsSystemCaption, "System       12E", true},
        CaptionCase{"SystemNumberAnywhereInField", IsSystemCaption, "System    12   L", true},
        CaptionCase{"SystemLongerText", IsSystemCaption, "System 7       Rxyz", true},
        CaptionCase{"SystemZero", IsSystemCaption, "System 0       C", false},
        CaptionCase{"SystemAboveLimit", IsSystemCaption, "System 201     C", false},
        CaptionCase{"SystemFourDigits", IsSystemCaption, "System 0001    C", false},
        CaptionCase{"SystemWrongLetter", IsSystemCaption, "System 1       X", false},
        CaptionCase{"SystemNoNumber", IsSystemCaption, "System         C", false},
        CaptionCase{"SystemNotANumber", IsSystemCaption, "System 1a      C", false},
        CaptionCase{"SystemShort", IsSystemCaption, "System 1", false},
        CaptionCase{"SystemEmpty", IsSystemCaption, "", false},
        CaptionCase{"GroupMax", IsGroupCaption, "Group 20", true},
        CaptionCase{"GroupOne", IsGroupCaption, "Group 1", true},
        CaptionCase{"GroupTrimmed", IsGroupCaption, "Group  5 ", true},
        CaptionCase{"GroupAboveLimit", IsGroupCaption, "Group 21", false},
        CaptionCase{"GroupZero", IsGroupCaption, "Group 0", false},
        CaptionCase{"GroupThreeDigits", IsGroupCaption, "Group 005", false},
        CaptionCase{"GroupNoNumber", IsGroupCaption, "Group ", false},
        CaptionCase{"GroupShort", IsGroupCaption, "Grou", false},
        CaptionCase{"Frequency", IsFrequencyCaption, "851.0125MHz", true},
        CaptionCase{"FrequencySmall", IsFrequencyCaption, "1.0000MHz", true},
        CaptionCase{"FrequencyShortFraction", IsFrequencyCaption, "851.012MHz", false},
        CaptionCase{"FrequencyNoUnit", IsFrequencyCaption, "851.0125mhz", false},
        CaptionCase{"FrequencyNoWholePart", IsFrequencyCaption, ".0125MHz", false},
        CaptionCase{"FrequencyLetters", IsFrequencyCaption, "85a.0125MHz", false},
        CaptionCase{"FrequencyEmpty", IsFrequencyCaption, "", false},
        CaptionCase{"Id", IsIdCaption, "ID:12345", true},
        CaptionCase{"IdOnlyPrefix", IsIdCaption, "ID:", true},
        CaptionCase{"IdLowerCase", IsIdCaption, "id:1", false},
        CaptionCase{"IdShort", IsIdCaption, "ID", false},
        CaptionCase{"ToneCtcss", IsToneCodeText, "C670", true},
        CaptionCase{"ToneDcs", IsToneCodeText, "D023", true},
        CaptionCase{"ToneNone", IsToneCodeText, "NONE", false},
        CaptionCase{"ToneEmpty", IsToneCodeText, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Captions, FollowTheModelLimits)
{
    // The limit has to follow the model at the time of the call: 201 was refused under QM740C,
    // while here 400 passes and 401 is the first refused.
    ScopedCurrentModel model("KLM582P");  // 400 systems
    EXPECT_TRUE(IsSystemCaption("System 400     C"));
    EXPECT_FALSE(IsSystemCaption("System 401     C"));
}

struct FipsCase {
    const char* name;
    std::string input;
    std::string result;
    bool valid;
};

class Fips : public ::testing::TestWithParam<FipsCase> {};

// Empty text, blanks and dashes alone all mean no code and become "---". A valid code loses its
// surrounding blanks, but a refused one is returned exactly as given: " 01234" keeps its blank.
// Callers must therefore test the error and not the result.
TEST_P(Fips, IsSixDigitsOrNone)
{
    const FipsCase& c = GetParam();
    AnsiString error = "stale";
    EXPECT_EQ(ValidateFips(c.input, error), c.result);
    // The message shows the trimmed input even where the result keeps its blanks.
    EXPECT_EQ(error, c.valid ? "" : "Invalid FIPS code : " + Trim(c.input));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fips,
    ::testing::Values(FipsCase{"Empty", "", "---", true}, FipsCase{"Blanks", "   ", "---", true},
                      FipsCase{"Dashes", "-----", "---", true}, FipsCase{"OneDash", "-", "---", true},
                      FipsCase{"Code", "012345", "012345", true},
                      FipsCase{"CodeInBlanks", "  012345 ", "012345", true},
                      FipsCase{"FiveDigits", " 01234", " 01234", false},
                      FipsCase{"SevenDigits", "0123456", "0123456", false},
                      FipsCase{"Letter", "01234a", "01234a", false},
                      FipsCase{"DashThenDigits", "-12345", "-12345", false},
                      FipsCase{"InnerBlank", "012 45", "012 45", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

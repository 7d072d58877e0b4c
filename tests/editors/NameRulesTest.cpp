/*
 * Checks the rules for names and talkgroup IDs typed into the editors, in two stages. While
 * typing, a name is held to sixteen characters, with longer text allowed for captions in braces.
 * When the entry is finished, the text is either accepted or refused with a message. Both stages
 * run from tables of cases, and a last test pins the wording of the message.
 */
#include "editors/NameRules.h"

#include <gtest/gtest.h>

namespace {

// The text after a keystroke, the text before it, and what the field should then hold.
struct TypedCase {
    const char* name;
    AnsiString text;
    AnsiString previous;
    AnsiString expected;
};

class LimitTypedNameTest : public testing::TestWithParam<TypedCase> {};

// A seventeenth character brings back the previous text. That cannot work when the opening brace
// of an eighteen-character caption is deleted, because the previous text is itself too long for a
// plain name, so the rest is cut to sixteen.
TEST_P(LimitTypedNameTest, KeepsTheSixteenCharacterRule)
{
    EXPECT_EQ(LimitTypedName(GetParam().text, GetParam().previous), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitTypedNameTest,
    testing::Values(TypedCase{"SixteenStays", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP"},
                    TypedCase{"SeventeenthIsUndone", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
                    TypedCase{"CaptionMayBeEighteen", "{Group 12 caption}", "{Group 12 caption", "{Group 12 caption}"},
                    TypedCase{"DeletingTheBraceCuts", "Group 12 caption}", "{Group 12 caption}", "Group 12 caption"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    AnsiString text;
    // False when the typed text cannot be held in eight bits. "Euro?" has no forbidden character,
    // so its refusal comes from this flag alone.
    bool fits;
    bool tgid;
    bool refused;
    AnsiString accepted;
};

class TypedNameCheckTest : public testing::TestWithParam<NameCase> {};

TEST_P(TypedNameCheckTest, TakesOrRefusesWithTheNameMessage)
{
    const NameCase& c = GetParam();
    // Starting from a leftover text shows that success clears the error and does not merely leave
    // it alone.
    AnsiString error = "stale";
    const AnsiString accepted = c.tgid ? CheckTypedTgid(c.text, c.fits, error) : CheckTypedName(c.text, c.fits, error);
    if (c.refused) {
        EXPECT_FALSE(error.empty());
        // A text over sixteen characters is only required to give some message, not this one.
        if (c.text.size() <= 16) {
            EXPECT_EQ(error, InvalidNameMessage());
        }
    } else {
        EXPECT_EQ(error, "");
        EXPECT_EQ(accepted, c.accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNameCheckTest,
    testing::Values(NameCase{"PlainName", "Fire Tac 2", true, false, false, "Fire Tac 2"},
                    NameCase{"ForbiddenCharacter", "Fire+Tac", true, false, true, ""},
                    NameCase{"Comma", "Fire,Tac", true, false, true, ""},
                    NameCase{"LatinOneLetterIsNotFolded", "Caf\xE9", true, false, true, ""},
                    NameCase{"CharacterOutsideEightBitText", "Euro?", false, false, true, ""},
                    NameCase{"CaptionUnchecked", "{Ch 3;+}", true, false, false, "{Ch 3;+}"},
                    NameCase{"CaptionStillNeedsEightBitText", "{Ch?}", false, false, true, ""},
                    NameCase{"TooLong", "ABCDEFGHIJKLMNOPQ", true, false, true, ""},
                    NameCase{"TgidDigits", "01-041", true, true, false, "01-041"},
                    NameCase{"TgidBlank", "01 041", true, true, true, ""},
                    NameCase{"TgidQuote", "01\"041", true, true, true, ""},
                    NameCase{"TgidCaptionIsChecked", "{ID:1}", true, true, true, ""},
                    NameCase{"TgidControlCharacter", "12\r3", true, true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedNameCheck, TheMessageIsTheNameChecksOwn)
{
    // Spelled out in full because the table compares the error with the same function and would
    // not notice a change of wording.
    EXPECT_EQ(InvalidNameMessage(), "Invalid character in name. The following characters cannot be used : \" ' + "
                                    ": ; = [ \\ ] ^ _ ` { | } ~");
}

}  // namespace

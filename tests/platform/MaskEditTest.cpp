/*
 * Types keys into a TMaskEdit and compares the text it reports with what the mask should let
 * through. Each typing case becomes a test of its own with a new form, and a last test sets the
 * text from code, with and without a mask.
 */
#include "platform/qt/Form.h"
#include "platform/qt/Mask.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>

namespace {

struct TypingCase {
    const char* name;
    // Three parts split by semicolons: the pattern, whether Text keeps the literal characters (1)
    // or drops them (0), and the character for places not yet filled.
    const char* mask;
    const char* typed;
    const char* text;
};

class MaskEditTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MaskEditTyping, KeepsWhatTheMaskAllowsAtItsPlace)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    auto* edit = new TMaskEdit(form.get());
    edit->SetBounds(0, 0, 100, 22);
    edit->SetEditMask(GetParam().mask);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    edit->SetFocus();
    // Home puts the caret in the first place, so typing starts there whatever focusing did to it.
    QTest::keyClick(edit->Widget(), Qt::Key_Home);
    QTest::keyClicks(edit->Widget(), GetParam().typed);
    EXPECT_EQ(edit->Text(), GetParam().text);
}

// A refused key takes no place: "1a2" under 999 gives "12 ", the same as "12". A fourth digit
// finds no place left and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskEditTyping,
    ::testing::Values(TypingCase{"CarNumber", "999;0; ", "12", "12 "},
                      TypingCase{"CarNumberRefusesLetters", "999;0; ", "1a2", "12 "},
                      TypingCase{"CarNumberFull", "999;0; ", "1234", "123"},
                      TypingCase{"CarNumberNothingTyped", "999;0; ", "", "   "},
                      TypingCase{"LiteralsKept", "00-00;1;_", "1234", "12-34"},
                      TypingCase{"LiteralsDropped", "00-00;0;_", "12", "12__"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskEdit, WithoutAMaskItIsAPlainEditBox)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    auto* edit = new TMaskEdit(form.get());
    edit->SetText("Car 9");
    EXPECT_EQ(edit->Text(), "Car 9");
    edit->SetEditMask("999;0; ");
    EXPECT_EQ(edit->EditMask(), "999;0; ");
    // Text set from code is filled up like typed text: one digit and two blanks.
    edit->SetText("7");
    EXPECT_EQ(edit->Text(), "7  ");
}

}  // namespace

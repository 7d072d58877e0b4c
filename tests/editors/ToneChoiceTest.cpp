/*
 * Checks the state behind a tone selection: a kind and an index into each of two lists, of which
 * at most one has a selection. Show sets the state from a tone text, Choose and SelectDcs change
 * it, and Tone turns it back into text. CanConfirm is false while the kind needs a list entry and
 * none is selected.
 */
#include "editors/ToneChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(ToneChoice, ListsHoldTheStandardTones)
{
    ASSERT_EQ(TToneChoice::DcsCodes().size(), 104u);
    ASSERT_EQ(TToneChoice::CtcssTones().size(), 50u);
    EXPECT_EQ(TToneChoice::DcsCodes().front(), "023");
    EXPECT_EQ(TToneChoice::DcsCodes().back(), "754");
    EXPECT_EQ(TToneChoice::CtcssTones().front(), "67.0Hz");
    EXPECT_EQ(TToneChoice::CtcssTones().back(), "254.1Hz");
}

TEST(ToneChoice, ACtcssToneOpensAtItsFrequency)
{
    TToneChoice choice;
    choice.Show("CTCSS 100.0Hz");
    EXPECT_EQ(choice.KindIndex(), TToneChoice::Ctcss);
    EXPECT_TRUE(choice.CtcssEnabled());
    EXPECT_FALSE(choice.DcsEnabled());
    EXPECT_EQ(choice.DcsIndex(), -1);
    // The cast needs a found tone: an index of -1 would become a huge position.
    EXPECT_EQ(TToneChoice::CtcssTones()[static_cast<size_t>(choice.CtcssIndex())], "100.0Hz");
    EXPECT_EQ(choice.Tone(), "CTCSS 100.0Hz");
}

TEST(ToneChoice, SwitchingKindSelectsTheFirstEntryAndClearsTheOther)
{
    TToneChoice choice;
    choice.Show("DCS 754");
    EXPECT_EQ(choice.Tone(), "DCS 754");
    choice.Choose(TToneChoice::Ctcss);
    EXPECT_EQ(choice.DcsIndex(), -1);
    EXPECT_EQ(choice.Tone(), "CTCSS 67.0Hz");
    choice.Choose(TToneChoice::Search);
    EXPECT_EQ(choice.CtcssIndex(), -1);
    EXPECT_EQ(choice.Tone(), "Search");
}

TEST(ToneChoice, NoneAndSearchOpenWithBothListsDisabled)
{
    for (const char* tone : {"None", "Search"}) {
        TToneChoice choice;
        choice.Show(tone);
        EXPECT_FALSE(choice.DcsEnabled());
        EXPECT_FALSE(choice.CtcssEnabled());
        EXPECT_TRUE(choice.CanConfirm());
        EXPECT_EQ(choice.Tone(), tone);
    }
}

TEST(ToneChoice, AToneNotInTheListCannotBeConfirmedUntilOneIsPicked)
{
    TToneChoice choice;
    // The kind is recognised but the code is not, so the index stays -1 until SelectDcs fills it.
    choice.Show("DCS 999");
    EXPECT_EQ(choice.DcsIndex(), -1);
    EXPECT_FALSE(choice.CanConfirm());
    choice.SelectDcs(2);
    EXPECT_TRUE(choice.CanConfirm());
    choice.Show("");
    // An empty text opens as CTCSS without a frequency, not as None, and so cannot be confirmed.
    EXPECT_EQ(choice.KindIndex(), TToneChoice::Ctcss);
    EXPECT_FALSE(choice.CanConfirm());
}

}  // namespace

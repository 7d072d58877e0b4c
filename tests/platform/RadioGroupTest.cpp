/*
 * Checks a radio group from both sides: SetItemIndex, the program's choice, must stay silent,
 * while a mouse click or ClickItem must reach OnClick. The fixture's handler stores the index it
 * sees at each click, so clicks shows both the order and that the new item was already checked.
 */
#include "platform/qt/RadioGroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "platform/qt/Form.h"

namespace {

class RadioGroupTest : public ::testing::Test {
protected:
    RadioGroupTest() : group(new TRadioGroup(form.get()))
    {
        group->SetBounds(8, 8, 300, 120);
        group->SetColumns(2);
        for (const char* speed : {"9600 bps", "19200 bps", "38400 bps"}) group->Items().Add(speed);
        group->OnClick = [this](TObject*) { clicks.push_back(group->ItemIndex()); };
    }

    QRadioButton* Button(int index) const
    {
        // value() gives null for an index outside the list, not a crash in the lookup.
        return group->Widget()->findChildren<QRadioButton*>().value(index);
    }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TRadioGroup* group;
    std::vector<int> clicks;
};

TEST_F(RadioGroupTest, ItemIndexChecksOneItemAndTheProgramsChoiceIsSilent)
{
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(2);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(0);
    EXPECT_EQ(group->ItemIndex(), 0);
    // One past the last of three items: the choice is cleared, not kept at 0.
    group->SetItemIndex(3);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RadioGroupTest, TheUsersChoiceChecksTheItemAndClicks)
{
    form->Show();
    group->SetItemIndex(0);
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 1);
    group->ClickItem(2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

TEST_F(RadioGroupTest, ReplacingTheItemsMakesNewButtonsWithNothingChecked)
{
    group->SetItemIndex(1);
    group->Items().Clear();
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->Items().Count(), 0);
    group->Items().Add("<b>57600</b> bps");
    group->SetItemIndex(0);
    EXPECT_EQ(group->ItemIndex(), 0);
    // The caption comes back with its tags as plain characters.
    EXPECT_EQ(Button(0)->text().toStdString(), "<b>57600</b> bps");
}

}  // namespace

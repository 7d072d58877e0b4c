/*
 * Checks how groups, and the cars of a racing system, are added, copied, renamed, deleted and left
 * through the tabs of the system editor. The boxes beside the tabs hold the values of the current
 * group; changing the tab or saving checks them and moves them into the model, and a refused value
 * keeps the tab where it is. Tests therefore look at the tab captions for what is shown and at
 * editor->System or SavedSystem for what is stored. Where a check hangs on leaving a box, the test
 * first waits for an active window and gives that box the focus.
 */
#include "tests/editors/SystemEditorFixture.h"

#include "model/ModelTables.h"

namespace {

class SystemEditorGroups : public SystemEditorFixture {
protected:
    // These are the captions as the tab control holds them, so an ampersand in a name appears
    // doubled.
    std::vector<AnsiString> Tabs() const { return editor->TabControl1->Tabs().ToStringList().Lines(); }
    // Saves through the menu and reads the lines back, which also brings the values of the current
    // page into the model.
    TKALD_system SavedSystem()
    {
        const TStringList lines = Save();
        TKALD_system system;
        ReadSystemFile(system, lines, error);
        return system;
    }
};

TEST_F(SystemEditorGroups, NewGroupTakesTheLowestFreeNumberAndShowsAnEmptyPage)
{
    Open("conventional.kls");
    editor->Btn_NG->Click();
    // No loaded group is called "Group1", so number 1 is free.
    EXPECT_EQ(Tabs(), (std::vector<AnsiString>{"Station 1", "Mutual", "Group1"}));
    EXPECT_EQ(editor->TabControl1->TabIndex(), 2);
    EXPECT_EQ(editor->Edit3->Text(), "Group1");
    // A group without channels has its grid hidden, but channels can be added to it, and it is
    // saved even while empty.
    EXPECT_FALSE(editor->StringGrid1->Visible());
    EXPECT_TRUE(editor->Btn_NCH->Enabled());
    EXPECT_TRUE(editor->Modified);
    EXPECT_EQ(SavedSystem().ChannelGroups.size(), 3u);
}

TEST_F(SystemEditorGroups, CopyGroupIsADeepCopyUnderANewName)
{
    Open("conventional.kls");
    editor->M_E_CopyGroupClick(nullptr);
    EXPECT_EQ(Tabs().back(), "Group1");
    ASSERT_TRUE(editor->StringGrid1->Visible());
    EXPECT_EQ(editor->StringGrid1->RowCount(), 4);
    EXPECT_EQ(editor->ComboBox4->Text(), "1");
    // Only the copy is changed. If both groups shared their channel objects, the first group would
    // be saved with "Changed" too.
    editor->StringGrid1->SetCell(1, 1, "Changed");
    const TKALD_system system = SavedSystem();
    ASSERT_EQ(system.ChannelGroups.size(), 3u);
    EXPECT_EQ(system.ChannelGroups[0]->Channels[0]->Name, "Dispatch");
    EXPECT_EQ(system.ChannelGroups[2]->Channels[0]->Name, "Changed");
    EXPECT_EQ(system.ChannelGroups[2]->Channels[1]->Step, "1250");
    EXPECT_EQ(system.ChannelGroups[2]->QuickKey, "1");
}

// The button and the menu entry for a new group are disabled at the limit, but copying can still
// be called and has to refuse by itself.
TEST_F(SystemEditorGroups, AtTheGroupLimitNewIsDisabledAndCopyIsRefusedWithAMessage)
{
    Open("conventional.kls");
    while (editor->TabControl1->Tabs().Count() < MaxGroupsPerSystem()) editor->AddGroup();
    EXPECT_FALSE(editor->Btn_NG->Enabled());
    EXPECT_FALSE(editor->M_E_NewGroup->Enabled());
    editor->M_E_CopyGroupClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"No more groups can be added"});
    // The tabs and the groups of the model must stay equal in number, so a refused copy may add to
    // neither.
    EXPECT_EQ(editor->TabControl1->Tabs().Count(), MaxGroupsPerSystem());
    EXPECT_EQ(editor->System->ChannelGroups.size(), static_cast<size_t>(MaxGroupsPerSystem()));
}

// Deleting the first of two groups shows the one that moves into its place. After the last one the
// page disappears, and one more delete asks for a group instead of touching the empty list.
TEST_F(SystemEditorGroups, DeleteShowsTheNeighbourAndTheLastLeavesNoPage)
{
    Open("conventional.kls");
    editor->M_E_DeleteGroupClick(nullptr);
    EXPECT_EQ(Tabs(), std::vector<AnsiString>{"Mutual"});
    EXPECT_EQ(editor->Edit3->Text(), "Mutual");
    EXPECT_EQ(editor->StringGrid1->Cells(1, 1), "Mutual Aid      ");
    editor->M_E_DeleteGroupClick(nullptr);
    EXPECT_TRUE(Tabs().empty());
    EXPECT_FALSE(editor->GroupBox2->Visible());
    EXPECT_FALSE(editor->StringGrid1->Visible());
    EXPECT_FALSE(editor->Btn_NCH->Enabled());
    editor->M_E_DeleteGroupClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select a group"});
    EXPECT_TRUE(SavedSystem().ChannelGroups.empty());
}

TEST_F(SystemEditorGroups, TheGroupBoxGoesIntoItsGroupWhenTheTabChanges)
{
    Open("ltr.kls");
    editor->AddGroup();
    ASSERT_TRUE(editor->TabControl1->SelectTab(0));
    editor->Edit3->SetText("R&D");
    // A single ampersand in a tab caption would mark a shortcut key, so the caption doubles it
    // while the stored name keeps one.
    EXPECT_EQ(Tabs()[0], "R&&D");
    // The items of this box begin with key "1" at index 0; item 10 is the one stored as ".".
    editor->ComboBox4->SetItemIndex(10);
    editor->CheckBox2->SetChecked(true);
    // Leaving the tab is what moves the boxes into the group, so the model is looked at only
    // afterwards.
    ASSERT_TRUE(editor->TabControl1->SelectTab(1));
    const TKALD_tgroup& group = *editor->System->TalkGroups[0];
    EXPECT_EQ(group.Name, "R&D");
    EXPECT_EQ(group.QuickKey, ".");
    EXPECT_EQ(group.Lockout, "LOCKOUT");
}

TEST_F(SystemEditorGroups, AnInvalidGroupNameRefusesTheTabChange)
{
    Open("conventional.kls");
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    // The name is edited with the focus in its box, so the tab change is also an attempt to leave
    // that box.
    editor->Edit3->SetFocus();
    Pump();
    editor->Edit3->SetText("Bad;Name");
    EXPECT_FALSE(editor->TabControl1->SelectTab(1));
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{InvalidNameMessage()});
    // The refusal keeps the first tab current. Once the name is mended the same change goes
    // through and stores it.
    EXPECT_EQ(editor->TabControl1->TabIndex(), 0);
    editor->Edit3->SetText("Good Name");
    EXPECT_TRUE(editor->TabControl1->SelectTab(1));
    EXPECT_EQ(editor->System->ChannelGroups[0]->Name, "Good Name");
}

TEST_F(SystemEditorGroups, NewCarTakesTheNextFreeNumber)
{
    Open("racing.kls");
    editor->Btn_NCar->Click();
    // The cars present are 003 and 024, so the first free number is 0, padded to the three places
    // of the number box.
    EXPECT_EQ(Tabs().back(), "0  ");
    EXPECT_EQ(editor->MaskEdit1->Text(), "0  ");
    EXPECT_EQ(editor->Edit5->Text(), "");
    EXPECT_TRUE(editor->GroupBox3->Visible());
    EXPECT_FALSE(editor->GroupBox2->Visible());
    editor->Edit5->SetText("Ann");
    // The caption is the three-place number, a blank and the driver: "0  " and "Ann" give "0
    // Ann". Without a driver the blank is left out as well.
    EXPECT_EQ(Tabs().back(), "0   Ann");
    editor->AddGroup();
    EXPECT_EQ(Tabs().back(), "1  ");
    // Adding the next car leaves this one, which puts its number and driver into the model as one
    // name.
    EXPECT_EQ(editor->System->ChannelGroups[2]->Name, "0   Ann");
}

TEST_F(SystemEditorGroups, CopyCarCopiesTheChannelsAndDeleteCarAsksForACar)
{
    Open("racing.kls");
    EXPECT_EQ(editor->M_E_CopyGroup->Caption(), "Copy Car");
    editor->M_E_CopyGroupClick(nullptr);
    // The copy cannot keep the number of its source, since two cars may not share one; it takes
    // the free number 0.
    EXPECT_EQ(Tabs().back(), "0  ");
    EXPECT_EQ(editor->StringGrid3->RowCount(), 3);
    while (!Tabs().empty()) editor->M_E_DeleteGroupClick(nullptr);
    editor->M_E_DeleteGroupClick(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select a car"});
    editor->M_E_CopyGroupClick(nullptr);
    // The message from the delete is still in the list, so only the newest one is compared.
    EXPECT_EQ(boxes.Texts().back(), "No Group exists");
}

// An empty message stands for a number that is accepted.
struct CarNumberCase {
    const char* name;
    const char* typed;
    AnsiString message;
};

class SystemEditorCarNumber : public SystemEditorGroups, public testing::WithParamInterface<CarNumberCase> {};

TEST_P(SystemEditorCarNumber, IsCheckedWhenTheBoxIsLeft)
{
    Open("racing.kls");
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    editor->MaskEdit1->SetFocus();
    Pump();
    editor->MaskEdit1->SetText(GetParam().typed);
    const bool moved = editor->TabControl1->SelectTab(1);
    if (GetParam().message.empty()) {
        EXPECT_TRUE(moved);
        EXPECT_TRUE(boxes.Texts().empty());
        return;
    }
    EXPECT_FALSE(moved);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{GetParam().message});
    EXPECT_FALSE(editor->InputValid);
}

// A number need not fill the three places, so "7" passes. "1 2" has a blank between digits, and
// "024" belongs to the second car while the first one is being edited.
INSTANTIATE_TEST_SUITE_P(Cases, SystemEditorCarNumber,
                         testing::Values(CarNumberCase{"Free", "7", ""},
                                         CarNumberCase{"BlankBetweenDigits", "1 2", "Invalid Car number"},
                                         CarNumberCase{"AnotherCarsNumber", "024", "Same Car number exists"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The car number box takes real keys through its mask: a digit or nothing at each of three places.
struct CarNumberKeysCase {
    const char* name;
    // Sent one at a time, so that the mask can refuse a single key and still take the next.
    std::vector<Qt::Key> keys;
    AnsiString text;
    AnsiString message;
    // Left empty in the refused cases, where the test returns before comparing it.
    AnsiString storedName;
};

class SystemEditorCarNumberKeys : public SystemEditorGroups, public testing::WithParamInterface<CarNumberKeysCase> {};

TEST_P(SystemEditorCarNumberKeys, TypedNumberIsCheckedWhenTabLeavesTheBox)
{
    Open("racing.kls");
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    EXPECT_EQ(editor->MaskEdit1->Text(), "003");
    editor->MaskEdit1->SetFocus();
    Pump();
    QWidget* box = editor->MaskEdit1->Widget();
    // Home and Shift+End select the whole number, so the first digit typed replaces "003" instead
    // of joining it.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    for (Qt::Key key : GetParam().keys) QTest::keyClick(box, key);
    EXPECT_EQ(editor->MaskEdit1->Text(), GetParam().text);
    // The caption follows the box at each key, before the number has been checked: "7  " shows as
    // "7   Dale Sr".
    EXPECT_EQ(Tabs().front(), GetParam().text + " Dale Sr");
    QTest::keyClick(box, Qt::Key_Tab);
    if (!GetParam().message.empty()) {
        EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{GetParam().message});
        // After the message the focus has to be in the box again, so that the number can be
        // corrected.
        EXPECT_TRUE(editor->MaskEdit1->Focused());
        EXPECT_FALSE(editor->InputValid);
        return;
    }
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(editor->Edit5->Focused());
    EXPECT_EQ(SavedSystem().ChannelGroups[0]->Name, GetParam().storedName);
}

// A refused key uses up no place: A, 4, B leaves "4  ". A typed blank and a place skipped with the
// right arrow both end as "1 2" and are refused alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemEditorCarNumberKeys,
    testing::Values(CarNumberKeysCase{"OneDigit", {Qt::Key_7}, "7  ", "", "7   Dale Sr"},
                    CarNumberKeysCase{"LettersAreRefused", {Qt::Key_A, Qt::Key_4, Qt::Key_B}, "4  ", "", "4   Dale Sr"},
                    CarNumberKeysCase{"AFourthDigitIsRefused", {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}, "123", "",
                                      "123 Dale Sr"},
                    CarNumberKeysCase{"BlankTyped", {Qt::Key_1, Qt::Key_Space, Qt::Key_2}, "1 2", "Invalid Car number", ""},
                    CarNumberKeysCase{"PlaceSkipped", {Qt::Key_1, Qt::Key_Right, Qt::Key_2}, "1 2", "Invalid Car number", ""},
                    CarNumberKeysCase{"AnotherCarsNumber", {Qt::Key_0, Qt::Key_2, Qt::Key_4}, "024",
                                      "Same Car number exists", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc brings back the number the box had when it was entered and keeps the focus there. Enter then
// moves on to the driver without a message, and the dropped 9 must not count as a modification.
TEST_F(SystemEditorGroups, EscGivesTheCarNumberBackAndEnterMovesOn)
{
    Open("racing.kls");
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    editor->MaskEdit1->SetFocus();
    Pump();
    QWidget* box = editor->MaskEdit1->Widget();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_9);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(editor->MaskEdit1->Text(), "003");
    EXPECT_TRUE(editor->MaskEdit1->Focused());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(editor->Edit5->Focused());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(editor->Modified);
}

// Tab in a group box's combo box keeps the item chosen when it was pressed, also one highlighted
// in the open list, and moves on.
struct ComboTabCase {
    const char* name;
    bool open;
    // Doubles as the expected index, because the box starts at item 0 with the text "1".
    int downs;
    const char* quickKey;
};

class SystemEditorComboTab : public SystemEditorGroups, public testing::WithParamInterface<ComboTabCase> {};

TEST_P(SystemEditorComboTab, KeepsTheItemChosenWhenTabWasPressed)
{
    Open("conventional.kls");
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    TComboBox* box = editor->ComboBox4;
    box->SetFocus();
    Pump();
    ASSERT_EQ(box->Text(), "1");
    if (GetParam().open) {
        // F4 opens the list; with it closed, the down key changes the item in the box directly.
        QTest::keyClick(box->Widget(), Qt::Key_F4);
        Pump();
        ASSERT_TRUE(box->DroppedDown());
    }
    // An open list may take the focus from the box, so the receiver is looked up for each key.
    for (int i = 0; i < GetParam().downs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Pump();
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_TRUE(editor->CheckBox2->Focused());
    // The index noted at the key press and the one the box shows afterwards must agree; closing
    // the list must not bring the old item back.
    EXPECT_EQ(editor->ComboTabIndex, GetParam().downs);
    EXPECT_EQ(box->ItemIndex(), GetParam().downs);
    EXPECT_EQ(SavedSystem().ChannelGroups[0]->QuickKey, GetParam().quickKey);
}

// Index 1 is key "2" and index 2 is key "3". The last case opens the list and moves nowhere, and
// Tab must then keep item 0 instead of clearing the choice.
INSTANTIATE_TEST_SUITE_P(Cases, SystemEditorComboTab,
                         testing::Values(ComboTabCase{"ListClosed", false, 1, "2"},
                                         ComboTabCase{"ListOpen", true, 2, "3"},
                                         ComboTabCase{"ListOpenNothingHighlightedAnew", true, 0, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

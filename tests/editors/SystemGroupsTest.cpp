/*
 * Checks the naming rules for groups and cars and the operations on a system's group list as plain
 * functions, without a form. A new name is derived from the names in use; a car name packs a
 * number of three places, a blank and a driver into one text. The group operations take a system
 * and an index, and the system's type decides which list they work on, how a new group is named
 * and how many are allowed. They return the index of the group to show, or -1 when nothing was
 * added or no group is left.
 */
#include "editors/SystemGroups.h"

#include <gtest/gtest.h>

#include "model/ModelTables.h"

namespace {

// One proposal: names are those already in use, expected is the name to be offered. Both name
// suites share it and pass their own limit.
struct NameCase {
    // Becomes the end of the test's name, so it must be unique in its suite and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<AnsiString> names;
    AnsiString expected;
};

class NewGroupNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NewGroupNameTest, TakesTheLowestFreeNumber)
{
    // Numbers 1 to 20 are tried; when all are used the answer is "GroupXX", not an empty name.
    EXPECT_EQ(NewGroupName(GetParam().names, 20), GetParam().expected);
}

// Both ends are included, and an empty prefix gives bare numbers.
std::vector<AnsiString> Numbered(const char* prefix, int first, int last)
{
    std::vector<AnsiString> names;
    for (int n = first; n <= last; ++n) names.push_back(prefix + IntToStr(n));
    return names;
}

// A name counts as used only on an exact match, case included: "group2" and "Group2x" leave 2
// free. Group0 and Group21 lie outside 1 to 20 and block nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewGroupNameTest,
    testing::Values(NameCase{"None", {}, "Group1"},
                    NameCase{"Gap", {"Group1", "Group3"}, "Group2"},
                    NameCase{"LowerCaseAndSuffixDoNotCount", {"Group1", "group2", "Group2x", "Police"}, "Group2"},
                    NameCase{"AboveTheLimitDoesNotCount", {"Group21", "Group0", "Group1"}, "Group2"},
                    NameCase{"AllUsed", Numbered("Group", 1, 20), "GroupXX"}),
    [](const auto& info) { return std::string(info.param.name); });

class NewCarNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NewCarNameTest, NumbersOneTwoThenThreeDigits)
{
    // The limit is the sum of 10 one-digit, 100 two-digit and 1000 three-digit numbers.
    EXPECT_EQ(NewCarName(GetParam().names, 1110), GetParam().expected);
}

// Numbers are compared as text and padded with blanks to three places, so "0", "00" and "000" are
// three different cars. In the second case 0, 1 and 00 are taken, and the lowest free one-digit
// number is "2  ".
INSTANTIATE_TEST_SUITE_P(
    Cases, NewCarNameTest,
    testing::Values(NameCase{"None", {}, "0  "},
                    NameCase{"ZeroOneAndZeroZero", {"0   Ann", "1", "00  Bob"}, "2  "},
                    NameCase{"AfterNineComesZeroZero", Numbered("", 0, 9), "00 "},
                    NameCase{"FiveAndZeroFiveDiffer", [] {
                                 auto names = Numbered("", 0, 9);
                                 // With 0 to 9 and 00 to 04 taken, the next is "05 ", although "5"
                                 // is in use.
                                 names.push_back("00 ");
                                 names.push_back("01 ");
                                 names.push_back("02 ");
                                 names.push_back("03 ");
                                 names.push_back("04 ");
                                 return names;
                             }(), "05 "},
                    NameCase{"ThreeDigits", [] {
                                 auto names = Numbered("", 0, 9);
                                 // The leading zero turns 0 to 9 into 00 to 09, which uses up the
                                 // two-digit numbers and leaves "000" as the first free one.
                                 for (int n = 0; n < 100; ++n) names.push_back((n < 10 ? "0" : "") + IntToStr(n));
                                 return names;
                             }(), "000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewCarName, NoFreeSlotGivesNoName)
{
    std::vector<AnsiString> names = Numbered("", 0, 9);
    for (int n = 0; n < 100; ++n) names.push_back((n < 10 ? "0" : "") + IntToStr(n));
    // Pads to three digits: 7 gives "007" and 42 gives "042". Together with the names above all
    // 1110 are taken, and the result is empty.
    for (int n = 0; n < 1000; ++n) names.push_back(AnsiString(n < 10 ? "00" : n < 100 ? "0" : "") + IntToStr(n));
    EXPECT_EQ(NewCarName(names, 1110), "");
}

TEST(CarName, SplitsNumberAndDriverAndKeepsALoadedLongDriver)
{
    AnsiString number;
    AnsiString driver;
    SplitCarName("024 Jeff Gordon Jr.", number, driver);
    EXPECT_EQ(number, "024");
    EXPECT_EQ(driver, "Jeff Gordon");
    // Number and driver are what the split returned, so the stored name comes back whole,
    // including the driver's end that the split cut off. With another number the name is rebuilt
    // from the two parts and that end is lost.
    EXPECT_EQ(StoredCarName("024 Jeff Gordon Jr.", number, driver), "024 Jeff Gordon Jr.");
    EXPECT_EQ(StoredCarName("024 Jeff Gordon Jr.", "24", driver), "24  Jeff Gordon");
    // An empty number still takes its three places and the separating blank.
    EXPECT_EQ(JoinCarName("", "Ann"), "    Ann");
}

TEST(CarName, TheNumberBoxsBlankPlacesKeepTheStoredName)
{
    // "7  " and "7" count as the same number, so padding alone does not rebuild the name and
    // shorten the driver. A real change, from 7 to 8, does rebuild it.
    EXPECT_EQ(StoredCarName("7   Ann Long Driver Name", "7  ", "Ann Long Dri"), "7   Ann Long Driver Name");
    EXPECT_EQ(StoredCarName("7", "7  ", ""), "7");
    EXPECT_EQ(StoredCarName("7   Ann", "8  ", "Ann"), "8   Ann");
}

// An empty error means the typed number was accepted. acceptedAfter is then that number padded to
// three places, otherwise the earlier "7  ".
struct CarNumberCase {
    const char* name;
    AnsiString typed;
    AnsiString error;
    AnsiString acceptedAfter;
};

class CarNumberCheckTest : public testing::TestWithParam<CarNumberCase> {};

TEST_P(CarNumberCheckTest, RefusesBlanksAndNumbersOfOtherCars)
{
    // Goes in as the last good number and is overwritten only when the check passes.
    AnsiString accepted = "7  ";
    const std::vector<AnsiString> others{"3   Dale", "24  Jeff"};
    EXPECT_EQ(CheckCarNumber(GetParam().typed, accepted, others), GetParam().error);
    EXPECT_EQ(accepted, GetParam().acceptedAfter);
}

// "03" passes although a car 3 exists, because the numbers are compared as text. An empty entry
// falls back on the accepted number and raises no error.
INSTANTIATE_TEST_SUITE_P(Cases, CarNumberCheckTest,
                         testing::Values(CarNumberCase{"Free", "12", "", "12 "},
                                         CarNumberCase{"BlankBetweenDigits", "1 2", "Invalid Car number", "7  "},
                                         CarNumberCase{"OtherCarsNumber", "24", "Same Car number exists", "7  "},
                                         CarNumberCase{"ZeroThreeIsNotThree", "03", "", "03 "},
                                         CarNumberCase{"EmptyChecksTheAcceptedOne", "", "", "7  "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GroupQuickKey, ItemsStandForTheKeysAndNoItemKeepsTheStoredKey)
{
    // Key "1" is item 0, "0" is item 9 and "." is item 10. An unknown key gives -1, and -1 on the
    // way back returns the stored key instead of overwriting it.
    EXPECT_EQ(GroupQuickKeyItem("1"), 0);
    EXPECT_EQ(GroupQuickKeyItem("0"), 9);
    EXPECT_EQ(GroupQuickKeyItem("."), 10);
    EXPECT_EQ(GroupQuickKeyItem("x"), -1);
    EXPECT_EQ(GroupQuickKeyOfItem(9, "3"), "0");
    EXPECT_EQ(GroupQuickKeyOfItem(10, "3"), ".");
    EXPECT_EQ(GroupQuickKeyOfItem(-1, "3"), "3");
    // A single ampersand in a tab caption marks a shortcut letter, so it is doubled to be shown.
    EXPECT_EQ(GroupTabCaption("R&D"), "R&&D");
}

TKALD_system SystemOf(const char* type)
{
    TKALD_system system;
    system.Type = type;
    return system;
}

TEST(GroupOperations, CopyIsDeepAndNamedAsANewGroup)
{
    TKALD_system system = SystemOf("CNV");
    // The reference stays valid when CopyGroup adds a group, because the list holds pointers to
    // its groups.
    TKALD_cgroup& police = system.AddChannelGroup();
    police.Name = "Police";
    police.QuickKey = "4";
    police.Lockout = "LOCKOUT";
    police.AddChannel().Frequency = "01545250";
    ASSERT_EQ(CopyGroup(system, 0), 1);
    TKALD_cgroup& copy = *system.ChannelGroups[1];
    // "Police" is not carried over: the copy gets the lowest free group name, while quick key and
    // lockout are copied.
    EXPECT_EQ(copy.Name, "Group1");
    EXPECT_EQ(copy.QuickKey, "4");
    EXPECT_EQ(copy.Lockout, "LOCKOUT");
    ASSERT_EQ(copy.Channels.size(), 1u);
    // Changing the copy must leave the source alone, which fails if the two groups share a channel
    // object.
    copy.Channels[0]->Frequency = "04605750";
    EXPECT_EQ(police.Channels[0]->Frequency, "01545250");
    EXPECT_NE(copy.Channels[0].get(), police.Channels[0].get());
}

TEST(GroupOperations, TalkGroupCopyKeepsItsIds)
{
    TKALD_system system = SystemOf("LTR");
    // For this type the groups are in TalkGroups, and the copy must go there too.
    system.AddTalkGroup().AddTgid().Tgid = "1-01-001";
    ASSERT_EQ(CopyGroup(system, 0), 1);
    ASSERT_EQ(system.TalkGroups[1]->Tgids.size(), 1u);
    EXPECT_EQ(system.TalkGroups[1]->Tgids[0]->Tgid, "1-01-001");
    EXPECT_NE(system.TalkGroups[1]->Tgids[0].get(), system.TalkGroups[0]->Tgids[0].get());
}

TEST(GroupOperations, NewAndCopyStopAtTheGroupLimit)
{
    TKALD_system system = SystemOf("CNV");
    // Each call returns the new group's index, so the results count up from 0 until the limit.
    for (int i = 0; i < MaxGroupsPerSystem(); ++i) ASSERT_EQ(AddGroup(system), i);
    EXPECT_EQ(AddGroup(system), -1);
    EXPECT_EQ(CopyGroup(system, 0), -1);
    EXPECT_EQ(GroupCount(system), MaxGroupsPerSystem());
    // This type refuses even its first group.
    TKALD_system scat = SystemOf("EDS");
    EXPECT_EQ(AddGroup(scat), -1);
}

TEST(GroupOperations, DeleteShowsThePreviousOrTheNewFirstGroup)
{
    TKALD_system system = SystemOf("CNV");
    for (int i = 0; i < 3; ++i) AddGroup(system);
    // Deleting the first of three shows the new first one, still index 0. Deleting index 1 of the
    // remaining two shows the one before it, and deleting the last group gives -1.
    EXPECT_EQ(DeleteGroup(system, 0), 0);
    EXPECT_EQ(GroupNames(system), (std::vector<AnsiString>{"Group2", "Group3"}));
    EXPECT_EQ(DeleteGroup(system, 1), 0);
    EXPECT_EQ(DeleteGroup(system, 0), -1);
    EXPECT_EQ(GroupCount(system), 0);
}

TEST(GroupOperations, TheChannelLimitCountsEveryChannelGroup)
{
    TKALD_system system = SystemOf("CNV");
    TKALD_cgroup& first = system.AddChannelGroup();
    TKALD_cgroup& second = system.AddChannelGroup();
    // Spreads the channels over two groups, so that neither reaches the limit alone and only their
    // sum does.
    for (int i = 0; i < MaxChannelEntries() - 1; ++i) (i % 2 ? first : second).AddChannel();
    EXPECT_TRUE(CanAddChannel(system));
    second.AddChannel();
    EXPECT_FALSE(CanAddChannel(system));
    TKALD_system trunked = SystemOf("M82S");
    EXPECT_TRUE(CanAddChannel(trunked));
}

TEST(GroupOperations, CarsAreNamedByNumber)
{
    TKALD_system system = SystemOf("RACE");
    system.AddChannelGroup().Name = "0   Ann";
    // Number 0 is taken by the existing car, so the new one becomes "1  ", and the limit is that
    // for cars.
    EXPECT_EQ(AddGroup(system), 1);
    EXPECT_EQ(system.ChannelGroups[1]->Name, "1  ");
    EXPECT_EQ(GroupLimit(system), MaxCars());
}

}  // namespace

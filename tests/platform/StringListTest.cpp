/*
 * Pins down the string list: positions out of range, sorting and duplicates, splitting and joining
 * text, and files. CommaText serves in most tests as a short picture of the whole list, so one
 * comparison covers both content and order.
 */
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StringList, AddInsertDeleteAndBounds)
{
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    list.Insert(0, "a");
    // An index beyond the end appends; Delete(7) below does nothing, and reading out of range
    // gives an empty string.
    list.Insert(99, "c");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
    list.Delete(1);
    list.Delete(7);
    EXPECT_EQ(list.CommaText(), "a,c");
    EXPECT_EQ(list.Strings(-1), "");
    EXPECT_EQ(list.Strings(2), "");
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive)
{
    TStringList list;
    list.Add("Alpha");
    list.Add("beta");
    EXPECT_EQ(list.IndexOf("BETA"), 1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("BETA"), -1);
    EXPECT_EQ(list.IndexOf("beta"), 1);
}

TEST(StringList, SortedListsKeepOrderAndHandleDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    list.Add("b");
    list.Add("A");
    list.Add("c");
    EXPECT_EQ(list.CommaText(), "A,b,c");
    EXPECT_EQ(list.Add("B"), 1);  // ignored: equal to "b" without regard to case
    EXPECT_EQ(list.Count(), 3);

    // "B" and "b" now differ, and capitals sort first, so "B" goes in before "b".
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.CommaText(), "A,b,c");
    list.Add("B");
    EXPECT_EQ(list.CommaText(), "A,B,b,c");

    list.SetDuplicates(TDuplicates::dupError);
    // With dupError a duplicate is refused with -1 and the list stays as it was.
    EXPECT_EQ(list.Add("b"), -1);
    list.SetDuplicates(TDuplicates::dupAccept);
    list.Add("b");
    EXPECT_EQ(list.CommaText(), "A,B,b,b,c");
    int index = -1;
    EXPECT_TRUE(list.Find("b", index));
    // The list is A, B, b, b, c: Find gives the first of equal items, 2. For the missing "bb" it
    // gives the place where it would go, 4, after both "b".
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.Find("bb", index));
    EXPECT_EQ(index, 4);
}

TEST(StringList, TextSplitsAtEveryLineEnd)
{
    TStringList list;
    // "\r\n" counts as one line end, so the second one after "four" makes a single empty line.
    // "six" counts without a line end of its own.
    list.SetText("one\r\ntwo\nthree\rfour\r\n\r\nsix");
    EXPECT_EQ(list.CommaText(), "one,two,three,four,,six");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, CommaTextRoundTrip)
{
    TStringList list;
    // Quotes keep the space inside one item, and the two commas in a row hold an empty item.
    list.SetCommaText("a,\"b c\",,d");
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1], "b c");
    EXPECT_EQ(list.CommaText(), "a,\"b c\",,d");
}

TEST(StringList, FilesRoundTripAndMissingFilesReportAnError)
{
    const auto folder = std::filesystem::temp_directory_path() / "kald_stringlist_test";
    // Clears what an interrupted earlier run may have left under this fixed name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "list.txt").string();

    TStringList list;
    list.Add("first");
    list.Add("second line");
    ASSERT_TRUE(list.SaveToFile(path));

    TStringList read;
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read, list);

    std::string error;
    TStringList untouched;
    untouched.Add("kept");
    EXPECT_FALSE(untouched.LoadFromFile((folder / "missing.txt").string(), &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    // A failed load keeps the lines the list already had.
    EXPECT_EQ(untouched.Count(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace

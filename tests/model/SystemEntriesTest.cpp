// The "system,value" lines of a configuration list: written, read back and deleted by system.

#include <gtest/gtest.h>

#include "model/SystemEntries.h"

namespace {

std::vector<AnsiString> Lines(const TStringList& list) { return {list.begin(), list.end()}; }

TEST(SystemEntries, AQuotedValueIsReadOutOfItsEntry)
{
    TStringList list;
    list.Add(SystemEntry("My Sys", "7"));
    list.Add("\"My Sys\",\"12 34\"");
    list.Add("\"My Sys 2\",8");
    list.Add("My,9");
    EXPECT_EQ(list.Strings(0), "\"My Sys\",7");
    EXPECT_EQ(SystemEntryValues(list, "My Sys"), (std::vector<AnsiString>{"7", "12 34"}));
    EXPECT_EQ(SystemEntryValues(list, "My"), (std::vector<AnsiString>{"9"}));
    DeleteSystemEntries(list, "My Sys");
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"\"My Sys 2\",8", "My,9"}));
}

}  // namespace

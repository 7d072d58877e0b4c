#include "model/ValueTable.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kEntries[] = {"OFF", "ON", "0", "1", "---", "ON"};
const ValueTable kTable{kEntries, 2};

TEST(ValueTable, FirstEqualEntryWinsAndPositionWrapsModuloTheValues)
{
    EXPECT_EQ(kTable.IndexOf("OFF"), 0);
    EXPECT_EQ(kTable.IndexOf("1"), 1);
    EXPECT_EQ(kTable.IndexOf("---"), 0);
    EXPECT_EQ(kTable.IndexOf("ON"), 1);
    EXPECT_EQ(kTable.IndexOf("on"), 0);  // byte for byte
    EXPECT_EQ(kTable.IndexOf("", 1), 1);
}

TEST(ValueTable, EntriesAndLists)
{
    EXPECT_EQ(kTable.BlockCount(), 3);
    EXPECT_EQ(kTable.Entry(1, 1), "1");
    EXPECT_EQ(kTable.Entry(2, 0), "---");
    EXPECT_EQ(kTable.Entry(0, 3), "ON");
    EXPECT_EQ(kTable.Entry(0, -1), "ON");
    EXPECT_EQ(kTable.BlockList(1), "0,1");
}

}  // namespace

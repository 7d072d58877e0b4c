#pragma once
// The engine of the table-driven converters.
//
// A table holds `valueCount` values and one block of `valueCount` entries per form, blocks one
// after the other, so table position p belongs to value index p mod valueCount. A lookup takes
// the first entry equal to the input byte for byte; input that no entry equals gives the
// converter's default index.

#include <span>
#include <string>
#include <string_view>

struct ValueTable {
    std::span<const char* const> entries;
    int valueCount;

    int BlockCount() const { return static_cast<int>(entries.size()) / valueCount; }

    // Value index of the first equal entry, or defaultIndex when none is equal.
    int IndexOf(std::string_view text, int defaultIndex = 0) const;

    // The entry of a value index in a block; an index outside the table wraps modulo the
    // number of values, a block outside the table gives the last block.
    std::string Entry(int block, int index) const;

    // The entries of one block joined by single commas, for a List companion.
    std::string BlockList(int block) const;
};

#include "model/ValueTable.h"

int ValueTable::IndexOf(std::string_view text, int defaultIndex) const
{
    // The first byte rules out most entries before the whole text is compared.
    const char first = text.empty() ? '\0' : text[0];
    for (size_t p = 0; p < entries.size(); ++p)
        if (entries[p][0] == first && text == entries[p]) return static_cast<int>(p) % valueCount;
    return defaultIndex;
}

std::string ValueTable::Entry(int block, int index) const
{
    const int blocks = BlockCount();
    if (block < 0) block = 0;
    if (block >= blocks) block = blocks - 1;
    index %= valueCount;
    if (index < 0) index += valueCount;
    return entries[static_cast<size_t>(block * valueCount + index)];
}

std::string ValueTable::BlockList(int block) const
{
    std::string list;
    for (int i = 0; i < valueCount; ++i) {
        if (i > 0) list += ',';
        list += Entry(block, i);
    }
    return list;
}

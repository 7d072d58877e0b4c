#include "platform/core/StringList.h"

#include <algorithm>

#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"

namespace {
const AnsiString kEmpty;
}

int TStringList::Compare(std::string_view a, std::string_view b) const
{
    if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return CompareText(a, b);
}

const AnsiString& TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count()) return kEmpty;
    return items_[static_cast<size_t>(index)];
}

void TStringList::SetString(int index, AnsiString value)
{
    if (index < 0 || index >= Count()) return;
    items_[static_cast<size_t>(index)] = std::move(value);
}

int TStringList::Add(AnsiString line)
{
    if (!sorted_) {
        items_.push_back(std::move(line));
        return Count() - 1;
    }
    int index = 0;
    if (Find(line, index)) {
        if (duplicates_ == TDuplicates::dupIgnore) return index;
        if (duplicates_ == TDuplicates::dupError) return -1;
    }
    items_.insert(items_.begin() + index, std::move(line));
    return index;
}

void TStringList::Insert(int index, AnsiString line)
{
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, std::move(line));
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
}

void TStringList::AddStrings(const TStringList& other)
{
    for (const auto& line : other.items_) Add(line);
}

int TStringList::IndexOf(std::string_view line) const
{
    if (sorted_) {
        int index = 0;
        return Find(line, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[static_cast<size_t>(i)], line) == 0) return i;
    return -1;
}

bool TStringList::Find(std::string_view line, int& index) const
{
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = Compare(items_[static_cast<size_t>(mid)], line);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // With duplicates accepted the first equal line is the answer.
                if (duplicates_ != TDuplicates::dupAccept) low = mid;
            }
        }
    }
    index = low;
    return found;
}

void TStringList::Sort()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const AnsiString& a, const AnsiString& b) { return Compare(a, b) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !sorted_) Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    if (sorted_) Sort();
}

AnsiString TStringList::Text() const
{
    AnsiString text;
    for (const auto& line : items_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TStringList::SetText(std::string_view text)
{
    items_.clear();
    size_t p = 0;
    while (p < text.size()) {
        size_t end = p;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        Add(AnsiString(text.substr(p, end - p)));
        if (end < text.size() && text[end] == '\r') ++end;
        if (end < text.size() && text[end] == '\n') ++end;
        p = end;
    }
}

AnsiString TStringList::CommaText() const { return JoinCommaText(items_); }

void TStringList::SetCommaText(std::string_view text)
{
    items_.clear();
    for (auto& field : SplitCommaText(text)) Add(std::move(field));
}

bool TStringList::LoadFromFile(const std::string& path, std::string* error)
{
    std::string bytes;
    std::string message;
    if (!ReadWholeFile(path, bytes, message)) {
        if (error) *error = message;
        return false;
    }
    SetText(bytes);
    return true;
}

bool TStringList::SaveToFile(const std::string& path, std::string* error) const
{
    std::string message;
    if (!WriteFileAtomic(path, Text(), message)) {
        if (error) *error = message;
        return false;
    }
    return true;
}

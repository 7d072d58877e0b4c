#pragma once
// The class library's string list, as far as the program uses it.
//
// Letter case: IndexOf, Find and sorting ignore ASCII case unless CaseSensitive is set, as the
// class library's lists do. Text joins lines with CR LF (the line end of the database files) and
// splits at CR LF, LF or CR.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    // Out-of-range indexes give the empty text rather than undefined behaviour.
    const AnsiString& Strings(int index) const;
    const AnsiString& operator[](int index) const { return Strings(index); }
    void SetString(int index, AnsiString value);

    // Returns the index of the new line; for a sorted list with dupIgnore an equal line already
    // present is not added and its index is returned; with dupError -1 is returned.
    int Add(AnsiString line);
    void Insert(int index, AnsiString line);
    void Delete(int index);
    void Clear() { items_.clear(); }
    void AddStrings(const TStringList& other);
    void Assign(const TStringList& other) { *this = other; }

    int IndexOf(std::string_view line) const;
    // Binary search of a sorted list: true and the index when found, else the insert position.
    bool Find(std::string_view line, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    void Sort();

    AnsiString Text() const;
    void SetText(std::string_view text);
    AnsiString CommaText() const;
    void SetCommaText(std::string_view text);

    // Reads the file's bytes as lines; on failure the list is left unchanged and error is set.
    bool LoadFromFile(const std::string& path, std::string* error = nullptr);
    // Writes Text() through the atomic write: the old file stays whole when this fails.
    bool SaveToFile(const std::string& path, std::string* error = nullptr) const;

    const std::vector<AnsiString>& Lines() const { return items_; }
    std::vector<AnsiString>::const_iterator begin() const { return items_.begin(); }
    std::vector<AnsiString>::const_iterator end() const { return items_.end(); }

    bool operator==(const TStringList& other) const { return items_ == other.items_; }

private:
    int Compare(std::string_view a, std::string_view b) const;

    std::vector<AnsiString> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

#pragma once
// The class library's abstract string list, as the item lists of widgets (combo boxes, list
// boxes) offer it: each widget kind implements these few calls over its own Qt model.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    // Out-of-range indexes give the empty text.
    virtual AnsiString Strings(int index) const = 0;
    virtual void SetString(int index, std::string_view text) = 0;
    // Returns the new line's index.
    virtual int Add(std::string_view text) = 0;
    virtual void Insert(int index, std::string_view text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // Ignores ASCII letter case, as the class library's lists do.
    int IndexOf(std::string_view text) const;
    void Assign(const TStringList& lines);
    void AddStrings(const TStringList& lines);
    TStringList ToStringList() const;
};

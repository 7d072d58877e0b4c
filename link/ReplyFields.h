#pragma once
// The fields of one scanner reply: the command word, ",", then fields separated by ",".
//
// Fields are numbered from the command word, which is field 0. A reply shorter than its layout
// has no field at the missing positions, so callers store what is there and nothing more.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"

class ReplyFields {
public:
    explicit ReplyFields(std::string_view reply);

    // The first three characters (fewer when the reply is shorter).
    std::string_view Prefix() const { return prefix_; }
    // The text from the fifth character on: what follows the command word and its comma.
    std::string_view Body() const { return body_; }

    // The number of fields, the command word included.
    int Count() const { return static_cast<int>(fields_.size()) + 1; }
    bool Has(int field) const { return field >= 1 && field < Count(); }
    // Field 1 and later; a field that the reply lacks is empty.
    std::string_view operator[](int field) const;

    // member := convert('T', field) when the reply has the field; else member stays.
    using Converter = AnsiString (*)(char mode, std::string_view text);
    void Store(AnsiString& member, int field, Converter convert) const;
    // Character `position` (counted from 1) of a field, when the field has one.
    bool Character(int field, size_t position, std::string_view& out) const;

private:
    std::string_view prefix_;
    std::string_view body_;
    std::vector<std::string_view> fields_;
};

// The reply's prefix (its first three characters) and body (from its fifth character on).
AnsiString ReplyPrefix(const AnsiString& text);
AnsiString ReplyBody(const AnsiString& reply);
// The body as a view into the reply, for a look at it without a copy.
inline std::string_view BodyOf(std::string_view reply)
{
    return reply.size() > 4 ? reply.substr(4) : std::string_view();
}

// The refusals and the acknowledgement that stand in place of a reply's fields.
inline bool IsBareAnswer(std::string_view body)
{
    return body == "OK" || body == "ERR" || body == "NG";
}

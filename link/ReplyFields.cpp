#include "link/ReplyFields.h"

AnsiString ReplyPrefix(const AnsiString& text) { return text.substr(0, 3); }

AnsiString ReplyBody(const AnsiString& reply) { return AnsiString(BodyOf(reply)); }

ReplyFields::ReplyFields(std::string_view reply)
    : prefix_(reply.substr(0, 3)), body_(reply.size() > 4 ? reply.substr(4) : std::string_view())
{
    // A reply that ends at its command word has no fields at all; any text after the comma,
    // even the empty text, is field 1.
    if (reply.size() < 4) return;
    fields_ = SplitAt(body_, ',');
}

std::string_view ReplyFields::operator[](int field) const
{
    if (!Has(field)) return {};
    return fields_[static_cast<size_t>(field - 1)];
}

void ReplyFields::Store(AnsiString& member, int field, Converter convert) const
{
    if (Has(field)) member = convert('T', (*this)[field]);
}

bool ReplyFields::Character(int field, size_t position, std::string_view& out) const
{
    const std::string_view text = (*this)[field];
    if (!Has(field) || position < 1 || position > text.size()) return false;
    out = text.substr(position - 1, 1);
    return true;
}

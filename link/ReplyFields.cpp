#include "link/ReplyFields.h"

ReplyFields::ReplyFields(std::string_view reply)
    : prefix_(reply.substr(0, 3)), body_(reply.size() > 4 ? reply.substr(4) : std::string_view())
{
    // A reply that ends at its command word has no fields at all; any text after the comma,
    // even the empty text, is field 1.
    if (reply.size() < 4) return;
    size_t start = 0;
    for (;;) {
        const size_t comma = body_.find(',', start);
        if (comma == std::string_view::npos) {
            fields_.push_back(body_.substr(start));
            break;
        }
        fields_.push_back(body_.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string_view ReplyFields::operator[](int field) const
{
    if (!Has(field)) return {};
    return fields_[static_cast<size_t>(field - 1)];
}

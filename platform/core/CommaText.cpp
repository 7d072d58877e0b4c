/*
 * Splits a line into fields and joins fields into a line. Both directions treat bytes up to 32,
 * commas and quotes alike, so joined fields split back into the same list unless one holds a NUL
 * byte, which ends the text.
 */
#include "platform/core/CommaText.h"

namespace {

bool IsSkippable(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

bool EndsUnquoted(char c) { return c == ',' || static_cast<unsigned char>(c) <= 32; }

bool NeedsQuotes(std::string_view field)
{
    for (char c : field)
        if (c == '"' || c == ',' || static_cast<unsigned char>(c) <= 32) return true;
    return false;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text)
{
    // Text after a NUL byte is not part of the line, as for a C string.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);

    std::vector<std::string> fields;
    size_t p = 0;
    const size_t n = text.size();
    while (p < n && IsSkippable(text[p])) ++p;
    // Blanks separate fields as commas do, so "a b" gives two fields.
    while (p < n) {
        std::string field;
        if (text[p] == '"') {
            ++p;
            // A quote that is never closed takes the rest of the text as its field.
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p++];
            }
        } else {
            // In "a,,b" this starts on the second comma and yields an empty field. A quote met
            // further on is an ordinary character.
            const size_t start = p;
            while (p < n && !EndsUnquoted(text[p])) ++p;
            field.assign(text.substr(start, p - start));
        }
        fields.push_back(std::move(field));

        while (p < n && IsSkippable(text[p])) ++p;
        if (p < n && text[p] == ',') {
            // "a," gives a second, empty field here; "a, " does not, since its comma is not the
            // last byte.
            if (p + 1 == n) fields.emplace_back();
            do {
                ++p;
            } while (p < n && IsSkippable(text[p]));
        }
    }
    return fields;
}

std::string QuoteCommaField(std::string_view field)
{
    if (!NeedsQuotes(field)) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string JoinCommaText(const std::vector<std::string>& fields)
{
    // Otherwise this list would join to an empty text, which splits into no fields at all.
    if (fields.size() == 1 && fields[0].empty()) return "\"\"";
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ',';
        text += QuoteCommaField(fields[i]);
    }
    return text;
}

/*
 * Implements byte-wise trimming, ASCII case mapping, caseless comparison, integer parsing and
 * formatting, and splitting, with no locale and no shared state. TryStrToInt, StrToIntDef and
 * IsIntegerText all rest on ParseStrictInt, so they accept exactly the same texts and differ only
 * in how they report a refusal. The text functions return new strings, except SplitAt, whose
 * pieces point into the caller's text and must not outlive it.
 */
#include "platform/core/AnsiString.h"

#include <algorithm>
#include <limits>

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed, and would be
// trimmed as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

AnsiString TrimLeft(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && IsBlankOrControl(text[first])) ++first;
    return AnsiString(text.substr(first));
}

AnsiString TrimRight(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && IsBlankOrControl(text[end - 1])) --end;
    return AnsiString(text.substr(0, end));
}

// The string made by TrimRight lives until the whole expression ends, so the view that TrimLeft
// reads stays valid.
AnsiString Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

AnsiString UpperCase(std::string_view text)
{
    AnsiString result(text);
    for (char& c : result) c = AsciiUpper(c);
    return result;
}

AnsiString LowerCase(std::string_view text)
{
    AnsiString result(text);
    for (char& c : result) c = AsciiLower(c);
    return result;
}

// The first differing byte decides, and a text that is a prefix of the other sorts before it, as
// "AB" before "abc". Folding to upper case puts "_" after the letters.
int CompareText(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes above 0x7F sort after ASCII.
        const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b)
{
    // Texts of different lengths never match: no need to compare their letters.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

// Reads blanks, sign, prefix and digits in that order, so "-0x10" gives -16 while "0x-10" is
// refused.
std::optional<int32_t> ParseStrictInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    // A "0" counts as a prefix only when an x follows, so "0" and "07" go on as decimal.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses an empty text, a sign alone and a bare prefix such as "$" or "0x".
    if (i == text.size()) return std::nullopt;

    // Accumulate the magnitude in 64 bits and stop as soon as it cannot fit.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexDigit(text[i])
                                     : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the magnitude small enough that the next multiplication
        // cannot overflow, however long the text is.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// On failure value keeps what it held.
bool TryStrToInt(std::string_view text, int& value)
{
    const auto parsed = ParseStrictInt(text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

int StrToIntDef(std::string_view text, int fallback)
{
    const auto parsed = ParseStrictInt(text);
    return parsed ? *parsed : fallback;
}

bool IsIntegerText(std::string_view text) { return ParseStrictInt(text).has_value(); }

AnsiString IntToStr(long long value) { return std::to_string(value); }

// FormatRight(42, 4) returns two blanks and "42", and a width of 1 returns "2". Widths above 10
// act like 10.
AnsiString FormatRight(int number, int width)
{
    if (width <= 0) return {};
    AnsiString text = std::to_string(number);
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    const size_t keep = std::min<size_t>(static_cast<size_t>(width), 10);
    // Keep the characters from position 11 - width to 10 of the 10-character text; a longer
    // number text keeps its last characters.
    return text.substr(text.size() - std::min(keep, text.size()));
}

// An empty text gives one empty piece, and "a,,b" gives three with the middle one empty.
std::vector<std::string_view> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

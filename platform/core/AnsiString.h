#pragma once
// Byte text as the scanner, the files and the class library's string helpers see it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using AnsiString = std::string;

// Bytes 0x00 to 0x20 at either end are removed.
AnsiString Trim(std::string_view text);
AnsiString TrimLeft(std::string_view text);
AnsiString TrimRight(std::string_view text);

// ASCII case mapping; bytes above 0x7F are left alone.
AnsiString UpperCase(std::string_view text);
AnsiString LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);

// The pieces of text between its separators, as views into it: one more piece than separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The strict integer parse: optional leading blanks, optional sign, then decimal digits or a
// hexadecimal number after "$", "x", "X", "0x" or "0X", nothing after, fitting 32 signed bits.
std::optional<int32_t> ParseStrictInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);
int StrToIntDef(std::string_view text, int fallback);
bool IsIntegerText(std::string_view text);
AnsiString IntToStr(long long value);

// The decimal text of number padded with blanks on the left to 10 characters, of which the last
// width characters are kept (empty for a width of 0 or less).
AnsiString FormatRight(int number, int width);

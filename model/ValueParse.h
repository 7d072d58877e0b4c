#pragma once
// Small reading helpers shared by the converters of system and configuration values.

#include <optional>
#include <string_view>

#include "platform/core/AnsiString.h"

namespace value_parse {

// A time text may carry its unit: the part before the first "sec", trimmed; else the whole
// text trimmed.
inline AnsiString CutSeconds(std::string_view text)
{
    const size_t sec = text.find("sec");
    return Trim(sec == std::string_view::npos ? text : text.substr(0, sec));
}

// The value of an integer text from minimum to maximum inclusive, else nothing.
inline std::optional<int> IntInRange(std::string_view text, int minimum, int maximum)
{
    const auto value = ParseStrictInt(text);
    if (!value || *value < minimum || *value > maximum) return std::nullopt;
    return *value;
}

}  // namespace value_parse

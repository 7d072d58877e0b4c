#pragma once
// The comma text of the class library's string lists: the line syntax of .klc and .kls records.
//
// Splitting: blanks and control characters before a field are skipped; a field that begins with
// a double quote runs to the next quote that is not doubled (a doubled quote stands for one);
// any other field ends at a comma or at a byte of code 0 to 32; a comma that is the last byte of
// the text adds one more, empty, field. A NUL byte ends the text.
//
// Joining: fields are joined with ","; a field holding a quote, a comma or a byte of code 0 to 32
// is quoted with inner quotes doubled; a list of exactly one empty field is written as "".

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCommaText(std::string_view text);
std::string JoinCommaText(const std::vector<std::string>& fields);

// One field as comma text would write it.
std::string QuoteCommaField(std::string_view field);

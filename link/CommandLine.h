#pragma once
// One scanner command line: the command word and its fields joined by "," without quoting.
//
// The scanner splits a line at every comma and ends it at CR (LF is ignored only by luck), so a
// field holding one of them would shift every later field or start a command of its own. Such a
// character never reaches the line: it is sent as a blank, and the change goes to the log.

#include <functional>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Where the builders report a field that had to be changed; an empty sink drops the reports.
using CommandLog = std::function<void(const AnsiString& line)>;

// The field as it may stand in a command line: every comma, CR and LF replaced by a blank.
// Reports the change to log when there was one.
AnsiString CommandField(std::string_view command, std::string_view value, const CommandLog& log);

class CommandLine {
public:
    CommandLine(std::string_view command, const CommandLog& log);

    CommandLine& Add(std::string_view field);

    // The command word alone, or followed by "," and the fields.
    const AnsiString& Text() const { return text_; }

private:
    AnsiString command_;
    const CommandLog& log_;
    AnsiString text_;
};

// The items of a list joined with "," in order, unquoted; an empty list gives the empty text.
AnsiString JoinWithCommas(const TStringList& items);

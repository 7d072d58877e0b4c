/*
 * Builds comma-separated command lines in which a field's content can neither add a field nor end
 * the line. Add passes each field through CommandField, which blanks the separators and reports
 * the change, then appends the result.
 */
#include "link/CommandLine.h"

namespace {

bool BreaksLine(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The text for a log line: a log line must stay one line itself.
AnsiString Visible(std::string_view value)
{
    AnsiString shown;
    for (char c : value) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown;
}

}  // namespace

AnsiString CommandField(std::string_view command, std::string_view value, const CommandLog& log)
{
    AnsiString field(value);
    bool changed = false;
    for (char& c : field) {
        if (BreaksLine(c)) {
            c = ' ';
            changed = true;
        }
    }
    // The original value goes through Visible because its raw breaks would split the log entry;
    // field has none left.
    if (changed && log)
        log(AnsiString(command) + ": field \"" + Visible(value) + "\" sent as \"" + field +
            "\" (a comma or line break would split the command)");
    return field;
}

// log_ is kept as a reference, so the sink must outlive this object.
CommandLine::CommandLine(std::string_view command, const CommandLog& log)
    : command_(command), log_(log), text_(command)
{
}

CommandLine& CommandLine::Add(std::string_view field)
{
    text_ += ',';
    text_ += CommandField(command_, field, log_);
    return *this;
}

AnsiString JoinWithCommas(const TStringList& items)
{
    AnsiString text;
    for (int i = 0; i < items.Count(); ++i) {
        // Empty items keep their place: "a", "" and "b" give "a,,b".
        if (i > 0) text += ',';
        text += items[i];
    }
    return text;
}

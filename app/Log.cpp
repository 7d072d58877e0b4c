/*
 * Stamps log lines with the local time and saves a growing list, writing only the new lines where
 * it can. Both save methods share savedCount_: success sets it to the list's length, and failure
 * sets it to -1, which forces a full rewrite next time.
 */
#include "app/Log.h"

#include <ctime>

#include "platform/core/AtomicFile.h"
#include "platform/core/StringList.h"

TLocalTime GetLocalTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm counts years from 1900 and months from 0. Nanoseconds are cut, not rounded: 42900000
    // gives 42.
    return TLocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1000000)};
}

AnsiString FormatLogLine(const TLocalTime& t, std::string_view text)
{
    // Two digits with a leading zero: the value plus 100 without its first character.
    auto two = [](int value) { return IntToStr(value + 100).substr(1); };
    return IntToStr(t.Year) + "/" + two(t.Month) + "/" + two(t.Day) + " " + two(t.Hour) + ":" +
           two(t.Minute) + ":" + two(t.Second) + "." + IntToStr(t.Milliseconds + 1000).substr(1) +
           " " + AnsiString(text);
}

bool LogFileWriter::SaveAll(const TStringList& lines, std::string& error)
{
    if (!lines.SaveToFile(path_, &error)) {
        savedCount_ = -1;
        return false;
    }
    savedCount_ = lines.Count();
    return true;
}

bool LogFileWriter::SaveNewLines(const TStringList& lines, std::string& error)
{
    // A list shorter than the saved count has lost lines, so appending could not make the file
    // match.
    if (savedCount_ < 0 || savedCount_ > lines.Count()) return SaveAll(lines, error);
    AnsiString added;
    for (int i = savedCount_; i < lines.Count(); ++i) added += lines[i] + "\r\n";
    if (added.empty()) return true;
    if (!AppendToFile(path_, added, error)) {
        savedCount_ = -1;
        return false;
    }
    savedCount_ = lines.Count();
    return true;
}

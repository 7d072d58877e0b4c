#pragma once
// The program's log: lines stamped with the local date and time, kept in memory and saved to
// the log file after every line ("Frequent") or once at the end.

#include <cstdint>
#include <string>

#include "platform/core/AnsiString.h"

class TStringList;

struct TLocalTime {
    int Year;
    int Month;
    int Day;
    int Hour;
    int Minute;
    int Second;
    int Milliseconds;
};

TLocalTime GetLocalTime();

// "2005/03/07 14:05:09.042" + " " + text.
AnsiString FormatLogLine(const TLocalTime& time, std::string_view text);

// Saves a growing list of lines to the log file. The first save of a run replaces the file;
// later ones append only the lines added since, so the file always holds exactly the list.
// After a failed write the next save replaces the file again.
class LogFileWriter {
public:
    explicit LogFileWriter(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool SaveNewLines(const TStringList& lines, std::string& error);
    bool SaveAll(const TStringList& lines, std::string& error);

private:
    std::string path_;
    int savedCount_ = -1;  // lines the file holds; -1 before the first save of the run
};

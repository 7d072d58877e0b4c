#pragma once
// The time-stamp comment that the database file writers put first:
// "// " + product tag + " " + version text + " " + short date + " " + long time.
//
// The writers take what they need of the program around them as a TFileStamp, so the data model
// never reaches into the main window.

#include <ctime>
#include <functional>

#include "platform/core/AnsiString.h"

struct TFileStamp {
    bool Enabled = false;  // the settings' DBTimeStamp switch; the .klc writer ignores it
    AnsiString ProductTag;
    AnsiString VersionText;
    // The local time to stamp; when empty, the system's local time now.
    std::function<std::tm()> LocalTime;
};

// Short date and long time in the formats of the current C locale (the program's locale is the
// user's, so these follow the user's settings).
AnsiString ShortDateText(const std::tm& time);
AnsiString LongTimeText(const std::tm& time);

AnsiString FileStampLine(const TFileStamp& stamp);

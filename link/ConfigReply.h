#pragma once
// Stores one reply of the scanner to a read-back query of the global settings into the
// configuration being read. Each reply carries the fields of the command with the same keyword
// in the same order; the replies to the numbered queries "BBS", "CSP" and "SGP" leave out the
// number, which the reading's counters supply.
//
// A body "OK" changes nothing; a body "ERR" or "NG" puts the whole reply into errorText and
// changes nothing else; "SIN" and unknown keywords change nothing. A reply shorter than its
// layout is stored as far as it goes (the members it lacks keep their values), and a reply that
// names or implies an element outside its array changes nothing.

#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// What the scanner reading is asking while a reply is parsed: k for the reply to "BBS," + k,
// "CSP," + k and "SGP," + k, and the scanner's name of the system whose "QGL", "GLI" and "SLI"
// replies are being asked. The starting values are those of the reading's window.
struct ReadCounters {
    int BroadcastBandIndex = 0;
    int CustomSearchIndex = 1;
    int SearchGroupIndex = 0;
    AnsiString CurrentSystemName;
};

// Parses line 0 of lines.
void ParseConfigReply(TKALD_config& config, const TStringList& lines, AnsiString& errorText,
                      const ReadCounters& counters);

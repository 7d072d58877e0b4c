#pragma once
// System files (.kls): one comma-text record per line, in the order SystemCT, SystemT,
// Fleet-Map, Band-Plan, then the channel groups with their channels, or the system frequencies
// ("FGroup" and "LCN") and the talk groups with their talk-group IDs. Fields marked extended
// exist only when the system's FormatVariant is 1.
//
// Neither function touches the disk: callers load a file's lines into a string list and store
// written lines with WriteLinesToFile (model/LinesFile.h).

#include <functional>
#include <vector>

#include "model/FileStamp.h"
#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Where the reader's messages go (the main window's log lines), each as a line of its own.
using TLogSink = std::function<void(const AnsiString& line)>;

// Record kinds: positions in KlsRecordKeywords.
enum TKlsRecord {
    klsSystemCT,
    klsSystemT,
    klsFleetMap,
    klsBandPlan,
    klsCGroup,
    klsChannel,
    klsFGroup,
    klsLCN,
    klsTGroup,
    klsTGID,
};

// "SYSTEMCT", "SYSTEMT", "FLEET-MAP", "BAND-PLAN", "CGROUP", "CHANNEL", "FGROUP", "LCN",
// "TGROUP", "TGID"; built once.
const TStringList& KlsRecordKeywords();

// The kind of the record whose fields are given (field 0 the keyword, any letter case, blanks
// around it ignored), or -1 with error "Unknown command : " and the fields as comma text.
int CheckSystemRecord(const std::vector<AnsiString>& fields, AnsiString& error);

// Fills a newly constructed system from the lines of a system file, in file order, without
// emptying it first and without applying defaults. A record with a keyword outside the table
// stops the read at that line: what was read before stays, and error becomes
// "Unrecognizable .kls record : " and the line, as its file name would map it, in double quotes.
// Comment lines ("//") and blank lines are skipped. Error is empty when every line was read.
void ReadSystemFile(TKALD_system& system, const TStringList& lines, AnsiString& error,
                    const TLogSink& log = {});

// Empties lines and fills them with the records of the system; the time-stamp comment comes
// first when stamp.Enabled. Cannot fail: error is always set empty.
void WriteSystemFile(const TKALD_system& system, TStringList& lines, AnsiString& error,
                     const TFileStamp& stamp = {});

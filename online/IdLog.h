#pragma once
// The ID log of the extended panel without widgets: the grid of talk-group IDs that the
// scanner reported while logging ran, the taking of one "GID" report into it, and its CSV form.
// The window shows the grid and forwards its buttons. Window thread only.

#include <functional>

#include "online/DisplaySnapshot.h"
#include "platform/core/GridModel.h"

class TIdLog {
public:
    static constexpr int kColumns = 8;
    static constexpr int kInitialRows = 500;
    // Longest field of a report that the log keeps: the scanner's names are far shorter, and a
    // garbled line must not blow up the grid or the file.
    static constexpr size_t kMaxFieldLength = 64;
    static constexpr const char* kCsvHeader = "No.,TGID,TGID Name,System,Group,Type,Time,Count";

    // now gives the time stamp of a logged row (the system's short date and long time).
    TIdLog(TDisplaySnapshot& snapshot, std::function<AnsiString()> now = {});

    TGridModel& Grid() { return grid_; }
    const TGridModel& Grid() const { return grid_; }

    // Logging runs between Start and Stop; Start forgets the display snapshot so that the
    // first report counts as a change.
    void Start();
    void Stop() { running_ = false; }
    bool Running() const { return running_; }

    // One ID report ("GID,..." or the snapshot text); false when it was not logged.
    bool LogIdReply(const AnsiString& text);
    // Empties every data cell but the row numbers.
    void Clear();

    // The file: the header, then one comma-text line per row that holds a report.
    AnsiString CsvText() const;
    bool SaveCsv(const AnsiString& path, AnsiString& error) const;

    static AnsiString DefaultNow();

private:
    int DataRows() const { return grid_.RowCount() - 1; }
    int AddRow();

    TDisplaySnapshot& snapshot_;
    std::function<AnsiString()> now_;
    TGridModel grid_;
    bool running_ = false;
};

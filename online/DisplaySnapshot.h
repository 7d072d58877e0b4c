#pragma once
// What ID logging keeps of the display to tell whether it changed: a text of its own, the
// status character and line 2 as they were at the last look.

#include "online/DisplayState.h"

class TDisplaySnapshot {
public:
    explicit TDisplaySnapshot(const TDisplayState& display) : display_(display) {}

    // Line 1 without blanks and control characters at either end.
    AnsiString GetDisplayLine1() const;
    // Line 2 trimmed so; the rest after "ID:" when it begins so, else the empty text.
    AnsiString GetDisplayIdText() const;
    void SaveDisplaySnapshot(const AnsiString& text);
    // True from the first difference until ResetDisplayChanged; saves the snapshot anew.
    bool DisplayChanged(const AnsiString& text);
    void ResetDisplayChanged() { SnapshotChanged = false; }
    void ClearDisplaySnapshot();

    AnsiString SnapshotText;
    AnsiString SnapshotStatus;
    AnsiString SnapshotLine2;
    bool SnapshotChanged = false;

private:
    const TDisplayState& display_;
};

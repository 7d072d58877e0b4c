#pragma once
// The service search of the extended panel without widgets: the range and step chosen, the
// scan that tunes the scanner to each frequency in turn with "QSH" and reads its status
// display after each one, and the list of hits. The front panel's reply dispatch drives the
// cycle (SearchState, TakeStsFrequency, ExtSrcRXDat, ExtSearchCMD); the window shows the
// controls and forwards them. All frequencies are whole hertz. Window thread only.

#include <functional>
#include <vector>

#include "online/ServiceBands.h"

struct TServiceSearchEvents {
    std::function<void(const AnsiString& command)> QueueCommand;
    // Scan, Pause, Stop and the range controls change whether they may be used.
    std::function<void()> ControlsChanged;
    std::function<void()> HitsChanged;
};

class TServiceSearch {
public:
    static constexpr int kAutoStep = 10;
    static constexpr int kStepCount = 11;
    static constexpr Hz kShownTolerance = 625;

    explicit TServiceSearch(TServiceSearchEvents events);

    // The window is shown: the tolerance applies and no scan runs.
    void Show();
    // 0 "Manual", else a band of the table.
    void ServiceRangeChange(int index);
    void StepsClick(int index);
    // A key in a range edit: the bounds are taken from the texts again later.
    void RangeKeyDown() { Lower = Upper = 0; }
    // A range edit is left with text; gives what it shows then.
    AnsiString RangeEditExit(bool lower, const AnsiString& text);
    // Scan with the texts of both range edits; false when a bound is 0 and nothing started.
    bool Scan(AnsiString& lowerText, AnsiString& upperText);
    void Pause();
    void Stop();

    // The scan cycle.
    bool TakeStsFrequency(const AnsiString& reply);
    void ExtSrcRXDat(const AnsiString& reply);
    AnsiString ExtSearchCMD();

    Hz RoundToStep(Hz f) const;

    const std::vector<AnsiString>& Hits() const { return hits_; }
    void ClearHits();
    // "Frequency" and one hit a line, each ended by CR LF.
    AnsiString HitsFileText() const;
    bool SaveHits(const AnsiString& path, AnsiString& error) const;

    // The range controls are usable while no scan runs; Scan while none runs or it is paused.
    bool Running() const { return running_; }
    bool RangeEditable() const { return rangeIndex_ == 0; }

    Hz Lower = 0;
    Hz Upper = 0;
    Hz FixedStep = 0;
    int StepIndex = kAutoStep;
    int RangeIndex() const { return rangeIndex_; }
    Hz CurFreq = 0;
    Hz CurStep = 0;
    Hz Tolerance = 0;
    bool SearchResume = false;
    bool SearchPaused = false;
    bool SearchStopped = true;
    int SearchState = 0;
    AnsiString SearchStepCode = "0";
    AnsiString HitText;

private:
    void SendAlertCommand();
    void Queue(const AnsiString& command);
    void Changed();

    TServiceSearchEvents events_;
    std::vector<AnsiString> hits_;
    int rangeIndex_ = 0;
    bool running_ = false;
};

// A typed frequency in hertz: digits with an optional point; 0 when it is no number.
Hz ParseMHz(const AnsiString& text);

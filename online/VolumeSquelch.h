#pragma once
// The panel's volume and squelch controls: a volume bar 0 to 15 with a mute box, a squelch bar
// 0 (open) to 15 (closed) with its two end labels, each in a group shown from the panel menu.
// The user's changes go to the scanner as "VOL,<n>" and "SQL,<n>"; the scanner's "VOL" and
// "SQL" replies move the controls without being sent back.

#include <functional>

#include "platform/core/AnsiString.h"

struct TVolumeSquelchEvents {
    std::function<void(const AnsiString& command)> QueueCommand;
    std::function<void(const AnsiString& line)> AddLog;
    // Something the window shows changed.
    std::function<void()> Changed;
};

class TVolumeSquelch {
public:
    static constexpr int kMaxLevel = 15;

    explicit TVolumeSquelch(TVolumeSquelchEvents events) : events_(std::move(events)) {}

    // Every showing of the panel: both items unchecked, both groups hidden.
    void ResetForShow();
    // The link opened: mute cleared (nothing is sent while the volume group is hidden).
    void ClearMute() { ChkMUTEClick(false); }

    void Volume1Click();
    void Squelch1Click();
    // The user moved a bar, or changed the mute box.
    void TrackVOLChange(int position);
    void ChkMUTEClick(bool checked);
    void TrackSQChange(int position);
    void LblOPENClick();
    void LblCLOSEClick();

    void HandleVolReply(const AnsiString& reply);
    void HandleSqlReply(const AnsiString& reply);

    // Red while the squelch bar stands at that end.
    bool OpenRed() const { return TrackSQ == 0; }
    bool CloseRed() const { return TrackSQ == kMaxLevel; }

    bool Volume1Checked = false;
    bool GroupVolVisible = false;
    int TrackVOL = 0;
    bool ChkMUTE = false;
    bool Squelch1Checked = false;
    bool GroupSQVisible = false;
    int TrackSQ = 0;

private:
    // The level of a reply; nothing for "OK" and for a text that is no whole number.
    bool ReplyLevel(const AnsiString& reply, int& level);
    void Queue(const AnsiString& command);
    void Changed();

    TVolumeSquelchEvents events_;
};

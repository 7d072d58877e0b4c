#include "online/VolumeSquelch.h"

#include <algorithm>

#include "link/ReplyFields.h"

namespace {
int Clamp(int level) { return std::clamp(level, 0, TVolumeSquelch::kMaxLevel); }
}  // namespace

void TVolumeSquelch::Queue(const AnsiString& command)
{
    if (events_.QueueCommand) events_.QueueCommand(command);
}

void TVolumeSquelch::Changed()
{
    if (events_.Changed) events_.Changed();
}

void TVolumeSquelch::ResetForShow()
{
    Volume1Checked = false;
    Squelch1Checked = false;
    GroupVolVisible = false;
    GroupSQVisible = false;
    Changed();
}

void TVolumeSquelch::Volume1Click()
{
    if (!Volume1Checked) {
        Queue("VOL");
        Volume1Checked = true;
        GroupVolVisible = true;
    } else {
        Volume1Checked = false;
        GroupVolVisible = false;
    }
    Changed();
}

void TVolumeSquelch::Squelch1Click()
{
    if (!Squelch1Checked) {
        Queue("SQL");
        Squelch1Checked = true;
        GroupSQVisible = true;
    } else {
        Squelch1Checked = false;
        GroupSQVisible = false;
    }
    Changed();
}

void TVolumeSquelch::TrackVOLChange(int position)
{
    const int level = Clamp(position);
    if (level == TrackVOL) return;
    TrackVOL = level;
    if (!ChkMUTE) Queue("VOL," + IntToStr(TrackVOL));
    Changed();
}

void TVolumeSquelch::ChkMUTEClick(bool checked)
{
    if (checked == ChkMUTE) return;
    ChkMUTE = checked;
    if (GroupVolVisible) Queue(ChkMUTE ? AnsiString("VOL,0") : "VOL," + IntToStr(TrackVOL));
    Changed();
}

void TVolumeSquelch::TrackSQChange(int position)
{
    const int level = Clamp(position);
    if (level == TrackSQ) return;
    TrackSQ = level;
    Queue("SQL," + IntToStr(TrackSQ));
    Changed();
}

void TVolumeSquelch::LblOPENClick()
{
    TrackSQChange(0);
    Queue("SQL,0");
}

void TVolumeSquelch::LblCLOSEClick()
{
    TrackSQChange(kMaxLevel);
    Queue("SQL," + IntToStr(kMaxLevel));
}

bool TVolumeSquelch::ReplyLevel(const AnsiString& reply, int& level)
{
    const AnsiString body = ReplyBody(reply);
    if (body == "OK") return false;
    if (TryStrToInt(body, level)) return true;
    if (events_.AddLog) events_.AddLog(" Ignored " + reply + " : not a level");
    return false;
}

void TVolumeSquelch::HandleVolReply(const AnsiString& reply)
{
    int level = 0;
    if (!ReplyLevel(reply, level)) return;
    if (level > 0) ChkMUTE = false;
    if (!ChkMUTE) TrackVOL = Clamp(level);
    Changed();
}

void TVolumeSquelch::HandleSqlReply(const AnsiString& reply)
{
    int level = 0;
    if (!ReplyLevel(reply, level)) return;
    TrackSQ = Clamp(level);
    Changed();
}

/*
 * Keeps the state of one write and tells the window of changes through callbacks that may be
 * unset. Messages, options and display fields change here, and SetWriteState is the one route by
 * which the state number moves. StartWrite needs a loaded configuration and passes it to the
 * serial or On-Air starter; while state 3 lasts, RequestCancel can turn it into state 6, and in
 * both states the command list outlives a closing window.
 */
#include "link/WriteSession.h"

#include <algorithm>

#include "model/ModelTables.h"
#include "platform/core/CommaText.h"

TReplyHandling SerialWriteHandling() { return {30000, 3, 2, 0, 1, 1, 2}; }
TReplyHandling OnAirWriteHandling() { return {2000, 10, 3, 20, 21, 21, 2}; }

// The minus sign needs at least one digit after it: "-12" passes, while "", "-" and "+5" fail.
bool IsIndexText(const AnsiString& text)
{
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    if (i == text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

TWriteSession::TWriteSession(TScannerLink& serial, TWriteOnAirLink& onAir,
                             TWriteServices services)
    : serial_(serial), onAir_(onAir), services_(std::move(services))
{
    MemorySize = GetModelMemorySize();
    Watchdog.SetEnabled(false);
    Watchdog.SetOnTimer([this](TObject*) { WatchdogTimer(); });
}

TWriteSession::~TWriteSession() { Watchdog.SetEnabled(false); }

void TWriteSession::Changed(const std::function<void()>& event)
{
    if (event) event();
}

void TWriteSession::Status(const AnsiString& code)
{
    if (services_.ShowScannerStatus) services_.ShowScannerStatus(code);
}

void TWriteSession::Log(const AnsiString& line)
{
    if (services_.AddLog) services_.AddLog(line);
}

void TWriteSession::AddMessage(const AnsiString& text, int level)
{
    // A problem is listed as one whatever level its caller gave it.
    if (text.compare(0, 8, "Error : ") == 0) level = MsgError;
    // ErrorsOnly drops plain information alone; warnings are still listed.
    if (level == MsgInformation && ErrorsOnly) return;
    messages_.push_back(text);
    if (events_.MessageAdded) events_.MessageAdded(text);
}

void TWriteSession::SetWriteState(int state)
{
    // A state outside the range is pulled to its nearer end, so 9 becomes 7.
    writeState_ = std::clamp(state, 0, 7);
    Changed(events_.StateChanged);
}

void TWriteSession::ResetDisplay()
{
    StatText.fill("");
    StatMode.fill(0);
    ProgressVisible = false;
    MemoryText.clear();
    // An option rather than a display field, yet it returns to true here too; a caller that wants
    // false must set it afterwards.
    EraseMemory = true;
    SetWriteState(2);
    Changed(events_.StatisticsChanged);
    Changed(events_.ProgressChanged);
}

void TWriteSession::Reset()
{
    EraseMemory = true;
    WriteConfiguration = true;
    WriteSystems = true;
    ErrorsOnly = false;
    OnAir = false;
    ConfigurationWritable = true;
    Systems.clear();
    messages_.clear();
    loadMessageCount_ = 0;
    Changed(events_.SystemsChanged);
    if (events_.MessagesTrimmed) events_.MessagesTrimmed(0);
    ResetDisplay();
}

void TWriteSession::SetAllChecked(bool checked)
{
    for (TSystemEntry& entry : Systems)
        if (entry.Enabled) entry.Checked = checked;
    Changed(events_.SystemsChanged);
}

void TWriteSession::ScannerConnected()
{
    // Read here as well because Recalculate returns at once when no configuration is loaded.
    if (services_.GetScannerCounts) CountsAvailable = services_.GetScannerCounts(ScannerCounts);
    Recalculate();
}

bool TWriteSession::StartWrite()
{
    if (!config_) return false;
    SetWriteState(3);
    // The starter works on *config_, so the configuration is released only after it returns. After
    // a failed start it is kept, and StartWrite can be called again.
    const bool started = OnAir ? StartOnAirWrite(*config_) : StartSerialWrite(*config_);
    if (started)
        config_.reset();
    else
        SetWriteState(0);
    return started;
}

void TWriteSession::RequestCancel()
{
    // A write that ended while the question was open stays as it ended.
    if (writeState_ != 3) return;
    CancelRequested = true;
    SetWriteState(6);
}

void TWriteSession::ReleaseConfiguration()
{
    config_.reset();
    // A running write keeps its list: closing is refused while it runs.
    if (writeState_ != 3 && writeState_ != 6) CommandList.reset();
}

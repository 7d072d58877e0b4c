/*
 * Runs online control from the panel's showing to its end. FormShow opens the link and TimerScan
 * then queues "STS" at each tick; HandleResponse sorts the replies by prefix into the display
 * state, the extended functions, the volume and the squelch, and BlinkTimer paints the LCD from
 * that state. Everything hangs on linkOpen_: while it is false no command goes out and no reply is
 * taken. Exit, a failed port and a lost link all finish in End, which announces Ended; FormHide
 * stops the same things without announcing it.
 */
#include "online/OnlineSession.h"

#include "link/ReplyFields.h"

namespace {
constexpr int kBlinkMs = 500;
constexpr int kSearchHandOverMs = 100;
constexpr int kRxErrMs = 3000;

// Lets a subscriber leave an event empty; calling an empty std::function would throw
// std::bad_function_call.
template <class F, class... A>
void Call(const F& f, A&&... args)
{
    if (f) f(std::forward<A>(args)...);
}
}  // namespace

// Keys and VolSq are declared before services_ and events_, so they are built first. Their
// callbacks look those members up only when called, and so must not fire from either constructor.
TOnlineSession::TOnlineSession(TOnlineServices services, TOnlineEvents events)
    : Keys(TPanelKeyEvents{[this](const AnsiString& c) { QueueCommand(c); },
                           [this](TFaceKey k, TPictureList l, int p) { Call(events_.ShowPicture, k, l, p); },
                           [this](bool visible) { Call(events_.Panel2Changed, visible); }}),
      VolSq(TVolumeSquelchEvents{[this](const AnsiString& c) { QueueCommand(c); },
                                 [this](const AnsiString& line) { Call(services_.AddLog, line); },
                                 [this] { ControlsChanged(); }}),
      services_(std::move(services)),
      events_(std::move(events))
{
    TimerScan.SetInterval(kDefaultPollMs);
    TimerScan.SetOnTimer([this](TObject*) { TimerScanTimer(); });
    BlinkTimer.SetInterval(kBlinkMs);
    BlinkTimer.SetOnTimer([this](TObject*) { BlinkTimerTimer(); });
    SearchTimer.SetInterval(kSearchHandOverMs);
    SearchTimer.SetOnTimer([this](TObject*) { SearchTimerTimer(); });
    RxErrTimer.SetInterval(kRxErrMs);
    RxErrTimer.SetOnTimer([this](TObject*) { RxErrTimerTimer(); });
    Timer1.SetInterval(kBlinkMs);
    Timer1.SetOnTimer([this](TObject*) { BlinkTimerTimer(); });
    renderer_.InitLcd();
}

TOnlineSession::~TOnlineSession() { StopAll(); }

// Drops the command while the link is closed; nothing is kept for the next showing.
void TOnlineSession::QueueCommand(const AnsiString& command)
{
    if (linkOpen_ && link_) link_->QueueCommand(command);
}

void TOnlineSession::ControlsChanged() { Call(events_.ControlsChanged); }

void TOnlineSession::SetArrowHook(bool installed)
{
    if (installed == hookInstalled_) return;
    hookInstalled_ = installed;
    Call(events_.ArrowHookChanged, installed);
}

void TOnlineSession::FormShow()
{
    Basic1Checked = true;
    Extended1Checked = false;
    VolSq.ResetForShow();
    BlinkTimer.SetInterval(kBlinkMs);
    Keys.KnobPositionValue = 0;
    // Every showing tries the port anew: an earlier failure says nothing about this one.
    PortFailed = false;
    ControlsChanged();

    linkOpen_ = link_ && link_->OpenOnline(services_.BaudRate ? services_.BaudRate() : 0,
                                           services_.PortName ? services_.PortName() : AnsiString());
    if (!linkOpen_) {
        PortFailed = true;
        // The scan timer runs even without a port: its first tick finds PortFailed and leaves
        // through Exit1Click, so FormShow has returned before Ended is announced.
        TimerScan.SetEnabled(true);
        return;
    }
    TimerScan.SetEnabled(true);
    VolSq.ClearMute();
    QueueCommand("MDL");
    SetArrowHook(true);
    Keys.LoadReleasedPictures();
}

void TOnlineSession::FormHide()
{
    SetArrowHook(false);
    StopAll();
}

// May run repeatedly, as when FormHide follows End. linkOpen_ is cleared before ClosePort, so a
// call that comes back in during the close queues nothing and does not close the port again.
void TOnlineSession::StopAll()
{
    Keys.StopTimers();
    SearchTimer.SetEnabled(false);
    TimerScan.SetEnabled(false);
    RxErrTimer.SetEnabled(false);
    BlinkTimer.SetEnabled(false);
    Timer1.SetEnabled(false);
    const bool wasOpen = linkOpen_;
    linkOpen_ = false;
    if (wasOpen && link_) link_->ClosePort();
}

void TOnlineSession::End(bool lostLink)
{
    Call(events_.ExtendedShown, false);
    StopAll();
    SetArrowHook(false);
    // Announced last, so the subscriber finds the timers stopped, the port closed and the arrow
    // hook gone.
    Call(events_.Ended, lostLink);
}

void TOnlineSession::Exit1Click()
{
    Call(extended_.ResetIdLogging);
    End(false);
}

void TOnlineSession::Basic1Click()
{
    Basic1Checked = true;
    Extended1Checked = false;
    ControlsChanged();
    Call(events_.ExtendedShown, false);
}

void TOnlineSession::Extended1Click()
{
    Extended1Checked = true;
    Basic1Checked = false;
    ControlsChanged();
    Call(events_.ExtendedShown, true);
}

void TOnlineSession::TimerScanTimer()
{
    if (PortFailed) {
        Exit1Click();
        return;
    }
    QueueCommand("STS");
}

void TOnlineSession::BlinkTimerTimer()
{
    renderer_.Redraw(Display);
    Call(events_.LcdRedrawn, renderer_.Image());
}

void TOnlineSession::SearchTimerTimer()
{
    SearchTimer.SetEnabled(false);
    if (extended_.SearchState && extended_.SearchState() == 1) Call(extended_.SetSearchState, 2);
}

// A search result takes three steps: "QSH,OK" starts SearchTimer, 100 ms later state 1 becomes 2,
// and the next STS reply sets it to 0 and offers its frequency to TakeStsFrequency. A status reply
// that comes while the state is still 1 is not taken as the result.
void TOnlineSession::HandleResponse(const AnsiString& reply)
{
    if (!linkOpen_) return;
    const AnsiString prefix = ReplyPrefix(reply);
    if (prefix == "STS") {
        Display.ParseStatus(reply);
        Call(extended_.StatusReplySeen);
        if (extended_.IdLoggingRunning && extended_.IdLoggingRunning()) {
            // Logged before "GID" is queued, so the status text stands ahead of the ID reply.
            Call(extended_.LogIdReply, Snapshot.SnapshotText);
            QueueCommand("GID");
        }
        if (extended_.SearchState && extended_.SearchState() == 2) {
            Call(extended_.SetSearchState, 0);
            if (extended_.TakeStsFrequency && extended_.TakeStsFrequency(reply))
                Call(extended_.ExtSrcRXDat, reply);
            // The search goes on whether or not the frequency was taken, unless it has been
            // stopped.
            if (!(extended_.SearchStopped && extended_.SearchStopped())) Call(extended_.ExtSearchCMD);
        }
    } else if (prefix == "GID") {
        // Asked again because logging may have stopped between the question and its answer.
        if (extended_.IdLoggingRunning && extended_.IdLoggingRunning()) Call(extended_.LogIdReply, reply);
    } else if (prefix == "PRG") {
        Call(extended_.PrgReply, reply);
        // "PRG,OK" has six characters with "OK" at index 4; the length test keeps a shorter reply
        // away from the compare.
        if (reply.size() >= 6 && reply.compare(4, 2, "OK") == 0) {
            const AnsiString pending = extended_.PendingCommand ? extended_.PendingCommand() : AnsiString();
            if (pending == "ULF")
                Call(extended_.UnlockNextSelected);
            else if (pending == "GLF")
                QueueCommand("GLF");
        } else {
            Call(events_.ShowMessage, AnsiString(kMenuModeMessage));
        }
    } else if (prefix == "GLF") {
        Call(extended_.LockoutReply, reply);
    } else if (prefix == "ULF") {
        Call(extended_.UnlockReply, reply);
    } else if (reply == "QSH,OK") {
        SearchTimer.SetInterval(kSearchHandOverMs);
        SearchTimer.SetEnabled(true);
    } else if (prefix == "VOL") {
        VolSq.HandleVolReply(reply);
    } else if (prefix == "SQL") {
        VolSq.HandleSqlReply(reply);
    }
    // A handler above may have ended online control (a message box ran the event loop).
    if (linkOpen_) BlinkTimer.SetEnabled(true);
}

void TOnlineSession::RxErrTimerTimer()
{
    RxErrTimer.SetEnabled(false);
    RxErrTimer.SetInterval(kRxErrMs);
    // Once per connection, and with the timers stopped and the port closed before the
    // warning waits for the user, so nothing else arrives meanwhile.
    if (!linkOpen_) return;
    StopAll();
    Call(events_.ShowCommunicationError, AnsiString(kCommunicationError));
    End(true);
}

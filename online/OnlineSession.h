#pragma once
// Online control without widgets: from the panel's showing to its end it owns the link in its
// online mode, polls the display with "STS", keeps the display state and paints the LCD from
// it, runs the keys, the volume and the squelch, and ends on Exit or on a lost link. The front
// panel window subscribes to what it announces and forwards the user's input; it decides
// nothing. Window thread only; every timer runs on the platform's timer backend.

#include <functional>
#include <memory>

#include "online/DisplaySnapshot.h"
#include "online/DisplayState.h"
#include "online/ExtendedReplies.h"
#include "online/LcdRenderer.h"
#include "online/OnlineLink.h"
#include "online/PanelKeys.h"
#include "online/VolumeSquelch.h"
#include "platform/core/Timer.h"

struct TOnlineServices {
    std::function<int()> BaudRate;
    std::function<AnsiString()> PortName;
    std::function<void(const AnsiString& line)> AddLog;
};

// What the session announces. Each may be left empty.
struct TOnlineEvents {
    std::function<void(const TLcdImage& lcd)> LcdRedrawn;
    std::function<void(TFaceKey key, TPictureList list, int picture)> ShowPicture;
    std::function<void(bool visible)> Panel2Changed;
    // The menu's checks, the volume and squelch controls.
    std::function<void()> ControlsChanged;
    // Up and Down go to the keys before any control while this is on.
    std::function<void(bool installed)> ArrowHookChanged;
    std::function<void(bool shown)> ExtendedShown;
    // The lost link's warning, shown before online control ends.
    std::function<void(const AnsiString& text)> ShowCommunicationError;
    std::function<void(const AnsiString& text)> ShowMessage;
    // Online control is over: the panel hides and the main window shows, with the
    // communication error status when the link was lost.
    std::function<void(bool lostLink)> Ended;
};

class TOnlineSession {
public:
    static constexpr int kDefaultPollMs = 300;
    static constexpr const char* kCommunicationError =
        "Communication error! Please check KALD remote setting.";
    static constexpr const char* kMenuModeMessage =
        "Scanner set is in Menu mode, or under Direct Entry or Quick Save operation.\n"
        "Exit Menu Mode or finish Direct Entry/Quick Save operation and try again.";

    TOnlineSession(TOnlineServices services, TOnlineEvents events);
    ~TOnlineSession();
    TOnlineSession(const TOnlineSession&) = delete;
    TOnlineSession& operator=(const TOnlineSession&) = delete;

    // The link the next showing opens; it must outlive the session's use of it.
    void SetLink(TOnlineLink* link) { link_ = link; }
    void SetExtendedReplies(TExtendedReplies replies) { extended_ = std::move(replies); }

    // The panel is shown: opens the link, sends "MDL", starts polling.
    void FormShow();
    // The panel is hidden (by any means).
    void FormHide();
    void Exit1Click();
    void Basic1Click();
    void Extended1Click();
    void StopAll();

    // From the link.
    void HandleResponse(const AnsiString& reply);
    void RxErrTimerTimer();

    void TimerScanTimer();
    void BlinkTimerTimer();
    void SearchTimerTimer();

    bool LinkOpen() const { return linkOpen_; }
    bool ArrowHookInstalled() const { return hookInstalled_; }
    const TLcdImage& Lcd() const { return renderer_.Image(); }

    TDisplayState Display;
    TDisplaySnapshot Snapshot{Display};
    const TLcdRenderer& Renderer() const { return renderer_; }
    TPanelKeys Keys;
    TVolumeSquelch VolSq;

    TTimer TimerScan;
    TTimer BlinkTimer;
    TTimer SearchTimer;
    TTimer RxErrTimer;
    TTimer Timer1;

    bool Basic1Checked = true;
    bool Extended1Checked = false;
    bool PortFailed = false;

private:
    void QueueCommand(const AnsiString& command);
    void SetArrowHook(bool installed);
    void ControlsChanged();
    void End(bool lostLink);

    TOnlineServices services_;
    TOnlineEvents events_;
    TExtendedReplies extended_;
    TOnlineLink* link_ = nullptr;
    TLcdRenderer renderer_;
    bool linkOpen_ = false;
    bool hookInstalled_ = false;
};

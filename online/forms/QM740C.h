#pragma once
// The front panel of online control: a borderless window shaped like the scanner's face. It
// shows what the online session (online/OnlineSession.h) announces, the LCD mirror, the key
// pictures, the volume and squelch groups, and forwards the user's mouse, keys and wheel to it;
// the session owns the link, the timers and every decision.

#include <QImage>
#include <array>
#include <memory>

#include "online/OnlineSession.h"
#include "online/forms/FrontPanelHost.h"
#include "online/forms/PanelPicture.h"
#include "platform/core/Timer.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "platform/qt/TrackBar.h"

class QAction;
class QMenu;
class QObject;
class QRegion;

class TFrm_QM740C : public TForm {
public:
    explicit TFrm_QM740C(TComponent* owner);
    ~TFrm_QM740C() override;

    // The main window's side, and the link the session opens at every showing.
    void SetHost(TFrontPanelHost* host) { host_ = host; }
    void SetLink(TOnlineLink* link) { Session.SetLink(link); }
    // Uses the command link in its online mode; its replies and its lost-link call come here.
    void AttachLink(TCommandLink& link);

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    // The window became, or stopped being, the active one.
    void FormActivate();
    void FormDeactivate();

    // From the link.
    void HandleResponse(const AnsiString& reply) { Session.HandleResponse(reply); }
    void RxErrTimerTimer(TObject*) { Session.RxErrTimerTimer(); }
    void StopAll() { Session.StopAll(); }

    // The display snapshot that ID logging compares.
    AnsiString GetDisplayLine1() const { return Session.Snapshot.GetDisplayLine1(); }
    AnsiString GetDisplayIdText() const { return Session.Snapshot.GetDisplayIdText(); }
    void SaveDisplaySnapshot(const AnsiString& text) { Session.Snapshot.SaveDisplaySnapshot(text); }
    bool DisplayChanged(const AnsiString& text) { return Session.Snapshot.DisplayChanged(text); }
    void ResetDisplayChanged() { Session.Snapshot.ResetDisplayChanged(); }
    void ClearDisplaySnapshot() { Session.Snapshot.ClearDisplaySnapshot(); }

    // The pop-up menu.
    void Basic1Click(TObject*) { Session.Basic1Click(); }
    void Extended1Click(TObject*) { Session.Extended1Click(); }
    void Volume1Click(TObject*) { Session.VolSq.Volume1Click(); }
    void Squelch1Click(TObject*) { Session.VolSq.Squelch1Click(); }
    void ReadOM1Click(TObject*);
    void AboutSSClick(TObject*);
    void Exit1Click(TObject*) { Session.Exit1Click(); }
    QMenu* PopupMenu1() const { return popup_; }
    QAction* MenuItem(const char* name) const;

    // The face key shown by a picture control, for tests and the layout.
    TPanelPicture* KeyPicture(TFaceKey key) const;
    // The window's shape: the face's own pixels.
    QRegion WindowRegion() const;
    const QImage& LcdPicture() const { return LCDImg->Image(); }

    TOnlineSession Session;
    TTimer& TimerScan;

    TPanelFace* ImgForm;
    TPanel* Panel1;
    TPanelPicture* LCDImg;
    TPanel* Panel2;
    TGroupBox* GroupVol;
    TTrackBar* TrackVOL;
    TCheckBox* ChkMUTE;
    TGroupBox* GroupSQ;
    TTrackBar* TrackSQ;
    TLabel* LblOPEN;
    TLabel* LblCLOSE;

private:
    void CreateControls();
    void CreateMenu();
    void ShowPicture(TFaceKey key, TPictureList list, int picture);
    void SyncControls();
    void InstallInputFilter(bool on);
    void End(bool lostLink);

    TFrontPanelHost* host_ = nullptr;
    std::array<TPanelPicture*, 21> keys_{};
    QImage face_;
    QMenu* popup_ = nullptr;  // the window's child
    std::unique_ptr<QObject> inputFilter_;
    std::unique_ptr<TOnlineCommandLink> onlineLink_;
    TCommandLink* registeredOn_ = nullptr;
    bool syncing_ = false;
};

extern TFrm_QM740C* Frm_QM740C;

// The front panel of the current model.
TFrm_QM740C* GetFrontPanelForm();

/*
 * Joins the online session to a window: the session's callbacks change the controls, and the
 * controls' handlers call straight back into the session. SyncControls copies the session's state
 * to the menu and the volume and squelch groups, while an event filter takes keys and wheel turns
 * before the controls see them. Showing the form passes to the session and turns the filter on for
 * the whole application; hiding it undoes this and brings the main window back. The host may be
 * absent, so each use of it is tested.
 */
#include "online/forms/QM740C.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QRegion>
#include <QWheelEvent>
#include <QWindow>

#include "link/forms/Setup.h"
#include "model/ModelTables.h"
#include "online/PanelOutline.h"
#include "online/forms/Extended.h"
#include "online/forms/PanelKeyMap.h"
#include "online/forms/PanelLayout.h"
#include "online/forms/PanelPictures.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtText.h"

TFrm_QM740C* Frm_QM740C = nullptr;

namespace {

// Blue is the high byte here, so 0x800000 is a dark blue and not a dark red.
constexpr TColor kNavy = 0x800000;
constexpr TColor kBlackColor = 0x000000;
// The backlight, as the class library stores colours (0x00BBGGRR).
constexpr TColor kBacklight = 7584255;

// Space, Left and Right stay with the focused control, so a check box can be toggled and a slider
// moved from the keyboard. Up and Down are not in the list and go to the session.
bool PassesToControls(uint16_t key) { return key == 32 || key == 37 || key == 39; }

}  // namespace

// The panel's keyboard, seen before its controls, and its mouse wheel, while it is shown; and
// its activation, always.
class PanelInputFilter : public QObject {
public:
    explicit PanelInputFilter(TFrm_QM740C& form) : form_(form) {}

    // The filter sits on the window all the time and on the application only while the panel is
    // shown. Returning true consumes an event; activation changes return false so that Qt still
    // handles them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* window = form_.Widget();
        if (watched == window && event->type() == QEvent::WindowActivate) {
            GuardEvent([&] { form_.FormActivate(); });
            return false;
        }
        if (watched == window && event->type() == QEvent::WindowDeactivate) {
            GuardEvent([&] { form_.FormDeactivate(); });
            return false;
        }
        // An application filter also sees events sent to QWindow objects, and the cast drops
        // those, so a key press is not handled a second time. The window test leaves dialogs and
        // the pop-up menu their own keys and wheel.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!appWide_ || !widget || widget->window() != window) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return Key(static_cast<QKeyEvent&>(*event));
        case QEvent::Wheel: {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            // A turn with no vertical part is taken from the horizontal one: (0, 120) gives 120
            // and (-120, 0) gives -120.
            GuardEvent([&] { form_.Session.Keys.MouseWheel(delta.y() != 0 ? delta.y() : delta.x()); });
            return true;
        }
        default: return false;
        }
    }

    bool appWide_ = false;

private:
    // Everything except the keys left to the controls is consumed, even a key with code 0 that the
    // session never hears of. Tab is such a key, so it does not move the focus.
    bool Key(QKeyEvent& event)
    {
        const uint16_t key = PanelVirtualKey(event);
        if (PassesToControls(key)) return false;
        const bool press = event.type() == QEvent::KeyPress;
        // Up and Down take the arrow route only while the session says its hook is installed;
        // otherwise they are ordinary form keys.
        const bool arrow = (key == 38 || key == 40) && form_.Session.ArrowHookInstalled();
        const TKeyShift shift{event.modifiers().testFlag(Qt::ShiftModifier),
                              event.modifiers().testFlag(Qt::AltModifier),
                              event.modifiers().testFlag(Qt::ControlModifier)};
        TPanelKeys& keys = form_.Session.Keys;
        // Qt may report a held key as repeated releases and presses. The releases carry the
        // auto-repeat flag so that the session can tell them from the real one.
        GuardEvent([&] {
            if (key == 0) return;
            if (press && arrow)
                keys.ArrowKeyDown(key);
            else if (press)
                keys.FormKeyDown(key, shift);
            else if (arrow)
                keys.ArrowKeyUp(key, event.isAutoRepeat());
            else
                keys.FormKeyUp(key, event.isAutoRepeat());
        });
        return true;
    }

    TFrm_QM740C& form_;
};

// The callbacks capture this and read host_ when they run, so the host may be set after
// construction; until then the session gets baud rate 0 and an empty port name. TimerScan is only
// a reference into Session, which must therefore be declared before it.
TFrm_QM740C::TFrm_QM740C(TComponent* owner)
    : TForm(owner),
      Session(
          TOnlineServices{[this] { return host_ ? host_->BaudRate() : 0; },
                          [this] { return host_ ? host_->PortName() : AnsiString(); },
                          [this](const AnsiString& line) {
                              if (host_) host_->AddLog(line);
                          }},
          TOnlineEvents{
              [this](const TLcdImage& lcd) { LCDImg->SetImage(FromPixels(lcd)); },
              [this](TFaceKey k, TPictureList l, int p) { ShowPicture(k, l, p); },
              [this](bool visible) { Panel2->SetVisible(visible); },
              [this] { SyncControls(); },
              [](bool) {},
              [](bool shown) {
                  if (!Frm_Extended) return;
                  if (shown)
                      Frm_Extended->Show();
                  else
                      Frm_Extended->Hide();
              },
              [](const AnsiString& text) {
                  CurrentMessageBoxService().Show(MessageBoxRequest{text, "Warning", MB_OK | MB_ICONERROR});
              },
              [](const AnsiString& text) { ShowMessage(text); },
              [this](bool lostLink) { End(lostLink); }}),
      TimerScan(Session.TimerScan)
{
    SetCaption(ModelName());
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBorderIcons(TBorderIcons::None());
    face_ = LoadPicture("face.png");
    // Without a face picture the window takes the layout's size, 366 by 642.
    SetClientSize(face_.isNull() ? kFaceW : face_.width(), face_.isNull() ? kFaceH : face_.height());
    TFont font;
    font.Name = "Arial";
    font.Height = 11;
    SetFont(font);
    CreateControls();
    CreateMenu();
    // The mask is computed from face_, so the picture must be loaded by now.
    Widget()->setMask(WindowRegion());
    inputFilter_ = std::make_unique<PanelInputFilter>(*this);
    Widget()->installEventFilter(inputFilter_.get());
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnHide = [this](TObject* sender) { FormHide(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

TFrm_QM740C::~TFrm_QM740C()
{
    // The application-wide filter goes first, because it holds a reference to this form.
    InstallInputFilter(false);
    // Only addresses are compared here. registeredOn_ may point to a link that no longer exists,
    // so it must not be dereferenced.
    const bool linkThere = Frm_Setup && &Frm_Setup->Link() == registeredOn_;
    if (linkThere) {
        // Both callbacks capture this and would otherwise call into a destroyed form.
        Frm_Setup->Clients().HandleResponse = nullptr;
        Frm_Setup->Clients().RxErrTimerTimer = nullptr;
    } else {
        Session.SetLink(nullptr);  // the options window has freed it
    }
    Session.StopAll();
    if (Frm_QM740C == this) Frm_QM740C = nullptr;
}

// The session receives a bare pointer to the wrapper, which this form owns and must keep alive
// while the session uses it. The link's address is remembered so that the destructor can tell
// whether the same link still exists.
void TFrm_QM740C::AttachLink(TCommandLink& link)
{
    onlineLink_ = std::make_unique<TOnlineCommandLink>(link);
    Session.SetLink(onlineLink_.get());
    registeredOn_ = &link;
    link.Clients().HandleResponse = [this](const AnsiString& reply) { HandleResponse(reply); };
    link.Clients().RxErrTimerTimer = [this] { RxErrTimerTimer(nullptr); };
}

// Keys and LCD are children of the face, while the two groups are children of the window, created
// after the face so that they lie above it.
void TFrm_QM740C::CreateControls()
{
    ImgForm = new TPanelFace(this);
    ImgForm->SetBounds(0, 0, face_.isNull() ? kFaceW : face_.width(), face_.isNull() ? kFaceH : face_.height());
    ImgForm->SetImage(face_);
    ImgForm->OnLeftDown = [] {
        // Dropping the focus stops Space, Left and Right from still working the last used slider
        // or check box.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    };
    ImgForm->OnLeftDrag = [this] {
        // With no title bar, the face itself is the handle for moving the window. The window
        // handle is null until a native window exists.
        if (QWindow* handle = Widget()->windowHandle()) handle->startSystemMove();
    };
    ImgForm->OnRightClick = [this](const QPoint& at) { popup_->popup(at); };

    for (const TKeyPlace& place : KeyPlaces()) {
        auto* picture = new TPanelPicture(ImgForm);
        picture->SetBounds(place.x, place.y, place.w, place.h);
        const TFaceKey key = place.key;
        // This key acts on release alone; the others report press and release separately.
        if (key == TFaceKey::FunImg) {
            picture->OnLeftUp = [this] { Session.Keys.FunImgClick(); };
            picture->SetImage(PictureOf(TPictureList::FunImgList, 1));
        } else {
            // The key is captured by value, since the loop's table is gone by the time the handler
            // runs.
            picture->OnLeftDown = [this, key] {
                Session.Keys.ImgMouseDown(key);
                if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
            };
            picture->OnLeftUp = [this, key] { Session.Keys.ImgMouseUp(key); };
        }
        if (key == TFaceKey::MenuImg) picture->SetImage(PictureOf(TPictureList::MenuImgList, 0));
        picture->OnRightClick = ImgForm->OnRightClick;
        // The enum value is the index. With 20 places for 21 slots at least one stays null, which
        // is why ShowPicture tests the pointer.
        keys_[static_cast<size_t>(key)] = picture;
    }

    Panel1 = new TPanel(ImgForm);
    Panel1->SetBounds(kLcdX, kLcdY, kLcdW, kLcdH);
    Panel1->SetColor(kBacklight);
    if (auto* frame = qobject_cast<QFrame*>(Panel1->Widget())) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LCDImg = new TPanelPicture(Panel1);
    LCDImg->SetBounds(1, 1, kLcdWidth, kLcdHeight);
    // Starts from the session's current LCD content; later changes come through the LCD callback.
    LCDImg->SetImage(FromPixels(Session.Lcd()));
    LCDImg->OnRightClick = ImgForm->OnRightClick;

    Panel2 = new TPanel(ImgForm);
    Panel2->SetBounds(kLogoX, kLogoY, kLogoW, kLogoH);
    Panel2->SetColor(kBlackColor);
    // Stays hidden until the session asks for it.
    Panel2->Hide();

    TFont groupFont;
    groupFont.Name = "Arial";
    groupFont.Height = 11;
    groupFont.Bold = true;
    groupFont.Color = kNavy;

    GroupVol = new TGroupBox(this);
    GroupVol->SetCaption("Volume Control");
    GroupVol->SetBounds(kGroupX, kGroupVolY, kGroupW, kGroupVolH);
    GroupVol->SetColor(clAqua);
    GroupVol->SetFont(groupFont);
    ChkMUTE = new TCheckBox(GroupVol);
    ChkMUTE->SetCaption("MUTE");
    ChkMUTE->SetBounds(6, 16, 58, 20);
    ChkMUTE->SetFont(groupFont);
    ChkMUTE->OnClick = [this](TObject*) { Session.VolSq.ChkMUTEClick(ChkMUTE->Checked()); };
    TrackVOL = new TTrackBar(GroupVol);
    // The range is set before OnChange is assigned, so this step cannot reach the session as a
    // change of volume.
    TrackVOL->SetRange(0, TVolumeSquelch::kMaxLevel);
    TrackVOL->SetBounds(66, 14, 126, 24);
    TrackVOL->OnChange = [this](TObject*) { Session.VolSq.TrackVOLChange(TrackVOL->Position()); };
    GroupVol->Hide();

    GroupSQ = new TGroupBox(this);
    GroupSQ->SetCaption("Squelch Control");
    GroupSQ->SetBounds(kGroupX, kGroupSqY, kGroupW, kGroupSqH);
    GroupSQ->SetColor(clAqua);
    GroupSQ->SetFont(groupFont);
    LblOPEN = new TLabel(GroupSQ);
    LblOPEN->SetCaption("OPEN");
    LblOPEN->SetBounds(8, 16, 50, 16);
    LblOPEN->OnClick = [this](TObject*) { Session.VolSq.LblOPENClick(); };
    LblCLOSE = new TLabel(GroupSQ);
    LblCLOSE->SetCaption("CLOSE");
    LblCLOSE->SetBounds(kGroupW - 58, 16, 50, 16);
    LblCLOSE->SetAlignment(TAlignment::taRightJustify);
    LblCLOSE->OnClick = [this](TObject*) { Session.VolSq.LblCLOSEClick(); };
    TrackSQ = new TTrackBar(GroupSQ);
    TrackSQ->SetRange(0, TVolumeSquelch::kMaxLevel);
    TrackSQ->SetBounds(8, 32, kGroupW - 16, 26);
    TrackSQ->OnChange = [this](TObject*) { Session.VolSq.TrackSQChange(TrackSQ->Position()); };
    GroupSQ->Hide();
    // The menu does not exist yet, so this call sets only the groups; CreateMenu calls again for
    // the check marks.
    SyncControls();
}

void TFrm_QM740C::CreateMenu()
{
    popup_ = new QMenu(Widget());
    // Adds an entry whose object name is the key MenuItem finds it by, so renaming one also means
    // changing the names in SyncControls. The action is the connection's context, so the
    // connection ends with it.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (TFrm_QM740C::*handler)(TObject*)) {
        QAction* action = menu->addAction(ToQString(caption));
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, action, [this, handler] { GuardEvent([&] { (this->*handler)(nullptr); }); });
        return action;
    };
    // The group is exclusive: checking Basic unchecks Extended and the reverse.
    auto* group = new QActionGroup(popup_);
    QAction* basic = item(popup_, "Basic1", "&Basic", &TFrm_QM740C::Basic1Click);
    QAction* extended = item(popup_, "Extended1", "&Extended", &TFrm_QM740C::Extended1Click);
    for (QAction* a : {basic, extended}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    popup_->addSeparator();
    // Qt flips the mark itself on a click, and SyncControls then sets it to the session's value.
    // setChecked does not emit triggered, so syncing never runs these handlers.
    item(popup_, "Volume1", "Volume", &TFrm_QM740C::Volume1Click)->setCheckable(true);
    item(popup_, "Squelch1", "Squelch", &TFrm_QM740C::Squelch1Click)->setCheckable(true);
    popup_->addSeparator();
    QMenu* help = popup_->addMenu("Help");
    help->menuAction()->setObjectName("Help1");
    item(help, "ReadOM1", "Contents", &TFrm_QM740C::ReadOM1Click);
    item(help, "AboutSS", "About QM740C KALD", &TFrm_QM740C::AboutSSClick);
    QAction* exit = item(popup_, "Exit1", "Exit", &TFrm_QM740C::Exit1Click);
    exit->setShortcut(QKeySequence("Alt+F4"));
    exit->setShortcutVisibleInContextMenu(true);
    popup_->addSeparator();
    SyncControls();
}

// The search is recursive, so entries inside the Help submenu are found too. The result is null
// for an unknown name or before the menu is made.
QAction* TFrm_QM740C::MenuItem(const char* name) const
{
    return popup_ ? popup_->findChild<QAction*>(name) : nullptr;
}

TPanelPicture* TFrm_QM740C::KeyPicture(TFaceKey key) const { return keys_[static_cast<size_t>(key)]; }

// Each run becomes a strip one pixel high with its right end excluded: Left 10 and Right 15 cover
// pixels 10 to 14.
QRegion TFrm_QM740C::WindowRegion() const
{
    QRegion region;
    for (const TOutlineRun& run : PanelOutline(ToPixels(face_)))
        region += QRect(run.Left, run.Y, run.Right - run.Left, 1);
    return region;
}

void TFrm_QM740C::ShowPicture(TFaceKey key, TPictureList list, int picture)
{
    if (TPanelPicture* control = KeyPicture(key)) control->SetImage(PictureOf(list, picture));
}

// Copies one way, from session to controls, so whatever a control showed before is overwritten.
void TFrm_QM740C::SyncControls()
{
    const TVolumeSquelch& v = Session.VolSq;
    if (popup_) {
        const auto check = [this](const char* name, bool on) {
            if (QAction* a = MenuItem(name)) a->setChecked(on);
        };
        check("Basic1", Session.Basic1Checked);
        check("Extended1", Session.Extended1Checked);
        check("Volume1", v.Volume1Checked);
        check("Squelch1", v.Squelch1Checked);
    }
    if (!GroupSQ) return;  // the controls are being made
    GroupVol->SetVisible(v.GroupVolVisible);
    GroupSQ->SetVisible(v.GroupSQVisible);
    TrackVOL->SetPosition(v.TrackVOL);
    ChkMUTE->SetChecked(v.ChkMUTE);
    TrackSQ->SetPosition(v.TrackSQ);
    // Starting from the group's font keeps the labels' face, size and weight, and only the colour
    // changes.
    TFont font = GroupSQ->Font();
    font.Color = v.OpenRed() ? clRed : kNavy;
    LblOPEN->SetFont(font);
    font.Color = v.CloseRed() ? clRed : kNavy;
    LblCLOSE->SetFont(font);
}

// Does nothing when the state is already right, so the destructor may call it after FormHide has.
// appWide_ is also what eventFilter tests before it takes keys or the wheel.
void TFrm_QM740C::InstallInputFilter(bool on)
{
    auto* filter = static_cast<PanelInputFilter*>(inputFilter_.get());
    if (!filter || filter->appWide_ == on || !qApp) return;
    filter->appWide_ = on;
    if (on)
        qApp->installEventFilter(filter);
    else
        qApp->removeEventFilter(filter);
    // The window's own activation stays watched either way.
    Widget()->installEventFilter(filter);
}

void TFrm_QM740C::FormShow(TObject*)
{
    // The filter goes on before the session starts: should the session end during its own
    // FormShow, the hiding that follows can still take the filter off again.
    InstallInputFilter(true);
    Session.FormShow();
}

void TFrm_QM740C::FormHide(TObject*)
{
    InstallInputFilter(false);
    Session.FormHide();
    // Releases the panel's key handling on hiding, without relying on a deactivation event from
    // the window.
    Session.Keys.Deactivate();
    // However the panel goes, the user gets the main window back.
    if (host_)
        host_->ShowMainWindow();
    else if (Application && Application->MainForm() && Application->MainForm() != this)
        Application->MainForm()->Show();
}

// Alt+F4 is the shortcut of Exit: closing the window is leaving online control by Exit.
void TFrm_QM740C::FormClose(TObject*, TCloseAction& action)
{
    Session.StopAll();
    // A form that is already hidden has left online control, so Exit runs only for a visible one.
    if (Visible()) Session.Exit1Click();
    // Hiding instead of freeing keeps the form and its session for the next showing.
    action = TCloseAction::caHide;
}

void TFrm_QM740C::FormActivate() { Session.Keys.Activate(); }

void TFrm_QM740C::FormDeactivate() { Session.Keys.Deactivate(); }

void TFrm_QM740C::End(bool lostLink)
{
    // Hiding comes first, so that the main window is back before it is given the status to show.
    Hide();
    if (lostLink && host_) host_->ShowScannerStatus("CER");
}

void TFrm_QM740C::ReadOM1Click(TObject*)
{
    // Without a host the entry does nothing.
    if (host_) host_->ShowHelp();
}

void TFrm_QM740C::AboutSSClick(TObject*)
{
    if (host_) host_->ShowAboutBox();
}

// Null when no panel exists, so callers must test the result.
TFrm_QM740C* GetFrontPanelForm() { return Frm_QM740C; }

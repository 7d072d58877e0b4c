/*
 * Implements a form as a top-level Qt window that stacks a menu bar above a client widget. Close
 * requests from the window manager and from code meet in Close(), which asks OnClose and then
 * hides or minimises the form, or ends the application for the main form. Showing and hiding go
 * through SetVisible, which fires the events and, on hiding, ends a modal showing. The setters for
 * border, icons and style store their field and rebuild the window flags from all three. Automatic
 * placement runs at creation and again at first show, unless moved_ says that code has moved the
 * form meanwhile.
 */
#include "platform/qt/Form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "platform/qt/Application.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Region.h"
#include "platform/qt/Screen.h"

// The window of a form: routes the window manager's close request through TForm::Close, so
// OnClose decides, and keeps the menu bar above the client area.
class FormWindow : public QWidget {
public:
    // Runs while the form's base class is still being constructed, so the reference is stored and
    // nothing is called through it yet.
    explicit FormWindow(TForm& form) : form_(form)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
    }

    QVBoxLayout* Layout() const { return layout_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An accepted event would let Qt hide the window by itself, leaving visible_ true and
        // OnHide unfired. Ignoring it leaves the outcome to Close().
        event->ignore();
        GuardEvent([this] { form_.Close(); });
    }

private:
    TForm& form_;
    QVBoxLayout* layout_;
};

// The base constructor receives the new window first; window_ then reads it back from Widget(),
// and client_ needs window_ as its parent, so the order of these members matters.
TForm::TForm(TComponent* owner)
    : TWinControl(owner, new FormWindow(*this), true),
      window_(static_cast<FormWindow*>(Widget())),
      client_(new QWidget(window_))
{
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->Layout()->addWidget(client_, 1);
    window_->resize(320, 240);
    ApplyWindowFlags();
}

// Runs in the destructor's body, while the form's own members still exist.
TForm::~TForm() { DestroyComponents(); }

AnsiString TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::SetCaption(std::string_view caption) { window_->setWindowTitle(ToQString(caption)); }

// The position is that of the frame, the size that of the window inside it: Qt knows a
// window's frame only once it is shown, and this way a placement recorded and applied again
// never grows by the frame.
int TForm::Left() const { return window_->x(); }
int TForm::Top() const { return window_->y(); }
int TForm::Width() const { return window_->width(); }
int TForm::Height() const { return window_->height(); }

void TForm::SetBounds(int left, int top, int width, int height)
{
    // These two styles pin the window with setFixedSize, which would clamp the resize below. The
    // limits are opened first and FixSizeIfBordered pins the new size afterwards.
    const bool fixed = borderStyle_ == TFormBorderStyle::bsSingle || borderStyle_ == TFormBorderStyle::bsDialog;
    if (fixed) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // A change of size alone does not count as a move: SetClientSize passes the present Left() and
    // Top(), so a form sized in its constructor is still centred later.
    if (left != Left() || top != Top()) moved_ = true;
    window_->move(left, top);
    window_->resize(std::max(1, width), std::max(1, height));
    FixSizeIfBordered();
    SizeChanged();
}

void TForm::PlaceByPosition()
{
    TRect area;
    if (position_ == TPosition::poDesigned || moved_ || !GetWorkArea(area)) return;
    QRect around(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
    const TForm* main = Application ? Application->MainForm() : nullptr;
    // The main form cannot be centred on itself, so it keeps the work area, as does a form created
    // before there is a main form.
    if (position_ == TPosition::poMainFormCenter && main && main != this)
        around = QRect(main->Left(), main->Top(), main->Width(), main->Height());
    // Wholly on the work area where it fits there, its top left corner on it in any case.
    const int left = std::max(area.Left, std::min(around.x() + (around.width() - Width()) / 2, area.Right - Width()));
    // Example: on a work area from 0 to 1040 a window 1100 high centres at -30, the lower limit
    // gives -60, and the outer maximum lifts it to 0, so the top edge stays reachable.
    const int top = std::max(area.Top, std::min(around.y() + (around.height() - Height()) / 2, area.Bottom - Height()));
    // Moves the window directly instead of through SetBounds, so moved_ stays false and the
    // placement at first show still takes place with the size the form has by then.
    window_->move(left, top);
}

// The client area spans the window's width; a hidden window's layout has not placed it yet.
int TForm::ClientWidth() const { return window_->width(); }

int TForm::ClientHeight() const
{
    // The layout settles the client area only when the window is laid out; ask it directly.
    int height = window_->height();
    if (menu_ && menu_->Bar()) height -= menu_->Bar()->sizeHint().height();
    return height;
}

void TForm::SetClientSize(int width, int height)
{
    // The inverse of ClientHeight: with a menu bar 22 pixels high, a client size of 400 by 300
    // makes a window of 400 by 322.
    const int menuHeight = (menu_ && menu_->Bar()) ? menu_->Bar()->sizeHint().height() : 0;
    SetBounds(Left(), Top(), width, height + menuHeight);
}

void TForm::SetMinimumSize(int width, int height)
{
    window_->setMinimumSize(std::max(0, width), std::max(0, height));
    SizeChanged();
}

void TForm::SetScrollRange(int width, int height)
{
    if (!scroller_) {
        // The controls stay on the client widget; a scroll area is put around it the first time.
        scroller_ = new QScrollArea(window_);
        scroller_->setFrameShape(QFrame::NoFrame);
        // The client widget grows with the scroll area, and its minimum size, set below, is what
        // makes scroll bars appear in a smaller window.
        scroller_->setWidgetResizable(true);
        scroller_->setPalette(client_->palette());
        // replaceWidget hands back the layout item of the replaced widget, which the caller has to
        // delete; the client widget itself lives on and moves into the scroll area.
        delete window_->Layout()->replaceWidget(client_, scroller_);
        scroller_->setWidget(client_);
    }
    client_->setMinimumSize(std::max(width, 0), std::max(height, 0));
}

void TForm::SetVisible(bool visible)
{
    if (visible == visible_) return;
    // Set before the handler runs, so that a Hide() inside OnShow is seen as a change and a second
    // Show() inside it returns at once.
    visible_ = visible;
    if (visible) {
        Fire(OnShow);
        if (!visible_) return;  // the show handler hid the form again
        // Comes after OnShow, so a position set by that handler counts as a move and is kept.
        if (!shownOnce_) PlaceByPosition();
        shownOnce_ = true;
        window_->show();
    } else {
        window_->hide();
        Fire(OnHide);
        // Last, so the modal runner is told after the window is hidden and OnHide has run.
        if (endModal_) endModal_();
    }
}

void TForm::Show()
{
    SetVisible(true);
    BringToFront();
}

void TForm::BringToFront()
{
    window_->raise();
    window_->activateWindow();
}

void TForm::Close()
{
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) {
        // A copy is called, so the handler may replace or clear OnClose while it runs.
        TCloseEvent handler = OnClose;
        handler(this, action);
    }
    if (action == TCloseAction::caNone) return;
    // For the main form any action but caNone ends the message loop; the form is not hidden here
    // and OnHide does not fire.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == TCloseAction::caHide)
        Hide();
    else
        SetWindowState(TWindowState::wsMinimized);
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates state = window_->windowState();
    // Qt can report minimised and maximised together; such a window counts as minimised.
    if (state & Qt::WindowMinimized) return TWindowState::wsMinimized;
    if (state & Qt::WindowMaximized) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    // Clears just these two bits, so that other states such as full screen are kept.
    Qt::WindowStates flags = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == TWindowState::wsMinimized) flags |= Qt::WindowMinimized;
    if (state == TWindowState::wsMaximized) flags |= Qt::WindowMaximized;
    window_->setWindowState(flags);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
    FixSizeIfBordered();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    ApplyWindowFlags();
}

QWidget* TForm::ClientWidget() const { return client_; }

void TForm::SetWindowRegion(const TRegion& region)
{
    if (region.Empty())
        window_->clearMask();
    else
        window_->setMask(region.Qt());
}

bool TForm::StartWindowDrag()
{
    // Null until the native window exists, in which case no drag starts.
    QWindow* handle = window_->windowHandle();
    return handle && handle->startSystemMove();
}

TControl* TForm::ActiveControl() const
{
    // The window remembers its focus widget while inactive, so this works then too.
    TControl* control = ControlOf(window_->focusWidget());
    return control == this ? nullptr : control;
}

bool TForm::CommitFocusedControl()
{
    TControl* control = ActiveControl();
    auto* input = dynamic_cast<TInputEvents*>(control);
    // A control without input events, or no focused control, has nothing to check and passes.
    return !input || input->RunExitCheck(control);
}

void TForm::MoveFocusCommitted(QWidget* widget)
{
    TControl* control = ActiveControl();
    if (!widget || ControlOf(widget) == control) return;
    auto* input = dynamic_cast<TInputEvents*>(control);
    // The skip holds just for this one focus change and is taken back afterwards, so that later
    // moves run the check again.
    if (input) input->SkipNextExit(true);
    widget->setFocus(Qt::OtherFocusReason);
    if (input) input->SkipNextExit(false);
}

TForm* GetParentForm(TControl* control)
{
    while (control && !dynamic_cast<TForm*>(control)) control = control->Parent();
    return static_cast<TForm*>(control);
}

void TForm::AfterConstruction()
{
    // Before OnCreate, so the handler sees the placed position and may override it.
    PlaceByPosition();
    Fire(OnCreate);
}

void TForm::BeforeDestruction()
{
    if (OnDestroy) {
        TNotifyEvent handler = OnDestroy;
        handler(this);
    }
}

void TForm::AttachMenu(TMainMenu* menu)
{
    menu_ = menu;
    window_->Layout()->setMenuBar(menu->Bar());
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags =
        borderStyle_ == TFormBorderStyle::bsDialog ? Qt::Dialog : Qt::Window;
    if (borderStyle_ == TFormBorderStyle::bsNone) flags |= Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default title bar buttons, so the ones added below are
    // those shown. A bsDialog form gets no maximise button even with Maximize set.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_.Minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_.Maximize && borderStyle_ == TFormBorderStyle::bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (formStyle_ == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a visible window, so it is shown again directly; visible_ does not
    // change and neither OnShow nor OnHide fires.
    const bool wasShown = window_->isVisible();
    window_->setWindowFlags(flags);
    if (wasShown) window_->show();
}

void TForm::FixSizeIfBordered()
{
    if (borderStyle_ == TFormBorderStyle::bsSingle || borderStyle_ == TFormBorderStyle::bsDialog)
        window_->setFixedSize(window_->size());
}

void TForm::Fire(const TNotifyEvent& event)
{
    if (!event) return;
    // The argument refers to the event member itself; the copy keeps the running function alive if
    // the handler assigns that member.
    TNotifyEvent handler = event;
    handler(this);
}

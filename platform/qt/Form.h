#pragma once
// The class library's form: a top-level window that lives from its creation to the end of the
// program and is shown and hidden as needed.
//
// Life: the constructor builds the controls; AfterConstruction (run by CreateForm or NewForm)
// fires OnCreate, after the derived constructor's body. TComponent::Free fires OnDestroy
// before any destructor runs.
// Closing: Close(), the window's close box and Alt+F4 all ask OnClose, whose action starts as
// caHide; caNone refuses, caHide hides, caMinimize minimises. When the application's main form
// closes, the application's message loop ends.
// Placement: Left and Top are the window frame's position in screen pixels, Width and Height
// the window's size inside its frame; ClientWidth and ClientHeight are the area below the menu.

#include <functional>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"

class QWidget;
class TMainMenu;
class FormWindow;
class TRegion;

enum class TCloseAction { caNone, caHide, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
// Where a form stands before it is first shown: where its design put it, centred on the desktop's
// work area, or centred on the application's main form (on the work area for the main form
// itself). A form takes that place when it is created, so one that is never shown has it too,
// and again when it is first shown, unless it was moved in between. No form here has a designed
// place, so the default is the main form's centre.
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

struct TBorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
    static TBorderIcons None() { return {false, false, false}; }
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);

    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    // The smallest size a sizable window can be given, by the user or by SetBounds (the class
    // library's Constraints.MinWidth and MinHeight); a smaller window grows to it.
    void SetMinimumSize(int width, int height);
    // The size of the area the window's controls can fill (the class library's scroll bar
    // ranges): a window smaller than that shows scroll bars and scrolls its controls; 0 for
    // none in that direction.
    void SetScrollRange(int width, int height);

    void SetVisible(bool visible) override;
    void Show();
    void Hide() { SetVisible(false); }
    void Close();
    void BringToFront();

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position) { position_ = position; }

    QWidget* ClientWidget() const override;
    TMainMenu* Menu() const { return menu_; }

    // The control that has the focus in this window, or gets it when the window is activated;
    // nullptr for none.
    TControl* ActiveControl() const;
    // Runs the exit check (OnExit) of the focused control, as moving the focus away would, but
    // leaves the focus where it is; false when the check refused (its handler put the focus
    // back). Save, Print, Close and the like call it first and stop on false; it works also
    // while the window is not active.
    bool CommitFocusedControl();
    // Platform internal: gives the focus to widget after CommitFocusedControl passed, without
    // running the focused control's exit check a second time.
    void MoveFocusCommitted(QWidget* widget);

    // Shapes the window: only the region's pixels (client coordinates) are shown and take the
    // mouse. An empty region gives the whole window back.
    void SetWindowRegion(const TRegion& region);
    // The window manager moves the window with the mouse until the button is released, as a
    // drag on a caption does (for a window without a caption); false when it cannot.
    bool StartWindowDrag();

    // Modal use (Modal.h): shows the form, waits until ModalResult is set or the form is hidden,
    // hides it and returns the result (mrCancel when it was hidden without one).
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    // A result other than 0 ends a modal showing.
    void SetModalResult(int result);
    // Platform internal: what the modal runner does when the showing ends.
    void SetModalEndHandler(std::function<void()> handler) { endModal_ = std::move(handler); }

    // Fires OnCreate; called once, right after the constructor.
    void AfterConstruction();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

protected:
    void BeforeDestruction() override;

private:
    friend class TMainMenu;
    friend class FormWindow;
    void AttachMenu(TMainMenu* menu);
    void ApplyWindowFlags();
    void PlaceByPosition();
    void FixSizeIfBordered();
    void Fire(const TNotifyEvent& event);

    FormWindow* window_;
    QWidget* client_;
    class QScrollArea* scroller_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TPosition position_ = TPosition::poMainFormCenter;
    bool moved_ = false;  // moved since its creation, by a placement or its own code
    bool shownOnce_ = false;
    int modalResult_ = 0;
    std::function<void()> endModal_;
};

// The form that holds control (the control itself when it is a form); nullptr for none.
TForm* GetParentForm(TControl* control);

// Creates a form and fires its OnCreate, as the application's CreateForm does.
template <class T>
T* NewForm(TComponent* owner)
{
    T* form = new T(owner);
    form->AfterConstruction();
    return form;
}

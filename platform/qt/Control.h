#pragma once
// The base of every visible control: a component that owns one Qt widget.
//
// A control is owned by its parent (a form, a tab sheet, a panel), which frees it; its widget
// is a child of the parent's client widget and is placed by Left, Top, Width and Height in
// client coordinates, as the class library places controls. Visible is the control's own flag,
// independent of whether its parent shows. Event handlers that Qt calls run through
// GuardEvent (Application.h), so an exception is shown and the program goes on.
//
// A new control kind is a subclass that creates its widget, hands it to TControl and connects
// the widget's signals to its handlers (see StdCtrls.cpp).
//
// Every control reports its size changes (OnResize, also while hidden, when the program sets
// its bounds) and the mouse over it: OnMouseDown, OnMouseMove and OnMouseUp with the position
// in the control's own coordinates. A press goes to the control under the mouse only, not
// also to the controls that hold it; while a button is held the moves and the release go to
// the control that got the press.
//
// A request for the context menu (a right click, the menu key) goes to OnContextPopup first,
// with the position in the control's own coordinates; a handler that sets handled ends it.
// Left unhandled, the control's own menu may take it, else the control that holds it hears it.

#include <functional>

#include <QPointer>
#include <QWidget>

#include "platform/qt/Component.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Keys.h"

class TWinControl;

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;

class TControl : public TComponent {
public:
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    TWinControl* Parent() const { return parent_; }
    // The control whose widget is widget or holds it (as a combo box holds its edit field);
    // nullptr when there is none below the window.
    static TControl* ControlOf(QWidget* widget);

    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);
    void SetFocus();
    bool Focused() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TContextPopupEvent OnContextPopup;

protected:
    // A child control: owned by parent, its widget placed in the parent's client widget.
    TControl(TWinControl* parent, QWidget* widget);
    // A window of its own (a form): owned by owner, the widget is top-level.
    TControl(TComponent* owner, QWidget* widget, bool topLevel);

    // Runs OnClick guarded; the subclasses call it from their widget's signal.
    void Click();
    // Runs OnResize when the widget's size differs from the one last reported.
    void SizeChanged();

    bool visible_;

private:
    class Events_;
    friend class Events_;

    QPointer<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int reportedWidth_ = -1;
    int reportedHeight_ = -1;
    TColor color_ = clDefault;
    TFont font_;
};

// A control that holds other controls.
class TWinControl : public TControl {
public:
    // The widget in which the children are placed.
    virtual QWidget* ClientWidget() const { return Widget(); }

protected:
    using TControl::TControl;
};

#pragma once
// The main menu of a form, pop-up menus, and their items. An item with sub-items is a drop-down
// menu; an item without is a command whose OnClick runs when it is chosen. Captions take "&"
// before the access key, as in the class library.
//
// An item's shortcut runs its OnClick before the focused control sees the key (an enabled item
// only; a disabled one lets the key through). A main-menu item's shortcut works anywhere in its
// form; a pop-up item's only while a control that the menu is attached to has the focus.

#include <functional>
#include <string_view>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/core/AnsiString.h"
#include "platform/core/InputCodes.h"
#include "platform/qt/Component.h"

class TControl;
class TForm;
class TPopupMenu;

// A key with its modifiers in one number, as the class library codes shortcuts.
using TShortCut = WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(WORD key, TShiftState shift);

class TMenuItem : public TComponent {
public:
    // A top-level item of the menu bar, or a sub-item of parent.
    TMenuItem(class TMainMenu* menu, std::string_view caption);
    TMenuItem(TMenuItem* parent, std::string_view caption);
    // An item of a pop-up menu.
    TMenuItem(TPopupMenu* menu, std::string_view caption);
    ~TMenuItem() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    TShortCut ShortCutKey() const { return shortCut_; }
    // 0 removes the shortcut.
    void SetShortCut(TShortCut shortCut);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;

    // Chooses the item as the user does.
    void Click();

    QAction* Action() const { return action_; }

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    QMenu* SubMenu();
    void Connect();

    QPointer<QAction> action_;
    TPopupMenu* popup_ = nullptr;  // the pop-up menu the item belongs to, at any depth
    TShortCut shortCut_ = 0;
    QPointer<QMenu> subMenu_;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm* form);
    ~TMainMenu() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    QMenuBar* Bar() const { return bar_; }

private:
    friend class TMenuItem;
    QPointer<QMenuBar> bar_;
    std::vector<TMenuItem*> items_;
};

// A menu that pops up over a control: on a right click on a control it is attached to, or when
// the program calls Popup. PopupComponent is the control it popped up from last (or what the
// program set), for the items' handlers to act on.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

    // Shows the menu at the screen point and returns at once; a chosen item's OnClick runs later.
    void Popup(int x, int y);
    // Platform internal, for the controls' PopupMenu: the control's right click pops the menu up
    // from it, and the items' shortcuts work while it has the focus. forget runs when the menu
    // goes first, so the control drops its pointer.
    void AttachTo(TControl* control, std::function<void()> forget);
    void DetachFrom(TControl* control);
    void PopupFrom(TControl* control, int x, int y);

    QMenu* Menu() const { return menu_; }

private:
    friend class TMenuItem;
    void AddShortCutAction(QAction* action);
    std::vector<QAction*> Actions() const;

    QPointer<QMenu> menu_;
    std::vector<TMenuItem*> items_;
    struct Attached {
        TControl* control;
        std::function<void()> forget;
    };
    std::vector<Attached> controls_;
    TComponent* popupComponent_ = nullptr;
};

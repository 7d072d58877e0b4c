/*
 * Builds menu bars, pop-up menus and their items on QMenuBar, QMenu and QAction. An item enters
 * itself in its parent's list when constructed and brings its own action; a QMenu for sub-items is
 * made when first needed. Shortcuts of a pop-up menu work through the attached controls: their
 * widgets carry the menu's actions, those present at AttachTo and those added later through
 * AddShortCutAction. Menus and items destroy their components before their Qt objects.
 */
#include "platform/qt/Menus.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <QContextMenuEvent>
#include <QKeySequence>

#include "platform/qt/Application.h"
#include "platform/qt/Control.h"
#include "platform/qt/Form.h"
#include "platform/qt/QtText.h"

TShortCut ShortCut(WORD key, TShiftState shift)
{
    // The key keeps to the low 12 bits, clear of the modifier flags; SequenceOf takes the code
    // apart with the same mask.
    TShortCut code = key & 0x0FFF;
    if (shift.Shift) code |= scShift;
    if (shift.Ctrl) code |= scCtrl;
    if (shift.Alt) code |= scAlt;
    return code;
}

namespace {

// The Qt key of a virtual key code; Qt::Key_unknown for one that has none.
int QtKeyOf(WORD key)
{
    // Qt uses the same codes for capital letters and digits. The function keys lie in a row in
    // both, so VK_F1 + 4 becomes Key_F5.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
    if (key >= VK_F1 && key < VK_F1 + 12) return Qt::Key_F1 + (key - VK_F1);
    switch (key) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

QKeySequence SequenceOf(TShortCut shortCut)
{
    const int key = QtKeyOf(shortCut & 0x0FFF);
    // An empty sequence takes the shortcut off the action, for code 0 as for a key without a Qt
    // counterpart.
    if (shortCut == 0 || key == Qt::Key_unknown) return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption)
    : TComponent(menu), action_(new QAction(ToQString(caption), menu->Bar()))
{
    menu->items_.push_back(this);
    menu->Bar()->addAction(action_);
    Connect();
}

// popup_ is handed down from the parent, so items at any depth know their pop-up menu and add
// their shortcuts to its controls. It stays null under a main menu.
TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption)
    : TComponent(parent), action_(new QAction(ToQString(caption), parent->SubMenu())), popup_(parent->popup_)
{
    parent->items_.push_back(this);
    parent->SubMenu()->addAction(action_);
    if (popup_) popup_->AddShortCutAction(action_);
    Connect();
}

TMenuItem::TMenuItem(TPopupMenu* menu, std::string_view caption)
    : TComponent(menu), action_(new QAction(ToQString(caption), menu->Menu())), popup_(menu)
{
    menu->items_.push_back(this);
    menu->Menu()->addAction(action_);
    menu->AddShortCutAction(action_);
    Connect();
}

void TMenuItem::Connect()
{
    // A pop-up item's shortcut belongs to the controls the menu is attached to.
    action_->setShortcutContext(popup_ ? Qt::WidgetShortcut : Qt::WindowShortcut);
    // A click, a key in the menu and the shortcut all arrive here as triggered. With the action as
    // context, the connection ends when the action is deleted.
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    // Sub-items go first (they belong to this item's menu), then the action and the menu.
    DestroyComponents();
    delete action_.data();
    delete subMenu_.data();
}

QMenu* TMenuItem::SubMenu()
{
    if (!subMenu_) {
        // The menu is made at the first request, so an item without sub-items stays a plain entry.
        // It has no Qt parent; the destructor deletes it.
        subMenu_ = new QMenu();
        action_->setMenu(subMenu_);
    }
    return subMenu_;
}

AnsiString TMenuItem::Caption() const { return FromQString(action_->text()); }
void TMenuItem::SetCaption(std::string_view caption) { action_->setText(ToQString(caption)); }
bool TMenuItem::Enabled() const { return action_->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    action_->setShortcut(SequenceOf(shortCut));
}

bool TMenuItem::Visible() const { return action_->isVisible(); }
void TMenuItem::SetVisible(bool visible) { action_->setVisible(visible); }

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Click()
{
    // Click can also be called from code, where Qt does not hold back a disabled action, so the
    // state is tested here.
    if (!OnClick || !action_->isEnabled()) return;
    // The copy keeps the running function alive if the handler sets OnClick anew.
    TNotifyEvent handler = OnClick;
    GuardEvent([&] { handler(this); });
}

TMainMenu::TMainMenu(TForm* form) : TComponent(form), bar_(new QMenuBar())
{
    // The bar stays inside the window even where the desktop offers a menu bar of its own.
    bar_->setNativeMenuBar(false);
    // The bar lies on the form: without colours of its own it would take the form's background
    // and the desktop's text colour, black on black on a black form.
    QPalette palette = QApplication::palette(bar_);
    // Writing each colour back to itself marks it as set, and a set colour is not taken from the
    // parent widget.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                     QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, palette.color(group, role));
    bar_->setPalette(palette);
    bar_->setAutoFillBackground(true);
    form->AttachMenu(this);
}

TMainMenu::~TMainMenu()
{
    // The items go before the bar: each deletes its own action, which is a child of the bar.
    DestroyComponents();
    delete bar_.data();
}

TMenuItem* TMainMenu::Items(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(new QMenu()) {}

TPopupMenu::~TPopupMenu()
{
    // The controls are told first, while the menu is still whole. A forget function must not call
    // AttachTo or DetachFrom, which would change the list during this loop.
    for (const Attached& attached : controls_)
        if (attached.forget) attached.forget();
    DestroyComponents();
    // Its actions go with it, and with them the shortcuts of the controls.
    delete menu_.data();
}

TMenuItem* TPopupMenu::Items(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

void TPopupMenu::Popup(int x, int y) { menu_->popup(QPoint(x, y)); }

void TPopupMenu::PopupFrom(TControl* control, int x, int y)
{
    // Set before the menu shows, so the click handlers can tell which control it was opened for.
    // popup() returns at once, so the value stays after this call.
    popupComponent_ = control;
    Popup(x, y);
}

void TPopupMenu::AttachTo(TControl* control, std::function<void()> forget)
{
    if (!control || !control->Widget()) return;
    // Attaching again replaces the earlier entry and its forget function, so a control stands in
    // the list once.
    DetachFrom(control);
    controls_.push_back({control, std::move(forget)});
    for (QAction* action : Actions()) control->Widget()->addAction(action);
}

void TPopupMenu::DetachFrom(TControl* control)
{
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [control](const Attached& attached) { return attached.control == control; });
    if (it == controls_.end()) return;
    controls_.erase(it);
    // A control may have no widget any more; its entry is gone by then all the same.
    if (QWidget* widget = control->Widget())
        for (QAction* action : Actions()) widget->removeAction(action);
    if (popupComponent_ == control) popupComponent_ = nullptr;
}

// Collects the actions of the whole item tree, sub-items included, with a list of pending items
// instead of recursion. The order is not the menu's: A with sub-item A1, then B, gives B, A, A1,
// which does not matter for shortcuts.
std::vector<QAction*> TPopupMenu::Actions() const
{
    std::vector<QAction*> actions;
    std::vector<TMenuItem*> pending(items_.begin(), items_.end());
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        if (item->action_) actions.push_back(item->action_);
        pending.insert(pending.end(), item->items_.begin(), item->items_.end());
    }
    return actions;
}

// Items call this from their constructors, so one created after AttachTo has its shortcut in the
// controls attached earlier too.
void TPopupMenu::AddShortCutAction(QAction* action)
{
    for (const Attached& attached : controls_)
        if (attached.control->Widget()) attached.control->Widget()->addAction(action);
}

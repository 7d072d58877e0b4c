#include "platform/qt/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/QtText.h"

TMenuItem::TMenuItem(TMainMenu* menu, std::string_view caption)
    : TComponent(menu), action_(new QAction(ToQString(caption), menu->Bar()))
{
    menu->items_.push_back(this);
    menu->Bar()->addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

TMenuItem::TMenuItem(TMenuItem* parent, std::string_view caption)
    : TComponent(parent), action_(new QAction(ToQString(caption), parent->SubMenu()))
{
    parent->items_.push_back(this);
    parent->SubMenu()->addAction(action_);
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
        subMenu_ = new QMenu();
        action_->setMenu(subMenu_);
    }
    return subMenu_;
}

AnsiString TMenuItem::Caption() const { return FromQString(action_->text()); }
void TMenuItem::SetCaption(std::string_view caption) { action_->setText(ToQString(caption)); }
bool TMenuItem::Enabled() const { return action_->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
bool TMenuItem::Visible() const { return action_->isVisible(); }
void TMenuItem::SetVisible(bool visible) { action_->setVisible(visible); }

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Click()
{
    if (!OnClick || !action_->isEnabled()) return;
    TNotifyEvent handler = OnClick;
    GuardEvent([&] { handler(this); });
}

TMainMenu::TMainMenu(TForm* form) : TComponent(form), bar_(new QMenuBar())
{
    bar_->setNativeMenuBar(false);
    form->AttachMenu(this);
}

TMainMenu::~TMainMenu()
{
    DestroyComponents();
    delete bar_.data();
}

TMenuItem* TMainMenu::Items(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

#pragma once
// The main menu of a form and its items. An item with sub-items is a drop-down menu; an item
// without is a command whose OnClick runs when it is chosen. Captions take "&" before the
// access key, as in the class library.

#include <string_view>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/core/AnsiString.h"
#include "platform/qt/Component.h"

class TForm;

class TMenuItem : public TComponent {
public:
    // A top-level item of the menu bar, or a sub-item of parent.
    TMenuItem(class TMainMenu* menu, std::string_view caption);
    TMenuItem(TMenuItem* parent, std::string_view caption);
    ~TMenuItem() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;

    // Chooses the item as the user does.
    void Click();

    QAction* Action() const { return action_; }

    TNotifyEvent OnClick;

private:
    QMenu* SubMenu();

    QPointer<QAction> action_;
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

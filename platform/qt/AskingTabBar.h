#pragma once
// Platform internal: a tab bar that asks before the user changes its tab, by a click, the arrow
// keys or Ctrl+Tab in the tab widget (TabKeySwitch). The wheel changes no tab.

#include <functional>

#include <QTabBar>

class QKeyEvent;

class AskingTabBar : public QTabBar {
public:
    // mayChange runs before a user change; false keeps the current tab.
    explicit AskingTabBar(std::function<bool()> mayChange) : mayChange_(std::move(mayChange)) {}

    // Changes to the tab as the user does; false when refused or not a tab to change to.
    bool RequestTab(int index);
    // The tab that Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown or Ctrl+PageUp select, going round;
    // -1 when the key is none of these.
    int TabForWindowKey(const QKeyEvent& event) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The next enabled tab from the current one in steps of step; wraps round when asked.
    int NextEnabled(int step, bool wrap) const;

    std::function<bool()> mayChange_;
};

#pragma once
// Platform internal: a tab bar that asks before the user changes its tab, by a click, the arrow
// keys or Ctrl+Tab in the tab widget (TabKeySwitch). The wheel changes no tab.
//
// Multi-line: the tabs that do not fit the tab widget's width go on into further rows, each row
// spread over the whole width, and the row that holds the current tab is drawn nearest the
// pages, as the desktop's multi-line tabs are.

#include <functional>
#include <vector>

#include <QRect>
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

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    int RowCount() const;
    // The tab's rectangle as drawn (also in one row); empty for a hidden tab.
    QRect TabRect(int index) const;
    // The tab under a point, -1 for none.
    int TabIndexAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The next enabled tab from the current one in steps of step; wraps round when asked.
    int NextEnabled(int step, bool wrap) const;

    // The rows of visible tabs in the order they fill, for the width the tab widget gives.
    std::vector<std::vector<int>> Rows() const;
    // Every tab's rectangle in several rows, laid out once; empty for a hidden tab.
    std::vector<QRect> MultiLineRects() const;
    int RowHeight() const;
    int AvailableWidth() const;

    std::function<bool()> mayChange_;
    bool multiLine_ = false;
};

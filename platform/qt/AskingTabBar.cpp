#include "platform/qt/AskingTabBar.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QWheelEvent>

void AskingTabBar::SetMultiLine(bool multiLine)
{
    multiLine_ = multiLine;
    setUsesScrollButtons(!multiLine);
    if (multiLine) setElideMode(Qt::ElideNone);
    updateGeometry();
    update();
}

int AskingTabBar::AvailableWidth() const
{
    const QWidget* owner = parentWidget();
    return std::max(owner ? owner->width() : width(), 1);
}

int AskingTabBar::RowHeight() const
{
    int height = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) height = std::max(height, tabSizeHint(i).height());
    return height;
}

std::vector<std::vector<int>> AskingTabBar::Rows() const
{
    std::vector<std::vector<int>> rows;
    const int width = AvailableWidth();
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        const int tab = tabSizeHint(i).width();
        if (rows.empty() || (used + tab > width && !rows.back().empty())) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += tab;
    }
    return rows;
}

int AskingTabBar::RowCount() const
{
    return multiLine_ ? std::max(static_cast<int>(Rows().size()), 1) : 1;
}

std::vector<QRect> AskingTabBar::MultiLineRects() const
{
    std::vector<QRect> rects(static_cast<size_t>(count()));
    const std::vector<std::vector<int>> rows = Rows();
    const int n = static_cast<int>(rows.size());
    int currentRow = 0;
    for (int r = 0; r < n; ++r)
        if (std::find(rows[r].begin(), rows[r].end(), currentIndex()) != rows[r].end()) currentRow = r;
    const int height = RowHeight();
    const int width = AvailableWidth();
    for (int r = 0; r < n; ++r) {
        const std::vector<int>& row = rows[static_cast<size_t>(r)];
        // The rows after the current one come first, so the current one ends at the bottom.
        const int line = (r - currentRow - 1 + 2 * n) % n;
        int natural = 0;
        for (int i : row) natural += tabSizeHint(i).width();
        // Each row is spread over the width; the last tab takes what rounding leaves.
        const int share = std::max(width - natural, 0) / static_cast<int>(row.size());
        int x = 0;
        for (size_t k = 0; k < row.size(); ++k) {
            const int spread = tabSizeHint(row[k]).width() + share;
            const int w = k + 1 == row.size() ? std::max(width - x, spread) : spread;
            rects[static_cast<size_t>(row[k])] = QRect(x, line * height, w, height);
            x += spread;
        }
    }
    return rects;
}

QRect AskingTabBar::TabRect(int index) const
{
    if (index < 0 || index >= count() || !isTabVisible(index)) return {};
    if (!multiLine_) return tabRect(index);
    return MultiLineRects()[static_cast<size_t>(index)];
}

int AskingTabBar::TabIndexAt(const QPoint& point) const
{
    if (!multiLine_) return tabAt(point);
    const std::vector<QRect> rects = MultiLineRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].contains(point)) return static_cast<int>(i);
    return -1;
}

QSize AskingTabBar::sizeHint() const
{
    if (!multiLine_) return QTabBar::sizeHint();
    return QSize(AvailableWidth(), RowCount() * RowHeight());
}

QSize AskingTabBar::minimumSizeHint() const
{
    if (!multiLine_) return QTabBar::minimumSizeHint();
    return QSize(1, RowCount() * RowHeight());
}

void AskingTabBar::paintEvent(QPaintEvent* event)
{
    if (!multiLine_) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const std::vector<QRect> rects = MultiLineRects();
    // The current tab last, so that it is drawn over its neighbours.
    std::vector<int> order;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && i != currentIndex()) order.push_back(i);
    if (currentIndex() >= 0) order.push_back(currentIndex());
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = rects[static_cast<size_t>(i)];
        option.position = QStyleOptionTab::Middle;
        option.selectedPosition = QStyleOptionTab::NotAdjacent;
        // The bar's own hover follows its one-row places: no hover look here.
        option.state &= ~QStyle::State_MouseOver;
        painter.drawControl(QStyle::CE_TabBarTab, option);
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = option.rect.adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

bool AskingTabBar::RequestTab(int index)
{
    if (index < 0 || index >= count() || index == currentIndex() || !isTabEnabled(index)) return false;
    if (mayChange_ && !mayChange_()) return false;
    setCurrentIndex(index);
    return currentIndex() == index;
}

int AskingTabBar::NextEnabled(int step, bool wrap) const
{
    const int n = count();
    int index = currentIndex();
    for (int tries = 0; tries < n; ++tries) {
        index += step;
        if (wrap) index = (index + n) % n;
        if (index < 0 || index >= n) return -1;
        if (isTabEnabled(index)) return index;
    }
    return -1;
}

int AskingTabBar::TabForWindowKey(const QKeyEvent& event) const
{
    if (!(event.modifiers() & Qt::ControlModifier)) return -1;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_PageDown: return NextEnabled((event.modifiers() & Qt::ShiftModifier) ? -1 : 1, true);
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: return NextEnabled(-1, true);
    default: return -1;
    }
}

void AskingTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = TabIndexAt(event->position().toPoint());
        if (index >= 0 && index != currentIndex()) {
            RequestTab(index);
            event->accept();
            return;
        }
    }
    // The bar's own press handling knows only its one-row places.
    if (multiLine_) {
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void AskingTabBar::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0) {
        QTabBar::keyPressEvent(event);
        return;
    }
    RequestTab(NextEnabled(step, false));
    event->accept();
}

void AskingTabBar::wheelEvent(QWheelEvent* event) { event->ignore(); }

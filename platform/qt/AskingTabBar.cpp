#include "platform/qt/AskingTabBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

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
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && index != currentIndex()) {
            RequestTab(index);
            event->accept();
            return;
        }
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

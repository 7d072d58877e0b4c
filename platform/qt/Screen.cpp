#include "platform/qt/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<TRect> overrideArea;
}

bool GetWorkArea(TRect& area)
{
    if (overrideArea) {
        if (overrideArea->Right <= overrideArea->Left) return false;
        area = *overrideArea;
        return true;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    if (available.isEmpty()) return false;
    area = TRect{available.x(), available.y(), available.x() + available.width(),
                 available.y() + available.height()};
    return true;
}

void SetWorkAreaOverride(std::optional<TRect> area) { overrideArea = area; }

#include "platform/qt/QtWindowPoster.h"

#include <QMetaObject>

TWindowPoster MakeQtWindowPoster(QObject* context)
{
    return [context](TWindowCall call) {
        QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    };
}

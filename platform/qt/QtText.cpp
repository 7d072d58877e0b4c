#include "platform/qt/QtText.h"

#include <QByteArray>

std::string FromQString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

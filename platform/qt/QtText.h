#pragma once
// Text crosses into Qt as Latin-1 both ways, so every byte of a name survives the round trip.

#include <QString>
#include <string>
#include <string_view>

inline QString ToQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text);

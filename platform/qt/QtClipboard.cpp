/*
 * Reads and writes Qt's application-wide clipboard, converting between AnsiString and QString on
 * the way.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/QtText.h"

AnsiString QtClipboard::GetText() { return FromQString(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(const AnsiString& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

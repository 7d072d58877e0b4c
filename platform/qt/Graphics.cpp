/*
 * Translates the class library's colours and fonts into Qt's and puts them on a widget through its
 * palette and font. clDefault leaves the palette as it is, and unset font parts come from the
 * widget's present font.
 */
#include "platform/qt/Graphics.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QWidget>

#include "platform/qt/QtText.h"

QColor ToQColor(TColor color)
{
    // Red is the lowest byte: 0xF0CAA6 gives red 0xA6, green 0xCA, blue 0xF0. The top byte is
    // dropped, so clDefault would come out black; callers test for it first.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font, const QFont& base)
{
    QFont qfont = base;
    if (!font.Name.empty()) qfont.setFamily(ToQString(font.Name));
    if (font.Height > 0) qfont.setPixelSize(font.Height);
    // Unlike name and height, the three styles have no unset value and replace those of base.
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    return qfont;
}

namespace {

// Widgets that paint their own face with the Base colour (lists, edits, combo boxes, spin
// boxes, progress grooves); a label or a panel paints with Window.
bool PaintsWithBase(const QWidget& widget)
{
    return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QProgressBar*>(&widget);
}

}  // namespace

void ApplyBackground(QWidget& widget, TColor color)
{
    if (color == clDefault) return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    // Without this a list or edit would keep its old face, since it does not paint with Window.
    if (PaintsWithBase(widget)) palette.setColor(QPalette::Base, ToQColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void ApplyFont(QWidget& widget, const TFont& font)
{
    widget.setFont(ToQFont(font, widget.font()));
    if (font.Color != clDefault) {
        QPalette palette = widget.palette();
        // Widgets draw their text with different roles (labels, buttons, edits), so the three are
        // set together.
        palette.setColor(QPalette::WindowText, ToQColor(font.Color));
        palette.setColor(QPalette::ButtonText, ToQColor(font.Color));
        palette.setColor(QPalette::Text, ToQColor(font.Color));
        widget.setPalette(palette);
    }
}

#include "platform/qt/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/QtText.h"

TCanvas::TCanvas(QPainter& painter, const TFont& font, const TBrush& brush)
    : Brush(brush), Font(font), painter_(painter), baseFont_(painter.font())
{
}

namespace {

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top); }

}  // namespace

void TCanvas::FillRect(const TRect& rect) { painter_.fillRect(ToQRect(rect), ToQColor(Brush.Color)); }

void TCanvas::ApplyFont()
{
    painter_.setFont(ToQFont(Font, baseFont_));
    painter_.setPen(ToQColor(Font.Color == clDefault ? clBlack : Font.Color));
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    ApplyFont();
    const QFontMetrics metrics(painter_.font());
    painter_.drawText(x, y + metrics.ascent(), ToQString(text));
}

void TCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text)
{
    painter_.save();
    painter_.setClipRect(ToQRect(clip), Qt::IntersectClip);
    TextOut(x, y, text);
    painter_.restore();
}

int TCanvas::TextWidth(std::string_view text)
{
    return QFontMetrics(ToQFont(Font, baseFont_)).horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(std::string_view) { return QFontMetrics(ToQFont(Font, baseFont_)).height(); }

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    painter_.setPen(ToQColor(Pen.Color));
    painter_.drawLine(x1, y1, x2, y2);
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    QPen pen(ToQColor(clBlack));
    pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1));
}

void TCanvas::SetClipRect(const TRect& rect) { painter_.setClipRect(ToQRect(rect), Qt::IntersectClip); }

/*
 * Carries out the class library's drawing calls with QPainter, on one of two targets: a painter
 * lent for the duration of a paint, or the image of a bitmap. The drawing methods pass a lambda to
 * Paint, which picks the target. Brush, Pen and Font are plain values read at the moment of a
 * call, so they must be set before it. A lent painter holds its own clip, while for a bitmap the
 * clip is kept in clip_ and set on each new painter.
 */
#include "platform/qt/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/Bitmap.h"
#include "platform/qt/QtText.h"

// The painter is borrowed and must outlive the canvas. Its font is saved now, because TextOut
// later sets other fonts on the same painter.
TCanvas::TCanvas(QPainter& painter, const TFont& font, const TBrush& brush)
    : Brush(brush), Font(font), painter_(&painter), baseFont_(painter.font())
{
}

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(&bitmap) {}

namespace {

// Right and Bottom lie just outside the rectangle: {10, 5, 30, 15} becomes 20 wide and 10 high,
// covering columns 10 to 29 and rows 5 to 14.
QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top); }

}  // namespace

template <class F>
void TCanvas::Paint(F&& draw)
{
    if (painter_) {
        draw(*painter_);
        return;
    }
    if (bitmap_->Empty()) return;
    // The bitmap's pixels are read between drawings: each drawing ends its painter.
    QImage image = bitmap_->Image();
    {
        // The inner block ends the painter before SetImage takes the image. A new painter knows no
        // clip, so the canvas's clip is set on it each time.
        QPainter painter(&image);
        if (clipped_) painter.setClipRect(ToQRect(clip_));
        draw(painter);
    }
    bitmap_->SetImage(image);
}

QFont TCanvas::CurrentFont() const { return ToQFont(Font, baseFont_); }

void TCanvas::FillRect(const TRect& rect)
{
    Paint([&](QPainter& p) { p.fillRect(ToQRect(rect), ToQColor(Brush.Color)); });
}

void TCanvas::Rectangle(const TRect& rect)
{
    Paint([&](QPainter& p) {
        p.fillRect(ToQRect(rect), ToQColor(Brush.Color));
        p.setPen(ToQColor(Pen.Color));
        p.setBrush(Qt::NoBrush);
        // drawRect with a one pixel pen reaches one pixel past the given size, hence the -1: for
        // {0, 0, 10, 10} it gets 9 by 9 and outlines pixels 0 to 9, the same area as the fill.
        p.drawRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1));
    });
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    const QFont font = CurrentFont();
    Paint([&](QPainter& p) {
        p.setFont(font);
        p.setPen(ToQColor(Font.Color == clDefault ? clBlack : Font.Color));
        // drawText wants the baseline, not the top: with y 20 and an ascent of 12 the text is
        // drawn at 32.
        p.drawText(x, y + QFontMetrics(font).ascent(), ToQString(text));
    });
    PenPos = TPoint{x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text)
{
    const bool wasClipped = clipped_;
    const TRect oldClip = clip_;
    if (painter_) {
        painter_->save();
        painter_->setClipRect(ToQRect(clip), Qt::IntersectClip);
    } else {
        // A bitmap's clip is narrowed by hand: clip {0, 0, 50, 20} inside an old clip {10, 5, 40,
        // 30} gives {10, 5, 40, 20}. The old values are put back after the text.
        clip_ = wasClipped ? TRect{std::max(clip.Left, oldClip.Left), std::max(clip.Top, oldClip.Top),
                                   std::min(clip.Right, oldClip.Right), std::min(clip.Bottom, oldClip.Bottom)}
                           : clip;
        clipped_ = true;
    }
    TextOut(x, y, text);
    if (painter_) {
        painter_->restore();
    } else {
        clipped_ = wasClipped;
        clip_ = oldClip;
    }
}

int TCanvas::TextWidth(std::string_view text) { return QFontMetrics(CurrentFont()).horizontalAdvance(ToQString(text)); }

int TCanvas::TextHeight(std::string_view) { return QFontMetrics(CurrentFont()).height(); }

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    Paint([&](QPainter& p) {
        p.setPen(ToQColor(Pen.Color));
        p.drawLine(x1, y1, x2, y2);
    });
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    Paint([&](QPainter& p) {
        QPen pen(ToQColor(clBlack));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1));
    });
}

void TCanvas::SetClipRect(const TRect& rect)
{
    if (painter_) {
        painter_->setClipRect(ToQRect(rect), Qt::IntersectClip);
        return;
    }
    clip_ = rect;
    clipped_ = true;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    if (bitmap.Empty()) return;
    // The picture is taken before Paint opens the target, so a bitmap drawn onto its own canvas is
    // read as it was before the call.
    const QImage drawn = bitmap.DrawnImage();
    Paint([&](QPainter& p) { p.drawImage(x, y, drawn); });
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap)
{
    if (bitmap.Empty()) return;
    const QImage drawn = bitmap.DrawnImage();
    Paint([&](QPainter& p) { p.drawImage(ToQRect(rect), drawn); });
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source)
{
    if (bitmap.Empty()) return;
    const QImage part = bitmap.Image().copy(ToQRect(source));
    Paint([&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(ToQRect(dest), part);
    });
}

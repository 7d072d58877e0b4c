#pragma once
// The drawing surface of the class library: a brush for filling, a pen for lines, a font for
// text, and the class library's calls. A control hands one to its owner-draw handler (a grid's
// OnDrawCell), which lives only for the one paint, in the control's client pixels; a bitmap
// has one of its own that draws into its pixels (TBitmap::Canvas).

#include <string_view>

#include <QFont>

#include "platform/qt/Graphics.h"

class QPainter;
class TBitmap;

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

class TCanvas {
public:
    // Platform internal: draws with painter, whose font is the control's; font and brush are
    // the canvas's starting values.
    TCanvas(QPainter& painter, const TFont& font, const TBrush& brush);

    TBrush Brush;
    TFont Font;
    TPen Pen;
    // Where the last text ended (TextOut moves it past the text), as the class library keeps it.
    TPoint PenPos;

    // Fills the rectangle with the brush.
    void FillRect(const TRect& rect);
    // Fills the rectangle with the brush and outlines it with the pen.
    void Rectangle(const TRect& rect);
    // Text with its top left corner at x, y, in the font, on a transparent background.
    void TextOut(int x, int y, std::string_view text);
    // The same, showing only what falls inside clip.
    void TextRect(const TRect& clip, int x, int y, std::string_view text);
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    // A line in the pen's colour from one point to the other, both included.
    void Line(int x1, int y1, int x2, int y2);
    // The dotted rectangle that marks the focus.
    void DrawFocusRect(const TRect& rect);
    // Limits all further drawing to rect (the control's own clip still holds).
    void SetClipRect(const TRect& rect);

    // The bitmap with its top left corner at x, y; a transparent one leaves its transparent
    // colour out.
    void Draw(int x, int y, const TBitmap& bitmap);
    // The bitmap scaled into rect.
    void StretchDraw(const TRect& rect, const TBitmap& bitmap);
    // The part source of the bitmap, copied as it is (no transparency) into dest, scaled when the
    // sizes differ.
    void CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source);

private:
    friend class TBitmap;
    // Draws into the bitmap's pixels.
    explicit TCanvas(TBitmap& bitmap);

    // Runs draw with a painter on the target, prepared with the canvas's clip.
    template <class F>
    void Paint(F&& draw);
    QFont CurrentFont() const;

    QPainter* painter_ = nullptr;
    TBitmap* bitmap_ = nullptr;
    QFont baseFont_;
    bool clipped_ = false;
    TRect clip_;
};

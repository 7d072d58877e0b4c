#pragma once
// The drawing surface that a control hands to its owner-draw handler (a grid's OnDrawCell):
// a brush for filling, a font for text, and the class library's calls over a QPainter.
// Coordinates are the control's client pixels. The canvas lives only for the one paint.

#include <string_view>

#include <QFont>

#include "platform/qt/Graphics.h"

class QPainter;

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
};

class TCanvas {
public:
    // Platform internal: draws with painter, whose font is the control's; font and brush are
    // the canvas's starting values.
    TCanvas(QPainter& painter, const TFont& font, const TBrush& brush);

    TBrush Brush;
    TFont Font;
    TPen Pen;

    // Fills the rectangle with the brush.
    void FillRect(const TRect& rect);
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

private:
    void ApplyFont();

    QPainter& painter_;
    QFont baseFont_;
};

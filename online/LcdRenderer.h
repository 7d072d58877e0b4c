#pragma once
// Paints the LCD mirror of a display state into a picture: every line in its glyph size,
// inverted cells ("*" marks), the underline from the first "_" mark on. Characters that no
// glyph set holds are written with the canvas font at its own width. Each redraw starts from
// the bare backlight, so nothing of an earlier display stays.

#include <cstdint>

#include "online/DisplayState.h"
#include "online/LcdGlyphs.h"
#include "online/LcdImage.h"

constexpr int kLcdWidth = 168;
constexpr int kLcdHeight = 109;
// The backlight, red 255, green 185, blue 115.
constexpr uint32_t kBacklightRgb = 0xFFB973;
constexpr uint32_t kLcdInkRgb = 0x000000;

class TLcdRenderer {
public:
    TLcdRenderer();

    const TLcdImage& Image() const { return image_; }
    void InitLcd();
    void Redraw(const TDisplayState& display);

    void DrawLineText(const TDisplayState& display, int line);
    // Writes text from (x, y); returns where the next character would go.
    int DrawGlyphs(int x, int y, const AnsiString& text, bool large);
    void DrawAttributes(const TDisplayState& display, int line);
    void DrawUnderlines(const TDisplayState& display, int line);

    // 2 when the marks hold "_", else 1 for "*", else 3 for "#", else 0.
    static int AttributeKind(const AnsiString& attribute);
    // The mark that a line's attribute stands for, or the line's text when it holds none.
    static AnsiString NormalizeAttribute(const AnsiString& text, const AnsiString& attribute);

private:
    // The canvas font's text, on the backlight; returns the pen position after it.
    int CanvasText(int x, int y, const AnsiString& text);
    void DrawGlyph(int x, int y, const TGlyph& glyph, bool opaque);

    TLcdImage image_;
};

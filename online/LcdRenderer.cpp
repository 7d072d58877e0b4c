/*
 * Turns a display state into pixels of one image that the renderer owns. Redraw clears it and then
 * paints line by line: the plain text first, then the inverted cells, which repaint the whole
 * line, or the underline, which goes over the text. Everything ends in DrawGlyph, which clips to
 * the image, so callers may pass positions that reach past an edge.
 */
#include "online/LcdRenderer.h"

#include <algorithm>

namespace {
// Between the two edges lie 160 pixels, 16 cells of 10.
constexpr int kFirstColumnX = 3;
constexpr int kLastColumnRight = 163;

// A plain char can be negative from 0x80 up; the cast keeps such codes usable as table indexes.
unsigned char CodeAt(const AnsiString& text, size_t index)
{
    return static_cast<unsigned char>(text[index]);
}
}  // namespace

TLcdRenderer::TLcdRenderer() : image_(kLcdWidth, kLcdHeight, kBacklightRgb) {}

void TLcdRenderer::InitLcd() { image_.FillRect(0, 0, image_.Width(), image_.Height(), kBacklightRgb); }

// Clips first, then draws: in the 168-pixel picture a 10-wide glyph at x = 165 keeps its columns 0
// to 2, and one at x = -3 starts with column 3. Unless opaque, unset bits leave the pixels below
// as they are.
void TLcdRenderer::DrawGlyph(int x, int y, const TGlyph& glyph, bool opaque)
{
    const int left = std::max(0, -x);
    const int right = std::min(glyph.Width, image_.Width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(glyph.Height, image_.Height() - y);
    for (int gy = top; gy < bottom; ++gy) {
        uint32_t* row = image_.Row(y + gy) + x;
        const unsigned bits = glyph.Rows[gy];
        for (int gx = left; gx < right; ++gx) {
            if ((bits >> (glyph.Width - 1 - gx)) & 1u)
                row[gx] = kLcdInkRgb;
            else if (opaque)
                row[gx] = kBacklightRgb;
        }
    }
}

int TLcdRenderer::CanvasText(int x, int y, const AnsiString& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        DrawGlyph(x, y, CanvasGlyph(CodeAt(text, i)), true);
        x += kCanvasCharWidth;
    }
    return x;
}

void TLcdRenderer::Redraw(const TDisplayState& display)
{
    InitLcd();
    const int lines = std::min(display.LineCount, kMaxDisplayLines);
    // Each line is finished before the next begins: the blanks under an underline reach 12 rows
    // below the mark and would wipe a line already painted there.
    for (int k = 1; k <= lines; ++k) {
        DrawLineText(display, k);
        DrawAttributes(display, k);
        DrawUnderlines(display, k);
    }
}

void TLcdRenderer::DrawLineText(const TDisplayState& display, int line)
{
    DrawGlyphs(kFirstColumnX, display.LineTop(line), display.Text(line), display.IsLargeLine(line));
}

int TLcdRenderer::DrawGlyphs(int x, int y, const AnsiString& text, bool large)
{
    const TGlyphSet set = large ? TGlyphSet::LFontList : TGlyphSet::SFontList;
    const int height = large ? kLargeGlyphHeight : kSmallGlyphHeight;
    image_.FillRect(x, y, std::min(x + kGlyphWidth * static_cast<int>(text.size()), image_.Width()),
                    y + height, kBacklightRgb);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char code = CodeAt(text, i);
        // A glyph moves the pen 10 pixels and a canvas character 8, so the text after a canvas
        // character stands 2 pixels further left than its column.
        if (InRange(set, code)) {
            CanvasText(x + 1, y, " ");
            DrawGlyph(x, y, Glyph(set, code), false);
            x += kGlyphWidth;
        } else {
            x = CanvasText(x, y, AnsiString(1, static_cast<char>(code)));
        }
    }
    return x;
}

// Acts only on "*" marks. Cells are placed by column number, so here a canvas character does not
// shift the ones after it: column 4 is at x = 43 whatever comes before.
void TLcdRenderer::DrawAttributes(const TDisplayState& display, int line)
{
    const AnsiString& attribute = display.Attr(line);
    if (AttributeKind(attribute) != 1) return;
    const AnsiString& text = display.Text(line);
    const bool large = display.IsLargeLine(line);
    const TGlyphSet normal = large ? TGlyphSet::LFontList : TGlyphSet::SFontList;
    const TGlyphSet inverted = large ? TGlyphSet::LFontBlList : TGlyphSet::SFontBlList;
    const int y = display.LineTop(line);
    const int height = large ? kLargeGlyphHeight : kSmallGlyphHeight;
    image_.FillRect(kFirstColumnX, y, std::min(kLastColumnRight, image_.Width()), y + height,
                    kBacklightRgb);
    for (size_t c = 0; c < static_cast<size_t>(kLcdColumns); ++c) {
        const int x = kFirstColumnX + kGlyphWidth * static_cast<int>(c);
        CanvasText(x, y, " ");
        if (c >= text.size()) continue;  // a cut-short reply: nothing to show in this cell
        const unsigned char code = CodeAt(text, c);
        if (c < attribute.size() && attribute[c] == '*') {
            // An inverted glyph is drawn opaque over the blanked cell; a marked code outside the
            // inverted set leaves the cell blank.
            if (InRange(inverted, code)) DrawGlyph(x, y, Glyph(inverted, code), true);
        } else if (InRange(normal, code)) {
            DrawGlyph(x, y, Glyph(normal, code), false);
        } else {
            CanvasText(x, y, AnsiString(1, static_cast<char>(code)));
        }
    }
}

void TLcdRenderer::DrawUnderlines(const TDisplayState& display, int line)
{
    const AnsiString& attribute = display.Attr(line);
    if (AttributeKind(attribute) != 2) return;
    const bool large = display.IsLargeLine(line);
    const int p = static_cast<int>(attribute.find('_')) + 1;
    // p counts from 1, so a mark at index 0 gives x = 3, the first column, and one at index 5
    // gives 53. The loop draws a full line's worth of marks from there, and clipping drops those
    // past the right edge.
    int x = kGlyphWidth * p - 7;
    // The mark takes the last three rows of the line: 9 to 11 of 12, or 21 to 23 of 24.
    const int y = display.LineTop(line) + (large ? 21 : 9);
    image_.FillRect(x, y, x + kGlyphWidth, y + 3, kBacklightRgb);
    const TGlyph mark = UnderlineMark(large);
    for (int i = 0; i < kLcdColumns; ++i) {
        CanvasText(x, y, " ");
        DrawGlyph(x, y, mark, true);
        x += kGlyphWidth;
    }
}

// The order of the tests is the precedence: "*_" counts as underlined, and its "*" inverts
// nothing.
int TLcdRenderer::AttributeKind(const AnsiString& attribute)
{
    if (attribute.find('_') != AnsiString::npos) return 2;
    if (attribute.find('*') != AnsiString::npos) return 1;
    if (attribute.find('#') != AnsiString::npos) return 3;
    return 0;
}

AnsiString TLcdRenderer::NormalizeAttribute(const AnsiString& text, const AnsiString& attribute)
{
    switch (AttributeKind(attribute)) {
    case 2: return "_";
    case 1: return "*";
    case 3: return "#";
    default: return text;
    }
}

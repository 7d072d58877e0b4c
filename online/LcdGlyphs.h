#pragma once
// The LCD's glyph sets (glyph index = character code - 32): small 10 x 12 for 0x20 to 0xB4,
// large 10 x 24 for 0x20 to 0x82, their inverted forms (small up to 0xB3 only), the 10 x 3
// underline marks, and the canvas font (8 x 15, every code) that writes what no set holds.

#include <cstdint>

struct TGlyph {
    const uint16_t* Rows = nullptr;  // leftmost pixel in bit (Width - 1)
    int Width = 0;
    int Height = 0;
    bool Bit(int x, int y) const { return (Rows[y] >> (Width - 1 - x)) & 1u; }
};

enum class TGlyphSet { SFontList, LFontList, SFontBlList, LFontBlList };

constexpr int kGlyphWidth = 10;
constexpr int kSmallGlyphHeight = 12;
constexpr int kLargeGlyphHeight = 24;
constexpr int kCanvasCharWidth = 8;
constexpr int kCanvasCharHeight = 15;

// The first and last character code of a set.
int FirstCode(TGlyphSet set);
int LastCode(TGlyphSet set);
inline bool InRange(TGlyphSet set, unsigned char code) { return code >= FirstCode(set) && code <= LastCode(set); }
// The glyph of a code of the set; an inverted glyph's set bits are the dark cell around the
// character. Only for codes in range.
TGlyph Glyph(TGlyphSet set, unsigned char code);
TGlyph CanvasGlyph(unsigned char code);
// The underline marks ImgUlineS and ImgUlineL.
TGlyph UnderlineMark(bool large);

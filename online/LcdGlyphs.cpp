/*
 * Supplies the bitmaps behind each glyph set as views into static tables, so a TGlyph owns nothing
 * and can be copied freely. The inverted tables are computed from the normal ones at start-up.
 */
#include "online/LcdGlyphs.h"

#include <array>
#include <cstddef>

namespace {

#include "online/LcdGlyphData.inc"

// The inverted sets are the normal glyphs with every pixel of the cell turned over.
template <std::size_t Count, std::size_t Height>
std::array<std::array<uint16_t, Height>, Count> Inverted(const uint16_t (&glyphs)[Count][Height])
{
    std::array<std::array<uint16_t, Height>, Count> out{};
    // The mask keeps the ten pixel columns, since ~ also sets the bits above them: row 0x003
    // becomes 0x3FC.
    for (std::size_t g = 0; g < Count; ++g)
        for (std::size_t y = 0; y < Height; ++y) out[g][y] = static_cast<uint16_t>(~glyphs[g][y] & 0x3FF);
    return out;
}

const auto kSmallInverted = Inverted(kSmallGlyphs);
const auto kLargeInverted = Inverted(kLargeGlyphs);

// One inked row in the middle for small lines, the lower two rows for large ones.
const uint16_t kUnderlineSmall[3] = {0x000, 0x3FF, 0x000};
const uint16_t kUnderlineLarge[3] = {0x000, 0x3FF, 0x3FF};

}  // namespace

int FirstCode(TGlyphSet) { return 0x20; }

int LastCode(TGlyphSet set)
{
    switch (set) {
    case TGlyphSet::SFontList: return 0xB4;
    case TGlyphSet::SFontBlList: return 0xB3;
    case TGlyphSet::LFontList:
    case TGlyphSet::LFontBlList: return 0x82;
    }
    return 0;
}

TGlyph Glyph(TGlyphSet set, unsigned char code)
{
    // 'A' (0x41) gives index 33. Nothing is checked here: a code below 0x20 would wrap to a huge
    // index, so callers ask InRange first.
    const std::size_t index = static_cast<std::size_t>(code - 0x20);
    switch (set) {
    case TGlyphSet::SFontList: return {kSmallGlyphs[index], kGlyphWidth, kSmallGlyphHeight};
    case TGlyphSet::LFontList: return {kLargeGlyphs[index], kGlyphWidth, kLargeGlyphHeight};
    case TGlyphSet::SFontBlList: return {kSmallInverted[index].data(), kGlyphWidth, kSmallGlyphHeight};
    case TGlyphSet::LFontBlList: return {kLargeInverted[index].data(), kGlyphWidth, kLargeGlyphHeight};
    }
    return {};
}

// Indexed by the code itself, without taking off 0x20.
TGlyph CanvasGlyph(unsigned char code) { return {kCanvasGlyphs[code], kCanvasCharWidth, kCanvasCharHeight}; }

TGlyph UnderlineMark(bool large) { return {large ? kUnderlineLarge : kUnderlineSmall, kGlyphWidth, 3}; }

// The LCD mirror: every cell against the glyph sets, the marks, and whole renderings of a few
// displays against committed pictures.

#include <gtest/gtest.h>

#include "online/LcdRenderer.h"
#include "tests/online/LcdPictures.h"
#include "tests/support/OnlineResponder.h"

namespace {

// Renders status replies and compares the image with the glyph sets, pixel by pixel, or with
// stored pictures. Most tests build a reply, pass it to Render, which uses a new display and
// renderer each time, and check cells by position: the first cell is at (3, 5) and columns are 10
// pixels apart. The form after STS has one digit per line, 1 for large and 0 for small glyphs.
// Each text is followed by its attributes, where * inverts a cell and _ underlines.
std::string L(const std::string& text) { return OnlineResponder::Line(text); }

// A reply of the given form whose lines are the texts, each with the same attribute.
std::string Reply(const std::string& form, const std::vector<std::string>& texts, const std::string& attr = "")
{
    // The form needs as many digits as there are texts: Reply("0110", ...) goes with four, the
    // middle two large.
    std::string reply = "STS," + form + ",";
    for (const auto& text : texts) reply += L(text) + "," + attr + ",";
    return reply;
}

// Gives consecutive character codes as text: Codes(0x41, 3) is "ABC", and a count of 0 gives an
// empty string.
std::string Codes(int first, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(first + i);
    return text;
}

// The cell at (x, y) shows the glyph; opaque cells also have their unset pixels on the backlight.
::testing::AssertionResult CellShows(const TLcdImage& image, int x, int y, const TGlyph& glyph)
{
    for (int gy = 0; gy < glyph.Height; ++gy)
        for (int gx = 0; gx < glyph.Width; ++gx) {
            const uint32_t want = glyph.Bit(gx, gy) ? kLcdInkRgb : kBacklightRgb;
            if (image.Pixel(x + gx, y + gy) != want)
                return ::testing::AssertionFailure() << "pixel (" << gx << "," << gy << ") of the cell at ("
                                                     << x << "," << y << ")";
        }
    return ::testing::AssertionSuccess();
}

// The right and bottom edges are exclusive: (3, 5, 13, 17) covers one cell of 10 by 12 pixels.
bool AllBacklight(const TLcdImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.Pixel(x, y) != kBacklightRgb) return false;
    return true;
}

// A run of codes to check in one glyph set. The last code is first + count - 1, so 149 codes from
// 0x20 end at 0xB4.
struct GlyphRange {
    const char* name;
    bool large;
    bool inverted;
    int first;
    int count;
};

class LcdCellTest : public ::testing::TestWithParam<GlyphRange> {};

TEST_P(LcdCellTest, EveryCellShowsItsGlyph)
{
    const GlyphRange r = GetParam();
    const int lines = r.large ? 4 : 8;
    const int height = r.large ? kLargeGlyphHeight : kSmallGlyphHeight;
    const TGlyphSet set = r.large ? (r.inverted ? TGlyphSet::LFontBlList : TGlyphSet::LFontList)
                                  : (r.inverted ? TGlyphSet::SFontBlList : TGlyphSet::SFontList);
    // Each rendering holds 16 codes a line, 64 in large or 128 in small glyphs. The 149 small
    // codes need two: 128 from 0x20, then 21 from 0xA0.
    for (int code = r.first; code < r.first + r.count; code += 16 * lines) {
        std::vector<std::string> texts;
        for (int k = 0; k < lines; ++k) {
            const int from = code + 16 * k;
            const int n = std::max(0, std::min(16, r.first + r.count - from));
            texts.push_back(Codes(from, n));
        }
        // An inverted set is reached by marking all 16 columns with *.
        const TLcdImage image =
            Render(Reply(std::string(static_cast<size_t>(lines), r.large ? '1' : '0'), texts,
                         r.inverted ? std::string(16, '*') : ""));
        for (int k = 0; k < lines; ++k)
            for (size_t c = 0; c < texts[static_cast<size_t>(k)].size(); ++c) {
                // Plain char may be signed, which would turn codes above 0x7F negative; the cast
                // keeps the glyph lookup in range.
                const auto ch = static_cast<unsigned char>(texts[static_cast<size_t>(k)][c]);
                EXPECT_TRUE(CellShows(image, 3 + 10 * static_cast<int>(c), 5 + height * k, Glyph(set, ch)))
                    << "code 0x" << std::hex << int{ch};
            }
    }
}

// The counts mark where each set ends, and other tests use the codes just beyond: the large sets
// stop at 0x82, and the inverted small set stops at 0xB3, one before the plain small set.
INSTANTIATE_TEST_SUITE_P(Sets, LcdCellTest,
                         ::testing::Values(GlyphRange{"Small", false, false, 0x20, 149},
                                           GlyphRange{"Large", true, false, 0x20, 99},
                                           GlyphRange{"SmallInverted", false, true, 0x20, 148},
                                           GlyphRange{"LargeInverted", true, true, 0x20, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LcdRenderer, TheUnderlineRunsFromTheFirstMarkToTheEdge)
{
    const TLcdImage image = Render("STS,1111," + L("ABCDEFGH") + ",    _           ,,,,,,,");
    const TGlyph mark = UnderlineMark(true);
    // Columns count from 1 here, so 10 * c - 7 is the cell's left edge: column 5, under the mark,
    // is at 43. The text ends at column 8, but the underline goes on to column 16.
    for (int c = 5; c <= 16; ++c) EXPECT_TRUE(CellShows(image, 10 * c - 7, 5 + 21, mark)) << c;
    // Columns before it keep their glyphs whole.
    EXPECT_TRUE(CellShows(image, 3, 5, Glyph(TGlyphSet::LFontList, 'A')));
    // D is in column 4, the last one before the underline.
    EXPECT_TRUE(CellShows(image, 33, 5, Glyph(TGlyphSet::LFontList, 'D')));
}

TEST(LcdRenderer, AnUnderlineMarkSuppressesTheInvertedCells)
{
    const TLcdImage image = Render("STS,0000," + L("ABCD") + ",**_*            ,,,,,,,");
    // The first column is marked with *, yet A must not appear inverted, because the same line has
    // an underline mark.
    EXPECT_FALSE(CellShows(image, 3, 5, Glyph(TGlyphSet::SFontBlList, 'A')));
    // The mark is in the third column, x = 3 + 2 * 10. On a small line it sits 9 pixels below the
    // cell's top, on a large one 21.
    EXPECT_TRUE(CellShows(image, 23, 5 + 9, UnderlineMark(false)));
}

TEST(LcdRenderer, AHashMarkDrawsThePlainLine)
{
    EXPECT_EQ(Render("STS,0000," + L("ABCD") + ",####            ,,,,,,,"),
              Render("STS,0000," + L("ABCD") + ",,,,,,,,"));
}

TEST(LcdRenderer, ACodeBeyondTheLargeSetIsCanvasTextAndShiftsTheRest)
{
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \x83 escape.
    const TLcdImage image = Render("STS,1111," + L("A\x83" "B") + ",,,,,,,,");
    EXPECT_TRUE(CellShows(image, 13, 5, CanvasGlyph(0x83)));
    // The canvas character advances by its own width, so B follows it directly instead of standing
    // in the third column's usual place.
    EXPECT_TRUE(CellShows(image, 13 + kCanvasCharWidth, 5, Glyph(TGlyphSet::LFontList, 'B')));
}

TEST(LcdRenderer, AnInvertedCellWithoutAnInvertedGlyphIsBlank)
{
    // 0xB4 has a plain small glyph but no inverted one. Its cell stays empty and still takes a
    // full column, so A is found at 13.
    const TLcdImage image = Render("STS,0000," + L("\xB4" "A") + ",**              ,,,,,,,");
    EXPECT_TRUE(AllBacklight(image, 3, 5, 13, 17));
    EXPECT_TRUE(CellShows(image, 13, 5, Glyph(TGlyphSet::SFontBlList, 'A')));
}

TEST(LcdRenderer, LinesTheScannerNoLongerShowsAreCleared)
{
    // One display and one renderer serve both replies; Render would start from a new image and
    // could not show leftovers.
    TDisplayState display;
    TLcdRenderer renderer;
    display.ParseStatus(Reply("00000000", {"1", "2", "3", "4", "5", "6", "7", "8"}));
    renderer.Redraw(display);
    // Small lines are 12 pixels high, so the fifth starts at 5 + 4 * 12 = 53. Finding ink there
    // first proves that the later check has something to clear.
    EXPECT_FALSE(AllBacklight(renderer.Image(), 0, 53, kLcdWidth, kLcdHeight));
    display.ParseStatus(Reply("0000", {"1", "2", "3", "4"}));
    renderer.Redraw(display);
    EXPECT_TRUE(AllBacklight(renderer.Image(), 0, 53, kLcdWidth, kLcdHeight));
}

struct PictureCase {
    const char* name;  // also the picture's file name
    std::string reply;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. It makes messages show the name instead of the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class LcdPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LcdPictureTest, MatchesTheCommittedPicture)
{
    const TLcdImage image = Render(GetParam().reply);
    const std::string file = std::string(GetParam().name) + ".ppm";
    // With the folder set, nothing is compared. The test ends as skipped, so a run that only
    // writes pictures cannot be taken for a pass.
    if (const char* folder = PictureOutputFolder()) {
        ASSERT_TRUE(WritePpm(std::string(folder) + "/" + file, image));
        GTEST_SKIP() << "written to " << folder;
    }
    const auto expected = ReadPpm(std::string(KALD_TEST_DATA_DIR) + "/" + file);
    // ReadPpm returns nothing for a missing, short or differently formatted file, so this has to
    // stop the test before the value is used.
    ASSERT_TRUE(expected.has_value()) << file;
    EXPECT_TRUE(image == *expected);
}

// Each name must match a stored .ppm file. Together the cases mix line sizes, inverted and
// underlined cells and codes above 0x7F.
INSTANTIATE_TEST_SUITE_P(
    Displays, LcdPictureTest,
    ::testing::Values(
        PictureCase{"lcd_scan", Reply("0110", {"SCAN", "CH 001", "", "VOL5 SQL3"})},
        PictureCase{"lcd_hold_entry",
                    "STS,0110," + L("HOLD FUNC") + ",****            ," + L("CH 042") + ",," + L("146.52") +
                        ",      _         ," + L("VOL9 SQL0") + ",,"},
        PictureCase{"lcd_menu", "STS,00000000," + L("Program System") + ",," + L("Search/CloCall") + "," +
                                    std::string(16, '*') + "," + L("Settings") + ",," + L("Tone-Out") + ",," +
                                    L("Keypad Lock") + ",," + L("\xDCmlaut \xB0 \xA7") + ",," + L("12345678") +
                                    ",,"  + L("\x7F\x80\x81") + ",,"},
        PictureCase{"lcd_mixed_sizes", "STS,10100," + L("146.5200") + ",," + L("P25 NAC 293") + ",," +
                                           L("ID:12345") + ",*****           ," + L("Fire Dept") + ",," +
                                           L("RSSI \x9F\x9F\x9F") + ",,"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

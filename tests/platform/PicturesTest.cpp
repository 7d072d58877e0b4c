/*
 * Checks drawing by reading pixels back, first from bitmaps in memory, then from image lists,
 * window regions and controls grabbed from a form. Two helper functions build small pictures whose
 * every pixel is known, so the expected colours follow from the coordinates. Rectangles leave out
 * their right and bottom edges throughout, which matters when working out which pixels a fill or
 * copy touches. The last tests cover the group rules of speed buttons and the figure drawn by a
 * shape.
 */
#include "platform/qt/Bitmap.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/Region.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace {

// Red is in the lowest byte and blue in the highest: 115 × 65536 + 185 × 256 + 255 = 7584255.
constexpr TColor kBacklight = 7584255;  // red 255, green 185, blue 115

TEST(BitmapCanvas, FillsDrawsTextAndKeepsThePixels)
{
    TBitmap lcd(40, 20);
    TCanvas& canvas = lcd.Canvas();
    canvas.Brush.Color = kBacklight;
    canvas.FillRect(TRect{0, 0, 40, 20});
    EXPECT_EQ(lcd.Pixel(39, 19), kBacklight);
    canvas.Font.Height = 13;
    canvas.Font.Color = clBlack;
    canvas.TextOut(2, 2, "W");
    // TextOut moves the pen to the end of the text, so a following piece could go on from there.
    EXPECT_EQ(canvas.PenPos.X, 2 + canvas.TextWidth("W"));
    // Counts pixels that differ from the background, as the exact glyph depends on the font.
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) ink += lcd.Pixel(x, y) != kBacklight;
    EXPECT_GT(ink, 5);
    EXPECT_EQ(lcd.Pixel(39, 19), kBacklight);  // text has no background of its own
    // Growing the bitmap keeps the old pixels, and the new columns 40 to 49 are white, not the
    // brush colour.
    lcd.SetSize(50, 20);
    EXPECT_EQ(lcd.Pixel(39, 19), kBacklight);
    EXPECT_EQ(lcd.Pixel(49, 0), clWhite);
}

TEST(BitmapCanvas, ATransparentBitmapLeavesItsTransparentColourOut)
{
    TBitmap glyph(4, 4);
    glyph.Canvas().Brush.Color = clRed;  // the bottom-left pixel's colour is the transparent one
    glyph.Canvas().FillRect(TRect{0, 0, 4, 4});
    // Drawn at (2, 2), this pixel lands on (3, 3) of the target, while the red pixel (0, 0) lands
    // on (2, 2).
    glyph.SetPixel(1, 1, clBlack);
    TBitmap target(8, 8);
    target.Canvas().Brush.Color = clLime;
    target.Canvas().FillRect(TRect{0, 0, 8, 8});
    target.Canvas().Draw(2, 2, glyph);
    EXPECT_EQ(target.Pixel(2, 2), clRed);  // opaque while not transparent
    // Paints over the red left by the opaque drawing, which would otherwise still be there after
    // the transparent one.
    target.Canvas().FillRect(TRect{0, 0, 8, 8});
    glyph.SetTransparent(true);
    target.Canvas().Draw(2, 2, glyph);
    EXPECT_EQ(target.Pixel(2, 2), clLime);
    EXPECT_EQ(target.Pixel(3, 3), clBlack);
}

TEST(BitmapCanvas, CopyRectCopiesAPartAndClipsAtTheEdge)
{
    TBitmap source(10, 10);
    source.SetPixel(5, 5, clBlue);
    TBitmap target(4, 4);
    target.Canvas().Brush.Color = clBlack;
    target.Canvas().FillRect(TRect{0, 0, 4, 4});
    // The copy shifts by two pixels, so source (5, 5) arrives at (3, 3). The target ends at 4, so
    // the part of the rectangle from 4 to 6 is cut off.
    target.Canvas().CopyRect(TRect{2, 2, 6, 6}, source, TRect{4, 4, 8, 8});
    EXPECT_EQ(target.Pixel(3, 3), clBlue);
    // This white comes from source pixel (4, 4), which was never painted: a new bitmap starts out
    // white.
    EXPECT_EQ(target.Pixel(2, 2), clWhite);
    EXPECT_EQ(target.Pixel(1, 1), clBlack);
}

// A strip of three 2 × 2 pictures: red, green, and blue with a white (masked) corner.
TBitmap Strip()
{
    TBitmap strip(6, 2);
    const TColor colours[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
        strip.Canvas().Brush.Color = colours[i];
        strip.Canvas().FillRect(TRect{2 * i, 0, 2 * i + 2, 2});
    }
    // This is the bottom right pixel of the third picture, (1, 1) in its own coordinates.
    strip.SetPixel(5, 1, clWhite);
    return strip;
}

TEST(ImageList, CutsAStripIntoPicturesOfItsSize)
{
    TImageList list(nullptr, 2, 2);
    EXPECT_EQ(list.Add(Strip()), 0);
    // Adding a strip returns the index of its first picture. The first strip took 0 to 2, so this
    // one starts at 3 and the count becomes 6.
    EXPECT_EQ(list.AddMasked(Strip(), clWhite), 3);
    EXPECT_EQ(list.Count(), 6);
    TBitmap picture;
    ASSERT_TRUE(list.GetBitmap(1, picture));
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Pixel(0, 0), clLime);
    // Index 6 is one past the end; the call fails and leaves the green picture from before
    // untouched.
    EXPECT_FALSE(list.GetBitmap(6, picture));
    EXPECT_EQ(picture.Pixel(0, 0), clLime);
}

TEST(ImageList, DrawsMaskedPicturesTransparentlyUnlessItHasABackgroundColour)
{
    TImageList list(nullptr, 2, 2);
    list.AddMasked(Strip(), clWhite);
    TBitmap target(2, 2);
    target.Canvas().Brush.Color = clBlack;
    target.Canvas().FillRect(TRect{0, 0, 2, 2});
    // Picture 2 is the blue one, and its masked corner lets the black target show through.
    list.Draw(target.Canvas(), 0, 0, 2);
    EXPECT_EQ(target.Pixel(0, 0), clBlue);
    EXPECT_EQ(target.Pixel(1, 1), clBlack);
    // With a background colour set, masked pixels are painted in that colour instead of being left
    // out.
    list.BkColor = kBacklight;
    list.Draw(target.Canvas(), 0, 0, 2);
    EXPECT_EQ(target.Pixel(1, 1), kBacklight);
    list.Draw(target.Canvas(), 0, 0, 7);  // no such picture: nothing
    EXPECT_EQ(target.Pixel(0, 0), clBlue);
}

TEST(ImageControl, ShowsWhatIsDrawnOnItsPicture)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    auto* image = new TImage(form.get());
    image->SetBounds(0, 0, 20, 10);
    image->Picture().SetSize(20, 10);
    image->Canvas().Brush.Color = kBacklight;
    image->Canvas().FillRect(TRect{0, 0, 20, 10});
    EXPECT_TRUE(image->HasPicture());
    form->Show();
    const QImage shown = image->Widget()->grab().toImage();
    // The same colour as kBacklight, written as red, green and blue.
    EXPECT_EQ(shown.pixelColor(10, 5), QColor(255, 185, 115));
}

// A 10 × 8 picture on white: nothing in rows 0 and 1, a block from x 2 to 7 in rows 2 to 5 with
// a white hole at (4, 3), row 6 empty, and one pixel at x 5 in row 7.
TBitmap FacePicture()
{
    TBitmap face(10, 8);
    face.Canvas().Brush.Color = clBlack;
    face.Canvas().FillRect(TRect{2, 2, 8, 6});
    face.SetPixel(4, 3, clWhite);
    face.SetPixel(5, 7, clBlack);
    return face;
}

// One pixel of FacePicture and whether the region made from it should contain that pixel.
struct OutlineCase {
    const char* name;
    int x;
    int y;
    bool inside;
};

class PictureOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(PictureOutline, KeepsTheShapeWithoutItsBackground)
{
    const TRegion region = TRegion::PictureOutline(FacePicture());
    EXPECT_EQ(region.Contains(GetParam().x, GetParam().y), GetParam().inside);
}

// Row 6 has no shape pixel and takes over x 2 to 7 from row 5, so (3, 6) is inside. Rows 0 and 1
// have no shape row above them to take from and stay outside. Row 7 has a pixel of its own, so
// only x 5 counts there and (3, 7) is outside.
INSTANTIATE_TEST_SUITE_P(
    Pixels, PictureOutline,
    ::testing::Values(OutlineCase{"AboveTheFirstShapeRow", 4, 1, false},
                      OutlineCase{"LeftmostShapePixel", 2, 2, true}, OutlineCase{"RightmostShapePixel", 7, 5, true},
                      OutlineCase{"BesideTheShape", 8, 3, false}, OutlineCase{"HoleInside", 4, 3, false},
                      OutlineCase{"EmptyRowTakesTheExtentsAbove", 3, 6, true},
                      OutlineCase{"LastRowItsOwnPixel", 5, 7, true}, OutlineCase{"LastRowOutside", 3, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Region, APictureWithoutShapeGivesNoRegionAndAPolygonFillsAlternately)
{
    TBitmap blank(5, 5);
    EXPECT_TRUE(TRegion::PictureOutline(blank).Empty());
    // A bitmap without any size must also give an empty region.
    EXPECT_TRUE(TRegion::PictureOutline(TBitmap()).Empty());
    // The long side runs along x + y = 10, so (2, 2) lies inside and (8, 8) beyond it.
    const TRegion triangle = TRegion::Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_TRUE(triangle.Contains(2, 2));
    EXPECT_FALSE(triangle.Contains(8, 8));
}

TEST(Region, ShapesTheWindow)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(0, 0, 10, 8);
    form->SetWindowRegion(TRegion::PictureOutline(FacePicture()));
    EXPECT_TRUE(form->Widget()->mask().contains(QPoint(2, 2)));
    EXPECT_FALSE(form->Widget()->mask().contains(QPoint(4, 3)));
    // An empty region takes the shaping away again; in Qt an empty mask means that the window is
    // not cut at all.
    form->SetWindowRegion(TRegion());
    EXPECT_TRUE(form->Widget()->mask().isEmpty());
}

TEST(SpeedButton, AGroupKeepsOneDownAndAllowAllUpLetsItGoUp)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    auto* basic = new TSpeedButton(form.get());
    auto* extended = new TSpeedButton(form.get());
    int clicks = 0;
    for (TSpeedButton* b : {basic, extended}) {
        b->SetGroupIndex(1);
        // Counts clicks on either button, whether they come from Click or from the mouse. SetDown
        // does not count, so the three clicks below give exactly 3.
        b->OnClick = [&](TObject*) { ++clicks; };
    }
    basic->SetDown(true);
    // Pressing one button of the group releases the other.
    extended->Click();
    EXPECT_FALSE(basic->Down());
    EXPECT_TRUE(extended->Down());
    extended->Click();
    EXPECT_TRUE(extended->Down());  // the one down stays down
    // From here on a click on the button that is down may release it, leaving the group with none
    // down.
    extended->SetAllowAllUp(true);
    form->Show();
    QTest::mouseClick(extended->Widget(), Qt::LeftButton);
    EXPECT_FALSE(extended->Down());
    EXPECT_EQ(clicks, 3);
    // Clicking a speed button must not take the keyboard focus from the control that has it.
    EXPECT_EQ(extended->Widget()->focusPolicy(), Qt::NoFocus);
}

TEST(Shape, FillsItsFigureAndLeavesTheCornersOfACircle)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    form->SetBounds(0, 0, 60, 40);
    auto* shape = new TShape(form.get());
    shape->SetBounds(0, 0, 60, 40);
    shape->SetShape(TShapeType::stCircle);
    shape->SetBrush(TBrush{clRed});
    shape->SetPen(TPen{clBlack, 1});
    form->Show();
    const QImage shown = shape->Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(2, 2), QColor(255, 0, 0));  // the circle is as high as the area
    // In the 60 × 40 area the circle is 40 wide and centred, so it spans about x 10 to 50 and
    // leaves x 8 free. An ellipse filling the whole area would be red here.
    EXPECT_NE(shown.pixelColor(8, 20), QColor(255, 0, 0));
}

}  // namespace

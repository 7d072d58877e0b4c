/*
 * Loads pictures from the resources, cuts single key pictures out of their strips, and converts
 * between Qt images and the LCD pixel type. Strips are loaded once and kept for the life of the
 * program.
 */
#include "online/forms/PanelPictures.h"

#include "online/forms/PanelLayout.h"

QImage LoadPicture(const char* name)
{
    // A missing resource gives a null image, and the conversion keeps it null, so callers test
    // isNull.
    QImage image(QString(":/online/") + name);
    return image.convertToFormat(QImage::Format_RGB32);
}

namespace {

struct TListPictures {
    QImage strip;
    int width;
};

const TListPictures& Pictures(TPictureList list)
{
    // The first call loads all six strips, whichever list it asks for.
    static const TListPictures none{QImage(), 1};
    static const TListPictures list1{LoadPicture("ImageList1.png"), kWideKeyW};
    static const TListPictures list2{LoadPicture("ImageList2.png"), kDigitKeyW};
    static const TListPictures menu{LoadPicture("MenuImgList.png"), kSideW};
    static const TListPictures fun{LoadPicture("FunImgList.png"), kSideW};
    static const TListPictures vfo{LoadPicture("VFOImgList.png"), kKnobW};
    static const TListPictures vfoCl{LoadPicture("VFOClImgList.png"), kKnobW};
    switch (list) {
    case TPictureList::ImageList1: return list1;
    case TPictureList::ImageList2: return list2;
    case TPictureList::MenuImgList: return menu;
    case TPictureList::FunImgList: return fun;
    case TPictureList::VFOImgList: return vfo;
    case TPictureList::VFOClImgList: return vfoCl;
    default: return none;
    }
}

}  // namespace

QImage PictureOf(TPictureList list, int picture)
{
    const TListPictures& p = Pictures(list);
    // Picture 2 of a strip 42 wide covers x 84 to 125, so the strip must be at least 126 wide.
    // Anything outside gives a null image, which a panel picture shows as nothing.
    if (p.strip.isNull() || picture < 0 || (picture + 1) * p.width > p.strip.width()) return {};
    return p.strip.copy(picture * p.width, 0, p.width, p.strip.height());
}

TLcdImage ToPixels(const QImage& image)
{
    TLcdImage pixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.SetPixel(x, y, image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

QImage FromPixels(const TLcdImage& lcd)
{
    // This format wants the top byte set to FF, which ToPixels masked off.
    QImage image(lcd.Width(), lcd.Height(), QImage::Format_RGB32);
    for (int y = 0; y < lcd.Height(); ++y)
        for (int x = 0; x < lcd.Width(); ++x) image.setPixel(x, y, 0xFF000000u | lcd.Pixel(x, y));
    return image;
}

#include "platform/qt/Bitmap.h"

#include <QPainter>

#include "platform/qt/Canvas.h"
#include "platform/qt/QtText.h"

namespace {

QImage BlankImage(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

TColor FromQColor(QRgb rgb)
{
    return static_cast<TColor>(qRed(rgb)) | (static_cast<TColor>(qGreen(rgb)) << 8) |
           (static_cast<TColor>(qBlue(rgb)) << 16);
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) : image_(BlankImage(width, height)) {}

TBitmap::TBitmap(const TBitmap& other)
    : image_(other.image_), transparent_(other.transparent_), transparentColor_(other.transparentColor_)
{
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this == &other) return *this;
    image_ = other.image_;
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
    Changed();
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height()) return;
    QImage image = BlankImage(width, height);
    if (!image_.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, image_);
    }
    image_ = image;
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (!image_.valid(x, y)) return clDefault;
    return FromQColor(image_.pixel(x, y));
}

void TBitmap::SetPixel(int x, int y, TColor color)
{
    if (!image_.valid(x, y)) return;
    image_.setPixel(x, y, ToQColor(color).rgb());
    Changed();
}

bool TBitmap::LoadFromFile(const std::string& path, std::string* error)
{
    QImage image;
    if (!image.load(ToQString(path))) {
        if (error) *error = "cannot read the picture " + path;
        return false;
    }
    SetImage(image);
    return true;
}

TColor TBitmap::TransparentColor() const
{
    if (transparentColor_ != clDefault || image_.isNull()) return transparentColor_;
    return Pixel(0, Height() - 1);
}

TCanvas& TBitmap::Canvas()
{
    if (!canvas_) canvas_ = std::unique_ptr<TCanvas>(new TCanvas(*this));
    return *canvas_;
}

void TBitmap::SetImage(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_ARGB32);
    Changed();
}

QImage TBitmap::DrawnImage() const
{
    if (!transparent_ || image_.isNull()) return image_;
    QImage drawn = image_;
    const QRgb clear = ToQColor(TransparentColor()).rgb();
    for (int y = 0; y < drawn.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if ((line[x] | 0xFF000000u) == clear) line[x] = 0;
    }
    return drawn;
}

void TBitmap::Changed()
{
    if (OnChange) OnChange();
}

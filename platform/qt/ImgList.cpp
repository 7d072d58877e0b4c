/*
 * Cuts bitmaps into ARGB pictures of one size and hands them out by index, over a background
 * colour if one is set. Add and AddMasked share AddCut, which appends the pieces. GetBitmap and
 * Draw both take their picture from Shown, which doesn't check the index, so they check it first.
 */
#include "platform/qt/ImgList.h"

#include <algorithm>

#include <QPainter>

#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), width_(std::max(width, 1)), height_(std::max(height, 1))
{
}

int TImageList::Add(const TBitmap& bitmap) { return AddCut(bitmap, false, clNone); }

int TImageList::AddMasked(const TBitmap& bitmap, TColor maskColor) { return AddCut(bitmap, true, maskColor); }

int TImageList::AddCut(const TBitmap& bitmap, bool masked, TColor maskColor)
{
    if (bitmap.Empty()) return -1;
    const int first = Count();
    const QRgb mask = ToQColor(maskColor).rgb();
    // Only whole pieces count: at width 16, a 50-pixel bitmap gives 50 / 16 = 3 pictures and its
    // last 2 columns are dropped.
    const int pieces = std::max(1, bitmap.Width() / width_);
    for (int i = 0; i < pieces; ++i) {
        QImage picture(width_, height_, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            // Copies pixels with their alpha instead of blending them over the white, which stays
            // only where the bitmap doesn't reach.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, bitmap.Image(), i * width_, 0, width_, height_);
        }
        if (masked) {
            for (int y = 0; y < height_; ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                // The mask is opaque, so alpha is forced to 0xFF before comparing; 0 is fully
                // transparent.
                for (int x = 0; x < width_; ++x)
                    if ((line[x] | 0xFF000000u) == mask) line[x] = 0;
            }
        }
        images_.push_back(picture);
    }
    return first;
}

QImage TImageList::Shown(int index) const
{
    const QImage& image = images_[static_cast<size_t>(index)];
    if (BkColor == clNone) return image;
    QImage filled(image.size(), QImage::Format_ARGB32);
    filled.fill(ToQColor(BkColor));
    QPainter painter(&filled);
    painter.drawImage(0, 0, image);
    return filled;
}

bool TImageList::GetBitmap(int index, TBitmap& bitmap) const
{
    if (index < 0 || index >= Count()) return false;
    QImage image = Shown(index);
    // With BkColor set, Shown has already filled the transparent parts.
    if (BkColor == clNone) {
        QImage opaque(image.size(), QImage::Format_ARGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image = opaque;
    }
    bitmap.SetImage(image);
    return true;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= Count()) return;
    TBitmap picture;
    picture.SetImage(Shown(index));
    canvas.Draw(x, y, picture);
}

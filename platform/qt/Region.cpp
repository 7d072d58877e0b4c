#include "platform/qt/Region.h"

#include <QPolygon>

#include "platform/qt/Bitmap.h"

TRegion TRegion::Rect(const TRect& rect)
{
    return TRegion(QRegion(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
}

TRegion TRegion::Polygon(const std::vector<TPoint>& corners)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(corners.size()));
    for (const TPoint& p : corners) polygon << QPoint(p.X, p.Y);
    return TRegion(QRegion(polygon, Qt::OddEvenFill));
}

TRect TRegion::Bounds() const
{
    const QRect r = region_.boundingRect();
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TRegion TRegion::PictureOutline(const TBitmap& picture)
{
    const int width = picture.Width();
    const int height = picture.Height();
    if (width == 0 || height == 0) return {};
    const TColor background = picture.Pixel(0, 0);

    struct Extent {
        int left;
        int right;  // included
    };
    std::vector<Extent> extents;
    extents.reserve(static_cast<size_t>(height));
    int firstRow = -1;
    QRegion holes;
    for (int y = 0; y < height; ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < width; ++x) {
            if (picture.Pixel(x, y) == background) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) {
            if (firstRow >= 0) extents.push_back(extents.back());
            continue;
        }
        if (firstRow < 0) firstRow = y;
        extents.push_back({left, right});
        for (int x = left + 1; x < right;) {
            if (picture.Pixel(x, y) != background) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < right && picture.Pixel(x, y) == background) ++x;
            holes += QRect(start, y, x - start, 1);
        }
    }
    if (firstRow < 0) return {};

    // Down the left extents and back up the right ones, each row's span whole.
    std::vector<TPoint> corners;
    corners.reserve(extents.size() * 4);
    for (size_t i = 0; i < extents.size(); ++i) {
        const int y = firstRow + static_cast<int>(i);
        corners.push_back({extents[i].left, y});
        corners.push_back({extents[i].left, y + 1});
    }
    for (size_t i = extents.size(); i-- > 0;) {
        const int y = firstRow + static_cast<int>(i);
        corners.push_back({extents[i].right + 1, y + 1});
        corners.push_back({extents[i].right + 1, y});
    }
    const TRegion whole = Rect(TRect{0, 0, width, height}).Subtracted(TRegion(holes));
    return whole.Intersected(Polygon(corners));
}

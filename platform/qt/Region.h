#pragma once
// The shape of a shaped window: the pixels of the window that stay; the rest of the window is
// neither drawn nor hit by the mouse (TForm::SetWindowRegion).

#include <vector>

#include <QRegion>

#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"

class TBitmap;

class TRegion {
public:
    TRegion() = default;
    static TRegion Rect(const TRect& rect);
    // The inside of the polygon by alternate filling, its corners in order.
    static TRegion Polygon(const std::vector<TPoint>& corners);
    // The outline of a picture on a plain background, the background being the colour of its
    // top left pixel: each row from the first pixel that differs from the background to the
    // last one, both included (a row without such a pixel takes the extents of the row above;
    // the rows above the first such pixel are left out), less every background pixel inside
    // those extents. The outline's corners are held in a buffer sized to the picture.
    static TRegion PictureOutline(const TBitmap& picture);

    bool Empty() const { return region_.isEmpty(); }
    bool Contains(int x, int y) const { return region_.contains(QPoint(x, y)); }
    TRect Bounds() const;
    TRegion Intersected(const TRegion& other) const { return TRegion(region_.intersected(other.region_)); }
    TRegion Subtracted(const TRegion& other) const { return TRegion(region_.subtracted(other.region_)); }

    // Platform internal.
    const QRegion& Qt() const { return region_; }

private:
    explicit TRegion(QRegion region) : region_(std::move(region)) {}

    QRegion region_;
};

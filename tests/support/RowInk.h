#pragma once
// Where a list's painter put ink in one row of a grabbed picture, for tests of where texts stand.

#include <QImage>

// The rightmost column of the rows top..bottom of the image that is not the background (the
// colour just inside the right edge of the first row).
inline int RightmostInk(const QImage& image, int top, int bottom)
{
    const QRgb background = image.pixel(image.width() - 2, top + 1);
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width() - 4; ++x)
            if (image.pixel(x, y) != background && x > right) right = x;
    return right;
}

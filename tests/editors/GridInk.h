#pragma once
// Where a grid's painter put dark pixels inside a cell: the bands of rows that hold ink and the
// leftmost and rightmost inked column, for tests of how cell texts are placed.

#include <QImage>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/Graphics.h"

inline std::vector<std::pair<int, int>> InkBands(const QImage& image, const TRect& r, int* left, int* right)
{
    std::vector<std::pair<int, int>> bands;
    *left = r.Right;
    *right = r.Left;
    for (int y = r.Top; y < r.Bottom; ++y) {
        bool ink = false;
        for (int x = r.Left; x < r.Right; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                ink = true;
                *left = std::min(*left, x);
                *right = std::max(*right, x);
            }
        if (ink && (bands.empty() || bands.back().second != y - 1)) bands.emplace_back(y, y);
        else if (ink) bands.back().second = y;
    }
    return bands;
}

/*
 * Turns the face picture into horizontal runs of window pixels, top to bottom and left to right,
 * and tests points against them. An empty picture, or one of a single colour, gives no runs.
 */
#include "online/PanelOutline.h"

#include <algorithm>

std::vector<TOutlineRun> PanelOutline(const TLcdImage& picture)
{
    std::vector<TOutlineRun> runs;
    if (picture.Width() <= 0 || picture.Height() <= 0) return runs;
    const uint32_t background = picture.Pixel(0, 0);
    for (int y = 0; y < picture.Height(); ++y) {
        int left = 0;
        while (left < picture.Width() && picture.Pixel(left, y) == background) ++left;
        // Also guarantees that the scan from the right meets a shape pixel and stops.
        if (left == picture.Width()) continue;  // a row of background only adds nothing
        int right = picture.Width() - 1;
        while (picture.Pixel(right, y) == background) --right;
        // Between the extents, background pixels are holes in the shape.
        for (int x = left; x <= right;) {
            if (picture.Pixel(x, y) == background) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= right && picture.Pixel(x, y) != background) ++x;
            // With shape pixels at 2 and 4 only, the row gives the runs 2 to 3 and 4 to 5.
            runs.push_back({y, start, x});
        }
    }
    return runs;
}

bool InsideOutline(const std::vector<TOutlineRun>& runs, int x, int y)
{
    return std::any_of(runs.begin(), runs.end(),
                       [&](const TOutlineRun& r) { return r.Y == y && x >= r.Left && x < r.Right; });
}

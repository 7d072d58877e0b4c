#pragma once
// The shape of the front panel's window, from its face picture: the background is the colour
// of the top-left pixel, and the window holds every pixel of another colour, row by row between
// the row's outermost such pixels. Rows above the first that holds one are outside. Sized by
// the picture, whatever its size.

#include <vector>

#include "online/LcdImage.h"

struct TOutlineRun {
    int Y;
    int Left;   // first pixel inside
    int Right;  // first pixel after
    bool operator==(const TOutlineRun&) const = default;
};

std::vector<TOutlineRun> PanelOutline(const TLcdImage& picture);
// Whether the pixel lies inside the outline.
bool InsideOutline(const std::vector<TOutlineRun>& runs, int x, int y);

#pragma once
// A picture in memory: width x height pixels of 0xRRGGBB, row after row. What the LCD renderer
// paints and the window shows.

#include <algorithm>
#include <cstdint>
#include <vector>

class TLcdImage {
public:
    TLcdImage(int width, int height, uint32_t fill = 0)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    // Pixels outside the picture are left out.
    void SetPixel(int x, int y, uint32_t rgb)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = rgb;
    }
    // From (left, top) up to, not including, (right, bottom), clipped to the picture.
    void FillRect(int left, int top, int right, int bottom, uint32_t rgb)
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width_);
        bottom = std::min(bottom, height_);
        if (left >= right) return;
        for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, rgb);
    }
    // The pixels of row y, for drawing that clips by itself.
    uint32_t* Row(int y) { return pixels_.data() + Index(0, y); }
    bool operator==(const TLcdImage&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

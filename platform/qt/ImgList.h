#pragma once
// The class library's image list: pictures of one size, kept by index (the front panel's key
// pictures, the display font's glyphs). A picture added with a mask colour is transparent
// where it has that colour.

#include <vector>

#include <QImage>

#include "platform/qt/Component.h"
#include "platform/qt/Graphics.h"

class TBitmap;
class TCanvas;

class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    void Clear() { images_.clear(); }

    // Adds the bitmap cut from left to right into pictures of the list's size (a bitmap less
    // wide gives one picture, the rest white); returns the first one's index, -1 for an empty
    // bitmap.
    int Add(const TBitmap& bitmap);
    // The same; the pixels of maskColor become transparent.
    int AddMasked(const TBitmap& bitmap, TColor maskColor);

    // The picture as a bitmap of the list's size (transparent parts in BkColor, else white);
    // false, the bitmap unchanged, for an index out of range.
    bool GetBitmap(int index, TBitmap& bitmap) const;
    // Draws the picture at x, y: its transparent parts leave the canvas as it is, unless
    // BkColor is set, which fills them. Nothing for an index out of range.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

    TColor BkColor = clNone;

private:
    int AddCut(const TBitmap& bitmap, bool masked, TColor maskColor);
    QImage Shown(int index) const;

    int width_;
    int height_;
    std::vector<QImage> images_;
};

#pragma once
// The class library's bitmap: a picture in memory of any size, with a canvas that draws into
// it. A transparent bitmap drawn onto a canvas leaves out its transparent colour (by default
// the colour of its bottom-left pixel, as the class library takes it).

#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "platform/qt/Graphics.h"

class TCanvas;

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // New pixels are white; the picture keeps its top left part.
    void SetSize(int width, int height);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // A BMP, PNG or JPEG file or a Qt resource (":/..."); false (picture unchanged) when it does
    // not load.
    bool LoadFromFile(const std::string& path, std::string* error = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // clDefault: the bottom-left pixel's colour.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color) { transparentColor_ = color; }

    // Draws into the bitmap; lives as long as the bitmap.
    TCanvas& Canvas();

    // Runs after every change of the pixels (a picture control shows them again).
    std::function<void()> OnChange;

    // Platform internals: the pixels, and the copy that a canvas draws with transparency.
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);
    QImage DrawnImage() const;
    void Changed();

private:
    QImage image_;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
};

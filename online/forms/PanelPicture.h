#pragma once
// A picture on the front panel: it shows an image (or nothing) and reports the left mouse
// button going down and up, a click, and a right click for the pop-up menu.

#include <QImage>
#include <functional>

#include "platform/qt/Control.h"

class PanelPictureWidget;

class TPanelPicture : public TControl {
public:
    explicit TPanelPicture(TWinControl* parent);

    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

    std::function<void()> OnLeftDown;
    std::function<void()> OnLeftUp;
    // The left button went down here and the mouse moved with it held.
    std::function<void()> OnLeftDrag;
    std::function<void(const QPoint& globalPos)> OnRightClick;

private:
    friend class PanelPictureWidget;
    QImage image_;
};

// A picture area that holds other controls: the face, with the keys on it.
class TPanelFace : public TWinControl {
public:
    explicit TPanelFace(TWinControl* parent);
    void SetImage(const QImage& image);

    std::function<void()> OnLeftDown;
    std::function<void()> OnLeftDrag;
    std::function<void(const QPoint& globalPos)> OnRightClick;

private:
    friend class PanelPictureWidget;
    QImage image_;
};

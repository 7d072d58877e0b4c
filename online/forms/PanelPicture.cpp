/*
 * Implements one widget that paints an image and turns mouse events into callbacks, shared by the
 * single picture and by the face that holds other controls. The widget keeps pointers to its
 * owner's image and handlers, so handlers assigned or replaced later take effect without telling
 * it.
 */
#include "online/forms/PanelPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/Application.h"

class PanelPictureWidget : public QWidget {
public:
    PanelPictureWidget(const QImage* image, std::function<void()>* down, std::function<void()>* up,
                       std::function<void()>* drag, std::function<void(const QPoint&)>* right)
        : image_(image), down_(down), up_(up), drag_(drag), right_(right)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_->isNull()) return;
        QPainter p(this);
        p.drawImage(0, 0, *image_);
    }
    // Qt's default double-click handler calls this too, so a quick second press also counts as a
    // press.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            leftHeld_ = true;
            Run(down_);
        } else if (event->button() == Qt::RightButton && right_ && *right_) {
            const QPoint at = event->globalPosition().toPoint();
            GuardEvent([&] { (*right_)(at); });
        }
        // Accepting stops the event here; otherwise a press on a key could travel on to the face
        // beneath and start a drag there.
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && leftHeld_) {
            leftHeld_ = false;
            Run(up_);
        }
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The flag alone is not enough: it stays set if the release never arrives here, so the
        // button state is tested as well.
        if (leftHeld_ && (event->buttons() & Qt::LeftButton)) Run(drag_);
        event->accept();
    }

private:
    static void Run(std::function<void()>* handler)
    {
        // The pointer is null where the owner has no such event, as with the face's release, and
        // the function is empty until someone assigns it.
        if (handler && *handler) GuardEvent([&] { (*handler)(); });
    }

    const QImage* image_;
    std::function<void()>* down_;
    std::function<void()>* up_;
    std::function<void()>* drag_;
    std::function<void(const QPoint&)>* right_;
    bool leftHeld_ = false;
};

TPanelPicture::TPanelPicture(TWinControl* parent)
    : TControl(parent, new PanelPictureWidget(&image_, &OnLeftDown, &OnLeftUp, &OnLeftDrag, &OnRightClick))
{
}

void TPanelPicture::SetImage(const QImage& image)
{
    image_ = image;
    if (Widget()) Widget()->update();
}

TPanelFace::TPanelFace(TWinControl* parent)
    : TWinControl(parent, new PanelPictureWidget(&image_, &OnLeftDown, nullptr, &OnLeftDrag, &OnRightClick))
{
}

void TPanelFace::SetImage(const QImage& image)
{
    image_ = image;
    if (Widget()) Widget()->update();
}

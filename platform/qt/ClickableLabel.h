#pragma once
// A QLabel that reports a left click released inside it (labels and pictures take clicks).

#include <functional>

#include <QLabel>
#include <QMouseEvent>

class ClickableLabel : public QLabel {
public:
    explicit ClickableLabel(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

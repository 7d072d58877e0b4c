#include "platform/qt/ExtCtrls.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/ClickableLabel.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/QtText.h"

TImage::TImage(TWinControl* parent)
    : TControl(parent, new ClickableLabel([this] { Click(); })), label_(static_cast<QLabel*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_.OnChange = [this] { ShowPicture(); };
}

TImage::~TImage() { picture_.OnChange = nullptr; }

void TImage::ShowPicture()
{
    hasPicture_ = !picture_.Empty();
    label_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

bool TImage::LoadJpeg(const std::string& bytes, std::string* error)
{
    QImage image;
    std::string message;
    if (!DecodeJpeg(bytes, image, message)) {
        if (error) *error = message;
        return false;
    }
    picture_.SetImage(image);
    return true;
}

bool TImage::LoadJpegFile(const std::string& path, std::string* error)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    return LoadJpeg(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), error);
}

void TImage::SetStretch(bool stretch) { label_->setScaledContents(stretch); }

int TImage::PictureWidth() const { return picture_.Width(); }
int TImage::PictureHeight() const { return picture_.Height(); }

TPanel::TPanel(TWinControl* parent) : TWinControl(parent, new QFrame()) {}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    auto* frame = static_cast<QFrame*>(Widget());
    switch (bevel) {
    case TPanelBevel::bvNone: frame->setFrameStyle(QFrame::NoFrame); break;
    case TPanelBevel::bvLowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TPanelBevel::bvRaised: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

// The bar: a drag moves it by the mouse's way since the press, as far as the limits let it.
class TSplitter::Widget_ : public QWidget {
public:
    void Bind(TSplitter* owner) { owner_ = owner; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        setCursor(width() > height() ? Qt::SplitVCursor : Qt::SplitHCursor);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        pressedAt_ = event->globalPosition().toPoint();
        moved_ = 0;
        dragging_ = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!dragging_ || !owner_) return;
        const QPoint way = event->globalPosition().toPoint() - pressedAt_;
        const int wanted = owner_->MovesVertically() ? way.y() : way.x();
        moved_ += owner_->MoveBy(wanted - moved_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !dragging_) return;
        dragging_ = false;
        if (owner_) owner_->DragEnded(moved_ != 0);
    }

private:
    TSplitter* owner_ = nullptr;
    QPoint pressedAt_;
    int moved_ = 0;
    bool dragging_ = false;
};

TSplitter::TSplitter(TWinControl* parent) : TControl(parent, new Widget_())
{
    static_cast<Widget_*>(Widget())->Bind(this);
}

int TSplitter::MoveBy(int delta)
{
    if (delta == 0 || !Parent()) return 0;
    const bool vertical = MovesVertically();
    auto start = [vertical](const TControl* c) { return vertical ? c->Top() : c->Left(); };
    auto extent = [vertical](const TControl* c) { return vertical ? c->Height() : c->Width(); };
    // Overlapping across the bar: a control beside the bar's ends is not its neighbour.
    auto across = [&](const TControl* c) {
        const int from = vertical ? c->Left() : c->Top();
        const int to = from + (vertical ? c->Width() : c->Height());
        const int barFrom = vertical ? Left() : Top();
        const int barTo = barFrom + (vertical ? Width() : Height());
        return from < barTo && barFrom < to;
    };
    std::vector<TControl*> before;
    std::vector<TControl*> after;
    for (int i = 0; i < Parent()->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(Parent()->Components(i));
        if (!control || control == this || !control->Visible() || !across(control)) continue;
        if (start(control) + extent(control) == start(this)) before.push_back(control);
        if (start(control) == start(this) + extent(this)) after.push_back(control);
    }
    int lowest = INT_MIN;
    int highest = INT_MAX;
    for (TControl* c : before) lowest = std::max(lowest, minSize_ - extent(c));
    for (TControl* c : after) highest = std::min(highest, extent(c) - minSize_);
    delta = std::clamp(delta, std::min(lowest, 0), std::max(highest, 0));
    if (delta == 0) return 0;
    auto grow = [vertical](TControl* c, int by) {
        if (vertical)
            c->SetHeight(c->Height() + by);
        else
            c->SetWidth(c->Width() + by);
    };
    auto shift = [vertical](TControl* c, int by) {
        if (vertical)
            c->SetTop(c->Top() + by);
        else
            c->SetLeft(c->Left() + by);
    };
    for (TControl* c : before) grow(c, delta);
    for (TControl* c : after) {
        shift(c, delta);
        grow(c, -delta);
    }
    shift(this, delta);
    return delta;
}

void TSplitter::DragEnded(bool moved)
{
    if (!moved || !OnMoved) return;
    TNotifyEvent handler = OnMoved;
    GuardEvent([&] { handler(this); });
}

// Paints the shape over the whole widget, the pen inside the edges.
class TShape::Widget_ : public QWidget {
public:
    void Bind(TShape* owner) { owner_ = owner; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner_) return;
        const TShape& s = *owner_;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, s.shape_ >= TShapeType::stRoundRect);
        const int penWidth = std::max(s.pen_.Width, 0);
        if (penWidth > 0) {
            QPen pen(ToQColor(s.pen_.Color));
            pen.setWidth(penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        if (s.brush_.Color == clNone)
            painter.setBrush(Qt::NoBrush);
        else
            painter.setBrush(ToQColor(s.brush_.Color));
        QRectF area(0, 0, width(), height());
        const bool even = s.shape_ == TShapeType::stSquare || s.shape_ == TShapeType::stRoundSquare ||
                          s.shape_ == TShapeType::stCircle;
        if (even) {
            const qreal side = std::min(area.width(), area.height());
            area = QRectF((area.width() - side) / 2, (area.height() - side) / 2, side, side);
        }
        const qreal inset = penWidth / 2.0;
        area.adjust(inset, inset, -inset, -inset);
        const qreal corner = std::min(area.width(), area.height()) / 4;
        switch (s.shape_) {
        case TShapeType::stRectangle:
        case TShapeType::stSquare: painter.drawRect(area); break;
        case TShapeType::stRoundRect:
        case TShapeType::stRoundSquare: painter.drawRoundedRect(area, corner, corner); break;
        case TShapeType::stEllipse:
        case TShapeType::stCircle: painter.drawEllipse(area); break;
        }
    }

private:
    TShape* owner_ = nullptr;
};

TShape::TShape(TWinControl* parent) : TControl(parent, new Widget_())
{
    static_cast<Widget_*>(Widget())->Bind(this);
}

void TShape::SetShape(TShapeType shape)
{
    shape_ = shape;
    Widget()->update();
}

void TShape::SetBrush(const TBrush& brush)
{
    brush_ = brush;
    Widget()->update();
}

void TShape::SetPen(const TPen& pen)
{
    pen_ = pen;
    Widget()->update();
}

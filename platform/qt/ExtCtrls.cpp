#include "platform/qt/ExtCtrls.h"

#include <QFile>
#include <QLabel>
#include <QFrame>
#include <QPixmap>

#include "platform/qt/ClickableLabel.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/QtText.h"

TImage::TImage(TWinControl* parent)
    : TControl(parent, new ClickableLabel([this] { Click(); })), label_(static_cast<QLabel*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TImage::LoadJpeg(const std::string& bytes, std::string* error)
{
    QImage image;
    std::string message;
    if (!DecodeJpeg(bytes, image, message)) {
        if (error) *error = message;
        return false;
    }
    label_->setPixmap(QPixmap::fromImage(image));
    hasPicture_ = true;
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

int TImage::PictureWidth() const { return label_->pixmap().width(); }
int TImage::PictureHeight() const { return label_->pixmap().height(); }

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

// Draws the front panel's pictures into PNG files: the scanner's face (whose outline is the
// window's shape) and the picture lists of its keys, each list one strip of its pictures side
// by side. Run after changing the look:
//   make_panel_pictures online/forms/pictures

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

#include "online/forms/PanelLayout.h"

namespace {

// Face fills its picture with this first and draws no part in it, so whatever keeps this colour
// lies outside the scanner's outline.
const QColor kCorner(255, 255, 255);
// Key, SideKey and Knob also fill their pictures with this, so the corners left around a rounded
// shape match the body.
const QColor kBody(58, 62, 70);
const QColor kBodyEdge(28, 30, 34);
const QColor kKey(196, 200, 206);
const QColor kKeyPressed(128, 134, 142);
const QColor kLabel(20, 20, 24);

// The size is set in pixels, not points, so captions keep their size whatever the screen's
// resolution.
QFont Font(int pixelSize, bool bold = true)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// One picture of a list: a rounded key with its caption, raised or pressed.
QImage Key(int w, int h, const QString& caption, bool pressed, int fontSize = 13)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBody);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin of 1.5 leaves room for the outer half of the 1.5 wide pen. A raised key 40 wide
    // spans 1.5 to 38.5, and pressing moves it to 2.5 to 39.5.
    const QRectF r(1.5, 1.5, w - 3, h - 3);
    p.setPen(QPen(kBodyEdge, 1.5));
    p.setBrush(pressed ? kKeyPressed : kKey);
    p.drawRoundedRect(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), 6, 6);
    p.setPen(kLabel);
    p.setFont(Font(fontSize));
    // The caption takes the same one pixel shift as the key's shape, so both seem to sink
    // together.
    p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, caption);
    return image;
}

// A key whose caption reads from bottom to top. Pressing changes its colour from grey to orange
// instead of moving it, unlike Key.
QImage SideKey(int w, int h, const QString& caption, bool pressed)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBody);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBodyEdge, 1.0));
    p.setBrush(pressed ? QColor(230, 120, 40) : QColor(150, 156, 164));
    p.drawRoundedRect(QRectF(2, 1.5, w - 3.5, h - 3), 5, 5);
    p.setPen(kLabel);
    p.setFont(Font(10));
    // The origin goes to the centre before the turn, so the caption rotates about the key's
    // middle. The axes are then swapped, so the text box is h long and w high: a 20 by 60 key gets
    // the box -30, -10, 60, 20.
    p.translate(w / 2.0, h / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-h / 2.0, -w / 2.0, h, w), Qt::AlignCenter, caption);
    return image;
}

// The rotary knob, its grip turned by position quarters, pushed when pressed.
QImage Knob(int position, bool pushed)
{
    QImage image(kKnobW, kKnobH, QImage::Format_RGB32);
    image.fill(kBody);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kKnobW / 2.0, kKnobH / 2.0);
    // The radius of 24 exceeds the circle's 22, so the rim stops just short of the darkest colour.
    QRadialGradient g(c, 24);
    g.setColorAt(0, pushed ? QColor(120, 120, 126) : QColor(170, 172, 178));
    g.setColorAt(1, QColor(40, 42, 46));
    p.setPen(QPen(kBodyEdge, 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 22, 22);
    p.setPen(QPen(QColor(235, 235, 240), 3));
    // With y growing downwards, -90 degrees points up. Position 0 therefore points up, 1 right, 2
    // down and 3 left, and the mark's length of 18 stays inside the circle.
    const double a = (position * 90.0 - 90.0) * M_PI / 180.0;
    p.drawLine(c, c + QPointF(std::cos(a) * 18, std::sin(a) * 18));
    return image;
}

// The list must not be empty, because the first picture gives the strip its height. All pictures
// of a list need that same height: a taller one would be cut off, and a shorter one would leave
// pixels that were never filled. Widths may differ.
QImage Strip(const std::vector<QImage>& pictures)
{
    int w = 0;
    for (const auto& pic : pictures) w += pic.width();
    QImage strip(w, pictures.front().height(), QImage::Format_RGB32);
    QPainter p(&strip);
    int x = 0;
    for (const auto& pic : pictures) {
        p.drawImage(x, 0, pic);
        x += pic.width();
    }
    return strip;
}

// Paints from back to front, so a part covers what it overlaps. The rails, the bezel, the
// lettering and the key beds have to come after the body, whose fill would hide them.
QImage Face()
{
    QImage face(kFaceW, kFaceH, QImage::Format_RGB32);
    face.fill(kCorner);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // The antenna stub and the knob's collar on top, the body below.
    p.setPen(Qt::NoPen);
    p.setBrush(kBodyEdge);
    p.drawRoundedRect(QRectF(262, 4, 34, 70), 8, 8);
    p.drawRoundedRect(QRectF(kKnobX - 6, kKnobY - 4, kKnobW + 12, kKnobH + 12), 10, 10);
    // The gradient spans the whole face, not just the body, which begins 34 pixels in. Its darker
    // ends make the front look curved.
    QLinearGradient body(0, 0, kFaceW, 0);
    body.setColorAt(0, kBody.darker(130));
    body.setColorAt(0.5, kBody);
    body.setColorAt(1, kBody.darker(130));
    p.setBrush(body);
    p.setPen(QPen(kBodyEdge, 2));
    p.drawRoundedRect(QRectF(34, 74, kFaceW - 68, kFaceH - 82), 36, 36);
    // The side keys' rails.
    p.setBrush(kBodyEdge);
    p.setPen(Qt::NoPen);
    // The rail runs from 6 above the upper key to 6 below the lower one. With kMenuY at 100 and
    // the lower key ending at 260, it starts at 94 and is 172 high, ending at 266.
    p.drawRoundedRect(QRectF(kSideX - 3, kMenuY - 6, kSideW + 10, kFunY + kFunH - kMenuY + 12), 6, 6);
    p.setBrush(kBody);
    // The two key places get back the plain body colour that the SideKey pictures have in their
    // corners, so no seam shows there.
    p.drawRect(QRectF(kSideX, kMenuY, kSideW, kMenuH));
    p.drawRect(QRectF(kSideX, kFunY, kSideW, kFunH));
    // The LCD's bezel, the model name and the maker's logo.
    p.setBrush(QColor(20, 22, 26));
    p.drawRoundedRect(QRectF(kLcdX - 12, kLcdY - 22, kLcdW + 24, kLcdH + 34), 10, 10);
    p.setPen(QColor(210, 212, 216));
    p.setFont(Font(11));
    p.drawText(QRectF(kLcdX - 12, kLcdY - 20, kLcdW + 24, 18), Qt::AlignCenter, "QM740C  TRUNKING SCANNER");
    p.setFont(Font(16));
    p.setPen(QColor(225, 180, 60));
    p.drawText(QRectF(kLogoX, kLogoY, kLogoW, kLogoH), Qt::AlignCenter, "KORSEL");
    p.setFont(Font(18));
    p.setPen(QColor(210, 212, 216));
    p.drawText(QRectF(kKey07X, kKey07Y, kKey07W, kKey07H), Qt::AlignCenter, "HALVEX");
    // The speaker grille.
    p.setPen(Qt::NoPen);
    p.setBrush(kBodyEdge);
    // Dot centres run from x 115 to 115 + 8 * 17 = 251.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col)
            p.drawEllipse(QPointF(115 + col * 17, kGrilleY + row * 12), 3, 3);
    // Where the keys sit, slightly sunk.
    p.setBrush(kBodyEdge);
    // Each bed is one pixel larger than its key on every side, which leaves a dark rim around the
    // picture. Places without a picture list get no bed.
    for (const TKeyPlace& place : KeyPlaces())
        if (place.list != TPictureList::None)
            p.drawRoundedRect(QRectF(place.x - 1, place.y - 1, place.w + 2, place.h + 2), 7, 7);
    return face;
}

// The folder has to exist already, as saving an image does not create it.
bool Save(const QImage& image, const QString& folder, const char* name)
{
    const QString path = folder + "/" + name;
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts are used, so it comes ahead of all drawing.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_panel_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<QImage> list1, list2, menu, fun, vfo, vfoCl;
    // Each caption adds its raised picture and then its pressed one, so a picture's index is 2 *
    // caption + pressed: "L/O" pressed is 2 * 2 + 1 = 5.
    for (const char* caption : {"HOLD", "SCAN", "L/O", "LIGHT"})
        for (bool pressed : {false, true}) list1.push_back(Key(kWideKeyW, kKeyH, caption, pressed, 11));
    // Same pairing as above: "." raised is picture 20 and "E" pressed is picture 23.
    for (const char* caption : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "E"})
        for (bool pressed : {false, true}) list2.push_back(Key(kDigitKeyW, kKeyH, caption, pressed, 16));
    for (bool pressed : {false, true}) menu.push_back(SideKey(kSideW, kMenuH, "MENU", pressed));
    // Picture 0 while the latch is on, picture 1 while it is off.
    for (bool on : {true, false}) fun.push_back(SideKey(kSideW, kFunH, "FUNC", on));
    for (int position = 0; position < 4; ++position) vfo.push_back(Knob(position, false));
    for (bool pushed : {false, true}) vfoCl.push_back(Knob(0, pushed));
    // The first failed save ends the chain: files saved before it stay, and later ones are not
    // attempted.
    const bool ok = Save(Face(), folder, "face.png") && Save(Strip(list1), folder, "ImageList1.png") &&
                    Save(Strip(list2), folder, "ImageList2.png") && Save(Strip(menu), folder, "MenuImgList.png") &&
                    Save(Strip(fun), folder, "FunImgList.png") && Save(Strip(vfo), folder, "VFOImgList.png") &&
                    Save(Strip(vfoCl), folder, "VFOClImgList.png");
    return ok ? 0 : 1;
}

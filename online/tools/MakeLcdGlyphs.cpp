// Writes online/LcdGlyphData.inc: the LCD's glyph sets, rasterised without smoothing from DejaVu
// Sans Mono (Debian's fonts-dejavu-core). Run after changing the look:
//   make_lcd_glyphs /usr/share/fonts/truetype/dejavu online/LcdGlyphData.inc
// Codes 0x80 to 0x9F take the Windows-1252 characters, the others Latin-1.

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

QChar CharOfCode(int code)
{
    static const char16_t k1252[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code >= 0x80 && code < 0xA0) return QChar(k1252[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

// One glyph as rows of bits, bit (width - 1 - x) for column x.
QList<uint> Rasterise(const QFont& font, int code, int width, int height, double scaleY,
                      int baseline, int left)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    const QChar ch = CharOfCode(code);
    if (code >= 0x20 && !ch.isNull() && code != 0x7F) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.scale(1.0, scaleY);
        p.drawText(QPointF(left, baseline / scaleY), QString(ch));
    }
    QList<uint> rows;
    for (int y = 0; y < height; ++y) {
        uint bits = 0;
        for (int x = 0; x < width; ++x)
            if (qGray(image.pixel(x, y)) < 128) bits |= 1u << (width - 1 - x);
        rows.append(bits);
    }
    return rows;
}

void WriteSet(QTextStream& out, const char* name, const QFont& font, int first, int count,
              int width, int height, double scaleY, int baseline, int left)
{
    out << "const uint16_t " << name << "[" << count << "][" << height << "] = {\n";
    for (int i = 0; i < count; ++i) {
        const QList<uint> rows = Rasterise(font, first + i, width, height, scaleY, baseline, left);
        out << "    {";
        for (int y = 0; y < height; ++y)
            out << (y ? "," : "") << QString("0x%1").arg(rows[y], 3, 16, QChar('0'));
        out << "},  // 0x" << QString::number(first + i, 16) << "\n";
    }
    out << "};\n\n";
}

QFont LoadFont(const QString& folder, const char* file, int pixelSize)
{
    const int id = QFontDatabase::addApplicationFont(folder + "/" + file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "cannot load %s from %s\n", file, qPrintable(folder));
        std::exit(1);
    }
    QFont font(families.first());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_lcd_glyphs <dejavu font folder> <output .inc>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFont small = LoadFont(folder, "DejaVuSansMono-Bold.ttf", 12);
    small.setBold(true);
    QFont large = LoadFont(folder, "DejaVuSansMono-Bold.ttf", 14);
    large.setBold(true);
    const QFont canvas = LoadFont(folder, "DejaVuSansMono.ttf", 13);

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by online/tools/MakeLcdGlyphs.cpp from DejaVu Sans Mono; do not edit.\n"
           "// Each row holds a glyph's pixels, the leftmost in the highest bit.\n\n";
    WriteSet(out, "kSmallGlyphs", small, 0x20, 149, 10, 12, 1.0, 9, 1);
    WriteSet(out, "kLargeGlyphs", large, 0x20, 99, 10, 24, 1.5, 19, 1);
    WriteSet(out, "kCanvasGlyphs", canvas, 0x00, 256, 8, 15, 1.0, 12, 0);
    return 0;
}

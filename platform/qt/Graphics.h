#pragma once
// Colours, fonts, cursors and rectangles with the class library's names.

#include <cstdint>
#include <string>

class QColor;
class QFont;
class QWidget;

// 0x00BBGGRR, as the class library stores colours.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clBtnFace = 0xF0F0F0;
// The desktop's usual window and selection colours.
constexpr TColor clWindow = 0xFFFFFF;
constexpr TColor clWindowText = 0x000000;
constexpr TColor clHighlight = 0xD77800;
constexpr TColor clHighlightText = 0xFFFFFF;
// No colour: an image list without a background colour draws its pictures transparently.
constexpr TColor clNone = 0x1FFFFFFF;
// "Whatever the style gives": the control keeps its palette.
constexpr TColor clDefault = 0x20000000;

struct TFont {
    std::string Name;  // empty: the style's font
    int Height = 0;    // pixels; 0: the style's size
    TColor Color = clDefault;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class TCursor { crDefault, crHandPoint, crHourGlass };

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;  // exclusive
    int Bottom = 0; // exclusive
};

// Platform internals: colours and fonts in Qt's terms (a font's unset parts come from base),
// and applied to a widget's palette and font.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font, const QFont& base);
void ApplyBackground(QWidget& widget, TColor color);
void ApplyFont(QWidget& widget, const TFont& font);

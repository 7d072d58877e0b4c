/*
 * Fixes the pixel geometry of a 366 by 642 face and builds from it the table of keys that the
 * window walks to create its picture controls. Key widths also serve as picture widths when a
 * strip is cut, so changing one means redrawing its strip as well.
 */
#pragma once
// Where things sit on the front panel's face, in the face picture's pixels. The picture tool
// draws the face from it and the window places its controls by it.

#include <array>

#include "online/FaceKeys.h"

constexpr int kFaceW = 366;
constexpr int kFaceH = 642;
constexpr int kLcdX = 103, kLcdY = 143, kLcdW = 170, kLcdH = 111;
constexpr int kLogoX = 103, kLogoY = 262, kLogoW = 170, kLogoH = 22;
constexpr int kKnobX = 70, kKnobY = 14, kKnobW = 50, kKnobH = 60;
constexpr int kSideX = 18, kSideW = 17;
constexpr int kMenuY = 170, kMenuH = 68;
constexpr int kFunY = 250, kFunH = 63;
constexpr int kWideKeyW = 49, kDigitKeyW = 42, kKeyH = 31;
constexpr int kKey07X = 133, kKey07Y = 584, kKey07W = 100, kKey07H = 26;
constexpr int kGrilleY = 525;
// The squelch box starts where the volume box ends, 462 + 41 = 503. The volume box spans the last
// digit row, which lies at 466 to 497.
constexpr int kGroupX = 88, kGroupVolY = 462, kGroupSqY = 503, kGroupW = 198;
constexpr int kGroupVolH = 41, kGroupSqH = 64;

struct TKeyPlace {
    TFaceKey key;
    TPictureList list;
    int x, y, w, h;
};

// Wide keys step by 60 from 68, so KEY05 lands at 68 + 2 * 60 = 188. Digits take a column and a
// row index: digit(7, 0, 2) lies at 96, 426. Keep the array size equal to the number of entries,
// because a shorter list still compiles and leaves zeroed places at the end.
inline std::array<TKeyPlace, 20> KeyPlaces()
{
    constexpr int row = 300;
    constexpr int wideX0 = 68, wideStep = 60;
    constexpr int col[3] = {96, 162, 228};
    constexpr int digitY[4] = {346, 386, 426, 466};
    const auto digit = [&](int d, int c, int r) {
        return TKeyPlace{DigitKey(d), TPictureList::ImageList2, col[c], digitY[r], kDigitKeyW, kKeyH};
    };
    return {{
        {TFaceKey::KEY00, TPictureList::ImageList1, wideX0, row, kWideKeyW, kKeyH},
        {TFaceKey::KEY01, TPictureList::ImageList1, wideX0 + wideStep, row, kWideKeyW, kKeyH},
        {TFaceKey::KEY05, TPictureList::ImageList1, wideX0 + 2 * wideStep, row, kWideKeyW, kKeyH},
        {TFaceKey::KEY06, TPictureList::ImageList1, wideX0 + 3 * wideStep, row, kWideKeyW, kKeyH},
        digit(1, 0, 0), digit(2, 1, 0), digit(3, 2, 0),
        digit(4, 0, 1), digit(5, 1, 1), digit(6, 2, 1),
        digit(7, 0, 2), digit(8, 1, 2), digit(9, 2, 2),
        {TFaceKey::KEY03, TPictureList::ImageList2, col[0], digitY[3], kDigitKeyW, kKeyH},
        digit(0, 1, 3),
        {TFaceKey::KEY04, TPictureList::ImageList2, col[2], digitY[3], kDigitKeyW, kKeyH},
        {TFaceKey::KEY07, TPictureList::None, kKey07X, kKey07Y, kKey07W, kKey07H},
        {TFaceKey::VFOImg, TPictureList::VFOImgList, kKnobX, kKnobY, kKnobW, kKnobH},
        {TFaceKey::MenuImg, TPictureList::MenuImgList, kSideX, kMenuY, kSideW, kMenuH},
        {TFaceKey::FunImg, TPictureList::FunImgList, kSideX, kFunY, kSideW, kFunH},
    }};
}

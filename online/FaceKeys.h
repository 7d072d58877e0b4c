#pragma once
// The pictures of the panel's face that show keys, and the picture lists they come from. A
// key's picture index i stands for picture 2i (released) and 2i + 1 (pressed) of its list;
// the knob list is indexed by the knob's position.

#include <cstdint>

enum class TFaceKey : uint8_t {
    None,
    Img0, Img1, Img2, Img3, Img4, Img5, Img6, Img7, Img8, Img9,
    KEY00,   // Hold
    KEY01,   // Scan
    KEY03,   // "."
    KEY04,   // "E"
    KEY05,   // L/O
    KEY06,   // light / power
    KEY07,   // an area on the logo, with no picture
    VFOImg,  // the rotary knob
    MenuImg,
    FunImg,
};

enum class TPictureList : uint8_t {
    None,
    ImageList1,    // 8 pictures 49 x 31: Hold, Scan, L/O, light/power
    ImageList2,    // 24 pictures 42 x 31: digits, ".", "E"
    MenuImgList,   // 2 pictures 17 x 68
    FunImgList,    // 2 pictures 17 x 63: latch on, latch off
    VFOImgList,    // 4 pictures 50 x 60: the knob's positions
    VFOClImgList,  // 2 pictures 50 x 60: knob released, pushed
};

// The virtual key a face picture produces, and whether a Ctrl press wraps it.
struct TFaceKeyInfo {
    uint16_t Tag;
    bool WithCtrl;
};
TFaceKeyInfo FaceKeyInfo(TFaceKey key);

// The digit key's picture.
inline TFaceKey DigitKey(int digit) { return static_cast<TFaceKey>(static_cast<int>(TFaceKey::Img0) + digit); }

#include "online/FaceKeys.h"

TFaceKeyInfo FaceKeyInfo(TFaceKey key)
{
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(TFaceKey::Img0) && k <= static_cast<int>(TFaceKey::Img9))
        return {static_cast<uint16_t>('0' + k - static_cast<int>(TFaceKey::Img0)), false};
    switch (key) {
    case TFaceKey::KEY03: return {110, false};
    case TFaceKey::KEY04: return {13, false};
    case TFaceKey::KEY00: return {72, true};
    case TFaceKey::KEY01: return {83, true};
    case TFaceKey::KEY05: return {76, true};
    case TFaceKey::KEY06: return {75, true};
    case TFaceKey::KEY07: return {80, true};
    case TFaceKey::VFOImg: return {86, true};
    case TFaceKey::MenuImg: return {77, true};
    case TFaceKey::FunImg: return {70, true};
    default: return {0, false};
    }
}

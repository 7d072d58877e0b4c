#pragma once
// The front panel's pictures from the program's resources: the face, and the picture lists of
// the keys (each list one strip of equal pictures side by side), and the LCD image as Qt shows
// it. Drawn by online/tools/MakePanelPictures.cpp.

#include <QImage>

#include "online/FaceKeys.h"
#include "online/LcdImage.h"

QImage LoadPicture(const char* name);
// Picture number picture of the list; none when the list has no such picture.
QImage PictureOf(TPictureList list, int picture);
TLcdImage ToPixels(const QImage& image);
QImage FromPixels(const TLcdImage& lcd);

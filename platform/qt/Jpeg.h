#pragma once
// JPEG pictures decoded with libjpeg (decompression only). Corrupt or truncated data gives an
// error text, never a crash: libjpeg's fatal errors return here instead of ending the process.

#include <string>

#include <QImage>

bool DecodeJpeg(const std::string& bytes, QImage& image, std::string& error);

#pragma once
// The LCD pictures the tests compare with: what a status reply renders to, and binary PPM files
// (P6, 8 bits a channel), so that the Qt-free tests can read them. KALD_WRITE_PICTURES=<folder> writes what was rendered there
// instead, to inspect or to commit a deliberate change of the look.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "online/DisplayState.h"
#include "online/LcdImage.h"
#include "online/LcdRenderer.h"

inline std::optional<TLcdImage> ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    if (!(in >> magic >> width >> height >> maxValue) || magic != "P6" || maxValue != 255) return {};
    in.get();
    TLcdImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char rgb[3];
            if (!in.read(reinterpret_cast<char*>(rgb), 3)) return {};
            image.SetPixel(x, y, (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2]);
        }
    return image;
}

// What the LCD shows for a status reply.
inline TLcdImage Render(const std::string& reply)
{
    TDisplayState display;
    display.ParseStatus(reply);
    TLcdRenderer renderer;
    renderer.Redraw(display);
    return renderer.Image();
}

inline bool WritePpm(const std::string& path, const TLcdImage& image)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << image.Width() << " " << image.Height() << "\n255\n";
    for (const uint32_t p : image.Pixels()) {
        const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
        out.write(rgb, 3);
    }
    return static_cast<bool>(out);
}

// Where a test writes its rendering instead of comparing, or nothing.
inline const char* PictureOutputFolder() { return std::getenv("KALD_WRITE_PICTURES"); }

/*
 * Turns JPEG bytes into an RGB888 QImage. DecodeJpeg works on a local image and passes it on only
 * on success, so a failure leaves the caller's picture unchanged. libjpeg's fatal error callback
 * must not return, so OnFatalError stores the text and jumps back into Decode, which releases the
 * decompressor and returns false.
 */
#include "platform/qt/Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    // Must stay the first member: OnFatalError casts the library's pointer to it back to
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr) {}

// Decodes into image; false with the library's message in error. Kept free of C++ objects
// with destructors between setjmp and longjmp.
bool Decode(const unsigned char* data, unsigned long size, QImage& image, char* error, size_t errorSize)
{
    jpeg_decompress_struct info;
    ErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = OnFatalError;
    manager.base.output_message = OnMessage;
    manager.message[0] = '\0';
    // Gives 0 when set and 1 after a jump; set before jpeg_create_decompress because that call can
    // fail too.
    if (setjmp(manager.jump)) {
        std::snprintf(error, errorSize, "%s", manager.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Goes after the header, which sets defaults, and before the start; yields RGB888's three
    // bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(error, errorSize, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Decodes straight into the image row; jpeg_read_scanlines advances output_scanline, which
        // ends the loop.
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool DecodeJpeg(const std::string& bytes, QImage& image, std::string& error)
{
    if (bytes.empty()) {
        error = "empty picture";
        return false;
    }
    QImage decoded;
    char message[JMSG_LENGTH_MAX + 32] = {};
    if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned long>(bytes.size()), decoded, message, sizeof message)) {
        error = message;
        return false;
    }
    image = std::move(decoded);
    error.clear();
    return true;
}

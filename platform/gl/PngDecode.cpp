#include "platform/gl/PngDecode.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace eng {
namespace png {

namespace {

struct Source {
    const unsigned char* data;
    std::size_t len;
    std::size_t pos;
};

struct ErrorText {
    char message[256];
    char warning[160];  // the latest warning
};

void onError(png_structp png, png_const_charp message) {
    auto* text = static_cast<ErrorText*>(png_get_error_ptr(png));
    const char* m = message ? message : "error";
    // The header checks name the faulty field in a warning before the error.
    if (std::strstr(m, "IHDR") && std::strstr(text->warning, "IHDR"))
        std::snprintf(text->message, sizeof text->message, "%s (%s)", m, text->warning);
    else
        std::snprintf(text->message, sizeof text->message, "%s", m);
    png_longjmp(png, 1);
}

// Warnings are about chunks libpng skipped or repaired; the pixels are still right. The
// latest is kept to explain "Invalid IHDR data".
void onWarning(png_structp png, png_const_charp message) {
    auto* text = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(text->warning, sizeof text->warning, "%s", message ? message : "");
}

void onRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    if (count > src->len - src->pos) png_error(png, "read beyond end of data");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

// Owns the libpng structures so that every way out frees them.
struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// The libpng calls. After a longjmp back here nothing but the return happens; the buffers
// live in the caller and are reached through pointers that never change after setjmp.
bool readImage(png_structp png, png_infop info, uint32_t maxSide, Decoded* out,
               std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, maxSide, maxSide);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (depth == 16) png_set_scale_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if ((channels != 3 && channels != 4) || png_get_bit_depth(png, info) != 8 ||
        rowBytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(channels))
        png_error(png, "unexpected layout after expansion");
    out->pixels.resize(rowBytes * height);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = out->pixels.data() + rowBytes * y;
    png_read_image(png, rows->data());
    out->width = width;
    out->height = height;
    out->alpha = channels == 4;
    return true;
}

}  // namespace

bool decode(const unsigned char* data, std::size_t len, uint32_t maxSide, Decoded& out,
            std::string& why) {
    ErrorText text{};
    Source src{data, len, 0};
    ReadStructs s;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &text, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.png || !s.info) {
        why = "libpng: out of memory";
        return false;
    }
    png_set_read_fn(s.png, &src, onRead);
    std::vector<png_bytep> rows;
    if (!readImage(s.png, s.info, maxSide, &out, &rows)) {
        out = Decoded();
        why = std::string("libpng: ") + text.message;
        return false;
    }
    return true;
}

}  // namespace png
}  // namespace eng

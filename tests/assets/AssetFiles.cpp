/*
 * Gives the asset tests their shared access to the generated files: paths, whole-file reads, the
 * manifest, decoded PNGs and little-endian numbers. Failures come back as false or 0 rather than
 * as exceptions, so the calling test decides how to report them. The manifest is the only state
 * kept between calls.
 */
#include "tests/assets/AssetFiles.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/AssetDir.h"

namespace assettest {

std::string assetDir() { return testsupport::GeneratedAssetDir(); }

std::string assetPath(const std::string& name) { return assetDir() + "/" + name; }

bool readFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

bool fileExists(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return static_cast<bool>(f);
}

// A load error is not passed on: callers just see whatever entries were read. The tests' checks on
// how many entries they visited turn an empty manifest into a failure.
const assetgen::Manifest& manifest() {
    static assetgen::Manifest m = [] {
        assetgen::Manifest loaded;
        std::string error;
        assetgen::loadManifest(GAME_ASSET_MANIFEST, loaded, error);
        return loaded;
    }();
    return m;
}

bool loadPng(const std::string& path, Image& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    // libpng reports a decoding error by jumping back here, so the read struct and the file are
    // released at this point. It must be set before the first read. The size in `out` may already
    // have changed by then, so use `out` only after true.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    // Together these bring palette, gray, 16-bit and alpha-less files to four bytes a pixel, which
    // the row stride of width * 4 relies on. png_read_update_info must follow them and come before
    // the rows are read.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    std::vector<png_bytep> rows(out.height);
    for (int y = 0; y < out.height; ++y)
        rows[y] = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

// Bytes 44 AC 00 00 give 0xAC44, that is 44100. A read that would pass the end gives 0. The top
// byte is widened to 32 unsigned bits before its shift, because 0x80 or more would not fit an int.
uint32_t le32(const std::string& b, size_t o) {
    if (o + 4 > b.size()) return 0;
    return static_cast<uint8_t>(b[o]) | (static_cast<uint8_t>(b[o + 1]) << 8) |
           (static_cast<uint8_t>(b[o + 2]) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[o + 3])) << 24);
}

uint16_t le16(const std::string& b, size_t o) {
    if (o + 2 > b.size()) return 0;
    return static_cast<uint16_t>(static_cast<uint8_t>(b[o]) |
                                 (static_cast<uint8_t>(b[o + 1]) << 8));
}

}  // namespace assettest

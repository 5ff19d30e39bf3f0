/*
 * Encodes canvases as PNG or PVR and writes them to disk, creating missing folders on the way. The
 * PNG path streams rows through libpng into a C file, while the PVR path builds the whole file in
 * memory and passes it to writeFile. Failures come back as false, and a partly written file may
 * then remain.
 */
#include "tools/assetgen/ImageWriter.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

bool makeParentDirs(const std::string& path) {
    // With an error code the library reports failure here instead of throwing. Folders that
    // already exist are no error.
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    if (!makeParentDirs(path)) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

bool writePngRgba(const std::string& path, int width, int height,
                  const std::vector<uint8_t>& rgba) {
    if (!makeParentDirs(path)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Accepts null for either structure, so one call serves both failures.
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // Must be constructed before setjmp: a libpng error jumps back there, and the vector is then
    // still destroyed normally by the return.
    std::vector<png_bytep> rows(height);
    // Returns 0 at first; a libpng error in any later call resumes here with a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Speed matters more than size here: the build writes tens of megabytes of pixels.
    png_set_compression_level(png, 2);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // rgba must hold width * height * 4 bytes. The size_t cast keeps the offset from overflowing
    // int.
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

bool writePng(const std::string& path, const Canvas& canvas) {
    return writePngRgba(path, canvas.width(), canvas.height(), canvas.rgba8());
}

namespace {
// Lowest byte first on every host: 0x03525650 becomes 'P', 'V', 'R', 3.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
}
}  // namespace

bool writePvr(const std::string& path, const Canvas& canvas) {
    std::string out;
    put32(out, 0x03525650u);  // version tag "PVR\3", little endian
    put32(out, 0);            // flags: not premultiplied
    // Pixel format: channel names 'r','g','b','a' in the low word, 8 bits each in the high word.
    put32(out, 'r' | ('g' << 8) | ('b' << 16) | (static_cast<uint32_t>('a') << 24));
    put32(out, 0x08080808u);
    put32(out, 0);  // colour space: linear
    put32(out, 0);  // channel type: unsigned byte, normalised
    // The header stores height before width. All its fields together take 52 bytes, and the pixels
    // follow directly.
    put32(out, static_cast<uint32_t>(canvas.height()));
    put32(out, static_cast<uint32_t>(canvas.width()));
    put32(out, 1);  // depth
    put32(out, 1);  // surfaces
    put32(out, 1);  // faces
    put32(out, 1);  // mipmap levels
    put32(out, 0);  // metadata bytes
    std::vector<uint8_t> px = canvas.rgba8();
    out.append(reinterpret_cast<const char*>(px.data()), px.size());
    return writeFile(path, out);
}

}  // namespace assetgen

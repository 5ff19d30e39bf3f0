#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/gl/Texture2D.h"

namespace eng {

// Decoded pixels in memory, rows top-down. PNG files (through libpng) decode to RGBA8888
// or RGB888 with the samples as stored (16-bit ones scaled to 8 bits, gamma and colour
// profile chunks ignored); uncompressed version-3 PVR files keep their pixel format and
// are turned upright when their orientation metadata says the rows run upwards.
//
// Premultiplied alpha: PNGs with an alpha channel are premultiplied on load (the engine's
// convention: textures from PNGs draw with BlendFunc::ALPHA_PREMULTIPLIED), unless the
// caller says the file holds premultiplied colours already. PVR data is taken as stored,
// premultiplied when the file's flags (or the caller) say so.
//
// A refused file leaves the reason in getError() (one line); initWithImageFile also writes
// "<file>: <reason>" on standard error.
class Image : public Ref {
  public:
    enum class Format { UNKNOWN, PNG, PVR, RAW };

    static Image* create();  // autoreleased, empty

    Image() = default;

    // Resolves the name through the file utilities, reads and decodes it.
    // `storedPremultiplied`: the file's colours are premultiplied already (a sheet exported
    // so); alpha images then keep their pixels as stored and are marked premultiplied.
    bool initWithImageFile(const std::string& path, bool storedPremultiplied = false);
    // Decodes PNG or PVR v3 bytes (detected from the signature).
    bool initWithImageData(const unsigned char* data, std::size_t len,
                           bool storedPremultiplied = false);
    // Copies `len` bytes of RGBA8888 (bitsPerComponent 8, 4 components when len >= w*h*4)
    // or RGB888 (len >= w*h*3) pixels, rows top-down.
    bool initWithRawData(const unsigned char* data, std::size_t len, int width, int height,
                         int bitsPerComponent = 8, bool preMulti = false);

    const unsigned char* getData() const { return data_.empty() ? nullptr : data_.data(); }
    unsigned char* getData() { return data_.empty() ? nullptr : data_.data(); }
    std::size_t getDataLen() const { return data_.size(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return fileType_; }
    Texture2D::PixelFormat getPixelFormat() const { return pixelFormat_; }
    bool hasAlpha() const;
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    int getBitPerPixel() const { return Texture2D::bitsPerPixel(pixelFormat_); }
    // Why the last init failed ("libpng: IDAT: CRC error"), or "" after a success.
    const std::string& getError() const { return error_; }

    // Writes a PNG (RGB when isToRGB, else RGBA; RGBA8888 or RGB888 data only). The
    // stored pixels are written as they are (no un-premultiplying). False on failure.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

  private:
    bool initWithPngData(const unsigned char* data, std::size_t len, bool storedPremultiplied);
    bool initWithPvrData(const unsigned char* data, std::size_t len, bool storedPremultiplied);
    bool fail(std::string reason);

    std::vector<unsigned char> data_;
    int width_ = 0;
    int height_ = 0;
    Format fileType_ = Format::UNKNOWN;
    Texture2D::PixelFormat pixelFormat_ = Texture2D::PixelFormat::NONE;
    bool premultiplied_ = false;
    std::string error_;
};

}  // namespace eng

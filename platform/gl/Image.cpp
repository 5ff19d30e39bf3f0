/*
 * Turns PNG, PVR or raw bytes into one block of pixels with its size, format and premultiplied
 * flag. A file goes from initWithImageFile() to initWithImageData(), which picks the decoder by
 * the leading bytes. The decoders finish their checks before they touch data_, so a refused load
 * leaves the earlier pixels and size in place. saveToFile() goes the other way and writes the
 * block out as a PNG.
 */
#include "platform/gl/Image.h"

#include <png.h>

#include <cstring>
#include <new>
#include <utility>

#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"
#include "platform/gl/PngDecode.h"
#include "platform/gl/PvrHeader.h"
#include "platform/log/Log.h"

namespace eng {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Largest side accepted from a file, in pixels (keeps hostile headers from asking for
// gigabytes).
constexpr uint32_t kMaxSide = 4096;

}  // namespace

// A failed allocation comes back as null instead of an exception, so callers need to test the
// result.
Image* Image::create() {
    Image* image = new (std::nothrow) Image();
    if (image) image->autorelease();
    return image;
}

// Goes by the pixel format, not the pixels: a fully opaque RGBA8888 image still counts as having
// alpha.
bool Image::hasAlpha() const {
    using PF = Texture2D::PixelFormat;
    switch (pixelFormat_) {
        case PF::RGBA8888:
        case PF::RGBA4444:
        case PF::RGB5A1:
        case PF::A8:
        case PF::AI88:
            return true;
        default:
            return false;
    }
}

// Returns false in every case so that a decoder can store the reason and leave in one statement.
bool Image::fail(std::string reason) {
    error_ = std::move(reason);
    return false;
}

bool Image::initWithImageFile(const std::string& path, bool storedPremultiplied) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    bool ok = false;
    if (full.empty()) {
        fail("file not found");
    } else {
        // This buffer lives only to the end of the block; the decoders put their own copy of the
        // pixels in data_.
        Data data = FileUtils::getInstance()->getDataFromFile(full);
        if (data.isNull())
            fail("file is empty or cannot be read");
        else
            ok = initWithImageData(data.getBytes(), data.getSize(), storedPremultiplied);
    }
    // Reports the name as the caller gave it, not the resolved path.
    if (!ok) LoadProblems::report(path, error_);
    return ok;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t len,
                              bool storedPremultiplied) {
    // Cleared first so that a reused image does not keep the reason of an earlier failure.
    error_.clear();
    if (!data || len == 0) return fail("empty file");
    // The length is tested before the comparison, so input shorter than the signature is not read
    // past its end.
    if (len >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return initWithPngData(data, len, storedPremultiplied);
    if (len >= 4 && pvr::readU32(data) == pvr::kVersion3)
        return initWithPvrData(data, len, storedPremultiplied);
    return fail("not a PNG or version-3 PVR image");
}

// The length alone picks the format. For 2x2 pixels, 16 bytes or more are taken as RGBA8888, 12 to
// 15 as RGB888, and fewer are refused. An RGB buffer with enough padding would therefore be read
// as RGBA.
bool Image::initWithRawData(const unsigned char* data, std::size_t len, int width, int height,
                            int bitsPerComponent, bool preMulti) {
    error_.clear();
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    // Widened before multiplying, since the product of two large ints could overflow an int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Texture2D::PixelFormat format;
    if (len >= pixels * 4) {
        format = Texture2D::PixelFormat::RGBA8888;
    } else if (len >= pixels * 3) {
        format = Texture2D::PixelFormat::RGB888;
    } else {
        return false;
    }
    const std::size_t bytes = pixels * (format == Texture2D::PixelFormat::RGBA8888 ? 4 : 3);
    data_.assign(data, data + bytes);
    width_ = width;
    height_ = height;
    pixelFormat_ = format;
    fileType_ = Format::RAW;
    // Only recorded: the raw pixels are not multiplied here.
    premultiplied_ = preMulti;
    return true;
}

bool Image::initWithPngData(const unsigned char* data, std::size_t len, bool storedPremultiplied) {
    png::Decoded png;
    std::string why;
    if (!png::decode(data, len, kMaxSide, png, why)) return fail(why);
    data_ = std::move(png.pixels);
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    fileType_ = Format::PNG;
    pixelFormat_ = png.alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
    // True for alpha images in both cases: the colours were stored premultiplied, or the loop
    // below multiplies them.
    premultiplied_ = png.alpha;
    if (png.alpha && !storedPremultiplied) {
        // The engine draws PNG textures premultiplied: c' = c * a / 255, rounded.
        for (std::size_t i = 0; i + 3 < data_.size(); i += 4) {
            // Adding 127 rounds to nearest: colour 200 with alpha 128 gives (25600 + 127) / 255 =
            // 100. Alpha 255 leaves a colour unchanged and alpha 0 makes it 0. The alpha byte
            // itself is kept.
            const unsigned a = data_[i + 3];
            for (int k = 0; k < 3; ++k)
                data_[i + k] = static_cast<unsigned char>((data_[i + k] * a + 127) / 255);
        }
    }
    return true;
}

bool Image::initWithPvrData(const unsigned char* data, std::size_t len, bool storedPremultiplied) {
    pvr::Header h;
    if (!pvr::parseHeader(data, len, h)) return fail("PVR header truncated");
    // This limit also bounds the sizes computed below: 4096 x 4096 at 4 bytes a pixel is 67108864
    // bytes.
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide)
        return fail("PVR size " + std::to_string(h.width) + "x" + std::to_string(h.height) +
                    " outside 1.." + std::to_string(kMaxSide));
    const Texture2D::PixelFormat format = pvr::pixelFormatOf(h.pixelFormat);
    if (format == Texture2D::PixelFormat::NONE)
        return fail(pvr::describeFormat(h.pixelFormat) + " not supported");
    const std::size_t offset = pvr::kHeaderSize + static_cast<std::size_t>(h.metaDataSize);
    const std::size_t pixelBytes = static_cast<std::size_t>(Texture2D::bitsPerPixel(format)) / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(h.width) * pixelBytes;
    const std::size_t bytes = rowBytes * h.height;
    // The offset is compared first because len - offset would wrap if it were larger. A 2x2
    // RGBA8888 file with 15 bytes of metadata has its pixels at 67 and needs 83 bytes in all.
    if (offset > len || len - offset < bytes)
        return fail("PVR data truncated (" + std::to_string(bytes) + " bytes of pixels needed)");
    // Reading the metadata has to wait for the check above, which proves that it lies within the
    // input.
    const pvr::Orientation o = pvr::orientationOf(data + pvr::kHeaderSize, h.metaDataSize);
    // The top mipmap level only, turned so that rows run top-down, left to right.
    data_.resize(bytes);
    const unsigned char* src = data + offset;
    for (std::size_t y = 0; y < h.height; ++y) {
        // With yUp and a height of 4, output row 0 comes from stored row 3 and output row 3 from
        // stored row 0.
        const std::size_t fromRow = o.yUp ? h.height - 1 - y : y;
        unsigned char* dst = data_.data() + y * rowBytes;
        const unsigned char* row = src + fromRow * rowBytes;
        // Rows that need no mirroring are copied whole. Otherwise pixels are moved one by one,
        // which keeps the byte order inside each pixel.
        if (!o.xLeft) {
            std::memcpy(dst, row, rowBytes);
            continue;
        }
        for (std::size_t x = 0; x < h.width; ++x)
            std::memcpy(dst + x * pixelBytes, row + (h.width - 1 - x) * pixelBytes, pixelBytes);
    }
    width_ = static_cast<int>(h.width);
    height_ = static_cast<int>(h.height);
    fileType_ = Format::PVR;
    pixelFormat_ = format;
    // hasAlpha() reads pixelFormat_, so that must be set first. The caller's word counts only for
    // formats with alpha, while the file's own flag is taken for any format.
    premultiplied_ =
        (h.flags & pvr::kFlagPremultiplied) != 0 || (storedPremultiplied && hasAlpha());
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    using PF = Texture2D::PixelFormat;
    if (data_.empty() || path.empty()) return false;
    if (pixelFormat_ != PF::RGBA8888 && pixelFormat_ != PF::RGB888) return false;
    png_image png;
    // libpng's simplified API expects a zeroed structure with the version filled in.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    const bool srcAlpha = pixelFormat_ == PF::RGBA8888;
    // Alpha is written only when the source has it and the caller did not ask for RGB.
    const bool dstAlpha = srcAlpha && !isToRGB;
    png.format = dstAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const unsigned char* src = data_.data();
    std::vector<unsigned char> rgb;
    if (srcAlpha && !dstAlpha) {
        // Drop the alpha channel.
        const std::size_t pixels = static_cast<std::size_t>(width_) * height_;
        rgb.resize(pixels * 3);
        for (std::size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[i * 3], &data_[i * 4], 3);
        src = rgb.data();
    }
    // A row stride of 0 tells libpng that the rows are packed without padding, as data_ and rgb
    // are.
    return png_image_write_to_file(&png, path.c_str(), 0, src, 0, nullptr) != 0;
}

}  // namespace eng

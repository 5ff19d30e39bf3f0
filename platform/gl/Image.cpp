#include "platform/gl/Image.h"

#include <png.h>

#include <cstring>
#include <new>

#include "platform/files/FileUtils.h"
#include "platform/gl/PvrHeader.h"

namespace eng {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Largest side accepted from a file, in pixels (keeps hostile headers from asking for
// gigabytes).
constexpr uint32_t kMaxSide = 4096;

}  // namespace

Image* Image::create() {
    Image* image = new (std::nothrow) Image();
    if (image) image->autorelease();
    return image;
}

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

bool Image::initWithImageFile(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return false;
    Data data = FileUtils::getInstance()->getDataFromFile(full);
    if (data.isNull()) return false;
    return initWithImageData(data.getBytes(), data.getSize());
}

bool Image::initWithImageData(const unsigned char* data, std::size_t len) {
    if (!data || len == 0) return false;
    if (len >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return initWithPngData(data, len);
    if (len >= 4 && pvr::readU32(data) == pvr::kVersion3) return initWithPvrData(data, len);
    return false;
}

bool Image::initWithRawData(const unsigned char* data, std::size_t len, int width, int height,
                            int bitsPerComponent, bool preMulti) {
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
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
    premultiplied_ = preMulti;
    return true;
}

bool Image::initWithPngData(const unsigned char* data, std::size_t len) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, len)) return false;
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return false;
    }
    // Palette images with transparency report the alpha flag too.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    data_ = std::move(pixels);
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    fileType_ = Format::PNG;
    pixelFormat_ = alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
    premultiplied_ = false;
    if (alpha) {
        // The engine draws PNG textures premultiplied: c' = c * a / 255, rounded.
        for (std::size_t i = 0; i + 3 < data_.size(); i += 4) {
            const unsigned a = data_[i + 3];
            for (int k = 0; k < 3; ++k)
                data_[i + k] = static_cast<unsigned char>((data_[i + k] * a + 127) / 255);
        }
        premultiplied_ = true;
    }
    return true;
}

bool Image::initWithPvrData(const unsigned char* data, std::size_t len) {
    pvr::Header h;
    if (!pvr::parseHeader(data, len, h)) return false;
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) return false;
    const Texture2D::PixelFormat format = pvr::pixelFormatOf(h.pixelFormat);
    if (format == Texture2D::PixelFormat::NONE) return false;
    const std::size_t offset = pvr::kHeaderSize + static_cast<std::size_t>(h.metaDataSize);
    const std::size_t bytes = static_cast<std::size_t>(h.width) * h.height *
                              static_cast<std::size_t>(Texture2D::bitsPerPixel(format)) / 8;
    if (offset > len || len - offset < bytes) return false;
    data_.assign(data + offset, data + offset + bytes);  // the top mipmap level only
    width_ = static_cast<int>(h.width);
    height_ = static_cast<int>(h.height);
    fileType_ = Format::PVR;
    pixelFormat_ = format;
    premultiplied_ = (h.flags & pvr::kFlagPremultiplied) != 0;
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    using PF = Texture2D::PixelFormat;
    if (data_.empty() || path.empty()) return false;
    if (pixelFormat_ != PF::RGBA8888 && pixelFormat_ != PF::RGB888) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    const bool srcAlpha = pixelFormat_ == PF::RGBA8888;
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
    return png_image_write_to_file(&png, path.c_str(), 0, src, 0, nullptr) != 0;
}

}  // namespace eng

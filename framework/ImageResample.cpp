// Bicubic (Catmull-Rom) resampling of RGB888 or RGBA8888 images into RGBA8888.
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "framework/GameManagerBase.h"
#include "platform/gl/Image.h"

namespace {

// Bytes per pixel of a readable image, or 0: only 8-bit RGB and RGBA data is sampled.
int BytesPerPixel(const eng::Image* image) {
    if (!image || image->getWidth() < 1 || image->getHeight() < 1 || !image->getData()) return 0;
    int bytes = 0;
    if (image->getPixelFormat() == eng::Texture2D::PixelFormat::RGB888) bytes = 3;
    if (image->getPixelFormat() == eng::Texture2D::PixelFormat::RGBA8888) bytes = 4;
    const std::size_t need = static_cast<std::size_t>(image->getWidth()) *
                             static_cast<std::size_t>(image->getHeight()) *
                             static_cast<std::size_t>(bytes);
    return image->getDataLen() >= need ? bytes : 0;
}

const unsigned char* PixelAt(const eng::Image* image, int bytes, int x, int y) {
    const int w = image->getWidth();
    const int h = image->getHeight();
    x = x < 0 ? 0 : (x >= w ? w - 1 : x);
    y = y < 0 ? 0 : (y >= h ? h - 1 : y);
    const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w;
    return image->getData() + index * static_cast<std::size_t>(bytes);
}

std::uint32_t Sample(const eng::Image* image, int bytes, float u, float v) {
    const float w = static_cast<float>(image->getWidth());
    const float h = static_cast<float>(image->getHeight());
    // Beyond one pixel outside the image every read is an edge pixel anyway; the bound
    // keeps the cell index an int (and takes NaN to the edge).
    const float x = std::fmin(std::fmax(u * w - 0.5f, -1.0f), w);
    const float y = std::fmin(std::fmax(v * h - 0.5f, -1.0f), h);
    // The cell left of and below the point, also for the first half pixel (x in -1..0).
    const float xf = std::floor(x);
    const float yf = std::floor(y);
    const int xi = static_cast<int>(xf);
    const int yi = static_cast<int>(yf);
    const float fx = x - xf;
    const float fy = y - yf;
    std::uint32_t packed = 0;
    for (int channel = 0; channel < 3; ++channel) {
        float rows[4];
        for (int j = 0; j < 4; ++j) {
            float p[4];
            for (int i = 0; i < 4; ++i)
                p[i] = PixelAt(image, bytes, xi - 1 + i, yi - 1 + j)[channel];
            rows[j] = GameManagerBase::CubicHermite(p[0], p[1], p[2], p[3], fx);
        }
        float value = GameManagerBase::CubicHermite(rows[0], rows[1], rows[2], rows[3], fy);
        value = value >= 0.0f ? (value > 255.0f ? 255.0f : value) : 0.0f;
        packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(value)) << (8 * channel);
    }
    return packed;
}

// The sampling coordinate of result pixel i of n: 0 at the first, 1 at the last; the
// centre when there is only one.
float GridCoordinate(int i, int n) {
    return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
}

}  // namespace

float GameManagerBase::CubicHermite(float p0, float p1, float p2, float p3, float t) {
    const float k3 = -p0 / 2.0f + 3.0f * p1 / 2.0f - 3.0f * p2 / 2.0f + p3 / 2.0f;
    const float k2 = p0 - 5.0f * p1 / 2.0f + 2.0f * p2 - p3 / 2.0f;
    const float k1 = -p0 / 2.0f + p2 / 2.0f;
    const float k0 = p1;
    return ((k3 * t + k2) * t + k1) * t + k0;
}

const unsigned char* GameManagerBase::GetPixelClamped(const eng::Image* image, int x, int y) {
    const int bytes = BytesPerPixel(image);
    return bytes ? PixelAt(image, bytes, x, y) : nullptr;
}

std::uint32_t GameManagerBase::SampleBicubic(const eng::Image* image, float u, float v) {
    const int bytes = BytesPerPixel(image);
    return bytes ? Sample(image, bytes, u, v) : 0u;
}

eng::Image* GameManagerBase::ResizeImage(const eng::Image* image, int width, int height) {
    const int bytes = BytesPerPixel(image);
    if (!bytes || width < 1 || height < 1) return nullptr;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    unsigned char* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const float v = GridCoordinate(y, height);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = Sample(image, bytes, GridCoordinate(x, width), v);
            *out++ = static_cast<unsigned char>(rgb & 0xFFu);
            *out++ = static_cast<unsigned char>((rgb >> 8) & 0xFFu);
            *out++ = static_cast<unsigned char>((rgb >> 16) & 0xFFu);
            *out++ = 255;
        }
    }
    auto* result = new (std::nothrow) eng::Image();
    if (!result) return nullptr;
    if (!result->initWithRawData(pixels.data(), pixels.size(), width, height, 8, false)) {
        result->release();
        return nullptr;
    }
    return result;
}

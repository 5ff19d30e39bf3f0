#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "framework/GameManagerBase.h"
#include "platform/gl/Image.h"

namespace evtest {
namespace {

using GM = GameManagerBase;

// An image of `components` bytes per pixel (3 or 4), owned by the caller.
eng::Image* MakeImage(int w, int h, const std::vector<unsigned char>& bytes) {
    auto* image = new eng::Image();
    EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), w, h, 8, false));
    return image;
}

// A 4 x 1 RGB row: red 40, 100, 200, 240; green 255 - red; blue 7.
eng::Image* MakeRamp() {
    return MakeImage(4, 1, {40, 215, 7, 100, 155, 7, 200, 55, 7, 240, 15, 7});
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Rgba PixelOf(const eng::Image* image, int x, int y) {
    const unsigned char* p = image->getData() + 4 * (x + y * image->getWidth());
    return {p[0], p[1], p[2], p[3]};
}

TEST(ImageResampleTest, CatmullRomPassesThroughTheInnerPoints) {
    EXPECT_FLOAT_EQ(GM::CubicHermite(3, 10, 50, 7, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(GM::CubicHermite(3, 10, 50, 7, 1.0f), 50.0f);
    // At t = 1/2 the curve is (-p0 + 9 p1 + 9 p2 - p3) / 16.
    EXPECT_FLOAT_EQ(GM::CubicHermite(3, 10, 50, 7, 0.5f), (-3 + 90 + 450 - 7) / 16.0f);
    // On a straight line it stays on the line.
    EXPECT_FLOAT_EQ(GM::CubicHermite(0, 1, 2, 3, 0.25f), 1.25f);
}

TEST(ImageResampleTest, PixelReadsAreClampedToTheImage) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            bytes.insert(bytes.end(),
                         {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 9});
    eng::Image* image = MakeImage(3, 4, bytes);
    const unsigned char* p = GM::GetPixelClamped(image, -5, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 3);
    p = GM::GetPixelClamped(image, 3, 0);
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 0);
    p = GM::GetPixelClamped(image, 1, 99);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 3);
    image->release();
}

// Hand-computed: result x = 0, 1, 2 sample the source at x = -0.5, 1.5, 3.5, each halfway
// between two pixels: (-p0 + 9 p1 + 9 p2 - p3) / 16 over the clamped neighbours.
TEST(ImageResampleTest, ResizedPixelsMatchHandComputedValues) {
    eng::Image* ramp = MakeRamp();
    eng::Image* out = GM::ResizeImage(ramp, 3, 2);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getWidth(), 3);
    EXPECT_EQ(out->getHeight(), 2);
    EXPECT_EQ(out->getPixelFormat(), eng::Texture2D::PixelFormat::RGBA8888);
    EXPECT_FALSE(out->hasPremultipliedAlpha());
    // x = -0.5: the cell left of pixel 0 (40, 40, 40, 100) -> 36.25, and not the cell
    // right of it (40, 40, 100, 200) -> 63.75.
    const Rgba expected[3] = {{36, 218, 7, 255}, {151, 103, 7, 255}, {242, 12, 7, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelOf(out, x, y), expected[x]) << x << "," << y;
    out->release();

    // A size of 1 samples the centre.
    out = GM::ResizeImage(ramp, 1, 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(PixelOf(out, 0, 0), (Rgba{151, 103, 7, 255}));
    out->release();
    ramp->release();
}

TEST(ImageResampleTest, OvershootIsClampedToAByte) {
    // A hard edge: red 0, 0, 255, 255.
    eng::Image* edge = MakeImage(4, 1, {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0});
    // x = 0.5 gives (0 + 0 + 0 - 255) / 16 < 0; x = 2.5 gives 4335 / 16 > 255.
    EXPECT_EQ(GM::SampleBicubic(edge, 0.25f, 0.5f) & 0xFFu, 0u);
    EXPECT_EQ(GM::SampleBicubic(edge, 0.75f, 0.5f) & 0xFFu, 255u);
    edge->release();
}

TEST(ImageResampleTest, UniformStaysUniformAndRgbaSourcesAreRead) {
    std::vector<unsigned char> rgb, rgba;
    for (int i = 0; i < 5 * 3; ++i) {
        rgb.insert(rgb.end(), {10, 20, 30});
        rgba.insert(rgba.end(), {10, 20, 30, 128});
    }
    for (auto* source : {MakeImage(5, 3, rgb), MakeImage(5, 3, rgba)}) {
        eng::Image* out = GM::ResizeImage(source, 7, 4);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) EXPECT_EQ(PixelOf(out, x, y), (Rgba{10, 20, 30, 255}));
        EXPECT_EQ(GM::SampleBicubic(source, 0.3f, 0.9f), 10u | 20u << 8 | 30u << 16);
        out->release();
        source->release();
    }
}

TEST(ImageResampleTest, UnusableInputsGiveNothing) {
    eng::Image* empty = new eng::Image();
    EXPECT_EQ(GM::ResizeImage(empty, 4, 4), nullptr);
    EXPECT_EQ(GM::GetPixelClamped(empty, 0, 0), nullptr);
    EXPECT_EQ(GM::SampleBicubic(empty, 0.5f, 0.5f), 0u);
    EXPECT_EQ(GM::ResizeImage(nullptr, 4, 4), nullptr);
    empty->release();
    eng::Image* ramp = MakeRamp();
    EXPECT_EQ(GM::ResizeImage(ramp, 0, 4), nullptr);
    EXPECT_EQ(GM::ResizeImage(ramp, 4, -1), nullptr);
    // Coordinates far outside (or not a number) read the edge pixels.
    EXPECT_EQ(GM::SampleBicubic(ramp, -1e30f, 0.5f) & 0xFFu, 40u);
    EXPECT_EQ(GM::SampleBicubic(ramp, 1e30f, 0.5f) & 0xFFu, 240u);
    GM::SampleBicubic(ramp, std::nanf(""), 0.5f);
    ramp->release();
}

}  // namespace
}  // namespace evtest

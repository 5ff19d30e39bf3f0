#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/gl/GLView.h"
#include "platform/math/Color.h"
#include "platform/renderer/VertexTypes.h"
#include "tests/support/TempDir.h"

namespace eng {
class Node;
class Texture2D;
}  // namespace eng

namespace rendertest {

using Rgba = std::array<int, 4>;

// A quad covering x..x+w, y..y+h (points), one colour, texture coordinates over 0..1
// (v = 0 at the top).
eng::Quad makeQuad(float x, float y, float w, float h, eng::Color4B color);

// A texture of one colour (RGBA8888, not premultiplied), size in pixels.
eng::Texture2D* makeSolidTexture(eng::Color4B color, int w = 4, int h = 4);
// A bare node (the caller releases it) drawing with the shared position-texture-colour
// program; without a GL context its program state is null.
eng::Node* newTexturedQuadNode();

using testsupport::TempDir;

// Writes RGBA rows (top-down) as a PNG with libpng directly, independently of Image.
bool writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba,
              bool withAlpha = true);
// Writes a version-3 .pvr file of w x h RGBA8888 pixels of one colour, laid out by hand.
bool writeSolidPvr(const std::string& path, int w, int h, const unsigned char rgba[4]);
// Decodes a PNG with libpng directly into RGBA rows (top-down).
bool readPng(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgba);

// The headless view of the frame size (768x1024 by default, equal to the design size, so
// one point is one pixel), made the director's view; the director is reset afterwards.
class GLTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The framebuffer's pixel at design point (x, y), y up.
    Rgba pixelAt(int x, int y) const;
    // Clears the frame to the colour (0..255).
    void clearTo(int r, int g, int b, int a = 255) const;

    eng::GLView* view_ = nullptr;
};

}  // namespace rendertest

// Compares a pixel with a tolerance of 1 per channel (driver rounding).
#define EXPECT_RGBA_NEAR(actual, r, g, b, a)     \
    do {                                         \
        const ::rendertest::Rgba px_ = (actual); \
        EXPECT_NEAR(px_[0], (r), 1);             \
        EXPECT_NEAR(px_[1], (g), 1);             \
        EXPECT_NEAR(px_[2], (b), 1);             \
        EXPECT_NEAR(px_[3], (a), 1);             \
    } while (0)

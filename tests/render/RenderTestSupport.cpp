/*
 * Builds the inputs of the render tests and reads their results back. Quads, textures and nodes
 * are made in memory; PNG and PVR files are written and read without the engine's Image class, so
 * that a mistake there cannot hide itself. GLTest wraps each test in a headless view: SetUp resets
 * the director, attaches the view and makes its context current, and TearDown undoes this in the
 * order the GL objects need. The pixel and clear helpers work on the current context, so they are
 * of use just between those two calls.
 */
#include "tests/render/RenderTestSupport.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/gl/Capture.h"
#include "platform/gl/GLHeaders.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace rendertest {

// Positions grow upwards while v grows downwards, so the top corners get v = 0. For x 20, y 30 and
// size 10 x 10, bl is at (20, 30) with v 1 and tr at (30, 40) with v 0.
eng::Quad makeQuad(float x, float y, float w, float h, eng::Color4B c) {
    eng::Quad q;
    q.tl = {{x, y + h, 0.0f}, c, {0.0f, 0.0f}};
    q.bl = {{x, y, 0.0f}, c, {0.0f, 1.0f}};
    q.tr = {{x + w, y + h, 0.0f}, c, {1.0f, 0.0f}};
    q.br = {{x + w, y, 0.0f}, c, {1.0f, 1.0f}};
    return q;
}

// The caller owns the result and must release it; it is null when the texture cannot be made.
eng::Texture2D* makeSolidTexture(eng::Color4B c, int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    auto* t = new eng::Texture2D();
    if (!t->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, w, h,
                         eng::Size(float(w), float(h)))) {
        t->release();
        return nullptr;
    }
    return t;
}

eng::Node* newTexturedQuadNode() {
    auto* node = new eng::Node();
    node->init();
    // This is the program's shared state, so a uniform set through one such node affects the
    // others too.
    node->setGLProgramState(eng::GLProgramState::getOrCreateWithGLProgramName(
        eng::GLProgramCache::POSITION_TEXTURE_COLOR));
    return node;
}

// rgba must hold w * h * 4 bytes even when withAlpha is false; the alpha is dropped here.
bool writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba,
              bool withAlpha) {
    png_image img;
    // libpng's simplified API wants the structure zeroed and its version set before the first
    // call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    // Declared outside the branch because src may point into it until the file is written.
    std::vector<unsigned char> rgb;
    const unsigned char* src = rgba.data();
    if (!withAlpha) {
        img.format = PNG_FORMAT_RGB;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), &rgba[i], &rgba[i] + 3);
        src = rgb.data();
    }
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    return png_image_write_to_file(&img, path.c_str(), 0, src, 0, nullptr) != 0;
}

// The 52-byte header (version, flags, format "rgba" 8888, colour space, channel type, height,
// width, depth, surfaces, faces, mipmaps, metadata size), then the rows.
bool writeSolidPvr(const std::string& path, int w, int h, const unsigned char rgba[4]) {
    std::vector<unsigned char> bytes;
    // Appends the lowest byte first, whatever the host's byte order: 0x03525650 becomes 50 56 52
    // 03.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    u32(0x03525650);
    u32(0);
    bytes.insert(bytes.end(), {'r', 'g', 'b', 'a', 8, 8, 8, 8});
    // Height comes before width. These nine words are 36 bytes, which with the two words and 8
    // format bytes above make the 52 of the header.
    for (uint32_t v : {0u, 0u, uint32_t(h), uint32_t(w), 1u, 1u, 1u, 1u, 0u}) u32(v);
    for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), rgba, rgba + 4);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, since buffered data may fail to reach the disk at that point.
    return std::fclose(f) == 0 && ok;
}

bool readPng(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgba) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. A 5 x 4 RGB file then needs 80 bytes, not 60.
    img.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(img));
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    return png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr) != 0;
}

void GLTest::SetUp() {
    eng::Director::getInstance().reset();
    view_ = eng::GLView::createHeadless(eng::Size(768.0f, 1024.0f));
    // On failure this returns with view_ still null, which TearDown checks for.
    ASSERT_NE(view_, nullptr) << "headless EGL context";
    // The fixture's own reference keeps the view valid after the director is reset; TearDown
    // releases it.
    view_->retain();
    view_->attachToDirector();
    eng::Director::getInstance().setDesignResolutionSize(768.0f, 1024.0f,
                                                         eng::ResolutionPolicy::FIXED_WIDTH);
    view_->makeCurrent();
}

void GLTest::TearDown() {
    // The director is reset while the context still exists, so that GL objects freed by it can be
    // deleted properly.
    eng::Director::getInstance().reset();
    if (view_) {
        view_->end();
        view_->release();
    }
}

Rgba GLTest::pixelAt(int x, int y) const {
    std::vector<unsigned char> p = eng::readPixels(x, y, 1, 1);
    // -1 is outside the range of a byte, so a failed read can be told from a black pixel.
    if (p.size() < 4) return {-1, -1, -1, -1};
    return {p[0], p[1], p[2], p[3]};
}

void GLTest::clearTo(int r, int g, int b, int a) const {
    // GL takes fractions, so 51 becomes 0.2. The clear colour stays set in the context after this
    // call.
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace rendertest

#include "tests/render/RenderTestSupport.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/gl/Capture.h"
#include "platform/gl/GLHeaders.h"
#include "platform/gl/Texture2D.h"
#include "platform/scene/Director.h"

namespace rendertest {

eng::Quad makeQuad(float x, float y, float w, float h, eng::Color4B c) {
    eng::Quad q;
    q.tl = {{x, y + h, 0.0f}, c, {0.0f, 0.0f}};
    q.bl = {{x, y, 0.0f}, c, {0.0f, 1.0f}};
    q.tr = {{x + w, y + h, 0.0f}, c, {1.0f, 0.0f}};
    q.br = {{x + w, y, 0.0f}, c, {1.0f, 1.0f}};
    return q;
}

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

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "render_test_XXXXXX").string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

bool writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba,
              bool withAlpha) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgb;
    const unsigned char* src = rgba.data();
    if (!withAlpha) {
        img.format = PNG_FORMAT_RGB;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), &rgba[i], &rgba[i] + 3);
        src = rgb.data();
    }
    return png_image_write_to_file(&img, path.c_str(), 0, src, 0, nullptr) != 0;
}

bool readPng(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgba) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(img));
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    return png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr) != 0;
}

void GLTest::SetUp() {
    eng::Director::getInstance().reset();
    view_ = eng::GLView::createHeadless(eng::Size(768.0f, 1024.0f));
    ASSERT_NE(view_, nullptr) << "headless EGL context";
    view_->retain();
    view_->attachToDirector();
    eng::Director::getInstance().setDesignResolutionSize(768.0f, 1024.0f,
                                                         eng::ResolutionPolicy::FIXED_WIDTH);
    view_->makeCurrent();
}

void GLTest::TearDown() {
    eng::Director::getInstance().reset();
    if (view_) {
        view_->end();
        view_->release();
    }
}

Rgba GLTest::pixelAt(int x, int y) const {
    std::vector<unsigned char> p = eng::readPixels(x, y, 1, 1);
    if (p.size() < 4) return {-1, -1, -1, -1};
    return {p[0], p[1], p[2], p[3]};
}

void GLTest::clearTo(int r, int g, int b, int a) const {
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace rendertest

// The two-texture sprite and the texture proxy drawn into the headless framebuffer and read
// back. The frame is 768x1024 pixels for the 768x1024-point design: a point is a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "framework/widgets/MySprite.h"
#include "framework/widgets/TextureProxy.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"

namespace {

using rendertest::Rgba;

// Draws sprites with custom shaders, a second texture or a wrapped GL texture, then checks single
// pixels of the result. The fixture writes small PNG files and shader sources into a temporary
// asset folder, and the tests load them by name through the search paths. Each test hangs its
// sprites under one root node, and draw() clears the frame, visits that node and renders, after
// which pixelAt reads the frame. The solid and quadrant images have flat colours, so an expected
// pixel can be worked out by hand from where it falls on the sprite.
std::vector<unsigned char> solid(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a = 255) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

// 8x8, quadrants by image rows from the top: top-left red, top-right green, bottom-left blue,
// bottom-right white.
std::vector<unsigned char> quadrants() {
    std::vector<unsigned char> px(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Rows are packed from the top, four bytes a pixel: x = 5, y = 2 starts at byte (2 * 8
            // + 5) * 4 = 84.
            unsigned char* p = &px[(y * 8 + x) * 4];
            bool top = y < 4, left = x < 4;
            // Red is on where top and left agree, in the red top-left and the white bottom-right
            // quadrant. Green is on in the right half and blue in the bottom half, so the
            // top-right pixel gets 0, 255, 0 and the bottom-right one gets all three.
            p[0] = top == left ? 255 : 0;
            p[1] = !left ? 255 : 0;
            p[2] = !top ? 255 : 0;
            p[3] = 255;
        }
    return px;
}

// Scales the colour by u_gain and leaves alpha alone. It is used with the standard vertex shader,
// so its varyings must keep the names and types that shader writes.
const char* kGainFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_gain;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * vec4(u_gain, u_gain, u_gain, 1.0);
}
)";

// Passes a second set of texture coordinates through beside the first. The attribute and varying
// names are the contract: a_texCoord2 must be fed by the sprite, and v_texCoord2 must match the
// fragment shader below.
const char* kTwoVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_texCoord2;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_texCoord2;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_texCoord2 = a_texCoord2;
}
)";

// Multiplies both textures. With a white first texture and a white vertex colour the result is the
// second texture alone, which lets the test read its orientation directly.
const char* kTwoFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_texCoord2;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(u_texture1, v_texCoord2);
}
)";

// Holds the asset folder, the root node and the renderer for one test. The asset folder is a
// member, so it is already on the search paths when SetUp writes into it.
class WidgetsGLTest : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            rendertest::writePng(assets_.file("red.png"), 32, 32, solid(32, 32, 255, 0, 0)));
        ASSERT_TRUE(
            rendertest::writePng(assets_.file("white.png"), 64, 64, solid(64, 64, 255, 255, 255)));
        ASSERT_TRUE(rendertest::writePng(assets_.file("quads.png"), 8, 8, quadrants()));
        widgettest::writeText(assets_.file("gain.fsh"), kGainFragment);
        widgettest::writeText(assets_.file("two.vsh"), kTwoVertex);
        widgettest::writeText(assets_.file("two.fsh"), kTwoFragment);
        widgettest::writeText(assets_.file("bad.fsh"), "this is not a shader");
        // Compiles, but reads a varying that the standard vertex shader does not write.
        widgettest::writeText(assets_.file("unlinked.fsh"),
                              "precision mediump float;\nvarying vec3 v_unwritten;\n"
                              "void main() { gl_FragColor = vec4(v_unwritten, 1.0); }\n");
        root_ = eng::Node::create();
        root_->retain();
        clearTo(0, 0, 0);
    }
    // Runs in dependency order: the node tree lets go of its sprites, the pool drops what create()
    // left in it, the texture cache is emptied, and the base class tears down last. The root is
    // still null if SetUp stopped early, hence the check.
    void TearDown() override {
        if (root_) root_->release();
        eng::AutoreleasePool::getInstance().clear();
        eng::TextureCache::getInstance().removeAllTextures();
        GLTest::TearDown();
    }
    // Visiting only queues the draw commands; render() issues them. The clear makes the frame show
    // this draw alone, so a sprite that has moved leaves no pixels at its old place.
    void draw() {
        clearTo(0, 0, 0);
        root_->visit(&renderer_, eng::Mat4(), 0);
        renderer_.render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    widgettest::AssetDir assets_;
    eng::Node* root_ = nullptr;
    eng::Renderer renderer_;
};

TEST_F(WidgetsGLTest, OwnTransformStartsAtIdentityAndReplacesThePosition) {
    MySprite* s = MySprite::create("red.png");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsUsingMyTransform());
    s->setPosition(300, 300);
    root_->addChild(s);
    draw();
    // Identity: the quad's own 0..32 square, whatever the position.
    EXPECT_RGBA_NEAR(pixelAt(16, 16), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(300, 300), 0, 0, 0, 255);
    // The affine form must agree with the drawn result: setPosition(300, 300) does not show in it
    // either.
    EXPECT_EQ(s->getNodeToParentAffineTransform().tx, 0.0f);

    s->SetMyTransform(eng::Mat4::translation(100, 200));
    draw();
    // The 32-point square now covers 100..132 by 200..232, so (116, 216) is its centre and x = 134
    // lies just past its right edge.
    EXPECT_RGBA_NEAR(pixelAt(116, 216), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(16, 16), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(134, 216), 0, 0, 0, 255);

    s->SetUseMyTransform(false);
    // With the own transform switched off, the position set at the start counts again.
    draw();
    EXPECT_RGBA_NEAR(pixelAt(300, 300), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(116, 216), 0, 0, 0, 255);

    EXPECT_EQ(MySprite::create("missing.png"), nullptr);
    EXPECT_EQ(MySprite::createWithSpriteFrameName("missing.psd"), nullptr);
    MySprite* empty = MySprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsUsingMyTransform());
}

TEST_F(WidgetsGLTest, CustomShaderDrawsWithItsUniforms) {
    MySprite* s = MySprite::create("red.png");
    ASSERT_NE(s, nullptr);
    s->SetMyTransform(eng::Mat4::translation(100, 100));
    // Registered before the shader is built, so that the build can look up its location.
    s->AddCustomUniform("u_gain", 0.5f);
    ASSERT_TRUE(s->InitWithCustomShader("gain.fsh"));
    EXPECT_TRUE(s->IsCustomShader());
    EXPECT_GE(s->GetCustomUniformLocation("u_gain"), 0);
    root_->addChild(s);
    draw();
    Rgba half = pixelAt(116, 116);
    // Full red times a gain of 0.5 is 127.5; the tolerance allows for rounding in the shader and
    // the framebuffer.
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_EQ(half[1], 0);
    // The sprite must go out as one quad in one batch, even with a program of its own.
    EXPECT_EQ(renderer_.getDrawnBatches(), 1u);
    EXPECT_EQ(renderer_.getDrawnVertices(), 4u);

    // Added after the program was built: unresolved, so nothing is written for it (no other
    // uniform takes its value) until the uniforms are looked up again.
    s->AddCustomUniform("u_late", 3.0f);
    // GL uses location -1 for a uniform that was not found.
    EXPECT_EQ(s->GetCustomUniformLocation("u_late"), -1);
    draw();
    EXPECT_NEAR(pixelAt(116, 116)[0], 128, 2);
    s->BuildCustomUniforms();
    EXPECT_EQ(s->GetCustomUniformLocation("u_late"), -1);  // the shader has none

    // A changed value takes effect at the next draw, without building the program again.
    s->SetCustomUniformValue("u_gain", 1.0f);
    draw();
    EXPECT_RGBA_NEAR(pixelAt(116, 116), 255, 0, 0, 255);
    // The sprite starts at x = 100, so 99 is the first column outside it.
    EXPECT_RGBA_NEAR(pixelAt(99, 116), 0, 0, 0, 255);
    // Without a second texture the sprite's own blend function stays.
    EXPECT_EQ(s->getBlendFunc(), eng::Sprite().getBlendFunc());
}

TEST_F(WidgetsGLTest, SecondTextureSpansTheWholeSprite) {
    MySprite* s = MySprite::create("white.png");
    ASSERT_NE(s, nullptr);
    s->SetTexture2("quads.png");
    ASSERT_NE(s->GetTexture2(), nullptr);
    // Setting the second texture also changes the blend function; the half-opacity check further
    // down relies on it.
    EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    ASSERT_TRUE(s->InitWithCustomShader("two.fsh", "two.vsh"));
    s->SetMyTransform(eng::Mat4::translation(200, 300));  // 200..264 x 300..364
    root_->addChild(s);
    draw();
    EXPECT_EQ(renderer_.getDrawnBatches(), 1u);
    // The second coordinates run (0, 1) top-left to (1, 0) bottom-right: the sprite's top
    // shows the image's bottom rows.
    EXPECT_RGBA_NEAR(pixelAt(216, 348), 0, 0, 255, 255);      // top-left: blue
    EXPECT_RGBA_NEAR(pixelAt(248, 348), 255, 255, 255, 255);  // top-right: white
    EXPECT_RGBA_NEAR(pixelAt(216, 316), 255, 0, 0, 255);      // bottom-left: red
    EXPECT_RGBA_NEAR(pixelAt(248, 316), 0, 255, 0, 255);      // bottom-right: green
    // The samples above sit 16 and 48 points into the 64-point sprite, in the middle of each
    // quadrant and away from filtered edges. This one is 2 points past the right edge at 264.
    EXPECT_RGBA_NEAR(pixelAt(266, 316), 0, 0, 0, 255);

    // Half opacity: the fragment (vertex colour x white x white) blends over black by its
    // alpha, source alpha / one minus source alpha.
    s->setOpacity(128);
    draw();
    // The expected colour is computed from the quad's real vertex colour, because setting the
    // opacity may change the colour as well as the alpha. If red stayed at 255, the result would
    // be 255 * 128 / 255 = 128.
    const eng::Color4B c = s->getQuad().tr.colors;
    ASSERT_EQ(c.a, 128);
    Rgba p = pixelAt(248, 348);
    EXPECT_NEAR(p[0], c.r * c.a / 255.0, 2);
    EXPECT_NEAR(p[1], c.g * c.a / 255.0, 2);

    // A plain sprite drawn after it still draws right (attribute 3 is off again).
    eng::Sprite* plain = eng::Sprite::create("red.png");
    ASSERT_NE(plain, nullptr);
    plain->setPosition(500, 500);
    root_->addChild(plain);
    // Both sprites are drawn in this frame, the two-texture one first, so a vertex attribute left
    // enabled could disturb the plain one.
    draw();
    EXPECT_RGBA_NEAR(pixelAt(500, 500), 255, 0, 0, 255);
}

TEST_F(WidgetsGLTest, ShadersThatFailFallBackToTheStandardProgram) {
    MySprite* s = MySprite::create("red.png");
    ASSERT_NE(s, nullptr);
    s->SetMyTransform(eng::Mat4::translation(100, 100));
    // Each failure says so in exactly one line on stderr, naming the sprite's shader and
    // what went wrong.
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {{"bad.fsh", "does not compile"},
                 {"unlinked.fsh", "link failed"},
                 {"missing.fsh", "no source"}};
    // The same sprite goes through all the cases, so each failure must leave it fit for the next
    // attempt.
    for (const Case& c : cases) {
        // The capture covers just this one call and has to be ended by GetCapturedStderr before
        // the next round starts another.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(s->InitWithCustomShader(c.file));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.file << ": " << err;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(err.rfind("MySprite: shader ", 0), 0u) << err;
        EXPECT_NE(err.find(c.file), std::string::npos) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_FALSE(s->IsCustomShader());
        // After a failure the sprite must hold the cached standard program itself, not a
        // half-built one or none.
        EXPECT_EQ(s->getGLProgram(), eng::GLProgramCache::getInstance().getGLProgram(
                                         eng::GLProgramCache::POSITION_TEXTURE_COLOR));
    }
    root_->addChild(s);
    // The fallback keeps the sprite's own transform: it still draws at 100..132.
    draw();
    EXPECT_RGBA_NEAR(pixelAt(116, 116), 255, 0, 0, 255);
}

// A GL texture of one colour made outside the engine.
GLuint makeGLTexture(unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> px = solid(4, 4, r, g, b);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete and not sample its image. Only level 0 is uploaded here, so the filter must be
    // changed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The raw bind above bypasses the engine's record of the bound texture. Without this call the
    // engine could skip a bind it wrongly believes is already in place.
    eng::gl::invalidateStateCache();
    return name;
}

TEST_F(WidgetsGLTest, TextureProxyWrapsAnOutsideTextureAndOwnsIt) {
    GLuint first = makeGLTexture(255, 0, 0);
    GLuint second = makeGLTexture(0, 255, 0);
    TextureProxy* proxy = TextureProxy::create();
    ASSERT_NE(proxy, nullptr);
    proxy->retain();
    // The proxy is set up twice on purpose: the second call must take over the new name and delete
    // the one it held.
    ASSERT_TRUE(proxy->initWithGLTexture(first, eng::Texture2D::PixelFormat::RGBA8888, 4, 4));
    ASSERT_TRUE(proxy->initWithGLTexture(second, eng::Texture2D::PixelFormat::RGB888, 4, 2));
    EXPECT_EQ(glIsTexture(first), GLboolean(GL_FALSE));  // the first name was deleted
    EXPECT_EQ(proxy->getName(), second);
    // The GL texture is 4 x 4 but was announced as 4 x 2. The proxy reports the numbers it was
    // given and does not ask GL.
    EXPECT_EQ(proxy->getContentSize(), eng::Size(4, 2));
    EXPECT_EQ(proxy->getPixelsWide(), 4);
    EXPECT_EQ(proxy->getPixelsHigh(), 2);
    EXPECT_EQ(proxy->getPixelFormat(), eng::Texture2D::PixelFormat::RGB888);
    EXPECT_EQ(proxy->getMaxS(), 1.0f);
    EXPECT_EQ(proxy->getMaxT(), 1.0f);
    EXPECT_FALSE(proxy->hasPremultipliedAlpha());
    EXPECT_FALSE(proxy->hasMipmaps());
    EXPECT_EQ(proxy->getGLProgram(), eng::GLProgramCache::getInstance().getGLProgram(
                                         eng::GLProgramCache::POSITION_TEXTURE));

    eng::Sprite* s = eng::Sprite::createWithTexture(proxy);
    ASSERT_NE(s, nullptr);
    s->setPosition(400, 400);
    s->setScale(8.0f);  // 32 x 16
    root_->addChild(s);
    draw();
    EXPECT_RGBA_NEAR(pixelAt(400, 400), 0, 255, 0, 255);
    // The sprite is 16 high and centred on 400, so it covers y = 392..408, and 410 is outside.
    EXPECT_RGBA_NEAR(pixelAt(400, 410), 0, 0, 0, 255);

    // The sprite holds the texture, and the pool may still hold both. They must go first, or the
    // release below would not be the last one and the GL name would survive.
    root_->removeAllChildren();
    eng::AutoreleasePool::getInstance().clear();
    proxy->release();  // the last reference: the wrapped name goes with it
    EXPECT_EQ(glIsTexture(second), GLboolean(GL_FALSE));
}

}  // namespace

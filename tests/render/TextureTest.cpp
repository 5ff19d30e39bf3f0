// Textures from PNG and version-3 PVR files, the texture cache, and sampling orientation.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::BlendFunc;
using eng::Color4B;
using eng::Image;
using eng::Texture2D;
using eng::TextureCache;
using PF = eng::Texture2D::PixelFormat;

// Little-endian bytes of a version-3 PVR file, built by hand from the container layout.
std::vector<unsigned char> pvrFile(const char channels[4], const uint8_t bits[4], uint32_t w,
                                   uint32_t h, const std::vector<unsigned char>& pixels,
                                   uint32_t flags = 0, uint32_t version = 0x03525650,
                                   uint32_t metaSize = 0) {
    // The header comes to 52 bytes: thirteen 32-bit slots, where the four channel letters and the
    // four bit counts fill one slot each. Tests that patch or cut the result rely on these
    // offsets. Neither the pixel count nor the sizes are checked here, so a caller can build a
    // file that contradicts itself.
    std::vector<unsigned char> out;
    // The low byte goes first whatever the host's byte order: 0x03525650 becomes 50 56 52 03,
    // which spells "PVR" and a 3.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    u32(version);
    u32(flags);
    // Letters and bit counts together form the 64-bit pixel format field. Unused channels must be
    // zero in both halves, as in {'r','g','b',0} with {5,6,5,0}.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(channels[i]));
    for (int i = 0; i < 4; ++i) out.push_back(bits[i]);
    u32(0);  // colour space: linear
    u32(0);  // channel type: unsigned byte normalised
    // Height comes before width in this layout, the reverse of the parameter order.
    u32(h);
    u32(w);
    u32(1);  // depth
    u32(1);  // surfaces
    u32(1);  // faces
    u32(1);  // mipmap levels
    u32(metaSize);
    // The metadata block is zero-filled and sits between header and pixels, so pixel data starts
    // at 52 + metaSize.
    out.insert(out.end(), metaSize, 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The stream is closed by its destructor on return, so the file can be loaded straight afterwards.
// The folder must exist already, because ofstream creates none; the fixture makes "gfx" for this.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Fixture for the tests that draw: it points the shared FileUtils at a temporary folder with "gfx"
// as a search path, so files written to gfx/ are loaded by bare name.
class TextureGL : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so without this
        // check the steps below would go on after it.
        if (HasFatalFailure()) return;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // FileUtils is a singleton; purging first keeps paths set by an earlier test from
        // answering the lookups of this one.
        files->purge();
        files->setDefaultResourceRootPath(dir_.path());
        files->addSearchPath("gfx");
        std::filesystem::create_directories(dir_.file("gfx"));
        state_ = eng::GLProgramState::getOrCreateWithGLProgramName(
            eng::GLProgramCache::POSITION_TEXTURE_COLOR);
        // Black is the ground for the blended colours expected in the tests, which add nothing
        // from the background's red, green or blue.
        clearTo(0, 0, 0);
    }
    // The cache and FileUtils outlive the fixture, so both are emptied here. Textures go before
    // the base tears down, while its GL set-up still stands.
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance()->purge();
        GLTest::TearDown();
    }

    // Draws the texture over x..x+w, y..y+h with nearest filtering, premultiplied blend.
    void drawTexture(Texture2D* t, float x, float y, float w, float h) {
        // Nearest filtering gives every screen pixel of an enlarged texel that texel's exact
        // colour; linear filtering would mix neighbours and blur the values the tests read.
        t->setAliasTexParameters();
        eng::Quad q = rendertest::makeQuad(x, y, w, h, Color4B::WHITE);
        eng::QuadCommand cmd;
        // The command gets the quad by address, so the quad has to stay in scope until render()
        // has run, as it does here.
        cmd.init(0, t->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &q, 1, eng::Mat4(), 0);
        eng::Renderer r;
        r.addCommand(&cmd);
        r.render();
    }

    // The temporary folder belongs to the fixture, so each test starts with no image files from
    // another one.
    rendertest::TempDir dir_;
    eng::GLProgramState* state_ = nullptr;
};

TEST_F(TextureGL, PngLoadsOnceThroughTheSearchPathsPremultiplied) {
    // 3x2, rows top-down: red, green, blue / white, half-transparent orange, clear.
    const std::vector<unsigned char> px = {255, 0,   0,   255, 0,   255, 0,  255, 0, 0, 255, 255,
                                           255, 255, 255, 255, 200, 100, 50, 128, 0, 0, 0,   0};
    ASSERT_TRUE(rendertest::writePng(dir_.file("gfx/tex.png"), 3, 2, px));

    // The bare name resolves through the "gfx" search path set in SetUp; the file itself lies at
    // gfx/tex.png.
    Texture2D* t = TextureCache::getInstance().addImage("tex.png");
    ASSERT_NE(t, nullptr);
    // The same pointer proves that the second request was answered from the cache. The key is the
    // name as asked for, not the resolved path, as the next lookup shows.
    EXPECT_EQ(TextureCache::getInstance().addImage("tex.png"), t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("tex.png"), t);
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    EXPECT_EQ(t->getContentSize(), eng::Size(3, 2));
    // A value of 1 on both axes means the 3x2 image fills its texture with no padding, although 3
    // is not a power of two.
    EXPECT_FLOAT_EQ(t->getMaxS(), 1.0f);
    EXPECT_FLOAT_EQ(t->getMaxT(), 1.0f);
    EXPECT_EQ(t->getPixelFormat(), PF::RGBA8888);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    EXPECT_FALSE(t->hasMipmaps());
    EXPECT_NE(t->getName(), 0u);

    // Each texel becomes a 10x10 block; the image's top row is the quad's top.
    drawTexture(t, 0, 0, 30, 20);
    // Window rows count upwards, so y = 15 lies in the upper block row (10 to 19) and x = 5 in the
    // first column: the first pixel of the file, red.
    EXPECT_RGBA_NEAR(pixelAt(5, 15), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(15, 15), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(25, 15), 0, 0, 255, 255);
    EXPECT_RGBA_NEAR(pixelAt(5, 5), 255, 255, 255, 255);
    // (200, 100, 50) at alpha 128 premultiplied: round(c * 128 / 255) = 100, 50, 25; over
    // black the alpha becomes 128 + 255 * 127/255 = 255.
    EXPECT_RGBA_NEAR(pixelAt(15, 5), 100, 50, 25, 255);
    // The clear texel adds nothing and leaves the black ground with its alpha of 255.
    EXPECT_RGBA_NEAR(pixelAt(25, 5), 0, 0, 0, 255);

    // After this the test no longer touches t, since the cache may have held the last reference.
    TextureCache::getInstance().removeTexture(t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("tex.png"), nullptr);
}

TEST_F(TextureGL, OpaquePngStaysRgbAndMissingFilesGiveNull) {
    // The input still has four bytes a pixel; both alphas are 255, so storing the image without
    // alpha loses nothing.
    const std::vector<unsigned char> px = {10, 20, 30, 255, 40, 50, 60, 255};
    ASSERT_TRUE(rendertest::writePng(dir_.file("gfx/rgb.png"), 2, 1, px, false));
    Texture2D* t = TextureCache::getInstance().addImage("rgb.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelFormat(), PF::RGB888);
    EXPECT_FALSE(t->hasPremultipliedAlpha());
    drawTexture(t, 0, 0, 20, 10);
    EXPECT_RGBA_NEAR(pixelAt(5, 5), 10, 20, 30, 255);
    EXPECT_RGBA_NEAR(pixelAt(15, 5), 40, 50, 60, 255);

    EXPECT_EQ(TextureCache::getInstance().addImage("missing.png"), nullptr);
    // Nine bytes that are no image: this file is found but cannot be decoded, unlike the previous
    // name, which is not found at all.
    writeFile(dir_.file("gfx/junk.png"), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(TextureCache::getInstance().addImage("junk.png"), nullptr);
    // One entry, rgb.png: a failed load leaves nothing behind under its name.
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 1u);
}

struct PvrCase {
    const char* name;
    // Channel letters in storage order, zero where the format has fewer than four; bits follows
    // the same positions.
    char channels[4];
    uint8_t bits[4];
    std::vector<unsigned char> pixel;  // one pixel, little-endian
    PF format;
    rendertest::Rgba drawn;  // over black, premultiplied blend
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would dump the struct's raw bytes.
void PrintTo(const PvrCase& c, std::ostream* os) { *os << c.name; }

class PvrFormats : public TextureGL, public ::testing::WithParamInterface<PvrCase> {};

TEST_P(PvrFormats, UncompressedPixelsLoadAndDraw) {
    const PvrCase& c = GetParam();
    // A 1x1 image makes the pixel vector the whole payload, so its length must match the bit
    // counts: two bytes for 5+6+5, three for 8+8+8.
    writeFile(dir_.file("gfx/one.pvr"), pvrFile(c.channels, c.bits, 1, 1, c.pixel));
    Texture2D* t = TextureCache::getInstance().addImage("one.pvr");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelFormat(), c.format);
    EXPECT_EQ(t->getPixelsWide(), 1);
    // One texel covers the whole 10x10 square, so the reading at its middle depends on unpacking
    // alone, not on orientation.
    drawTexture(t, 0, 0, 10, 10);
    EXPECT_RGBA_NEAR(pixelAt(5, 5), c.drawn[0], c.drawn[1], c.drawn[2], c.drawn[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PvrFormats,
    ::testing::Values(
        PvrCase{"rgba8888",
                {'r', 'g', 'b', 'a'},
                {8, 8, 8, 8},
                {10, 20, 30, 255},
                PF::RGBA8888,
                {10, 20, 30, 255}},
        PvrCase{"rgb888",
                {'r', 'g', 'b', 0},
                {8, 8, 8, 0},
                {200, 150, 100},
                PF::RGB888,
                {200, 150, 100, 255}},
        // 0x07E0: all six green bits.
        PvrCase{
            "rgb565", {'r', 'g', 'b', 0}, {5, 6, 5, 0}, {0xE0, 0x07}, PF::RGB565, {0, 255, 0, 255}},
        // 0xF00F: red 15, alpha 15.
        PvrCase{"rgba4444",
                {'r', 'g', 'b', 'a'},
                {4, 4, 4, 4},
                {0x0F, 0xF0},
                PF::RGBA4444,
                {255, 0, 0, 255}},
        PvrCase{"la88", {'l', 'a', 0, 0}, {8, 8, 0, 0}, {90, 255}, PF::AI88, {90, 90, 90, 255}}),
    [](const ::testing::TestParamInfo<PvrCase>& i) { return std::string(i.param.name); });

TEST(PvrHeader, MalformedFilesAreRefused) {
    const char rgba[4] = {'r', 'g', 'b', 'a'};
    const uint8_t b8[4] = {8, 8, 8, 8};
    const std::vector<unsigned char> px(16, 7);  // 2x2 RGBA
    Image ok;
    auto good = pvrFile(rgba, b8, 2, 2, px, 0x02);
    // The well-formed file must load first; otherwise the refusals below could have a cause other
    // than the one defect given to each file.
    ASSERT_TRUE(ok.initWithImageData(good.data(), good.size()));
    EXPECT_TRUE(ok.hasPremultipliedAlpha());  // flag 0x02
    EXPECT_EQ(ok.getDataLen(), 16u);

    auto shortData = good;
    // 67 bytes instead of 68: the header is whole but promises one byte more of pixels than there
    // is.
    shortData.pop_back();
    auto version2 = pvrFile(rgba, b8, 2, 2, px, 0, 0x21525650);
    auto hugeMeta = pvrFile(rgba, b8, 2, 2, px, 0, 0x03525650, 0);
    // Bytes 48 to 51 hold the metadata size, the thirteenth slot. They are patched afterwards
    // because pvrFile would really append that many bytes. In 32-bit arithmetic 52 + 0xffffffff
    // wraps to 51, which would look like a valid offset within the 68 bytes.
    hugeMeta[48] = 0xff;
    hugeMeta[49] = 0xff;
    hugeMeta[50] = 0xff;
    hugeMeta[51] = 0xff;
    const char pvrtc[4] = {2, 0, 0, 0};  // a compressed format code (high bytes zero)
    const uint8_t none[4] = {0, 0, 0, 0};
    auto compressed = pvrFile(pvrtc, none, 2, 2, px);
    auto zeroSize = pvrFile(rgba, b8, 0, 2, px);
    // 30 bytes end inside the 52-byte header, before the height and width at offsets 24 and 28 are
    // both complete.
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 30);
    for (const auto* bad :
         {&shortData, &version2, &hugeMeta, &compressed, &zeroSize, &headerOnly}) {
        // A new Image for each file, so the null data checked below cannot be left over from
        // another attempt.
        Image img;
        EXPECT_FALSE(img.initWithImageData(bad->data(), bad->size()));
        EXPECT_EQ(img.getData(), nullptr);
    }
}

TEST(TextureNoContext, KeepsGeometryWithoutAGLName) {
    // Scene code runs without a context: a texture still knows its size.
    std::vector<unsigned char> px(8 * 4 * 4, 255);
    Texture2D* t = new Texture2D();
    // The content is 6x3 within an 8x4 texture, so the used part is 6/8 and 3/4, 0.75 on both
    // axes.
    ASSERT_TRUE(t->initWithData(px.data(), px.size(), PF::RGBA8888, 8, 4, eng::Size(6, 3)));
    EXPECT_EQ(t->getName(), 0u);
    EXPECT_FLOAT_EQ(t->getMaxS(), 0.75f);
    EXPECT_FLOAT_EQ(t->getMaxT(), 0.75f);
    // 8 * 4 * 4 = 128 bytes are needed and 10 are offered. The next call has enough bytes but no
    // usable format.
    EXPECT_FALSE(t->initWithData(px.data(), 10, PF::RGBA8888, 8, 4, eng::Size(8, 4)));
    EXPECT_FALSE(t->initWithData(px.data(), px.size(), PF::NONE, 8, 4, eng::Size(8, 4)));
    t->release();
}

// A texture made around a GL texture created elsewhere, through the protected fields.
class WrappedTexture : public Texture2D {
  public:
    bool wrap(GLuint name, PixelFormat format, int w, int h) {
        // This must come before name_ is overwritten: it frees the texture held so far, and run
        // later it would delete the new one and leak the old.
        releaseGLTexture();
        name_ = name;
        pixelFormat_ = format;
        pixelsWide_ = w;
        pixelsHigh_ = h;
        contentSize_ = eng::Size(float(w), float(h));
        // The outside texture is taken as filled completely, so content size and pixel size agree.
        maxS_ = maxT_ = 1.0f;
        hasPremultipliedAlpha_ = false;
        hasMipmaps_ = false;
        return true;
    }
};

TEST_F(TextureGL, ASubclassCanWrapAnOutsideGLTexture) {
    GLuint a = 0, b = 0;
    glGenTextures(1, &a);
    glGenTextures(1, &b);
    glBindTexture(GL_TEXTURE_2D, a);  // a name becomes a texture once bound
    glBindTexture(GL_TEXTURE_2D, b);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The raw binds above went past the engine's own record of bound textures; invalidating it
    // prevents a later bind from being skipped as already done.
    eng::gl::invalidateStateCache();
    ASSERT_EQ(glIsTexture(a), GL_TRUE);
    auto* w = new WrappedTexture();
    w->wrap(a, PF::RGBA8888, 16, 8);
    EXPECT_EQ(w->getName(), a);
    w->wrap(b, PF::RGBA8888, 4, 4);  // deletes the first
    // The deletion comes from the second wrap() itself, not from the release at the end.
    EXPECT_EQ(glIsTexture(a), GL_FALSE);
    EXPECT_EQ(w->getName(), b);
    EXPECT_EQ(w->getContentSize(), eng::Size(4, 4));
    w->release();
}

TEST(TextureContexts, ATextureOfAnEndedContextNeverDeletesANameOfTheNewOne) {
    eng::GLView* first = eng::GLView::createHeadless(eng::Size(32, 32));
    ASSERT_NE(first, nullptr);
    // The test's own reference keeps the view object alive through end(), until the release that
    // follows it.
    first->retain();
    Texture2D* old = rendertest::makeSolidTexture(Color4B::WHITE);
    ASSERT_NE(old, nullptr);
    // The number is saved while its context is alive, to be compared with names in the second one.
    const GLuint oldName = old->getName();
    first->end();
    first->release();

    eng::GLView* second = eng::GLView::createHeadless(eng::Size(32, 32));
    ASSERT_NE(second, nullptr);
    second->retain();
    Texture2D* fresh = rendertest::makeSolidTexture(Color4B::WHITE);
    ASSERT_NE(fresh, nullptr);
    // Names restart in a new context: the old number names a live texture here.
    ASSERT_EQ(glIsTexture(oldName), GL_TRUE);
    // The old texture goes while the second context is current. Deleting its number now would hit
    // a live texture, which the next two checks would show.
    old->release();
    EXPECT_EQ(glIsTexture(oldName), GL_TRUE);
    EXPECT_EQ(glIsTexture(fresh->getName()), GL_TRUE);
    fresh->release();
    second->end();
    second->release();
}

}  // namespace

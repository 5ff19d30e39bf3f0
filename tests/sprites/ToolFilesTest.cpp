// Fonts, particle files, sheets and property lists as outside tools write them: fonts of
// several pages or with a byte-order mark, particle files carrying their picture, sheets of
// premultiplied colours, strings of spaces, and the one-line reasons of refused files.
// Pictures are PNGs built byte by byte from the format's rules (tests/support/HandFiles.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "platform/particles/ParticleSystemQuad.h"
#include "platform/plist/PropertyList.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/HandFiles.h"

namespace eng {
namespace {

using testsupport::TempDir;

// An 8-bit RGBA PNG; `at(x, y)` gives each pixel's four samples.
std::string png(uint32_t w, uint32_t h,
                const std::function<std::vector<uint16_t>(uint32_t, uint32_t)>& at) {
    // One flat list, row after row, four samples per pixel, because pngScanlines finds a sample at
    // (y * width + x) * channels + c. In a picture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4
    // = 36.
    std::vector<uint16_t> samples;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            // `at` must return exactly four samples: fewer or more shift the pixels after it, and
            // a short total makes pngScanlines read past the end of the vector.
            std::vector<uint16_t> px = at(x, y);
            samples.insert(samples.end(), px.begin(), px.end());
        }
    // Depth 8, colour type 6 (RGBA), not interlaced by default.
    return testsupport::pngFile({w, h, 8, 6}, samples);
}

// The samples go into the file as given: a colour is not multiplied by its alpha here, which the
// premultiplied sheet test relies on.
std::string solidPng(uint32_t w, uint32_t h, uint16_t r, uint16_t g, uint16_t b, uint16_t a = 255) {
    return png(w, h, [&](uint32_t, uint32_t) { return std::vector<uint16_t>{r, g, b, a}; });
}

// Fixture for the tests that draw: they hang nodes under root_, call draw() and read pixels back.
// Caches reached through getInstance() or static calls outlive a test, so they are emptied here,
// or one test's frames, fonts and textures would answer in the next.
class ToolFilesGL : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here. On this early return root_ stays null, which is why TearDown checks it.
        if (HasFatalFailure()) return;
        // A fixed seed makes the particles' random draws the same on each run.
        ParticleSystemQuad::setRandomSeed(1);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        root_ = Node::create();
        // The fixture's own reference, given back in TearDown, so root_ does not depend on the
        // autorelease pool for its life.
        root_->retain();
        clearTo(0, 0, 0);
    }
    void TearDown() override {
        // What may hold textures lets go first: the node tree, the sprite frames, the fonts, then
        // objects waiting in the pool. The texture cache is emptied after them, and the base
        // TearDown comes last so that these releases still run within the GL test's setup.
        if (root_) root_->release();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        BMFontConfiguration::purgeCache();
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
        GLTest::TearDown();
    }
    // Visiting the tree hands its drawing to renderer_, and render() carries it out. GL keeps an
    // error flag until it is read, so the check also catches an error raised earlier, for example
    // while a texture was loaded.
    void draw() {
        root_->visit(&renderer_, Mat4(), 0);
        renderer_.render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    TempDir dir_;
    Node* root_ = nullptr;
    Renderer renderer_;
};

// ---- Fonts

TEST_F(ToolFilesGL, TwoPageFontDrawsEachGlyphFromItsPage) {
    // Page 0: 16 x 16, red. Page 1: 32 x 32, black but for a green 8 x 12 glyph at (16, 16),
    // so texture coordinates over the wrong page's size show black.
    dir_.write("big_0.png", solidPng(16, 16, 255, 0, 0));
    // Over page 1's own size the glyph spans u 16/32 = 0.5 to 24/32 = 0.75. Divided by the 16 of
    // page 0 it would span 1.0 to 1.5, which lands on black whether the texture clamps or repeats.
    dir_.write("big_1.png", png(32, 32, [](uint32_t x, uint32_t y) {
                   const bool glyph = x >= 16 && x < 24 && y >= 16 && y < 28;
                   return std::vector<uint16_t>{0, uint16_t(glyph ? 255 : 0), 0, 255};
               }));
    // scaleW and scaleH fit page 0 but not page 1, so the loader must take the size from the
    // picture itself. 'C' asks for page 7 where pages 0 and 1 exist.
    const std::string fnt =
        dir_.write("big.fnt",
                   "info face=\"Big\" size=12\n"
                   "common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=2\n"
                   "page id=0 file=\"big_0.png\"\n"
                   "page id=1 file=\"big_1.png\"\n"
                   "chars count=3\n"
                   "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0\n"
                   "char id=66 x=16 y=16 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=1\n"
                   "char id=67 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=7\n");
    Label* label = Label::createWithBMFont(fnt, "ABCA");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getPageTexture(1), nullptr);
    EXPECT_EQ(label->getPageTexture(1)->getPixelsWide(), 32);
    EXPECT_EQ(label->getPageTexture(2), nullptr);
    // 'C' names a page the font lacks: it takes its room but draws nothing.
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    // Quads are grouped by page and not by place in the string: the two 'A's on page 0, then 'B'
    // on page 1. 'C' has no quad, so four letters give three entries.
    EXPECT_EQ(label->getQuadPages(), (std::vector<int>{0, 0, 1}));
    // Anchor (0.5, 0.5) at (400, 500): the box is 380..420 x 490..510; glyphs start at x 381,
    // 391, (401), 411 and run 8 wide, over y 494..506.
    label->setPosition(400, 500);
    root_->addChild(label);
    draw();
    EXPECT_EQ(renderer_.getDrawnBatches(), 2u);  // one per page
    // Height of the glyphs: the line's top is at 510, yoffset 4 puts the glyph's top at 506, and
    // its 12 rows end at 494.
    EXPECT_RGBA_NEAR(pixelAt(385, 500), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(395, 500), 0, 255, 0, 255);
    // The first and last columns and rows of 'B' (391..398, 494..505): a quad or texture rectangle
    // that is off by more than a little shows black at one of these corners.
    EXPECT_RGBA_NEAR(pixelAt(391, 494), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(398, 505), 0, 255, 0, 255);
    // Inside the room 'C' takes, 401 to 409. The red at 415 then shows that the following 'A'
    // still starts one advance later.
    EXPECT_RGBA_NEAR(pixelAt(405, 500), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(415, 500), 255, 0, 0, 255);
}

TEST(ToolFonts, AByteOrderMarkDoesNotHideTheFirstLine) {
    // With the three mark bytes left in front, the first word would not be "info", and face and
    // size, the two values checked below, would be lost while the later lines still parsed. The
    // last hex escape ends before 'i' because that is no hex digit; a word starting with a to f
    // would be drawn into it.
    BMFontConfiguration* font = BMFontConfiguration::createWithString(
        "\xEF\xBB\xBFinfo face=\"Marked\" size=24\n"
        "common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"m.png\"\n");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFace(), "Marked");
    EXPECT_EQ(font->getFontSize(), 24);
    AutoreleasePool::getInstance().clear();
}

// ---- Particle files that carry their picture

// One white particle of 40 points at the emitter, living 1 s, 60 emitted per second, and the
// texture entries given.
std::string particleFile(const std::string& textureEntries) {
    std::string s = "<plist version=\"1.0\"><dict>";
    // Start and finish values are equal and the speed is 0, so a particle looks the same at any
    // age and stays put. White leaves the texture's own colour unchanged, so the pixel checks see
    // the picture itself.
    const char* reals[][2] = {{"maxParticles", "60"},
                              {"duration", "-1"},
                              {"particleLifespan", "1"},
                              {"angle", "90"},
                              {"speed", "0"},
                              {"startParticleSize", "40"},
                              {"finishParticleSize", "40"},
                              {"startColorRed", "1"},
                              {"startColorGreen", "1"},
                              {"startColorBlue", "1"},
                              {"startColorAlpha", "1"},
                              {"finishColorRed", "1"},
                              {"finishColorGreen", "1"},
                              {"finishColorBlue", "1"},
                              {"finishColorAlpha", "1"},
                              {"emitterType", "0"}};
    for (const auto& r : reals)
        s += std::string("<key>") + r[0] + "</key><real>" + r[1] + "</real>";
    s += "<key>blendFuncSource</key><integer>770</integer>"
         "<key>blendFuncDestination</key><integer>771</integer>";
    // The entries are pasted in as raw XML, so they must be whole key and value pairs; an empty
    // string gives a file with no texture keys.
    return s + textureEntries + "</dict></plist>";
}

// Nothing is escaped: the name and data must not contain '<' or '&'. Base64 text has neither. An
// empty name still writes the key, with an empty string.
std::string entries(const std::string& name, const std::string& data) {
    return "<key>textureFileName</key><string>" + name +
           "</string><key>textureImageData</key><string>" + data + "</string>";
}

// Base64 in lines of 64 characters, as the particle editors write it.
std::string wrapped(const std::string& text) {
    std::string out;
    // substr stops at the end of the text, so 100 characters become lines of 64 and 36, each ended
    // by a newline. Empty text gives no line.
    for (std::size_t i = 0; i < text.size(); i += 64) out += text.substr(i, 64) + "\n";
    return out;
}

TEST_F(ToolFilesGL, EmbeddedTextureIsDrawnWhenTheNamedFileIsAbsent) {
    const std::string blue = solidPng(4, 4, 0, 0, 255);
    // Only the gzip text is broken into lines, so these cases also need a decoder that skips
    // newlines; the zlib and stored texts are one unbroken run.
    const std::string gzipped = wrapped(testsupport::base64(testsupport::deflateBytes(blue, 31)));
    const std::string zlibbed = testsupport::base64(testsupport::deflateBytes(blue, 15));
    // Four wrappings of the same blue picture, which must all draw the same. "Stored" is the PNG's
    // bytes in base64 with no outer compression.
    struct Case {
        const char* name;
        std::string texture;
    } cases[] = {
        {"unnamed, gzip", entries("", gzipped)},
        {"named but absent, gzip", entries("absent_blue.png", gzipped)},
        {"unnamed, zlib", entries("", zlibbed)},
        {"unnamed, stored", entries("", testsupport::base64(blue))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the previous round's blue, which would otherwise let a case that draws nothing
        // pass.
        clearTo(0, 0, 0);
        ParticleSystemQuad* p =
            ParticleSystemQuad::create(dir_.write("embedded.plist", particleFile(c.texture)));
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_EQ(p->getTexture()->getPixelsWide(), 4);
        p->setPositionType(ParticleSystemQuad::PositionType::GROUPED);
        p->setPosition(200, 200);
        // 60 particles per second for 1/60 s gives one particle; without this step there would be
        // nothing to draw.
        p->update(1.0f / 60.0f);
        ASSERT_GE(p->getParticleCount(), 1);
        root_->addChild(p);
        draw();
        // Takes the system out before the next round, so that its draw does not show this one
        // again. The pixels read below are already drawn.
        root_->removeAllChildren();
        EXPECT_RGBA_NEAR(pixelAt(200, 200), 0, 0, 255, 255);
        // The quad reaches 20 to each side of (200, 200), so 180 to 220: this point is near its
        // corner and the next one is 5 outside its edge.
        EXPECT_RGBA_NEAR(pixelAt(185, 215), 0, 0, 255, 255);
        EXPECT_RGBA_NEAR(pixelAt(225, 200), 0, 0, 0, 255);  // past the 40-point quad
    }
    // The same unnamed picture is decoded once and shared; a named one lives under its name.
    ParticleSystemQuad* a =
        ParticleSystemQuad::create(dir_.write("a.plist", particleFile(entries("", gzipped))));
    ParticleSystemQuad* b =
        ParticleSystemQuad::create(dir_.write("b.plist", particleFile(entries("", gzipped))));
    ASSERT_TRUE(a && b);
    // Two different files with equal data must give the same texture object, so the pointers are
    // compared and not the sizes.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    // Left in the cache by the second case above, under the bare name written in the particle
    // file, although no such file was made.
    EXPECT_NE(TextureCache::getInstance().getTextureForKey("absent_blue.png"), nullptr);
}

TEST_F(ToolFilesGL, ANamedFileThatExistsWinsOverTheEmbeddedPicture) {
    // The two pictures differ in width, 2 against 4, so the width alone tells which was used and
    // nothing needs drawing.
    dir_.write("red.png", solidPng(2, 2, 255, 0, 0));
    const std::string blue =
        testsupport::base64(testsupport::deflateBytes(solidPng(4, 4, 0, 0, 255), 31));
    ParticleSystemQuad* p = ParticleSystemQuad::create(
        dir_.write("both.plist", particleFile(entries("red.png", blue))));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 2);
}

// ---- Sheets of premultiplied colours

// A format-2 sheet with one 8 x 8 frame "soft" over the whole picture.
std::string sheetFile(const std::string& texture, bool premultiplied) {
    // Apart from the texture's name, the premultiplyAlpha entry is the one thing that differs
    // between sheets, so a difference in the drawn colour comes from it.
    return "<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>soft</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{8,8}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string><key>premultiplyAlpha</key>" +
           (premultiplied ? "<true/>" : "<false/>") + "</dict></dict></plist>";
}

TEST_F(ToolFilesGL, PremultipliedSheetIsDrawnAsStored) {
    // Every texel is (25, 25, 25, 128) as stored; over black the premultiplied blend draws
    // the stored 25, and a second premultiplication would give round(25 * 128 / 255) = 13.
    const std::string texel = solidPng(8, 8, 25, 25, 25, 128);
    // Three files with the same bytes, because the texture cache hands back one texture per file:
    // under a single name the sheets would change each other's result.
    dir_.write("pre.png", texel);
    dir_.write("straight.png", texel);
    dir_.write("early.png", texel);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(
        frames->addSpriteFramesWithFile(dir_.write("pre.plist", sheetFile("pre.png", true))));
    // All the sheets call their frame "soft", so a sprite has to be made right after its own sheet
    // is loaded, before the next sheet takes over the name.
    Sprite* pre = Sprite::createWithSpriteFrameName("soft");
    ASSERT_NE(pre, nullptr);
    ASSERT_TRUE(frames->addSpriteFramesWithFile(
        dir_.write("straight.plist", sheetFile("straight.png", false))));
    Sprite* straight = Sprite::createWithSpriteFrameName("soft");
    ASSERT_NE(straight, nullptr);

    // A texture loaded before its sheet said so is loaded again in place.
    Texture2D* early = TextureCache::getInstance().addImage(dir_.file("early.png"));
    ASSERT_NE(early, nullptr);
    // Holds the texture as loaded before the sheet was known. If the reload made a new object
    // instead of refilling this one, this sprite would go on drawing 13 and not 25.
    Sprite* before = Sprite::createWithTexture(early);
    ASSERT_TRUE(
        frames->addSpriteFramesWithFile(dir_.write("early.plist", sheetFile("early.png", true))));
    EXPECT_EQ(TextureCache::getInstance().addImage(dir_.file("early.png")), early);

    pre->setPosition(100, 100);
    straight->setPosition(200, 100);
    before->setPosition(300, 100);
    root_->addChild(pre);
    root_->addChild(straight);
    root_->addChild(before);
    draw();
    EXPECT_RGBA_NEAR(pixelAt(100, 100), 25, 25, 25, 255);
    // The same stored bytes under a sheet that says they are straight: here multiplying by alpha
    // is right, so 13 is the wanted value.
    EXPECT_RGBA_NEAR(pixelAt(200, 100), 13, 13, 13, 255);
    EXPECT_RGBA_NEAR(pixelAt(300, 100), 25, 25, 25, 255);
}

// ---- Property lists

TEST(ToolPropertyLists, StringsOfSpacesAreKept) {
    const std::string xml =
        "<plist version=\"1.0\"><dict><key>gap</key><string>   </string>"
        "<key>tab</key><string>\t</string><key> </key><string>x</string>"
        "<key>list</key><array>\n  <string> </string>\n</array></dict></plist>";
    ValueMap m = PropertyList::valueMapFromData(xml.data(), xml.size());
    EXPECT_EQ(valueForKey(m, "gap").asString(), "   ");
    EXPECT_EQ(valueForKey(m, "tab").asString(), "\t");
    EXPECT_EQ(valueForKey(m, " ").asString(), "x");
    const ValueVector& list = valueForKey(m, "list").asValueVector();
    // The newlines and indent between the array's tags must not become elements, while the single
    // space inside the string must stay: one entry, not three or none.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].asString(), " ");
}

// ---- Refusals: one line naming the file and the reason

TEST(ToolRefusals, EachLoaderNamesTheFileAndTheReason) {
    TempDir dir;
    // The length is given by hand: 8 characters and 3 bytes make 11.
    const std::string binaryPlist =
        dir.write("save.plist", std::string("bplist00\xd1\x01\x02", 11));
    // 25 bytes with dict and plist left open; the byte 24 in the expected message is the offset of
    // the last '>'.
    const std::string badXml = dir.write("cut.plist", "<plist><dict><key>a</key>");
    const std::string arrayRoot = dir.write("list.plist", "<plist><array/></plist>");
    const std::string xmlFont =
        dir.write("x.fnt", "<?xml version=\"1.0\"?>\n<font><info face=\"x\"/></font>");
    // The explicit length keeps the zero bytes: read as a C string, the text would end after 5 of
    // its 8.
    const std::string binaryFont = dir.write("b.fnt", std::string("BMF\3\1\0\0\0", 8));
    const std::string noCommon = dir.write("n.fnt", "info face=\"x\" size=3\n");
    const std::string frameless =
        dir.write("empty.plist",
                  "<plist><dict><key>frames</key><dict/><key>metadata</key><dict/></dict></plist>");
    // '*' and the space are outside the base64 alphabet, so this fails before anything is
    // inflated.
    const std::string badData =
        dir.write("bad_data.plist", particleFile(entries("", "H4sI*not base64*")));
    // Cutting the gzip stream to 30 bytes before encoding keeps the base64 valid, so the refusal
    // comes from inflating, one step later than in the file above.
    const std::string cutStream = dir.write(
        "cut_data.plist",
        particleFile(entries(
            "", testsupport::base64(
                    testsupport::deflateBytes(solidPng(4, 4, 0, 0, 255), 31).substr(0, 30)))));
    // A load and the line it must print, which starts with the full path. The last two loads also
    // expect a particle system back: a bad embedded picture is reported but does not refuse the
    // whole file.
    struct Case {
        std::function<void()> load;
        std::string line;
    } cases[] = {
        {[&] { PropertyList::getValueMapFromFile(binaryPlist); },
         binaryPlist + ": binary property lists are not read"},
        {[&] { PropertyList::getValueMapFromFile(badXml); },
         badXml + ": XML: Start-end tags mismatch at byte 24"},
        {[&] { PropertyList::getValueMapFromFile(arrayRoot); },
         arrayRoot + ": the root is not a dictionary"},
        {[&] { PropertyList::getValueMapFromFile(dir.file("gone.plist")); },
         dir.file("gone.plist") + ": file not found"},
        {[&] { BMFontConfiguration::getOrLoad(xmlFont); },
         xmlFont + ": XML bitmap fonts are not read"},
        {[&] { BMFontConfiguration::getOrLoad(binaryFont); },
         binaryFont + ": binary bitmap fonts are not read"},
        {[&] { BMFontConfiguration::getOrLoad(noCommon); },
         noCommon + ": not a bitmap font: no common line"},
        {[&] { SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameless); },
         frameless + ": no sprite frames in the sheet"},
        {[&] { EXPECT_NE(ParticleSystemQuad::create(badData), nullptr); },
         badData + ": embedded texture: textureImageData is not base64 text"},
        {[&] { EXPECT_NE(ParticleSystemQuad::create(cutStream), nullptr); },
         cutStream + ": embedded texture: zlib: stream truncated"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        c.load();
        // Compares all that was captured, so a second message fails as surely as a missing one.
        // Reading it ends the capture, so each round starts its own.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line + "\n");
    }
    // No fixture cleans up after a plain TEST, so what the loaders left in the shared pool and
    // caches is dropped here.
    AutoreleasePool::getInstance().clear();
    BMFontConfiguration::purgeCache();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

}  // namespace
}  // namespace eng

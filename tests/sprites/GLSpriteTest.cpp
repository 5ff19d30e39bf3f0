// Sprites from a sheet, batches and labels drawn into the headless framebuffer and read
// back. The frame is 768x1024 pixels for the 768x1024-point design: a point is a pixel.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "platform/physics/Box2DDebugDraw.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/render/RenderTestSupport.h"

namespace eng {
namespace {

// A 64x64 sheet: top-left quarter green, top-right blue, bottom half yellow (rows
// counted from the image's top, as sheet rectangles are).
std::vector<unsigned char> sheetPixels() {
    std::vector<unsigned char> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Four bytes per pixel, rows from the top: x = 40, y = 10 is at (10 * 64 + 40) * 4 =
            // 2720, in the blue quarter.
            unsigned char* p = &px[(y * 64 + x) * 4];
            if (y >= 32) {
                p[0] = 255, p[1] = 255, p[2] = 0;
            } else if (x < 32) {
                p[0] = 0, p[1] = 255, p[2] = 0;
            } else {
                p[0] = 0, p[1] = 0, p[2] = 255;
            }
            // Full alpha throughout, so blending cannot shift the colours the tests read back.
            p[3] = 255;
        }
    }
    return px;
}

// Describes the three colour areas as frames. Each sourceSize equals its frame size and each
// offset is zero, so a sprite's drawn area is exactly its frame and the expected edges follow from
// position and size alone.
const char* kSheet = R"(<plist version="1.0"><dict><key>frames</key><dict>
<key>green.psd</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><false/>
<key>sourceColorRect</key><string>{{0,0},{32,32}}</string><key>sourceSize</key><string>{32,32}</string></dict>
<key>blue.psd</key><dict><key>frame</key><string>{{32,0},{32,32}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><false/>
<key>sourceColorRect</key><string>{{0,0},{32,32}}</string><key>sourceSize</key><string>{32,32}</string></dict>
<key>yellow.psd</key><dict><key>frame</key><string>{{0,32},{64,32}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><false/>
<key>sourceColorRect</key><string>{{0,0},{64,32}}</string><key>sourceSize</key><string>{64,32}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>sheet.png</string><key>size</key><string>{64,64}</string></dict>
</dict></plist>)";

void writeText(const std::string& path, const std::string& text) {
    // A file that cannot be opened is skipped silently; the callers notice when the load that
    // follows fails.
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// Gives each test a fresh sheet on disk, its frames in the shared cache, an empty root node and a
// black frame. Tests add nodes under root_, call draw() and read pixels back.
class GLSpriteTest : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // The image comes first because the plist refers to it by name when it is loaded.
        ASSERT_TRUE(rendertest::writePng(dir_.file("sheet.png"), 64, 64, sheetPixels()));
        writeText(dir_.file("sheet.plist"), kSheet);
        // The cache is shared by the whole process; frames left under the same names could
        // otherwise stand in for this sheet's.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        ASSERT_TRUE(
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir_.file("sheet.plist")));
        root_ = Node::create();
        root_->retain();
        clearTo(0, 0, 0);
    }
    void TearDown() override {
        // Null when SetUp stopped early, since TearDown still runs then.
        if (root_) root_->release();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        BMFontConfiguration::purgeCache();
        // The node tree, frames, fonts and pooled objects go first, then the textures they were
        // using, and the base fixture's own teardown comes last.
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
        GLTest::TearDown();
    }
    void draw() {
        // Visiting only queues the draw commands; render() carries them out. The identity matrix
        // makes node positions frame positions.
        root_->visit(&renderer_, Mat4(), 0);
        renderer_.render();
        // Reading the error here ties a GL failure to the draw that caused it.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    rendertest::TempDir dir_;
    Node* root_ = nullptr;
    Renderer renderer_;
};

TEST_F(GLSpriteTest, SheetFramesDrawTheirPartOfTheImage) {
    Sprite* green = Sprite::createWithSpriteFrameName("green.psd");
    Sprite* blue = Sprite::createWithSpriteFrameName("blue.psd");
    Sprite* yellow = Sprite::createWithSpriteFrameName("yellow.psd");
    ASSERT_TRUE(green && blue && yellow);
    ASSERT_NE(green->getTexture(), nullptr);
    green->setPosition(100, 100);  // covers 84..116
    blue->setPosition(300, 100);
    yellow->setPosition(500, 300);  // 64 x 32: 468..532, 284..316
    root_->addChild(green);
    root_->addChild(blue);
    root_->addChild(yellow);
    draw();
    EXPECT_RGBA_NEAR(pixelAt(100, 100), 0, 255, 0, 255);
    // Probes just inside two opposite corners would catch a wrong size or shift that the centre
    // pixel hides.
    EXPECT_RGBA_NEAR(pixelAt(85, 85), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(115, 115), 0, 255, 0, 255);
    // 82 lies left of the edge at 84, and 118 in the next check lies above the edge at 116.
    EXPECT_RGBA_NEAR(pixelAt(82, 100), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(100, 118), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(300, 100), 0, 0, 255, 255);
    // The two yellow probes sit 2 pixels inside opposite corners, showing that the frame's 64 x 32
    // shape is kept.
    EXPECT_RGBA_NEAR(pixelAt(470, 286), 255, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(530, 314), 255, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(534, 300), 0, 0, 0, 255);
    // Three sprites on one texture with one program and blend: one draw call.
    EXPECT_EQ(renderer_.getDrawnBatches(), 1u);
}

TEST_F(GLSpriteTest, ColourScaleAndFlipShowInThePixels) {
    Sprite* s = Sprite::createWithSpriteFrameName("yellow.psd");
    s->setPosition(200, 200);
    s->setScale(2.0f);  // 128 x 64: 136..264, 168..232
    // The tint multiplies the texel: yellow (255, 255, 0) times red leaves (255, 0, 0), so an
    // untinted sprite would fail on green.
    s->setColor(Color3B(255, 0, 0));
    root_->addChild(s);
    draw();
    EXPECT_RGBA_NEAR(pixelAt(140, 172), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(260, 228), 255, 0, 0, 255);
    // Three pixels left of the scaled edge at 136.
    EXPECT_RGBA_NEAR(pixelAt(133, 200), 0, 0, 0, 255);
}

TEST_F(GLSpriteTest, BatchNodeDrawsItsChildrenInOneCall) {
    // The batch is built on the sheet's own texture, which the green and blue frames both use.
    Texture2D* texture =
        SpriteFrameCache::getInstance()->getSpriteFrameByName("green.psd")->getTexture();
    // Room for 4 only, while 12 children follow, so adding them has to grow the batch.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 4);
    ASSERT_NE(batch, nullptr);
    root_->addChild(batch);
    const char* names[] = {"green.psd", "blue.psd"};
    for (int i = 0; i < 12; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName(names[i % 2]);
        // Centres are 50 apart and sprites 32 wide, which leaves an 18-pixel gap between
        // neighbours; the last centre is at 590, inside the frame.
        s->setPosition(40.0f + 50 * i, 700);
        batch->addChild(s);
    }
    EXPECT_GE(batch->getCapacity(), 12u);
    draw();
    EXPECT_EQ(renderer_.getDrawnBatches(), 1u);
    // 12 quads of 4 vertices each.
    EXPECT_EQ(renderer_.getDrawnVertices(), 48u);
    for (int i = 0; i < 12; ++i) {
        if (i % 2)
            EXPECT_RGBA_NEAR(pixelAt(40 + 50 * i, 700), 0, 0, 255, 255);
        else
            EXPECT_RGBA_NEAR(pixelAt(40 + 50 * i, 700), 0, 255, 0, 255);
    }
    // Midway between the first two sprites, which end at 56 and start at 74.
    EXPECT_RGBA_NEAR(pixelAt(40 + 25, 700), 0, 0, 0, 255);
}

TEST_F(GLSpriteTest, AProgramOfItsOwnGoesWithTheSprite) {
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_VERT,
                                                         GLProgram::POSITION_TEXTURE_COLOR_FRAG);
    ASSERT_NE(program, nullptr);
    // Program and sprite are both retained so that they survive the pool clear below.
    program->retain();
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.psd");
    sprite->retain();
    sprite->setGLProgram(program);
    // Drops the pool's pending references; the exact counts below would be too high with them.
    AutoreleasePool::getInstance().clear();
    ASSERT_EQ(sprite->getGLProgram(), program);
    EXPECT_EQ(sprite->getGLProgramState()->getReferenceCount(), 1u);  // the sprite's alone
    EXPECT_EQ(program->getReferenceCount(), 2u);                      // the test's, the state's
    sprite->release();
    // Releasing the sprite destroys its state, which in turn gives up its reference to the
    // program.
    EXPECT_EQ(program->getReferenceCount(), 1u);  // nothing else kept it
    program->release();

    // A program from the cache keeps the shared state, so such sprites still batch.
    GLProgram* cached =
        GLProgramCache::getInstance().getGLProgram(GLProgramCache::POSITION_TEXTURE_COLOR);
    ASSERT_NE(cached, nullptr);
    Sprite* a = Sprite::createWithSpriteFrameName("green.psd");
    Sprite* b = Sprite::createWithSpriteFrameName("blue.psd");
    a->setGLProgram(cached);
    b->setGLProgram(cached);
    // The sprite must use the very state the shared lookup returns. Separate state objects would
    // keep the two sprites from matching.
    EXPECT_EQ(a->getGLProgramState(), GLProgramState::getOrCreateWithGLProgram(cached));
    EXPECT_EQ(a->getGLProgramState(), b->getGLProgramState());
}

TEST_F(GLSpriteTest, LabelDrawsItsGlyphsAtTheFontMetrics) {
    // One 8 x 12 white glyph at the page's top-left; advance 10, line height 20.
    std::vector<unsigned char> page(16 * 16 * 4, 0);
    // The glyph is opaque white and the rest of the page transparent, so a tinted glyph shows the
    // pure tint and its surroundings stay black.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 4; ++c) page[(y * 16 + x) * 4 + c] = 255;
    ASSERT_TRUE(rendertest::writePng(dir_.file("glyphs.png"), 16, 16, page));
    // The page is named without a folder, so it has to lie beside the font file.
    writeText(dir_.file("glyphs.fnt"),
              "info face=\"G\" size=12\n"
              "common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1\n"
              "page id=0 file=\"glyphs.png\"\n"
              "chars count=1\n"
              "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0\n");
    Label* label = Label::createWithBMFont(dir_.file("glyphs.fnt"), "AA");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getTexture(), nullptr);
    // Two advances of 10 by one line of 20. The size comes from the metrics, not from the 8 x 12
    // glyph images.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    // Anchor (0.5, 0.5) at (400, 500): the box is 390..410 x 490..510; glyphs at x 391..399
    // and 401..409, y 494..506.
    label->setPosition(400, 500);
    label->setColor(Color3B(255, 0, 0));
    root_->addChild(label);
    draw();
    EXPECT_EQ(renderer_.getDrawnBatches(), 1u);
    EXPECT_RGBA_NEAR(pixelAt(395, 500), 255, 0, 0, 255);
    // The first glyph's bottom-left pixel: x = 390 + offset 1; y = 510 - offset 4 - height 12 =
    // 494, the y offset counting down from the top of the line.
    EXPECT_RGBA_NEAR(pixelAt(391, 494), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(408, 505), 255, 0, 0, 255);
    // The column that the x offset leaves empty.
    EXPECT_RGBA_NEAR(pixelAt(390, 500), 0, 0, 0, 255);
    // The gap between the glyphs: the first ends at 399 and the second starts at 401.
    EXPECT_RGBA_NEAR(pixelAt(400, 500), 0, 0, 0, 255);
    // Just above the glyph's top at 506; the next check is just below its bottom at 494.
    EXPECT_RGBA_NEAR(pixelAt(395, 507), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(395, 493), 0, 0, 0, 255);
}

TEST_F(GLSpriteTest, Box2DDebugDrawFillsShapesInPoints) {
    b2World world(b2Vec2(0, 0));
    b2BodyDef def;
    def.position.Set(5, 5);  // metres: 160 points at 32 points per metre
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half extents, so the box is 2 m wide, 64 points.
    box.SetAsBox(1, 1);  // 64 x 64 points: 128..192
    body->CreateFixture(&box, 0.0f);
    Box2DDebugDraw drawer(32.0f);
    // Shapes only, so joints, bounding boxes and the like cannot light the pixels checked below.
    drawer.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&drawer);
    world.DebugDraw();
    // The drawer is declared after the world and so destroyed before it; detaching it leaves the
    // world no dangling pointer.
    world.SetDebugDraw(nullptr);
    EXPECT_GE(drawer.getPolygonsDrawn(), 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    rendertest::Rgba inside = pixelAt(160, 160);
    // Box2D picks the colour by body state, so the test asks only that something was filled in.
    EXPECT_GT(inside[0] + inside[1] + inside[2], 0);
    // Three pixels left of the box; the next check is three above its top at 192.
    EXPECT_RGBA_NEAR(pixelAt(125, 160), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(160, 195), 0, 0, 0, 255);
}

}  // namespace
}  // namespace eng

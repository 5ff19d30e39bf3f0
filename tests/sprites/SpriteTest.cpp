/*
 * Tests sprites down to their vertices, the batch node that groups them, and the cache that reads
 * sprite frames from sheets. A sprite takes its texture, rectangle and size either directly or
 * from a frame, and the tests compare the resulting quad with coordinates worked out by hand. Fake
 * textures supply a size and a premultiplied flag, so no images are loaded. The frame cache is a
 * single shared instance, so the cache tests empty it before they start.
 */
#include <gtest/gtest.h>

#include "FakeTexture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

using testsupport::TempDir;

// The expected position of one vertex in the sprite's own space, y up, and its texture
// coordinates, v down.
struct Corner {
    float x, y, u, v;
};

// The corner's name goes into the failure message, as the same checks run for all four corners of
// a quad.
void expectCorner(const V3F_C4B_T2F& vertex, const Corner& c, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_FLOAT_EQ(vertex.vertices.x, c.x);
    EXPECT_FLOAT_EQ(vertex.vertices.y, c.y);
    EXPECT_FLOAT_EQ(vertex.vertices.z, 0.0f);
    EXPECT_FLOAT_EQ(vertex.texCoords.u, c.u);
    EXPECT_FLOAT_EQ(vertex.texCoords.v, c.v);
}

// tl, bl, tr, br.
void expectQuad(const V3F_C4B_T2F_Quad& q, const Corner (&c)[4]) {
    expectCorner(q.tl, c[0], "tl");
    expectCorner(q.bl, c[1], "bl");
    expectCorner(q.tr, c[2], "tr");
    expectCorner(q.br, c[3], "br");
}

// Offers two textures of equal size that differ in the premultiplied flag, which decides how
// colours are written and which blend a sprite starts with.
class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 64 x 32 pixels: u = x / 64, v = y / 32 with v = 0 at the image's top row.
        texture_ = new FakeTexture(64, 32, false);
        premultiplied_ = new FakeTexture(64, 32, true);
    }
    void TearDown() override {
        // Clearing the pool comes first, so that autoreleased sprites and frames give up the
        // textures before the fixture drops its own references from new.
        AutoreleasePool::getInstance().clear();
        texture_->release();
        premultiplied_->release();
    }
    FakeTexture* texture_ = nullptr;
    FakeTexture* premultiplied_ = nullptr;
};

TEST_F(SpriteTest, EmptySpriteHasNoTextureAndNoSize) {
    Sprite* s = Sprite::create();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size::ZERO);
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Failed lookups return null, and not an empty sprite like the one above.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame.psd"), nullptr);
    EXPECT_EQ(Sprite::create(std::string("/nonexistent/file.png")), nullptr);
}

TEST_F(SpriteTest, QuadOfARectangle) {
    Sprite* s = Sprite::createWithTexture(texture_, Rect(8, 4, 16, 8));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(16, 8));
    // Left 8/64, right 24/64, top 4/32, bottom 12/32.
    expectQuad(s->getQuad(), {{0, 8, 0.125f, 0.125f},
                              {0, 0, 0.125f, 0.375f},
                              {16, 8, 0.375f, 0.125f},
                              {16, 0, 0.375f, 0.375f}});
    // sizeof does not evaluate the call; it takes the size of the quad even through a reference.
    static_assert(sizeof(s->getQuad()) == 96, "four 24-byte vertices");
}

TEST_F(SpriteTest, WholeTextureByDefault) {
    Sprite* s = Sprite::createWithTexture(texture_);
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    // With no rectangle given, the region is the whole image and both coordinates run from 0 to 1.
    expectQuad(s->getQuad(), {{0, 32, 0, 0}, {0, 0, 0, 1}, {64, 32, 1, 0}, {64, 0, 1, 1}});
}

TEST_F(SpriteTest, FlipsSwapTextureCoordinates) {
    Sprite* s = Sprite::createWithTexture(texture_, Rect(8, 4, 16, 8));
    s->setFlippedX(true);
    EXPECT_TRUE(s->isFlippedX());
    // The vertex positions stay as they were; just u is exchanged between left and right, 0.125
    // for 0.375.
    expectQuad(s->getQuad(), {{0, 8, 0.375f, 0.125f},
                              {0, 0, 0.375f, 0.375f},
                              {16, 8, 0.125f, 0.125f},
                              {16, 0, 0.125f, 0.375f}});
    // The horizontal flip is undone first, so that the vertical one is seen alone: u is back in
    // order and v is exchanged.
    s->setFlippedX(false);
    s->setFlippedY(true);
    expectQuad(s->getQuad(), {{0, 8, 0.125f, 0.375f},
                              {0, 0, 0.125f, 0.125f},
                              {16, 8, 0.375f, 0.375f},
                              {16, 0, 0.375f, 0.125f}});
}

TEST_F(SpriteTest, RotatedFrameReadsTheTurnedRegion) {
    // Upright 16 x 8, stored turned clockwise as 8 wide and 16 high at (8, 4).
    SpriteFrame* f =
        SpriteFrame::createWithTexture(texture_, Rect(8, 4, 16, 8), true, Vec2::ZERO, Size(16, 8));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    // The sprite itself is shown upright, so its size is not swapped.
    EXPECT_EQ(s->getContentSize(), Size(16, 8));
    // Region: left 8/64, right 16/64, top 4/32, bottom 20/32.
    expectQuad(s->getQuad(), {{0, 8, 0.25f, 0.125f},
                              {0, 0, 0.125f, 0.125f},
                              {16, 8, 0.25f, 0.625f},
                              {16, 0, 0.125f, 0.625f}});
}

TEST_F(SpriteTest, TrimmedFrameSitsInsideItsOriginalSize) {
    SpriteFrame* f = SpriteFrame::createWithTexture(texture_, Rect(0, 0, 16, 8), false, Vec2(1, -1),
                                                    Size(20, 12));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    // The size is that of the untrimmed image, so that trimming does not shift the anchor point or
    // the layout.
    EXPECT_EQ(s->getContentSize(), Size(20, 12));
    // Centred (2, 2) margin, then moved by the offset (1, -1).
    EXPECT_EQ(s->getOffsetPosition(), Vec2(3, 1));
    // The quad covers just the trimmed part: from (3, 1) to (3 + 16, 1 + 8) = (19, 9).
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.x, 3);
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.y, 1);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.x, 19);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.y, 9);
    EXPECT_TRUE(s->isFrameDisplayed(f));
    EXPECT_EQ(s->getSpriteFrame(), f);
}

TEST_F(SpriteTest, ColourAndOpacityGoIntoTheVertexBytes) {
    Sprite* plain = Sprite::createWithTexture(texture_);
    plain->setColor(Color3B(10, 20, 30));
    plain->setOpacity(128);
    // The four vertices carry their own copy of the colour, so each one has to be checked.
    for (const V3F_C4B_T2F* v :
         {&plain->getQuad().tl, &plain->getQuad().bl, &plain->getQuad().tr, &plain->getQuad().br})
        EXPECT_EQ(v->colors, Color4B(10, 20, 30, 128));
    EXPECT_EQ(plain->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);

    // Premultiplied textures take the opacity into RGB: 10*128/255 = 5 and so on.
    Sprite* pre = Sprite::createWithTexture(premultiplied_);
    pre->setColor(Color3B(10, 20, 30));
    pre->setOpacity(128);
    // The results are cut to whole numbers: 10 * 128 / 255 = 5.02, 20 * 128 / 255 = 10.04 and 30 *
    // 128 / 255 = 15.06. Alpha itself stays 128.
    EXPECT_EQ(pre->getQuad().br.colors, Color4B(5, 10, 15, 128));
    EXPECT_EQ(pre->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // The default blend comes from the texture, but one set explicitly replaces it.
    pre->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(pre->getBlendFunc(), BlendFunc::ADDITIVE);
}

TEST_F(SpriteTest, SetSpriteFrameTakesTextureRectAndSize) {
    // The frames differ in texture, origin and size, so any of these left over from the first
    // would show after the switch.
    SpriteFrame* a = SpriteFrame::createWithTexture(texture_, Rect(0, 0, 8, 8));
    SpriteFrame* b = SpriteFrame::createWithTexture(premultiplied_, Rect(8, 8, 4, 6));
    Sprite* s = Sprite::createWithSpriteFrame(a);
    s->setSpriteFrame(b);
    EXPECT_EQ(s->getTexture(), premultiplied_);
    EXPECT_EQ(s->getTextureRect(), Rect(8, 8, 4, 6));
    EXPECT_EQ(s->getContentSize(), Size(4, 6));
    EXPECT_TRUE(s->isFrameDisplayed(b));
    EXPECT_FALSE(s->isFrameDisplayed(a));
    // Asking about a null frame is allowed and answers false.
    EXPECT_FALSE(s->isFrameDisplayed(nullptr));

    // setTexture + setTextureRect covering the whole texture (background tiles).
    s->setTexture(texture_);
    // The rectangle is set after the texture, since the sprite still had the 4 x 6 region of frame
    // b. With both replaced, b no longer counts as displayed.
    s->setTextureRect(Rect(0, 0, 64, 32));
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_FALSE(s->isFrameDisplayed(b));
}

TEST_F(SpriteTest, BatchNodeCapacityGrowsAndChildrenUseItsBlend) {
    // Room for two children is asked for and five are added. The check below is a lower bound, so
    // how far the capacity grows at a time is left open.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture_, 2);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 2u);
    batch->setBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (int i = 0; i < 5; ++i) batch->addChild(Sprite::createWithTexture(texture_));
    EXPECT_GE(batch->getCapacity(), 5u);
    auto* child = static_cast<Sprite*>(batch->getChildren()[0]);
    // Adding a sprite to the batch also links the sprite back to it.
    EXPECT_EQ(child->getBatchNode(), batch);
    // The pair of GL factors set above equals the named additive blend.
    EXPECT_EQ(batch->getBlendFunc(), BlendFunc::ADDITIVE);
    // A batch cannot exist without a texture, so the factory returns null.
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

// ---- Sheets

const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>ship_01.psd</key><dict>
    <key>frame</key><string>{{2,4},{30,40}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/>
    <key>sourceColorRect</key><string>{{0,0},{30,40}}</string>
    <key>sourceSize</key><string>{30,40}</string>
  </dict>
  <key>trimmed.png</key><dict>
    <key>frame</key><string>{{40,0},{10,12}}</string>
    <key>offset</key><string>{2,-1}</string>
    <key>rotated</key><true/>
    <key>sourceColorRect</key><string>{{5,3},{10,12}}</string>
    <key>sourceSize</key><string>{16,16}</string>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string>
  <key>size</key><string>{64,64}</string>
</dict>
</dict></plist>)";

TEST(SpriteFrameCache, LoadsFramesOfASheet) {
    TempDir dir;
    std::string plist = dir.write("sheet.plist", kSheet);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Frames cached by earlier tests would change the count checked below.
    cache->removeSpriteFrames();
    // The sheet names sheet.png, which is never written to the directory; loading must succeed on
    // the description alone.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist));
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);

    SpriteFrame* ship = cache->getSpriteFrameByName("ship_01.psd");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getRect(), Rect(2, 4, 30, 40));
    EXPECT_FALSE(ship->isRotated());
    EXPECT_EQ(ship->getOriginalSize(), Size(30, 40));
    // The texture name in the metadata is taken relative to the sheet's own directory.
    EXPECT_EQ(ship->getTextureFilename(), dir.file("sheet.png"));
    // Frames are found by their full name, extension included.
    EXPECT_EQ(cache->getSpriteFrameByName("ship_01"), nullptr);

    SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_TRUE(trimmed->isRotated());
    // The offset agrees with the trimmed rectangle: 5 + 10 / 2 - 16 / 2 = 2 across, and 16 / 2 -
    // (3 + 12 / 2) = -1 up.
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 16));

    // Content size follows the frame's original size even without a texture.
    Sprite* s = Sprite::createWithSpriteFrameName("ship_01.psd");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 40));

    // Removing by file takes out the frames the sheet brought and also its loaded mark.
    cache->removeSpriteFramesFromFile(plist);
    EXPECT_EQ(cache->getSpriteFrameByName("ship_01.psd"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist));
    AutoreleasePool::getInstance().clear();
}

TEST(SpriteFrameCache, OtherSheetFormats) {
    TempDir dir;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->removeSpriteFrames();
    // Format 0 (numbers), format 3 (with aliases), and a sheet without metadata.
    std::string f0 = dir.write("f0.plist", R"(<plist><dict><key>frames</key><dict>
<key>a</key><dict><key>x</key><real>1</real><key>y</key><real>2</real>
<key>width</key><real>3</real><key>height</key><real>4</real>
<key>offsetX</key><real>0.5</real><key>offsetY</key><real>-0.5</real>
<key>originalWidth</key><real>5</real><key>originalHeight</key><real>6</real></dict>
</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>)");
    std::string f3 = dir.write("f3.plist", R"(<plist><dict><key>frames</key><dict>
<key>b</key><dict><key>textureRect</key><string>{{7,8},{9,10}}</string>
<key>spriteSize</key><string>{9,10}</string><key>spriteOffset</key><string>{1,1}</string>
<key>spriteSourceSize</key><string>{11,12}</string><key>textureRotated</key><true/>
<key>aliases</key><array><string>b_alias</string></array></dict>
</dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>)");
    std::string bare = dir.write("bare.plist", R"(<plist><dict><key>frames</key><dict>
<key>c</key><dict><key>frame</key><string>{{1,1},{2,2}}</string></dict>
</dict></dict></plist>)");
    // The three sheets are loaded one after another without emptying the cache, so frames from
    // different files must live side by side.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(f0));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(f3));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(bare));
    SpriteFrame* a = cache->getSpriteFrameByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect(), Rect(1, 2, 3, 4));
    // Format 0 gives each number its own key; together they must yield the same kind of frame as
    // the string forms do.
    EXPECT_EQ(a->getOffset(), Vec2(0.5f, -0.5f));
    EXPECT_EQ(a->getOriginalSize(), Size(5, 6));
    SpriteFrame* b = cache->getSpriteFrameByName("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(7, 8, 9, 10));
    EXPECT_TRUE(b->isRotated());
    // The original size comes from the source size, 11 x 12, and not from the 9 x 10 of the
    // trimmed sprite.
    EXPECT_EQ(b->getOriginalSize(), Size(11, 12));
    // An alias leads to the same frame object, not to an equal copy.
    EXPECT_EQ(cache->getSpriteFrameByName("b_alias"), b);
    ASSERT_NE(cache->getSpriteFrameByName("c"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("c")->getRect(), Rect(1, 1, 2, 2));
    // With no metadata to name a texture, the name is derived from the sheet: bare.plist gives
    // bare.png in the same directory.
    EXPECT_EQ(cache->getSpriteFrameByName("c")->getTextureFilename(), dir.file("bare.png"));
    cache->removeSpriteFrames();
    AutoreleasePool::getInstance().clear();
}

TEST(SpriteFrameCache, MissingOrEmptySheetsAddNothing) {
    TempDir dir;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->removeSpriteFrames();
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir.file("missing.plist")));
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir.write("bad.plist", "<plist><dict>")));
    // This document parses, but its frames entry is a string where a dictionary is needed, so it
    // counts as a failure too.
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir.write(
        "none.plist", "<plist><dict><key>frames</key><string>x</string></dict></plist>")));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);

    FakeTexture* t = new FakeTexture(8, 8, false);
    SpriteFrame* f = SpriteFrame::createWithTexture(t, Rect(0, 0, 8, 8));
    // A frame can also be registered by hand under a name, without a sheet.
    cache->addSpriteFrame(f, "manual");
    EXPECT_EQ(cache->getSpriteFrameByName("manual"), f);
    cache->removeSpriteFrameByName("manual");
    EXPECT_EQ(cache->getSpriteFrameByName("manual"), nullptr);
    // The pool is cleared before the texture's own reference is released, so the frame goes first
    // and the texture last.
    AutoreleasePool::getInstance().clear();
    t->release();
}

}  // namespace
}  // namespace eng

#include <gtest/gtest.h>

#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "platform/label/Utf8.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

using testsupport::TempDir;

// Line height 20; 'A' advances 10 (8 x 12 glyph at x offset 1, y offset 4), ' ' 6, 'e'
// with acute (U+00E9) 9; the pair A + U+00E9 is kerned by -2.
const char* kFont =
    "info face=\"Tiny\" size=16\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "char id=233 x=10 y=2 width=7 height=14 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=233 amount=-2\n";

class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override { font_ = dir_.write("tiny.fnt", kFont); }
    void TearDown() override {
        AutoreleasePool::getInstance().clear();
        BMFontConfiguration::purgeCache();
    }
    Label* make(const std::string& text, TextHAlignment h = TextHAlignment::LEFT, int width = 0) {
        Label* l = Label::createWithBMFont(font_, text, h, width);
        EXPECT_NE(l, nullptr);
        return l;
    }
    TempDir dir_;
    std::string font_;
};

TEST_F(LabelTest, ContentSizeFromTheFontMetrics) {
    struct Case {
        const char* text;
        float width;
        float height;
        int lines;
    } cases[] = {
        {"A", 10, 20, 1},
        {"AA", 20, 20, 1},
        {"A\xC3\xA9", 17, 20, 1},  // 10 + 9 - 2 (kerning)
        {"A B", 16, 20, 1},        // 'B' is not in the font: skipped
        {"A\nAA", 20, 40, 2},      // widest line
        {"A\n\nA", 10, 60, 3},     // empty line keeps its height
        {"\xFF"
         "A\xC3",
         10, 20, 1},  // malformed bytes skipped
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = make(c.text);
        EXPECT_EQ(l->getContentSize(), Size(c.width, c.height));
        EXPECT_EQ(l->getStringNumLines(), c.lines);
    }
}

TEST_F(LabelTest, GlyphQuadsFromTheFont) {
    Label* l = make("A");
    EXPECT_EQ(l->getString(), "A");
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(l->getQuadCount(), 1u);
    const V3F_C4B_T2F_Quad& q = l->getQuads()[0];
    // Top of the line is y 20; the glyph's top is 4 below, 12 high; x offset 1, 8 wide.
    EXPECT_FLOAT_EQ(q.tl.vertices.x, 1);
    EXPECT_FLOAT_EQ(q.tl.vertices.y, 16);
    EXPECT_FLOAT_EQ(q.br.vertices.x, 9);
    EXPECT_FLOAT_EQ(q.br.vertices.y, 4);
    // Texture coordinates over the 64 x 32 page, v = 0 at the image's top.
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 8.0f / 64);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 12.0f / 32);
    // Spaces take room but draw nothing.
    EXPECT_EQ(make("A A")->getQuadCount(), 2u);
}

TEST_F(LabelTest, SetStringColourOpacityAndScale) {
    Label* l = make("A");
    l->setString("AAA");
    EXPECT_EQ(l->getString(), "AAA");
    EXPECT_EQ(l->getContentSize(), Size(30, 20));
    l->setColor(Color3B(1, 2, 3));
    l->setOpacity(77);
    EXPECT_EQ(l->getOpacity(), 77);
    for (const auto& q : l->getQuads()) EXPECT_EQ(q.tr.colors, Color4B(1, 2, 3, 77));
    l->setScale(2.0f);
    EXPECT_EQ(l->getContentSize(), Size(30, 20));  // unscaled
    EXPECT_FLOAT_EQ(l->getContentSize().width * l->getScaleX(), 60);
}

TEST_F(LabelTest, WrapsWordsAtTheLineWidth) {
    Label* l = make("AA AA", TextHAlignment::LEFT, 25);
    EXPECT_EQ(l->getStringNumLines(), 2);
    EXPECT_EQ(l->getContentSize(), Size(20, 40));
    // Second line starts at x 0 again, one line lower.
    ASSERT_EQ(l->getQuadCount(), 4u);
    EXPECT_FLOAT_EQ(l->getQuads()[2].tl.vertices.x, 1);
    EXPECT_FLOAT_EQ(l->getQuads()[2].tl.vertices.y, 16);
    EXPECT_FLOAT_EQ(l->getQuads()[0].tl.vertices.y, 36);

    // A word longer than the line breaks inside.
    l->setMaxLineWidth(25);
    l->setString("AAAAA");
    EXPECT_EQ(l->getStringNumLines(), 3);
    EXPECT_EQ(l->getContentSize(), Size(20, 60));
    l->setMaxLineWidth(0);
    EXPECT_EQ(l->getStringNumLines(), 1);
    EXPECT_EQ(l->getContentSize(), Size(50, 20));
}

TEST_F(LabelTest, AlignmentInsideFixedDimensions) {
    Label* l = make("A\nAA");
    l->setDimensions(40, 50);
    EXPECT_EQ(l->getContentSize(), Size(40, 50));
    struct Case {
        TextHAlignment h;
        float firstLeft;   // left edge of the first line's glyph
        float secondLeft;  // of the second line's first glyph
    } cases[] = {
        {TextHAlignment::LEFT, 1, 1},
        {TextHAlignment::CENTER, 16, 11},
        {TextHAlignment::RIGHT, 31, 21},
    };
    for (const Case& c : cases) {
        l->setAlignment(c.h);
        EXPECT_FLOAT_EQ(l->getQuads()[0].tl.vertices.x, c.firstLeft);
        EXPECT_FLOAT_EQ(l->getQuads()[1].tl.vertices.x, c.secondLeft);
        // Top alignment: the first line's top is the box's top (50), glyph 4 below.
        EXPECT_FLOAT_EQ(l->getQuads()[0].tl.vertices.y, 46);
    }
    l->setAlignment(TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(l->getQuads()[0].tl.vertices.y, 36);
    l->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    EXPECT_FLOAT_EQ(l->getQuads()[0].tl.vertices.y, 41);
}

TEST_F(LabelTest, MissingFontGivesNull) {
    EXPECT_EQ(Label::createWithBMFont(dir_.file("none.fnt"), "A"), nullptr);
    EXPECT_EQ(Label::createWithBMFont(dir_.write("bad.fnt", "garbage"), "A"), nullptr);
}

TEST(Utf8, DecodesAndSkipsMalformedBytes) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::vector<uint32_t>{'A', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(decodeUtf8("\x80"
                         "a\xC0\xAF"
                         "b\xED\xA0\x80"
                         "c\xE2\x82"),
              (std::vector<uint32_t>{'a', 'b', 'c'}));
}

}  // namespace
}  // namespace eng

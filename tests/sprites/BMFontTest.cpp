/*
 * Feeds BMFont text straight from memory to the configuration parser and checks what comes out.
 * One case reads a full font back through the getters, one expects null for text that lacks an
 * essential part, and one expects damaged lines to be survived without losing the rest of the
 * font. No font file or page image is opened by the tests themselves, and those that obtain a font
 * clear the autorelease pool at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/label/BMFontConfiguration.h"

namespace eng {
namespace {

// Mixes what the parser must cope with: quoted values containing spaces, an empty quoted value,
// padded columns, both CRLF and LF line ends, and negative numbers.
const char* kFont =
    "info face=\"Test Sans\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
    "smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"my font.png\"\r\n"
    "chars count=3\r\n"
    "char id=65   x=0     y=0     width=8     height=12    xoffset=1     yoffset=4    "
    "xadvance=10    page=0  chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "char id=233 x=10 y=2 width=7 height=14 xoffset=-1 yoffset=2 xadvance=9 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=233 amount=-2\n";

TEST(BMFont, ParsesMetricsGlyphsAndKernings) {
    BMFontConfiguration* font = BMFontConfiguration::createWithString(kFont);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFace(), "Test Sans");
    EXPECT_EQ(font->getFontSize(), 32);
    EXPECT_EQ(font->getLineHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    EXPECT_EQ(font->getScaleW(), 64);
    EXPECT_EQ(font->getScaleH(), 32);
    EXPECT_EQ(font->getPageFile(0), "my font.png");
    // A page id that was not declared gives an empty name, not an error.
    EXPECT_EQ(font->getPageFile(1), "");
    EXPECT_EQ(font->getGlyphCount(), 3u);

    const BMFontGlyph* e = font->getGlyph(233);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->rect, Rect(10, 2, 7, 14));
    EXPECT_EQ(e->xOffset, -1);
    EXPECT_EQ(e->yOffset, 2);
    EXPECT_EQ(e->xAdvance, 9);
    EXPECT_EQ(font->getGlyph(65)->xAdvance, 10);
    EXPECT_EQ(font->getGlyph(66), nullptr);
    EXPECT_EQ(font->getKerning(65, 233), -2);
    // Kerning depends on the order of the pair: only 65 followed by 233 is listed, and the reverse
    // falls back to 0.
    EXPECT_EQ(font->getKerning(233, 65), 0);
    AutoreleasePool::getInstance().clear();
}

TEST(BMFont, RejectsTextThatIsNotAUsableFont) {
    const char* cases[] = {
        "",
        "info face=\"x\" size=3\n",                                 // no common line
        "common lineHeight=0 base=0\npage id=0 file=\"a.png\"\n",   // no line height
        "common lineHeight=10 base=8\n",                            // no page image
        "common lineHeight=10 base=8\npage id=1 file=\"a.png\"\n",  // no page 0
    };
    for (const char* c : cases) {
        // Names the failing text in the output, since the loop shares one expectation.
        SCOPED_TRACE(c);
        EXPECT_EQ(BMFontConfiguration::createWithString(c), nullptr);
    }
}

TEST(BMFont, ToleratesOddLines) {
    // Unterminated quotes, keys without values, huge numbers and bad ids are survived.
    BMFontConfiguration* font = BMFontConfiguration::createWithString(
        "common lineHeight=99999999999 base=1\n"
        "page id=0 file=\"a.png\n"
        "char id=-5 x=1\n"
        "char id=66 x= width=99999999999999 =7 y\n"
        "kerning first=1\n");
    ASSERT_NE(font, nullptr);
    // The unterminated quote ends with its line, so the following char line is not swallowed into
    // the file name.
    EXPECT_EQ(font->getPageFile(0), "a.png");
    // The id -5 must not be stored under its unsigned wrap, 4294967291.
    EXPECT_EQ(font->getGlyph(static_cast<uint32_t>(-5)), nullptr);
    // Only the glyph's presence is checked; the values read from its broken fields are left open.
    ASSERT_NE(font->getGlyph(66), nullptr);
    // A kerning line with no second id is dropped, not stored as a half-filled pair.
    EXPECT_EQ(font->getKerningCount(), 0u);
    AutoreleasePool::getInstance().clear();
}

}  // namespace
}  // namespace eng

// Bitmap fonts: the text files parse, reference their page picture, and every glyph sits on
// the page with the metrics a label lays text out by.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/assets/AssetFiles.h"

using assetgen::Kind;
using namespace assettest;

namespace {

struct Glyph {
    int x, y, w, h, xoff, yoff, adv;
};

// One parsed font file. `declared` starts at -1, which no glyph count can equal, so a file without
// a "chars" line fails the comparison in the test.
struct Font {
    std::map<std::string, std::string> common, info;
    std::string page;
    int declared = -1;
    std::map<int, Glyph> glyphs;
};

// "tag key=value key="quoted value"" into a map.
std::map<std::string, std::string> fields(std::istringstream& in) {
    std::map<std::string, std::string> out;
    std::string word;
    while (in >> word) {
        // Words without '=' carry no value and are skipped.
        std::size_t eq = word.find('=');
        if (eq == std::string::npos) continue;
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        if (!value.empty() && value[0] == '"') {
            // Reading by words splits a quoted value at its spaces: face="DejaVu Sans" arrives as
            // two words and is joined again with one space. The size check keeps a lone quote from
            // serving as both the opening and the closing one.
            while (value.size() < 2 || value.back() != '"') {
                std::string more;
                if (!(in >> more)) break;
                value += " " + more;
            }
            value = value.substr(1, value.size() - 2);
        }
        out[key] = value;
    }
    return out;
}

// Goes line by line and picks the target by the line's first word; lines with other tags are
// passed over. Success needs only a "common" line and a page 0 with a file name, and the test
// checks the rest.
bool parseFont(const std::string& text, Font& f) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        auto kv = fields(in);
        // Throws when the key is missing or its value does not start with a number, so a malformed
        // line does not turn into a zero metric.
        auto num = [&](const char* k) { return std::stoi(kv.at(k)); };
        if (tag == "info")
            f.info = kv;
        else if (tag == "common")
            f.common = kv;
        else if (tag == "page" && kv["id"] == "0")
            f.page = kv["file"];
        else if (tag == "chars")
            f.declared = num("count");
        else if (tag == "char")
            f.glyphs[num("id")] =
                Glyph{num("x"),       num("y"),       num("width"),   num("height"),
                      num("xoffset"), num("yoffset"), num("xadvance")};
    }
    return !f.common.empty() && !f.page.empty();
}

}  // namespace

TEST(AssetFonts, EveryFontParsesAndItsGlyphsSitOnItsPage) {
    int fonts = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Font) continue;
        ++fonts;
        SCOPED_TRACE(e.name);
        std::string text;
        ASSERT_TRUE(readFile(assetPath(e.name), text));
        Font f;
        ASSERT_TRUE(parseFont(text, f));
        EXPECT_EQ(f.info["face"], "DejaVu Sans");
        EXPECT_EQ(f.common["pages"], "1");
        // A repeated glyph id overwrites the earlier one in the map, so duplicates show up here as
        // fewer glyphs than the file declares.
        EXPECT_EQ(f.declared, static_cast<int>(f.glyphs.size()));
        int lineHeight = std::stoi(f.common["lineHeight"]), base = std::stoi(f.common["base"]);
        int sw = std::stoi(f.common["scaleW"]), sh = std::stoi(f.common["scaleH"]);
        EXPECT_GT(lineHeight, 0);
        EXPECT_GT(base, 0);
        EXPECT_LE(base, lineHeight);

        std::string dir = e.name.substr(0, e.name.find_last_of('/') + 1);
        Image page;
        ASSERT_TRUE(loadPng(assetPath(dir + f.page), page)) << f.page;
        EXPECT_EQ(page.width, sw);
        EXPECT_EQ(page.height, sh);

        for (int id = 32; id <= 126; ++id) EXPECT_EQ(f.glyphs.count(id), 1u) << "ASCII " << id;
        // The 64 basic Russian letters, capital and small; the letter yo (0x401 and 0x451) lies
        // outside this range.
        for (int id = 0x410; id <= 0x44F; ++id)
            EXPECT_EQ(f.glyphs.count(id), 1u) << "Cyrillic " << id;
        for (int id = 0x100; id <= 0x17F; ++id)
            EXPECT_EQ(f.glyphs.count(id), 1u) << "Latin Extended-A " << id;
        // The Hungarian double acutes: o, u, O, U.
        for (int id : {0x151, 0x171, 0x150, 0x170}) EXPECT_GT(f.glyphs.at(id).h, 0) << id;
        for (const auto& [id, g] : f.glyphs) {
            // Right and bottom edges are exclusive, so x + w may equal the page width.
            EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.w <= sw && g.y + g.h <= sh)
                << "glyph " << id;
            EXPECT_GT(g.adv, 0) << "glyph " << id;
            // Only the visible ASCII characters must fit the line height. Other glyphs, such as
            // accented capitals, are held just to the page and to a positive advance.
            if (id > 32 && id < 127) {
                EXPECT_GE(g.yoff, 0) << "glyph " << id;
                EXPECT_LE(g.yoff + g.h, lineHeight) << "glyph " << id;
            }
        }
        // The space has no picture, yet it passed the advance check above, which is what separates
        // words.
        EXPECT_EQ(f.glyphs.at(32).w, 0);
        // Capitals stand on the baseline: 'H' ends at base (give or take the outline).
        const Glyph& H = f.glyphs.at('H');
        int outline = e.hint.number("outline", 0);
        // An outline adds its width below the letter: with base 30 and outline 2, the bottom of
        // 'H' may fall at 31 to 33.
        EXPECT_NEAR(H.yoff + H.h, base + outline, 1);

        // The page holds white letters, with a dark rim when outlined.
        const Glyph& A = f.glyphs.at('A');
        // `solid` counts nearly opaque white pixels and `dark` nearly opaque ones with little red.
        // `tinted` counts pixels that are visible at all but not close to white, so in a font
        // without outline even the soft edges must stay white and fade through alpha alone.
        int solid = 0, dark = 0, tinted = 0;
        for (int y = A.y; y < A.y + A.h; ++y)
            for (int x = A.x; x < A.x + A.w; ++x) {
                const uint8_t* p = page.at(x, y);
                if (p[3] > 200 && p[0] > 250 && p[1] > 250 && p[2] > 250) ++solid;
                if (p[3] > 200 && p[0] < 60) ++dark;
                if (p[3] > 0 && (p[0] < 250 || p[1] < 250 || p[2] < 250)) ++tinted;
            }
        EXPECT_GT(solid, 20);
        if (outline > 0) {
            EXPECT_GT(dark, 20);
        } else {
            EXPECT_EQ(tinted, 0);
        }
    }
    EXPECT_EQ(fonts, 10);
}

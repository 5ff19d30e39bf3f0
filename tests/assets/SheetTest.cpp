// Sprite sheets: each property list parses, names exactly the manifest's frames with
// rectangles inside its picture, and the frames carry the pictures the game relies on.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "tests/assets/AssetFiles.h"

using assetgen::Kind;
using namespace assettest;

namespace {

// Loads the sprite sheets the manifest lists, each a property list of frame rectangles plus a PNG,
// and checks them against the manifest and against what the game expects of the art. loadSheet
// turns one property list into a Sheet, and sheets() runs it once per manifest sheet and keeps the
// results for all the tests. look() finds a frame by name in that cache and measures its pixels,
// and the later tests compare those measurements. The first test is the one that reports a sheet
// which failed to load, since sheets() leaves it out.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One loaded sheet. width and height come from the property list's metadata, while image carries
// the size of the decoded picture, so the two can be compared separately with the manifest.
struct Sheet {
    std::map<std::string, Rect> frames;
    std::string texture;
    int width = 0, height = 0;
    Image image;
};

// The value element that follows <key>name</key> in a dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // Keys and values are siblings in a property list dict. pugixml drops whitespace-only text by
    // default, so the node right after a key is its value.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.child_value()) == name) return k.next_sibling();
    // A null node reads as an empty string, so a missing key makes the caller's sscanf count or
    // string comparison fail instead of crashing.
    return {};
}

// Returns false at the first entry that does not have the expected form. out may then be partly
// filled, so the caller must discard it.
bool loadSheet(const std::string& plistName, Sheet& out) {
    pugi::xml_document doc;
    if (!doc.load_file(assetPath(plistName).c_str())) return false;
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling("dict");
        Rect r;
        if (std::sscanf(valueOf(d, "frame").child_value(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w,
                        &r.h) != 4)
            return false;
        int sw = 0, sh = 0;
        if (std::sscanf(valueOf(d, "sourceSize").child_value(), "{%d,%d}", &sw, &sh) != 2)
            return false;
        // The frame must be as large as its source, which means no trimmed borders. With the
        // rotation and offset checks below, a rectangle can be read straight from the picture.
        if (sw != r.w || sh != r.h) return false;
        // The boolean is the element itself, <false/>, so its name is compared and not its text.
        if (std::string(valueOf(d, "rotated").name()) != "false") return false;
        if (std::string(valueOf(d, "offset").child_value()) != "{0,0}") return false;
        out.frames[k.child_value()] = r;
    }
    pugi::xml_node meta = valueOf(root, "metadata");
    out.texture = valueOf(meta, "textureFileName").child_value();
    if (std::string(valueOf(meta, "format").child_value()) != "2") return false;
    if (std::sscanf(valueOf(meta, "size").child_value(), "{%d,%d}", &out.width, &out.height) != 2)
        return false;
    // The texture name is relative to the property list: "graphics/fx_colorblend.plist" gives
    // "graphics/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    std::string dir = plistName.substr(0, plistName.find_last_of('/') + 1);
    return loadPng(assetPath(dir + out.texture), out.image);
}

const std::map<std::string, Sheet>& sheets() {
    // Built on the first call and shared afterwards, so the pictures are decoded once per test
    // run.
    static std::map<std::string, Sheet> all = [] {
        std::map<std::string, Sheet> m;
        for (const auto& e : manifest().entries) {
            if (e.kind != Kind::Sheet) continue;
            Sheet s;
            if (loadSheet(e.name, s)) m[e.name] = std::move(s);
        }
        return m;
    }();
    return all;
}

// The frame's pixels and its mean colour over the visible pixels.
struct FrameLook {
    int visible = 0;
    double r = 0, g = 0, b = 0;
    bool allWhite = true;
};

// Returns visible == 0 when no loaded sheet has the frame or when all its pixels are too
// transparent, so callers need only one check for both.
FrameLook look(const std::string& frameName) {
    FrameLook fl;
    for (const auto& [name, sheet] : sheets()) {
        auto it = sheet.frames.find(frameName);
        if (it == sheet.frames.end()) continue;
        const Rect& r = it->second;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint8_t* p = sheet.image.at(x, y);
                // Pixels below half opacity are skipped so that soft edges do not shift the mean
                // colour or the outline size.
                if (p[3] < 128) continue;
                ++fl.visible;
                fl.r += p[0];
                fl.g += p[1];
                fl.b += p[2];
                // One channel below 250 clears the flag: (250, 255, 252) still counts as white,
                // (249, 255, 255) does not.
                if (p[0] < 250 || p[1] < 250 || p[2] < 250) fl.allWhite = false;
            }
        if (fl.visible) {
            fl.r /= fl.visible;
            fl.g /= fl.visible;
            fl.b /= fl.visible;
        }
    }
    return fl;
}

}  // namespace

TEST(AssetSheets, EverySheetListsItsFramesInsideItsPicture) {
    int sheetCount = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Sheet) continue;
        ++sheetCount;
        auto it = sheets().find(e.name);
        // Fatal, because the iterator is dereferenced on the next line.
        ASSERT_NE(it, sheets().end()) << e.name << " does not parse";
        const Sheet& s = it->second;
        EXPECT_EQ(s.width, e.width) << e.name;
        EXPECT_EQ(s.height, e.height) << e.name;
        EXPECT_EQ(s.image.width, e.width) << e.name;
        EXPECT_EQ(s.image.height, e.height) << e.name;
        // Equal counts, together with finding each manifest name below, also rule out extra frames
        // in the property list.
        EXPECT_EQ(s.frames.size(), e.frames.size()) << e.name;
        for (const auto& f : e.frames) {
            auto fr = s.frames.find(f.name);
            ASSERT_NE(fr, s.frames.end()) << f.name << " missing from " << e.name;
            const Rect& r = fr->second;
            EXPECT_EQ(r.w, f.width) << f.name;
            EXPECT_EQ(r.h, f.height) << f.name;
            // The right and bottom edges are exclusive: x = 1000 with w = 24 just fits a width of
            // 1024.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= s.width && r.y + r.h <= s.height)
                << f.name;
        }
    }
    EXPECT_EQ(sheetCount, 4);
}

TEST(AssetSheets, FramesDoNotOverlapAndAreNotEmpty) {
    for (const auto& [name, sheet] : sheets()) {
        std::vector<std::pair<std::string, Rect>> rs(sheet.frames.begin(), sheet.frames.end());
        for (size_t i = 0; i < rs.size(); ++i) {
            const Rect& a = rs[i].second;
            // j stays below i, so each pair is compared once and no frame with itself.
            for (size_t j = 0; j < i; ++j) {
                const Rect& b = rs[j].second;
                // Touching edges count as apart: a frame at x = 0 with w = 10 and one at x = 10
                // pass, since 10 <= 10.
                bool apart =
                    a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << rs[i].first << " overlaps " << rs[j].first << " on " << name;
            }
            EXPECT_GT(look(rs[i].first).visible, 0) << rs[i].first << " is empty";
        }
    }
}

TEST(AssetSheets, FramesTheGameNamesAreCachedUnderTheirExactNames) {
    // Built the way the game builds them: ship banking frames, animation frames, stars.
    std::vector<std::string> names = {"nl_bb_03.psd",
                                      "nl_bl_04.psd",
                                      "nl_br_01.psd",
                                      "nl_04.psd",
                                      "pvrup_riposte_shield_10.psd",
                                      "pvrup_rank6_09.psd",
                                      "enemy1b_07.psd",
                                      "enemy4b_06.psd",
                                      "enemy4_06.psd",
                                      "alienship_05.psd",
                                      "star8.psd",
                                      "meteor_05.psd",
                                      "boss4.psd",
                                      "btn_savequit.psd",
                                      "menu_mainimage.psd"};
    char buf[64];
    for (int i = 1; i <= 8; ++i) {
        std::snprintf(buf, sizeof buf, "star%i.psd", i);
        names.push_back(buf);
    }
    for (const auto& n : names) EXPECT_GT(look(n).visible, 0) << n;
    // The star batch draws on fx_colorblend.png, so the stars must sit on that sheet.
    const auto& fx = sheets().at("graphics/fx_colorblend.plist");
    EXPECT_EQ(fx.texture, "fx_colorblend.png");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(fx.frames.count("star" + std::to_string(i) + ".psd"), 1u);
}

TEST(AssetSheets, TintedFramesAreWhite) {
    // The game colours these itself (red beams, star colours), so they must be white.
    for (const char* n : {"nl_laser.psd", "star1.psd", "star5.psd", "star8.psd"}) {
        FrameLook fl = look(n);
        // allWhite starts out true and stays so for a missing frame, so the colour check means
        // something only together with this one.
        EXPECT_GT(fl.visible, 0) << n;
        EXPECT_TRUE(fl.allWhite) << n;
    }
}

TEST(AssetSheets, EnemyKindsHaveTheirOwnColours) {
    const char* kinds[] = {"alienship_01.psd", "stranger_01.psd", "enemy1_01.psd", "enemy2_01.psd",
                           "enemy3_01.psd",    "enemy4_01.psd",   "enemy5_01.psd", "enemy6_01.psd",
                           "enemy7_01.psd",    "enemy8_01.psd"};
    std::vector<FrameLook> looks;
    for (const char* k : kinds) looks.push_back(look(k));
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // Sum of the three channel differences between the mean colours: (200, 40, 40) and
            // (190, 50, 35) give 10 + 10 + 5 = 25, too close for the limit of 30.
            double d = std::abs(looks[i].r - looks[j].r) + std::abs(looks[i].g - looks[j].g) +
                       std::abs(looks[i].b - looks[j].b);
            EXPECT_GT(d, 30) << kinds[i] << " looks like " << kinds[j];
        }
}

TEST(AssetSheets, ShipFramesDifferByWingsAndBank) {
    FrameLook none = look("nl_01.psd"), both = look("nl_bb_01.psd"), banked = look("nl_04.psd");
    EXPECT_GT(both.visible, none.visible);    // the wing guns add to the outline
    EXPECT_LT(banked.visible, none.visible);  // a rolled ship shows less of its wings
}

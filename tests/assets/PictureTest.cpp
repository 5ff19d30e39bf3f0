// Pictures: every manifest picture and PVR is there with its size, decodable, and the names
// the launch depends on exist.
#include <gtest/gtest.h>

#include "tests/assets/AssetFiles.h"

using assetgen::Kind;
using namespace assettest;

TEST(AssetPictures, ManifestIsReadAndNotEmpty) {
    ASSERT_FALSE(assetDir().empty()) << "GAME_ASSET_DIR is not set";
    // Loads its own copy instead of calling manifest(), because that helper drops the error text
    // and this test prints it. When the other asset tests fail together, this message is the place
    // to look first.
    assetgen::Manifest m;
    std::string error;
    ASSERT_TRUE(assetgen::loadManifest(GAME_ASSET_MANIFEST, m, error)) << error;
    EXPECT_GT(m.entries.size(), 50u);
}

TEST(AssetPictures, LaunchAssetsAndSearchFoldersExist) {
    const char* names[] = {"graphics/loading.png",
                           "graphics/loading.pvr",
                           "graphics/empty_texture.png",
                           "graphics/fx_colorblend.plist",
                           "graphics/fx_colorblend.png",
                           "graphics/game.plist",
                           "graphics/game.png",
                           "graphics/enemies.plist",
                           "graphics/enemies.png",
                           "graphics/ui.plist",
                           "graphics/ui.png",
                           "graphics/font.fnt",
                           "graphics/font_nooutline.fnt",
                           "graphics/font_cn.fnt",
                           "graphics/font_nooutline_cn.fnt",
                           "graphics/font_ru.fnt",
                           "graphics/font_nooutline_ru.fnt",
                           "graphics/font_kr.fnt",
                           "graphics/font_nooutline_kr.fnt",
                           "graphics/font_jp.fnt",
                           "graphics/font_nooutline_jp.fnt",
                           "music/music_menu.mp3",
                           "music/music_game.mp3",
                           "music/music_story.mp3",
                           "sounds/ui_select.wav",
                           "sounds/nl_fire.wav"};
    // EXPECT rather than ASSERT, so one run lists every missing name.
    for (const char* n : names) EXPECT_TRUE(fileExists(assetPath(n))) << n;
    const char* folders[] = {"graphics", "particle systems", "psys", "fx", "fxtextures", "music",
                             "sounds"};
    for (const char* f : folders) EXPECT_TRUE(fileExists(assetPath(f))) << f;
}

TEST(AssetPictures, EveryPngDecodesWithTheManifestSize) {
    int checked = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Picture) continue;
        Image img;
        // Asserted, since the size and alpha checks mean nothing for a picture that was not
        // decoded; the first such picture ends the test.
        ASSERT_TRUE(loadPng(assetPath(e.name), img)) << e.name;
        EXPECT_EQ(img.width, e.width) << e.name;
        EXPECT_EQ(img.height, e.height) << e.name;
        bool anyVisible = false;
        // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on. The scan stops at the
        // first pixel that is not fully transparent.
        for (size_t i = 3; i < img.rgba.size() && !anyVisible; i += 4) anyVisible = img.rgba[i] > 0;
        EXPECT_TRUE(anyVisible) << e.name << " is fully transparent";
        ++checked;
    }
    // Keeps the test from passing with nothing checked, as it would with an empty manifest.
    EXPECT_GT(checked, 5);
}

TEST(AssetPictures, EveryPvrHasAVersion3Rgba8888Header) {
    int checked = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Pvr) continue;
        std::string b;
        ASSERT_TRUE(readFile(assetPath(e.name), b)) << e.name;
        // 52 bytes is the fixed part of the header; the fields below are read at offsets inside
        // it.
        ASSERT_GE(b.size(), 52u) << e.name;
        // Version 3 tag, then the pixel format as channel letters and bit counts.
        EXPECT_EQ(b.substr(0, 4), std::string("PVR\x03", 4)) << e.name;
        EXPECT_EQ(b.substr(8, 8), std::string("rgba\x08\x08\x08\x08", 8)) << e.name;
        // The header stores height before width, so offset 24 is the height and 28 the width.
        EXPECT_EQ(le32(b, 24), static_cast<uint32_t>(e.height)) << e.name;
        EXPECT_EQ(le32(b, 28), static_cast<uint32_t>(e.width)) << e.name;
        EXPECT_EQ(le32(b, 32), 1u);  // depth
        EXPECT_EQ(le32(b, 36), 1u);  // surfaces
        EXPECT_EQ(le32(b, 40), 1u);  // faces
        EXPECT_EQ(le32(b, 44), 1u);  // mipmap levels
        uint32_t meta = le32(b, 48);
        // Optional metadata sits between the header and the pixels, and its length is part of the
        // sum. A 64x32 picture without metadata must be 52 + 64 * 32 * 4 = 8244 bytes, so both
        // missing and trailing data fail.
        EXPECT_EQ(b.size(), 52u + meta + static_cast<size_t>(e.width) * e.height * 4) << e.name;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// Looks at 24 files, four stages of six tiles, found by name and not through the manifest, so
// renaming a tile breaks this test.
TEST(AssetPictures, StageBackgroundsAreOpaqueAndShareOneHeight) {
    int height = -1;
    for (int stage = 1; stage <= 4; ++stage) {
        for (int tile = 1; tile <= 6; ++tile) {
            std::string name =
                "graphics/stage" + std::to_string(stage) + "_bg" + std::to_string(tile) + ".pvr";
            std::string b;
            ASSERT_TRUE(readFile(assetPath(name), b)) << name;
            ASSERT_GE(b.size(), 52u);
            int h = static_cast<int>(le32(b, 24));
            // The first tile read sets the height that the others must match, across stages as
            // well as within one.
            if (height < 0) height = h;
            EXPECT_EQ(h, height) << name;
            EXPECT_GE(le32(b, 28), 768u) << name << " is narrower than the screen";
            size_t data = 52 + le32(b, 48);
            // Samples the alpha of every 97th pixel to keep the test quick: a 1024x768 tile needs
            // 8108 reads instead of 786432. As 97 shares no factor with a width such as 1024, the
            // samples move across the columns instead of running down one.
            for (size_t i = data + 3; i < b.size(); i += 4 * 97)
                ASSERT_EQ(static_cast<uint8_t>(b[i]), 255) << name << " has a transparent pixel";
        }
    }
}

TEST(AssetPictures, EmptyTextureIsOpaqueWhiteForTinting) {
    Image img;
    ASSERT_TRUE(loadPng(assetPath("graphics/empty_texture.png"), img));
    // White multiplied by a tint gives the tint itself, so every colour and alpha byte must be
    // 255. ASSERT stops at the first wrong byte instead of reporting thousands.
    for (size_t i = 0; i < img.rgba.size(); ++i) ASSERT_EQ(img.rgba[i], 255) << "byte " << i;
}

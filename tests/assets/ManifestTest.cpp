// The generator's building blocks: the manifest reader, the frame packer and the note table.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/assetgen/AudioSynth.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/SheetWriter.h"

using assetgen::Entry;
using assetgen::Kind;
using assetgen::Manifest;

// Covers one line of each of five kinds, along with a comment, a blank line, a name containing a
// space, an empty look column, quoted text and a bare word such as "big" that is asked for with
// has().
TEST(AssetManifest, ReadsKindsSizesAndLooks) {
    Manifest m;
    std::string error;
    ASSERT_TRUE(assetgen::parseManifest(
        "# comment\n\n"
        "picture | graphics/a b.png | 30x20 | button #102030 #ffffff \"NEW GAME\" glyph=x big\n"
        "sheet | graphics/s.plist | 64x64 |\n"
        "frame | x_01.psd | 8x9 | star streak\n"
        "sound | sounds/s.wav | 0.25s | sine f=100>200\n"
        "font | graphics/f.fnt | 32 | dejavu outline=2\n",
        m, error))
        << error;
    // Five lines give four entries, because the frame line goes into the frames of the sheet
    // before it and not into the top-level list.
    ASSERT_EQ(m.entries.size(), 4u);
    const Entry& pic = m.entries[0];
    EXPECT_EQ(pic.kind, Kind::Picture);
    EXPECT_EQ(pic.name, "graphics/a b.png");
    EXPECT_EQ(pic.width, 30);
    EXPECT_EQ(pic.height, 20);
    EXPECT_EQ(pic.hint.shape, "button");
    EXPECT_EQ(pic.hint.color(0, 0), 0x102030u);
    EXPECT_EQ(pic.hint.color(1, 0), 0xffffffu);
    EXPECT_EQ(pic.hint.text, "NEW GAME");
    EXPECT_EQ(pic.hint.get("glyph"), "x");
    EXPECT_TRUE(pic.hint.has("big"));
    ASSERT_EQ(m.entries[1].frames.size(), 1u);
    EXPECT_EQ(m.entries[1].frames[0].name, "x_01.psd");
    EXPECT_EQ(m.entries[1].frames[0].height, 9);
    // The one `number` field holds what the size column means for the kind: seconds for a sound
    // ("0.25s" gives 0.25) and the font size for a font.
    EXPECT_FLOAT_EQ(m.entries[2].number, 0.25f);
    // A range stays raw text at this level; the reader does not split it.
    EXPECT_EQ(m.entries[2].hint.get("f"), "100>200");
    EXPECT_FLOAT_EQ(m.entries[3].number, 32.0f);
}

TEST(AssetManifest, RejectsBadLinesWithTheirNumber) {
    // `why` is only a fragment of the expected message, so the wording around it can change
    // freely. The cases also fix that a frame name may not return in a second sheet, which is
    // stricter than the rule for text keys in the next test.
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"picture | a.png | 10x10\n", "columns"},
        {"image | a.png | 10x10 | solid\n", "unknown kind"},
        {"picture | a.png | 10 | solid\n", "bad size"},
        {"picture | a.png | 0x10 | solid\n", "bad size"},
        {"sound | a.wav | long | sine\n", "bad size"},
        {"frame | a.psd | 4x4 | star\n", "outside a sheet"},
        {"picture | a.png | 4x4 | solid\npicture | a.png | 4x4 | solid\n", "twice"},
        {"sheet | s.plist | 8x8 |\nframe | a.psd | 4x4 | star\nsheet | t.plist | 8x8 |\n"
         "frame | a.psd | 4x4 | star\n",
         "twice"},
        {"picture | ../a.png | 4x4 | solid\n", "below the asset root"},
        {"text | MSG_A | - | \"A\"\n", "outside a strings file"},
        {"strings | s/a.plist | 4x4 |\n", "bad size"},
        {"strings | s/a.plist | - |\ntext | K | 1 | \"A\"\n", "bad size"},
        {"strings | s/a.plist | - |\ntext | K | - | \"A\"\ntext | K | - | \"B\"\n", "twice"},
    };
    for (const Case& c : cases) {
        // A fresh manifest for each case, so names read in one cannot count as repeated in the
        // next.
        Manifest m;
        std::string error;
        EXPECT_FALSE(assetgen::parseManifest(c.text, m, error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find("line "), std::string::npos) << error;
    }
}

TEST(AssetManifest, LanguageFilesHoldTheirTextsByKey) {
    Manifest m;
    std::string error;
    // The same key may stand in two files; within one file it is unique.
    ASSERT_TRUE(
        assetgen::parseManifest("strings | strings/en.plist | - |\n"
                                "text | MSG_A | - | \"GAME OVER\"\n"
                                "text | MSG_B | - | \"ARE YOU READY?\"\n"
                                "strings | strings/de.plist | - |\n"
                                "text | MSG_A | - | \"SPIEL VORBEI\"\n",
                                m, error))
        << error;
    ASSERT_EQ(m.entries.size(), 2u);
    EXPECT_EQ(m.entries[0].kind, Kind::Strings);
    // Texts are stored in the `frames` of their strings entry, the same nesting a sheet uses for
    // its pictures, with the key as the name.
    ASSERT_EQ(m.entries[0].frames.size(), 2u);
    EXPECT_EQ(m.entries[0].frames[1].kind, Kind::Text);
    EXPECT_EQ(m.entries[0].frames[1].name, "MSG_B");
    EXPECT_EQ(m.entries[0].frames[1].hint.text, "ARE YOU READY?");
    ASSERT_EQ(m.entries[1].frames.size(), 1u);
    EXPECT_EQ(m.entries[1].frames[0].hint.text, "SPIEL VORBEI");
}

TEST(AssetManifest, PackedFramesStayInsideAndApart) {
    std::vector<Entry> frames;
    // Wide, tall, square and tiny frames in no sorted order, so a packer that sorts them
    // internally must still hand them back in the order given.
    int sizes[][2] = {{50, 40}, {30, 60}, {20, 20}, {64, 10}, {10, 64}, {33, 33}, {5, 5}};
    for (int i = 0; i < 7; ++i) {
        Entry e;
        e.name = "f" + std::to_string(i);
        e.width = sizes[i][0];
        e.height = sizes[i][1];
        frames.push_back(e);
    }
    std::vector<assetgen::PackedFrame> packed;
    ASSERT_TRUE(assetgen::packFrames(frames, 128, 128, 2, packed));
    // Asserted because the loop below pairs packed[i] with frames[i] by index.
    ASSERT_EQ(packed.size(), frames.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        const auto& a = packed[i];
        EXPECT_EQ(a.name, frames[i].name);  // manifest order kept
        EXPECT_EQ(a.w, frames[i].width);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, 128);
        EXPECT_LE(a.y + a.h, 128);
        // Comparing only with earlier frames visits each pair once: 21 pairs for seven frames.
        for (size_t j = 0; j < i; ++j) {
            const auto& b = packed[j];
            // Two rectangles are apart when one ends before the other begins on either axis.
            // Touching edges count as apart: a frame at x 0 with width 50 and one at x 50 pass.
            bool apart =
                a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
    // The frames cover 6594 pixels and a 64x64 sheet has 4096, so no arrangement can fit and the
    // packer must report failure.
    EXPECT_FALSE(assetgen::packFrames(frames, 64, 64, 2, packed));
}

TEST(AssetManifest, NoteNamesGiveEqualTemperedPitches) {
    // Reference pitches with A4 = 440 Hz.
    EXPECT_NEAR(assetgen::noteFrequency("A4"), 440.0, 0.01);
    // Each semitone multiplies the pitch by 2^(1/12). C4 lies nine below A4, so 440 * 2^(-9/12) =
    // 261.626; C#5 lies four above, Bb3 eleven below and E6 nineteen above.
    EXPECT_NEAR(assetgen::noteFrequency("C4"), 261.626, 0.01);
    EXPECT_NEAR(assetgen::noteFrequency("C#5"), 554.365, 0.01);
    EXPECT_NEAR(assetgen::noteFrequency("Bb3"), 233.082, 0.01);
    EXPECT_NEAR(assetgen::noteFrequency("E6"), 1318.51, 0.02);
    // 'H', the German name for B, is not accepted: an unknown name gives exactly 0 instead of a
    // pitch.
    EXPECT_EQ(assetgen::noteFrequency("H2"), 0.0f);
}

TEST(AssetManifest, WavHeaderMatchesHandWrittenBytes) {
    std::string wav = assetgen::wavBytes({0.0f, 1.0f, -1.0f}, 22050);
    const unsigned char expected[] = {
        'R', 'I', 'F', 'F', 42,  0,   0, 0,    'W',  'A', 'V', 'E',  'f',  'm',  't',  ' ', 16,
        0,   0,   0,   1,   0,   1,   0, 0x22, 0x56, 0,   0,   0x44, 0xAC, 0,    0,    2,   0,
        16,  0,   'd', 'a', 't', 'a', 6, 0,    0,    0,   0,   0,    0xFF, 0x7F, 0x01, 0x80};
    // Stops here on a wrong size, so the byte loop cannot index past the end of a short result.
    ASSERT_EQ(wav.size(), sizeof expected);
    for (size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(static_cast<unsigned char>(wav[i]), expected[i]) << "byte " << i;
}

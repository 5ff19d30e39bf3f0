// Sounds, music and particle files: valid headers, the manifest's lengths, audible and
// different from each other.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <pugixml.hpp>
#include <set>

#include "tests/assets/AssetFiles.h"

using assetgen::Kind;
using namespace assettest;

TEST(AssetAudio, SoundsAreMono16BitWavesOfTheirLength) {
    // Hashes of the sample data met so far; a repeated hash means two manifest entries produced
    // the same sound.
    std::set<std::size_t> seen;
    int count = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Sound) continue;
        ++count;
        SCOPED_TRACE(e.name);
        std::string b;
        ASSERT_TRUE(readFile(assetPath(e.name), b));
        // Asserted before the header is taken apart, because substr throws when its start lies
        // past the end of the string.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        // The RIFF size leaves out the tag and the size field itself: a 50-byte file holds 42
        // here.
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1);  // PCM
        EXPECT_EQ(le16(b, 22), 1);  // mono
        EXPECT_EQ(le32(b, 24), 22050u);
        // 22050 samples a second times one channel times two bytes.
        EXPECT_EQ(le32(b, 28), 44100u);  // bytes per second
        EXPECT_EQ(le16(b, 32), 2);
        EXPECT_EQ(le16(b, 34), 16);
        EXPECT_EQ(b.substr(36, 4), "data");
        uint32_t data = le32(b, 40);
        EXPECT_EQ(data, b.size() - 44);
        // Two bytes a sample at 22050 a second: 11024 data bytes are 5512 samples, or 0.24998 s,
        // which passes for a manifest length of 0.25. The tolerance of 0.001 s is about 22
        // samples.
        EXPECT_NEAR(data / 2.0 / 22050.0, e.number, 0.001);
        int peak = 0;
        // The cast to int16_t brings the sign back, and abs works on the promoted int, so -32768
        // gives 32768 without overflow. The limit of 16000 below is a little under half of full
        // scale.
        for (size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int16_t>(le16(b, i))));
        EXPECT_GT(peak, 16000) << "too quiet";
        EXPECT_TRUE(seen.insert(std::hash<std::string>{}(b.substr(44))).second)
            << "same as another sound";
    }
    EXPECT_GT(count, 30);
}

TEST(AssetAudio, MusicIsMpegLayer3AndEachTrackDiffers) {
    std::set<std::size_t> seen;
    int count = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Music) continue;
        ++count;
        SCOPED_TRACE(e.name);
        std::string b;
        ASSERT_TRUE(readFile(assetPath(e.name), b));
        ASSERT_GT(b.size(), 1000u);
        size_t pos = 0;
        if (b.substr(0, 3) == "ID3") {  // skip the tag: 10 bytes plus a 28-bit size
            // Each size byte carries only seven bits: 00 00 02 01 means 2 * 128 + 1 = 257, so the
            // first frame starts at byte 267.
            size_t tag = ((b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) | ((b[8] & 0x7F) << 7) |
                         (b[9] & 0x7F);
            pos = 10 + tag;
        }
        // Keeps the three header bytes read below inside the file, even when the tag claims more
        // than the file holds.
        ASSERT_LT(pos + 4, b.size());
        // Without the cast a signed char of 0xFF would compare as -1, not 255.
        auto byte = [&](size_t i) { return static_cast<uint8_t>(b[i]); };
        EXPECT_EQ(byte(pos), 0xFF);
        // A common second byte, 0xFB (binary 11111011), passes all three checks on it: the top
        // three bits are set, the next two are 3 and the two after them are 1.
        EXPECT_EQ(byte(pos + 1) & 0xE0, 0xE0);   // frame sync
        EXPECT_EQ((byte(pos + 1) >> 3) & 3, 3);  // MPEG-1
        EXPECT_EQ((byte(pos + 1) >> 1) & 3, 1);  // layer III
        EXPECT_EQ((byte(pos + 2) >> 2) & 3, 0);  // 44100 Hz
        // At 96 kbit/s the file holds roughly its length of sound.
        double seconds = b.size() * 8.0 / 96000.0;
        // The bit rate is assumed, not read from the frames, hence the wide limits. A file of
        // 1,200,000 bytes counts as 100 s and passes for manifest lengths between about 63 and 166
        // s.
        EXPECT_GT(seconds, e.number * 0.6);
        EXPECT_LT(seconds, e.number * 1.6);
        EXPECT_TRUE(seen.insert(std::hash<std::string>{}(b)).second);
    }
    // An exact count, so adding or removing a track in the manifest means changing this number
    // too.
    EXPECT_EQ(count, 3);
}

TEST(AssetAudio, ParticleFilesCarryEveryKeyAndTheirPicture) {
    const char* keys[] = {"maxParticles",
                          "duration",
                          "particleLifespan",
                          "particleLifespanVariance",
                          "angle",
                          "angleVariance",
                          "speed",
                          "speedVariance",
                          "gravityx",
                          "gravityy",
                          "sourcePositionVariancex",
                          "sourcePositionVariancey",
                          "startParticleSize",
                          "startParticleSizeVariance",
                          "finishParticleSize",
                          "startColorRed",
                          "startColorGreen",
                          "startColorBlue",
                          "startColorAlpha",
                          "finishColorRed",
                          "finishColorGreen",
                          "finishColorBlue",
                          "finishColorAlpha",
                          "rotationStart",
                          "rotationEnd",
                          "emitterType",
                          "textureFileName",
                          "blendFuncSource",
                          "blendFuncDestination"};
    int count = 0;
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Particles) continue;
        ++count;
        SCOPED_TRACE(e.name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(assetPath(e.name).c_str()));
        pugi::xml_node dict = doc.child("plist").child("dict");
        std::map<std::string, pugi::xml_node> values;
        // In a plist dict each key is followed by its value as the next sibling element. The loop
        // therefore steps by the name "key", while the plain next_sibling() fetches the value.
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
            values[k.child_value()] = k.next_sibling();
        // This has to run before the lookups below: operator[] adds an empty node for a missing
        // key, which would then be counted as present. Such an empty node has the name "", so the
        // type checks fail rather than crash.
        for (const char* key : keys) EXPECT_EQ(values.count(key), 1u) << key;
        EXPECT_STREQ(values["emitterType"].name(), "integer");
        EXPECT_STREQ(values["emitterType"].child_value(), "0");
        EXPECT_STREQ(values["maxParticles"].name(), "integer");
        EXPECT_STREQ(values["speed"].name(), "real");
        EXPECT_GT(std::atof(values["maxParticles"].child_value()), 0);
        // The folder with its slash, since the texture name is relative to the particle file. For
        // a name without a slash, npos + 1 wraps to 0 and the folder is empty.
        std::string dir = e.name.substr(0, e.name.find_last_of('/') + 1);
        Image tex;
        EXPECT_TRUE(loadPng(assetPath(dir + values["textureFileName"].child_value()), tex));
        EXPECT_EQ(tex.width, e.width);
    }
    EXPECT_EQ(count, 5);
}

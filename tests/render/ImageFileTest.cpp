// PNG and PVR files as outside tools write them (16-bit, interlaced, gamma-tagged, palette,
// oriented, compressed), built byte by byte from the formats' rules, and the one-line
// reasons of refused files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/HandFiles.h"

namespace {

using eng::Image;
using testsupport::PngSpec;
using PF = eng::Texture2D::PixelFormat;

// An 8-bit value for each pixel and channel, varied enough that a row, column or pass out
// of place shows.
int v8(uint32_t x, uint32_t y, int c) {
    // One step in x adds 29, in y 53 and in channel 71, modulo 256: v8(0,0,0) is 7, v8(1,0,0) is
    // 36, v8(0,1,0) is 60 and v8(0,0,1) is 78.
    return static_cast<int>((x * 29 + y * 53 + c * 71 + 7) & 255);
}

// Colour with straight alpha. The decode test does the premultiplying itself before it compares.
struct Rgba8 {
    int r, g, b, a;
};

// One PNG variant described twice: samples feed the encoder, while meaning gives the expected
// pixel independently of how the file stores it.
struct PngCase {
    const char* name;
    // Written in the table as width, height, bit depth, PNG colour type and, where given, the
    // interlace flag. The colour types used are 0 grey, 2 RGB, 3 palette, 4 grey with alpha and 6
    // RGBA.
    PngSpec spec;
    // The samples of pixel (x, y), and the straight RGBA it means.
    std::function<std::vector<uint16_t>(uint32_t, uint32_t)> samples;
    std::function<Rgba8(uint32_t, uint32_t)> meaning;
    std::string chunks;  // written before the image data
    // True when the decoded image must carry alpha. That includes palette and RGB files whose
    // transparency comes from a tRNS chunk and not from an alpha channel.
    bool alpha;
};

// googletest finds this by argument-dependent lookup and prints the case name in failure messages
// in place of a dump of the struct's bytes.
void PrintTo(const PngCase& c, std::ostream* os) { *os << c.name; }

// Samples are gathered in plain row order, top row first, for interlaced cases too. The
// interlacing is asked of pngFile through the spec.
std::string buildPng(const PngCase& c) {
    std::vector<uint16_t> all;
    for (uint32_t y = 0; y < c.spec.height; ++y)
        for (uint32_t x = 0; x < c.spec.width; ++x) {
            std::vector<uint16_t> px = c.samples(x, y);
            all.insert(all.end(), px.begin(), px.end());
        }
    return testsupport::pngFile(c.spec, all, c.chunks);
}

// Sixteen entries with their alphas; entry 3 is (48, 207, 21) with alpha 51. The palette4_trns
// case repeats these formulas in its meaning, so both must change together. PNG requires PLTE to
// come before tRNS.
std::string paletteChunks() {
    std::string plte, trns;
    for (int i = 0; i < 16; ++i) {
        plte += static_cast<char>(i * 16);
        plte += static_cast<char>(255 - i * 16);
        plte += static_cast<char>(i * 7);
        trns += static_cast<char>(i * 17);
    }
    return testsupport::pngChunk("PLTE", plte) + testsupport::pngChunk("tRNS", trns);
}

// The sRGB chunk holds one byte, the rendering intent, here 0. It is built with a count because a
// "\0" literal would give an empty string. The gAMA value is in units of 1/100000, so 45455 stands
// for 1/2.2.
std::string srgbChunks() {
    return testsupport::pngChunk("sRGB", std::string(1, '\0')) + testsupport::pngGamma(45455);
}

// A tRNS key colour of RGB images: three 16-bit samples; (1, 2, 3) here.
std::string keyChunk() { return testsupport::pngChunk("tRNS", std::string("\0\1\0\2\0\3", 6)); }

auto grey = [](int g) { return Rgba8{g, g, g, 255}; };
// Multiplying by 257 repeats the byte, so 0xAB becomes 0xABAB and 255 becomes 65535. Taking the
// high byte or rounding to the nearest value both give v back, so these cases do not depend on the
// rounding.
uint16_t wide(int v) { return static_cast<uint16_t>(v * 257); }  // 8 bits widened to 16

// At 9 x 9 each of the seven interlace passes holds pixels and the size runs one past the 8 x 8
// pattern; at 1 and 4 bits the rows also end inside a byte. Names become test name suffixes, so
// they must be unique and use letters, digits and underscores.
// InterlacedSixteenBitPngDrawsTexelByTexel picks its case by index 5, so new entries before that
// one shift it.
const PngCase kPngCases[] = {
    {"grey1",
     {9, 9, 1, 0},
     [](uint32_t x, uint32_t y) { return std::vector<uint16_t>{uint16_t((x + y) & 1)}; },
     [](uint32_t x, uint32_t y) { return grey((x + y) & 1 ? 255 : 0); },
     "",
     false},
    {"grey8",
     {9, 9, 8, 0},
     [](uint32_t x, uint32_t y) { return std::vector<uint16_t>{uint16_t(v8(x, y, 0))}; },
     [](uint32_t x, uint32_t y) { return grey(v8(x, y, 0)); },
     "",
     false},
    // 16-bit grey with no gAMA or sRGB chunk, as Pillow writes it.
    {"grey16",
     {9, 9, 16, 0},
     [](uint32_t x, uint32_t y) { return std::vector<uint16_t>{wide(v8(x, y, 0))}; },
     [](uint32_t x, uint32_t y) { return grey(v8(x, y, 0)); },
     "",
     false},
    {"grey16_interlaced",
     {9, 9, 16, 0, true},
     [](uint32_t x, uint32_t y) { return std::vector<uint16_t>{wide(v8(x, y, 0))}; },
     [](uint32_t x, uint32_t y) { return grey(v8(x, y, 0)); },
     "",
     false},
    {"grey_alpha16_interlaced",
     {9, 9, 16, 4, true},
     [](uint32_t x, uint32_t y) {
         // Two samples per pixel, grey and then alpha, each widened by itself.
         return std::vector<uint16_t>{wide(v8(x, y, 0)), wide(v8(x, y, 1))};
     },
     [](uint32_t x, uint32_t y) {
         // The one grey sample fills all three colour channels, and the second sample becomes
         // alpha.
         return Rgba8{v8(x, y, 0), v8(x, y, 0), v8(x, y, 0), v8(x, y, 1)};
     },
     "",
     true},
    {"rgb16_interlaced",
     {9, 9, 16, 2, true},
     [](uint32_t x, uint32_t y) {
         return std::vector<uint16_t>{wide(v8(x, y, 0)), wide(v8(x, y, 1)), wide(v8(x, y, 2))};
     },
     [](uint32_t x, uint32_t y) {
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), 255};
     },
     "",
     false},
    {"rgba16",
     {9, 9, 16, 6},
     [](uint32_t x, uint32_t y) {
         return std::vector<uint16_t>{wide(v8(x, y, 0)), wide(v8(x, y, 1)), wide(v8(x, y, 2)),
                                      wide(v8(x, y, 3))};
     },
     [](uint32_t x, uint32_t y) {
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), v8(x, y, 3)};
     },
     "",
     true},
    {"rgba8_interlaced",
     {9, 9, 8, 6, true},
     [](uint32_t x, uint32_t y) {
         // Samples are passed as 16-bit numbers at every depth; at depth 8 they hold the byte
         // value itself and are not widened.
         return std::vector<uint16_t>{uint16_t(v8(x, y, 0)), uint16_t(v8(x, y, 1)),
                                      uint16_t(v8(x, y, 2)), uint16_t(v8(x, y, 3))};
     },
     [](uint32_t x, uint32_t y) {
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), v8(x, y, 3)};
     },
     "",
     true},
    {"palette4_trns",
     {9, 9, 4, 3},
     [](uint32_t x, uint32_t y) { return std::vector<uint16_t>{uint16_t((x + 2 * y) % 16)}; },
     [](uint32_t x, uint32_t y) {
         // Pixel (3, 4) has index 3 + 8 = 11, which means (176, 79, 77) with alpha 187. Over the
         // image the index takes all 16 values, from fully clear to opaque.
         const int i = static_cast<int>((x + 2 * y) % 16);
         return Rgba8{i * 16, 255 - i * 16, i * 7, i * 17};
     },
     paletteChunks(),
     true},
    // Gamma 1.0 on 8 and 16 bits: the stored values are what the picture holds.
    {"rgb8_gamma1",
     {9, 9, 8, 2},
     [](uint32_t x, uint32_t y) {
         return std::vector<uint16_t>{uint16_t(v8(x, y, 0)), uint16_t(v8(x, y, 1)),
                                      uint16_t(v8(x, y, 2))};
     },
     [](uint32_t x, uint32_t y) {
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), 255};
     },
     testsupport::pngGamma(100000),
     false},
    {"rgb16_gamma1",
     {9, 9, 16, 2},
     [](uint32_t x, uint32_t y) {
         return std::vector<uint16_t>{wide(v8(x, y, 0)), wide(v8(x, y, 1)), wide(v8(x, y, 2))};
     },
     [](uint32_t x, uint32_t y) {
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), 255};
     },
     testsupport::pngGamma(100000),
     false},
    {"rgb8_srgb",
     {9, 9, 8, 2},
     [](uint32_t x, uint32_t y) {
         return std::vector<uint16_t>{uint16_t(v8(x, y, 0)), uint16_t(v8(x, y, 1)),
                                      uint16_t(v8(x, y, 2))};
     },
     [](uint32_t x, uint32_t y) {
         // The tags must leave the stored values alone, so the expectation is the same as for an
         // untagged file.
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), 255};
     },
     srgbChunks(),
     false},
    // Pixel (1, 1) holds the key colour and becomes clear.
    {"rgb8_key",
     {3, 3, 8, 2},
     [](uint32_t x, uint32_t y) {
         // No other pixel can match the key by accident: neighbouring channels from v8 differ by
         // 71 modulo 256, while those of the key differ by 1.
         if (x == 1 && y == 1) return std::vector<uint16_t>{1, 2, 3};
         return std::vector<uint16_t>{uint16_t(v8(x, y, 0)), uint16_t(v8(x, y, 1)),
                                      uint16_t(v8(x, y, 2))};
     },
     [](uint32_t x, uint32_t y) {
         // This is the straight colour with alpha 0; after premultiplying, the test expects (0, 0,
         // 0, 0).
         if (x == 1 && y == 1) return Rgba8{1, 2, 3, 0};
         return Rgba8{v8(x, y, 0), v8(x, y, 1), v8(x, y, 2), 255};
     },
     keyChunk(),
     true},
};

class PngFiles : public ::testing::TestWithParam<PngCase> {};

// Runs once for each table entry. Bit depth, interlacing, palette and gamma tags must leave no
// trace in the decoded bytes.
TEST_P(PngFiles, DecodeToTheStoredEightBitValues) {
    const PngCase& c = GetParam();
    const std::string file = buildPng(c);
    Image img;
    ASSERT_TRUE(
        img.initWithImageData(reinterpret_cast<const unsigned char*>(file.data()), file.size()))
        << img.getError();
    EXPECT_EQ(img.getError(), "");
    ASSERT_EQ(img.getWidth(), int(c.spec.width));
    ASSERT_EQ(img.getHeight(), int(c.spec.height));
    // Two layouts are expected whatever the file's own kind: grey and opaque palette-free files
    // expand to three bytes per pixel, files with alpha to four.
    EXPECT_EQ(img.getPixelFormat(), c.alpha ? PF::RGBA8888 : PF::RGB888);
    EXPECT_EQ(img.hasPremultipliedAlpha(), c.alpha);
    const int bpp = c.alpha ? 4 : 3;
    // The rows are packed without padding, 9 x 9 x 3 = 243 bytes or 9 x 9 x 4 = 324, and the
    // offset computed below relies on it. The assertion is fatal so that the loop cannot read past
    // a short buffer.
    ASSERT_EQ(img.getDataLen(), std::size_t(c.spec.width) * c.spec.height * bpp);
    for (uint32_t y = 0; y < c.spec.height; ++y) {
        for (uint32_t x = 0; x < c.spec.width; ++x) {
            const Rgba8 m = c.meaning(x, y);
            // Alpha images are premultiplied on load: round(c * a / 255).
            auto pre = [&](int v) { return c.alpha ? int(std::lround(v * m.a / 255.0)) : v; };
            const unsigned char* p = img.getData() + (std::size_t(y) * c.spec.width + x) * bpp;
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(p[0], pre(m.r));
            EXPECT_EQ(p[1], pre(m.g));
            EXPECT_EQ(p[2], pre(m.b));
            // An RGB image has no fourth byte, and at the last pixel p[3] would lie past the end
            // of the data, so 255 stands in for it.
            EXPECT_EQ(c.alpha ? p[3] : 255, m.a);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngFiles, ::testing::ValuesIn(kPngCases),
                         [](const ::testing::TestParamInfo<PngCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(PngFile, SixteenBitSamplesScaleToTheNearestEightBitValue) {
    // 0x8000 is half way: 128, not the 186 a linear-light reading gives.
    const std::string file = testsupport::pngFile({4, 1, 16, 0}, {0x0000, 0x8000, 0xFFFF, 0x6666});
    Image img;
    ASSERT_TRUE(
        img.initWithImageData(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
    // The grey samples are expanded to RGB, 4 pixels of 3 bytes, so offsets 0, 3, 6 and 9 are the
    // red bytes of the four pixels. For the second one 32768 / 257 is about 127.502, which rounds
    // to 128.
    ASSERT_EQ(img.getDataLen(), 12u);
    const unsigned char* p = img.getData();
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[3], 128);
    EXPECT_EQ(p[6], 255);
    EXPECT_EQ(p[9], 102);  // 0x6666 = 102 * 257
}

TEST(PngFile, StoredPremultipliedColoursAreKept) {
    // An alpha-128 texel of 25 stays 25 when the caller says the file is premultiplied.
    const std::string file = testsupport::pngFile({1, 1, 8, 6}, {25, 25, 25, 128});
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // Both images decode the same bytes and differ in the last argument alone, so any difference
    // comes from that flag.
    Image straight, stored;
    ASSERT_TRUE(straight.initWithImageData(bytes, file.size()));
    ASSERT_TRUE(stored.initWithImageData(bytes, file.size(), true));
    EXPECT_EQ(straight.getData()[0], 13);  // round(25 * 128 / 255)
    EXPECT_EQ(stored.getData()[0], 25);
    EXPECT_EQ(stored.getData()[3], 128);
    EXPECT_TRUE(stored.hasPremultipliedAlpha());
}

// ---- PVR

// A version-3 PVR file of RGBA8888 pixels with the given metadata blocks, laid out from the
// 52-byte header.
std::string pvrFile(uint32_t w, uint32_t h, const std::string& pixels, const std::string& meta = "",
                    uint64_t format = 0x0808080861626772ull /* "rgba" 8,8,8,8 */) {
    std::string out;
    // Writes the lowest byte first whatever the host's byte order.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    // Read as bytes this is 'P', 'V', 'R', 3, the mark of a version-3 file.
    u32(0x03525650);
    u32(0);  // flags
    // The 64-bit format goes out low word first. For uncompressed pixels that word spells the
    // channel names and the high word gives their bit counts; a zero high word makes the low word
    // the number of a compressed format.
    u32(static_cast<uint32_t>(format));
    u32(static_cast<uint32_t>(format >> 32));
    // In order: colour space, channel type, height, width, depth, surfaces, faces, mip levels and
    // metadata size. Height comes before width. With the four words above this makes 13 x 4 = 52
    // bytes.
    for (uint32_t v : {0u, 0u, h, w, 1u, 1u, 1u, 1u, uint32_t(meta.size())}) u32(v);
    return out + meta + pixels;
}

// One metadata block: FourCC, key, size, data (little-endian).
std::string pvrMeta(uint32_t fourCC, uint32_t key, const std::string& data) {
    // The size field counts the data alone, not the 12 bytes of block header, so a 3-byte
    // orientation block takes 15 bytes in all.
    std::string out;
    for (uint32_t v : {fourCC, key, uint32_t(data.size())})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    return out + data;
}

// Marks a metadata block as one of the format's own. It is the same number that opens the file
// header.
constexpr uint32_t kPvr3 = 0x03525650;

// 2 x 3 RGBA pixels, pixel (x, y) = (10x + 1, 10y + 2, 77, 255) with y counted from the top.
std::string pixel(int x, int y) {
    // Pixel (1, 2) is (11, 22, 77, 255). All six pixels differ, so a flip along either axis shows,
    // and alpha 255 keeps premultiplying from changing the colours.
    return {char(10 * x + 1), char(10 * y + 2), char(77), char(255)};
}

TEST(PvrFile, OrientationMetadataTurnsTheImageUpright) {
    struct Case {
        const char* name;
        std::string meta;
        // How the file's pixels are stored, which the test uses to lay them out. For the foreign
        // and cut blocks both are false, so an image turned by such metadata fails.
        bool yUp, xLeft;
    } cases[] = {
        {"none", "", false, false},
        // The y byte as PVRTexTool writes "up" (2), the x byte as "left" (1).
        {"y up", pvrMeta(kPvr3, 3, std::string("\0\2\0", 3)), true, false},
        {"x left", pvrMeta(kPvr3, 3, std::string("\1\0\0", 3)), false, true},
        {"both, after a padding block",
         pvrMeta(kPvr3, 5, std::string(6, '\0')) + pvrMeta(kPvr3, 3, std::string("\1\1\0", 3)),
         true, true},
        // Another vendor's key 3 is not the orientation.
        {"foreign key", pvrMeta(0x12345678, 3, std::string("\0\1\0", 3)), false, false},
        // A block whose size runs past the metadata is not read.
        {"cut block", pvrMeta(kPvr3, 3, std::string("\0\1\0", 3)).substr(0, 14), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stored;
        // The pixels are written in the order the metadata announces. With y up, the first stored
        // row is image row 2; with x left, the first stored column is image column 1. The loaded
        // image must come out the same in all cases.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                stored += pixel(c.xLeft ? 1 - col : col, c.yUp ? 2 - row : row);
        const std::string file = pvrFile(2, 3, stored, c.meta);
        Image img;
        ASSERT_TRUE(
            img.initWithImageData(reinterpret_cast<const unsigned char*>(file.data()), file.size()))
            << img.getError();
        ASSERT_EQ(img.getDataLen(), 24u);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(
                    std::string(reinterpret_cast<const char*>(img.getData()) + (y * 2 + x) * 4, 4),
                    pixel(x, y))
                    << x << "," << y;
    }
}

TEST(PvrFile, RefusalsSayWhy) {
    // Exactly the 2 x 2 x 4 bytes that a 2 x 2 RGBA image needs, so dropping one byte is enough
    // for the truncation case.
    const std::string px(16, '\7');
    struct Case {
        std::string file;
        const char* reason;
    } cases[] = {
        {pvrFile(2, 2, px, "", 6), "compressed PVR format 6 not supported"},
        {pvrFile(2, 2, px, "", 0x0808080861726762ull), "PVR pixel format bgra 8888 not supported"},
        {pvrFile(2, 2, px.substr(0, 15)), "PVR data truncated (16 bytes of pixels needed)"},
        {pvrFile(5000, 2, px), "PVR size 5000x2 outside 1..4096"},
        {pvrFile(2, 2, px).substr(0, 40), "PVR header truncated"},
        {"GIF89a", "not a PNG or version-3 PVR image"},
    };
    // Messages are compared whole, so a change of wording must be made here too. The 5000-wide
    // file also has far too few pixels, yet the size is the reason expected: it has to be checked
    // before the data length.
    for (const Case& c : cases) {
        Image img;
        EXPECT_FALSE(img.initWithImageData(reinterpret_cast<const unsigned char*>(c.file.data()),
                                           c.file.size()));
        EXPECT_EQ(img.getError(), c.reason);
    }
}

TEST(PngFile, RefusalsGiveLibpngsReason) {
    const std::string good = testsupport::pngFile({2, 2, 8, 2}, std::vector<uint16_t>(12, 9));
    // The IDAT chunk's CRC is the 4 bytes before IEND's 12.
    std::string badCrc = good;
    // IEND's 12 bytes are its length, type and CRC, so the byte at size - 13 is the last one of
    // the IDAT CRC. XOR with a nonzero value is certain to change it.
    badCrc[badCrc.size() - 13] ^= 0x55;
    // Cutting 20 bytes removes IEND (12), the IDAT CRC (4) and the last 4 bytes before it, so the
    // file stops inside the image data.
    const std::string truncated = good.substr(0, good.size() - 20);
    const std::string wide = testsupport::pngFile({5000, 1, 8, 0}, std::vector<uint16_t>(5000, 1));
    struct Case {
        const std::string* file;
        const char* reason;
    } cases[] = {
        {&badCrc, "libpng: IDAT: CRC error"},
        {&wide, "libpng: Invalid IHDR data (Image width exceeds user limit in IHDR)"},
        {&truncated, nullptr},  // libpng's wording of a short file; checked by its prefix
    };
    for (const Case& c : cases) {
        Image img;
        EXPECT_FALSE(img.initWithImageData(reinterpret_cast<const unsigned char*>(c.file->data()),
                                           c.file->size()));
        if (c.reason) {
            EXPECT_EQ(img.getError(), c.reason);
        } else {
            // Searching backwards from position 0 can match at the very start and nowhere else, so
            // this is a prefix test.
            EXPECT_EQ(img.getError().rfind("libpng: ", 0), 0u) << img.getError();
        }
        // Each reason must fit on one line, because the file loader prints it as a single line
        // after the path.
        EXPECT_EQ(img.getError().find('\n'), std::string::npos);
    }
}

// Here the file is loaded by path. The refusal goes to standard error as the path, a colon, the
// same reason the in-memory tests expect, and a newline.
TEST(ImageFile, AFileThatIsRefusedIsNamedOnStandardError) {
    rendertest::TempDir dir;
    std::string badCrc = testsupport::pngFile({2, 2, 8, 2}, std::vector<uint16_t>(12, 9));
    badCrc[badCrc.size() - 13] ^= 0x55;
    const std::string png = dir.write("ui.png", badCrc);
    const std::string pvr = dir.write("stage.pvr", pvrFile(2, 2, std::string(16, '\0'), "", 6));
    struct Case {
        std::string path;
        std::string line;
    } cases[] = {
        {png, png + ": libpng: IDAT: CRC error\n"},
        {pvr, pvr + ": compressed PVR format 6 not supported\n"},
        {dir.file("absent.png"), dir.file("absent.png") + ": file not found\n"},
    };
    for (const Case& c : cases) {
        Image img;
        // The capture is opened anew for each file and closed by GetCapturedStderr, so each
        // comparison sees the output of one load, and extra lines would fail it.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(img.initWithImageFile(c.path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

// ---- Drawn through the texture cache

class ImageFileGL : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        clearTo(0, 0, 0);
    }
    void TearDown() override {
        // The cache is a single instance that outlives the fixture, so it is emptied after each
        // test, before the base fixture is taken down. The tests take their textures from addImage
        // and do not release them.
        eng::TextureCache::getInstance().removeAllTextures();
        GLTest::TearDown();
    }
    // Each texel becomes a 10 x 10 block from (0, 0), the image's top row at the top.
    void draw(eng::Texture2D* t) {
        // Nearest-texel sampling keeps each 10 x 10 block one flat colour; smooth filtering would
        // mix neighbouring texels.
        t->setAliasTexParameters();
        const float w = float(t->getPixelsWide() * 10), h = float(t->getPixelsHigh() * 10);
        eng::Quad q = rendertest::makeQuad(0, 0, w, h, eng::Color4B::WHITE);
        eng::QuadCommand cmd;
        cmd.init(0, t->getName(),
                 eng::GLProgramState::getOrCreateWithGLProgramName(
                     eng::GLProgramCache::POSITION_TEXTURE_COLOR),
                 eng::BlendFunc::ALPHA_PREMULTIPLIED, &q, 1, eng::Mat4(), 0);
        eng::Renderer r;
        r.addCommand(&cmd);
        r.render();
    }
    // The drawn texel (x, y), y counted from the image's top.
    rendertest::Rgba texel(eng::Texture2D* t, int x, int y) const {
        // Framebuffer y grows upwards while texel rows count down, hence the flip. In a 9-row
        // image texel (0, 0) is read at pixel (5, 85), the middle of the top left block.
        return pixelAt(x * 10 + 5, (t->getPixelsHigh() - 1 - y) * 10 + 5);
    }
    rendertest::TempDir dir_;
};

TEST_F(ImageFileGL, InterlacedSixteenBitPngDrawsTexelByTexel) {
    const PngCase& c = kPngCases[5];  // rgb16_interlaced, 9 x 9
    // Guards the fixed index above: if the table is reordered, the test stops here and does not go
    // on with another kind of file.
    ASSERT_STREQ(c.name, "rgb16_interlaced");
    eng::Texture2D* t =
        eng::TextureCache::getInstance().addImage(dir_.write("deep.png", buildPng(c)));
    ASSERT_NE(t, nullptr);
    draw(t);
    for (uint32_t y = 0; y < 9; ++y)
        for (uint32_t x = 0; x < 9; ++x) {
            const Rgba8 m = c.meaning(x, y);
            // The case is opaque, so the straight colours are also the drawn ones and need no
            // premultiplying.
            EXPECT_RGBA_NEAR(texel(t, int(x), int(y)), m.r, m.g, m.b, 255);
        }
}

TEST_F(ImageFileGL, YUpPvrDrawsUpright) {
    // Stored bottom row first: red at the bottom, green on top; upright, green is drawn on top.
    const std::string red = {char(255), 0, 0, char(255)}, green = {0, char(255), 0, char(255)};
    const std::string file =
        pvrFile(1, 2, red + green, pvrMeta(kPvr3, 3, std::string("\0\2\0", 3)));
    eng::Texture2D* t = eng::TextureCache::getInstance().addImage(dir_.write("up.pvr", file));
    ASSERT_NE(t, nullptr);
    draw(t);
    // The second stored row must appear on top. Texel (0, 0) is read at pixel y 15 and texel (0,
    // 1) at y 5, so an ignored orientation block would swap the two colours.
    EXPECT_RGBA_NEAR(texel(t, 0, 0), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(texel(t, 0, 1), 255, 0, 0, 255);
}

}  // namespace

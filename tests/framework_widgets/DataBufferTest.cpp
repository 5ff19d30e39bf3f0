// The data buffer: hand-computed encodings and growth, and the standard-string reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/data/DataBuffer.h"

namespace {

// Copies the bytes into a vector so that one comparison covers both length and content. The length
// must not exceed the block.
std::vector<unsigned char> bytesOf(const unsigned char* data, int length) {
    return std::vector<unsigned char>(data, data + length);
}

// Pins the stored form of each kind byte for byte. The "Long" calls take 4 bytes and Long64 takes
// 8. StoreString ends its text with a NUL, StoreStringLine with a line feed and no NUL.
TEST(DataBuffer, EveryStoreAppendsItsBytesAndTheBlockDoubles) {
    DataBuffer d;
    d.StoreByte(0xAB);
    d.StoreChar('z');
    d.StoreBool(true);
    d.StoreShort(-2);
    d.StoreUShort(0x1234);
    d.StoreLong(-123456789);
    d.StoreULong(0xDEADBEEFu);
    d.StoreLong64(0x0102030405060708LL);
    d.StoreFloat(1.5f);
    d.StoreDouble(-0.25);
    d.StoreString("abc");
    d.StoreStringLine("line");
    const unsigned char raw[3] = {9, 8, 7};
    d.StoreBuffer(raw, 3);
    const std::vector<unsigned char> expected = {
        0xAB,                                            // byte
        'z',                                             // char
        0x01,                                            // bool
        0xFE, 0xFF,                                      // short -2
        0x34, 0x12,                                      // unsigned short
        0xEB, 0x32, 0xA4, 0xF8,                          // long -123456789 = 0xF8A432EB
        0xEF, 0xBE, 0xAD, 0xDE,                          // unsigned long
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // 64-bit long
        0x00, 0x00, 0xC0, 0x3F,                          // float 1.5 = 0x3FC00000
        0,    0,    0,    0,    0,    0,    0xD0, 0xBF,  // double -0.25 = 0xBFD0...
        'a',  'b',  'c',  0x00,                          // text
        'l',  'i',  'n',  'e',  0x0A,                    // line
        9,    8,    7,                                   // raw bytes
    };
    EXPECT_EQ(bytesOf(d.data, d.length), expected);
    EXPECT_EQ(d.capacity, 64);  // 47 bytes in a block that doubled from 2
    EXPECT_EQ(d.growthFactor, 2.0f);

    // Byte by byte the block is the smallest power of two that holds the bytes (2 at least).
    DataBuffer g;
    for (int i = 1; i <= 40; ++i) {
        g.StoreByte(static_cast<unsigned char>(i));
        // The block grows only when a byte no longer fits: 32 bytes still sit in 32, the 33rd
        // makes it 64.
        int power = 2;
        while (power < i) power *= 2;
        ASSERT_EQ(g.capacity, power) << i << " bytes";
    }
    EXPECT_EQ(g.capacity, 64);
    // Refit gives up the spare room, so the capacity becomes the 40 bytes in use.
    EXPECT_TRUE(g.Refit());
    EXPECT_EQ(g.capacity, 40);
}

TEST(DataBuffer, EncodingsAreLittleEndianBackToBack) {
    DataBuffer d;
    d.StoreShort(-2);                  // fe ff
    d.StoreLong(0x01020304);           // 04 03 02 01
    d.StoreFloat(1.0f);                // 0x3f800000
    d.StoreDouble(2.0);                // 0x4000000000000000
    d.StoreBool(true);                 // 01
    d.StoreString(std::string("hi"));  // 'h' 'i' 00
    const std::vector<unsigned char> expected = {0xfe, 0xff, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00,
                                                 0x80, 0x3f, 0,    0,    0,    0,    0,    0,
                                                 0,    0x40, 1,    'h',  'i',  0};
    EXPECT_EQ(bytesOf(d.data, d.length), expected);

    short s;
    int l;
    float f;
    double g;
    bool b;
    // The && runs the reads from left to right, in the order of the stores, and each moves readPos
    // on. The variables have no value before that, so the test must stop here if a read fails.
    ASSERT_TRUE(d.GetShort(s) && d.GetLong(l) && d.GetFloat(f) && d.GetDouble(g) && d.GetBool(b));
    EXPECT_EQ(s, -2);
    EXPECT_EQ(l, 0x01020304);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(g, 2.0);
    EXPECT_TRUE(b);
    // A value wider than what is left fails and moves nothing.
    int pos = d.readPos;
    long long big = 77;
    // 19 of the 22 bytes are read, which leaves the 3 of "hi" and its NUL, too few for 8.
    EXPECT_FALSE(d.GetLong64(big));
    EXPECT_EQ(big, 77);
    EXPECT_EQ(d.readPos, pos);
}

TEST(DataBuffer, StandardStringReadsKeepTheLineFeedAndStopAtTheEnd) {
    DataBuffer d;
    d.StoreStringLine(std::string("first"));
    d.StoreString(std::string("second"));
    d.StoreStringLine(std::string("third"));
    std::string text;
    ASSERT_TRUE(d.GetString(text));
    EXPECT_EQ(text, "first\n");
    ASSERT_TRUE(d.GetString(text));
    EXPECT_EQ(text, "second");
    char c[16];
    // The char version drops the line feed that the std::string version keeps. Passing 15 leaves
    // one byte of the array spare.
    ASSERT_TRUE(d.GetString(c, 15));
    EXPECT_STREQ(c, "third");

    DataBuffer open;
    const char raw[] = {'a', 'b', 'c'};
    open.StoreBuffer(raw, 3);
    text = "stale";
    // Text that runs into the end of the data without a terminator counts as a failure, yet the
    // characters found are handed over and replace the old content. The next read finds nothing
    // and empties the string.
    EXPECT_FALSE(open.GetString(text));
    EXPECT_EQ(text, "abc");
    EXPECT_FALSE(open.GetString(text));
    EXPECT_EQ(text, "");
}

TEST(DataBuffer, BufferToBufferCopies) {
    DataBuffer a, b;
    a.StoreLong(5);
    a.StoreLong(6);
    ASSERT_TRUE(b.StoreBuffer(a));
    EXPECT_EQ(b.length, 8);
    DataBuffer c;
    ASSERT_TRUE(b.GetBuffer(c, 4));
    int v = 0;
    ASSERT_TRUE(c.GetLong(v));
    EXPECT_EQ(v, 5);
    // A request for more than is left copies nothing and does not move readPos, which stays at 4
    // after the first read.
    EXPECT_FALSE(b.GetBuffer(c, 5));  // only 4 left
    EXPECT_EQ(b.readPos, 4);
}

}  // namespace

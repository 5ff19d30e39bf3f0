// The data buffer: the same bytes as the engine's store buffer, hand-computed encodings and
// the standard-string reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/data/DataBuffer.h"
#include "fx/core/StoreBuffer.h"

namespace {

std::vector<unsigned char> bytesOf(const unsigned char* data, int length) {
    return std::vector<unsigned char>(data, data + length);
}

// The same stores on any buffer type.
template <class Buffer>
void storeSample(Buffer& b) {
    b.StoreByte(0xAB);
    b.StoreChar('z');
    b.StoreBool(true);
    b.StoreShort(-2);
    b.StoreUShort(0x1234);
    b.StoreLong(-123456789);
    b.StoreULong(0xDEADBEEFu);
    b.StoreLong64(0x0102030405060708LL);
    b.StoreFloat(1.5f);
    b.StoreDouble(-0.25);
    b.StoreString("abc");
    b.StoreStringLine("line");
    const unsigned char raw[3] = {9, 8, 7};
    b.StoreBuffer(raw, 3);
}

TEST(DataBuffer, SameStoresGiveTheEngineBuffersBytesLengthAndCapacity) {
    DataBuffer d;
    CStoreBuffer s;
    storeSample(d);
    storeSample(s);
    EXPECT_EQ(d.length, s.length);
    EXPECT_EQ(d.capacity, s.capacity);
    EXPECT_EQ(bytesOf(d.data, d.length), bytesOf(s.data, s.length));
    EXPECT_EQ(d.growthFactor, 2.0f);
    // The growth, step by step: 2, 4, 8, ... or the size needed.
    DataBuffer g;
    CStoreBuffer h;
    for (int i = 0; i < 40; ++i) {
        g.StoreByte(static_cast<unsigned char>(i));
        h.StoreByte(static_cast<unsigned char>(i));
        ASSERT_EQ(g.capacity, h.capacity) << i;
    }
    EXPECT_EQ(g.capacity, 64);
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
    ASSERT_TRUE(d.GetShort(s) && d.GetLong(l) && d.GetFloat(f) && d.GetDouble(g) && d.GetBool(b));
    EXPECT_EQ(s, -2);
    EXPECT_EQ(l, 0x01020304);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(g, 2.0);
    EXPECT_TRUE(b);
    // A value wider than what is left fails and moves nothing.
    int pos = d.readPos;
    long long big = 77;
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
    ASSERT_TRUE(d.GetString(c, 15));
    EXPECT_STREQ(c, "third");

    DataBuffer open;
    const char raw[] = {'a', 'b', 'c'};
    open.StoreBuffer(raw, 3);
    text = "stale";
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
    EXPECT_FALSE(b.GetBuffer(c, 5));  // only 4 left
    EXPECT_EQ(b.readPos, 4);
}

}  // namespace

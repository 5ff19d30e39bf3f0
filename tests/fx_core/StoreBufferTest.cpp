/*
 * Checks the byte buffer that the stores append to and the gets read from through a separate
 * cursor, readPos. The stream holds no type tags, so values must be read in the order and with the
 * types they were stored. The cases cover the exact packed bytes, growth, failed reads, over-long
 * strings, copies between buffers and CArg values. Much of the concern is staying in step: after a
 * cut string the cursor must stand at the next value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"

namespace {

// Copies the stored bytes up to length, wherever the cursor stands, and leaves out spare capacity,
// whose content is not part of the data.
std::vector<unsigned char> Bytes(const CStoreBuffer& b) {
    return std::vector<unsigned char>(b.data, b.data + b.length);
}

using V = std::vector<unsigned char>;

}  // namespace

TEST(StoreBuffer, EveryTypedStoreWritesLittleEndianPackedBytes) {
    CStoreBuffer b;
    unsigned char byte = 0xAB;
    char ch = 'z';
    short sh = -2;
    unsigned short us = 0x1234;
    int lg = -2;
    unsigned int ul = 0xDEADBEEF;
    // In two's complement the lowest byte is inverted plus one and the others are just inverted:
    // 08 gives F8, and 07 gives F8 as well.
    long long l64 = -0x0102030405060708LL;
    float f = 1.0f;
    double d = -2.5;
    ASSERT_TRUE(b.StoreByte(byte));
    ASSERT_TRUE(b.StoreChar(ch));
    ASSERT_TRUE(b.StoreBool(true));
    ASSERT_TRUE(b.StoreBool(false));
    ASSERT_TRUE(b.StoreShort(sh));
    ASSERT_TRUE(b.StoreUShort(us));
    ASSERT_TRUE(b.StoreLong(lg));
    ASSERT_TRUE(b.StoreULong(ul));
    ASSERT_TRUE(b.StoreLong64(l64));
    ASSERT_TRUE(b.StoreFloat(f));
    ASSERT_TRUE(b.StoreDouble(d));
    ASSERT_TRUE(b.StoreString("abc"));
    ASSERT_TRUE(b.StoreStringLine("abc"));
    // The cast picks the char pointer overload over the MyString one. A null string is stored as a
    // lone terminator, so a reader still finds an empty string in its place.
    ASSERT_TRUE(b.StoreString(static_cast<const char*>(nullptr)));
    ASSERT_TRUE(b.StoreString(MyString("hi")));
    ASSERT_TRUE(b.StoreStringLine(MyString()));
    const unsigned char raw[] = {1, 2, 3};
    ASSERT_TRUE(b.StoreBuffer(raw, 3));
    // A null source counts as success but adds nothing, which is why the expected bytes end with
    // 1, 2, 3.
    ASSERT_TRUE(b.StoreBuffer(nullptr, 5));
    const V expected = {
        0xAB,                                            // byte
        'z',                                             // char
        0x01, 0x00,                                      // bools
        0xFE, 0xFF,                                      // short -2
        0x34, 0x12,                                      // ushort
        0xFE, 0xFF, 0xFF, 0xFF,                          // long -2
        0xEF, 0xBE, 0xAD, 0xDE,                          // ulong
        0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE,  // long64 -0x0102030405060708
        0x00, 0x00, 0x80, 0x3F,                          // float 1.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0,  // double -2.5
        0x61, 0x62, 0x63, 0x00,                          // "abc"
        0x61, 0x62, 0x63, 0x0A,                          // "abc" line
        0x00,                                            // null string
        0x68, 0x69, 0x00,                                // MyString "hi"
        0x0A,                                            // empty MyString line
        0x01, 0x02, 0x03,                                // raw bytes
    };
    EXPECT_EQ(Bytes(b), expected);

    // And everything reads back.
    unsigned char rb;
    char rc;
    bool t, fl;
    short rs;
    unsigned short rus;
    int rl;
    unsigned int rul;
    long long r64;
    float rf;
    double rd;
    // The && chain runs left to right and so follows the store order; separate unordered reads
    // would take bytes belonging to other values.
    ASSERT_TRUE(b.GetByte(rb) && b.GetChar(rc) && b.GetBool(t) && b.GetBool(fl) && b.GetShort(rs) &&
                b.GetUShort(rus) && b.GetLong(rl) && b.GetULong(rul) && b.GetLong64(r64) &&
                b.GetFloat(rf) && b.GetDouble(rd));
    EXPECT_EQ(rb, byte);
    EXPECT_EQ(rc, ch);
    EXPECT_TRUE(t);
    EXPECT_FALSE(fl);
    EXPECT_EQ(rs, sh);
    EXPECT_EQ(rus, us);
    EXPECT_EQ(rl, lg);
    EXPECT_EQ(rul, ul);
    EXPECT_EQ(r64, l64);
    EXPECT_EQ(rf, f);
    EXPECT_EQ(rd, d);
    char s[8];
    // The limit counts characters without the terminator, so a limit of 7 needs an array of 8.
    ASSERT_TRUE(b.GetString(s, 7));
    EXPECT_STREQ(s, "abc");
    ASSERT_TRUE(b.GetString(s, 7));
    EXPECT_STREQ(s, "abc");  // the line feed is consumed, not kept
    ASSERT_TRUE(b.GetString(s, 7));
    EXPECT_STREQ(s, "");
    MyString m;
    ASSERT_TRUE(b.GetString(m));
    EXPECT_EQ(m.Compare("hi"), 0);
    ASSERT_TRUE(b.GetString(m));
    EXPECT_EQ(m.Compare("\n"), 0);  // the MyString form keeps an ending line feed
    unsigned char back[3];
    ASSERT_TRUE(b.GetBuffer(back, 3));
    EXPECT_EQ(memcmp(back, raw, 3), 0);
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_FALSE(b.GetByte(rb));
}

TEST(StoreBuffer, GrowthAndLifeCycle) {
    CStoreBuffer b;
    // The cursor may stand right at the end of the data, which is 0 for an empty buffer, but not
    // beyond it.
    EXPECT_TRUE(b.SetReadPos(0));
    EXPECT_FALSE(b.SetReadPos(1));
    unsigned char x = 1;
    EXPECT_FALSE(b.GetByte(x));
    int caps[5];
    for (int i = 0; i < 5; ++i) {
        b.StoreByte(x);
        caps[i] = b.capacity;
    }
    // Capacity goes 2, 2, 4, 4, 8 as bytes are added one by one, so not every store reallocates.
    // The next store needs 5 + 100 = 105, more than twice 8, and gets exactly that.
    EXPECT_EQ(caps[0], 2);
    EXPECT_EQ(caps[1], 2);
    EXPECT_EQ(caps[2], 4);
    EXPECT_EQ(caps[4], 8);
    b.StoreBuffer(std::string(100, 'x').data(), 100);
    EXPECT_EQ(b.capacity, 105);  // the needed size beats doubling

    EXPECT_TRUE(b.Refit());
    EXPECT_EQ(b.capacity, 105);
    b.GetByte(x);
    b.BeginWriting();
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.readPos, 1);  // kept: loaders call SetReadPos(0) after refilling
    EXPECT_EQ(b.capacity, 105);
    // Refit shrinks capacity to length. With length 0 nothing remains to hold, so it releases the
    // storage and reports false, and the next store starts again at 2.
    EXPECT_FALSE(b.Refit());
    EXPECT_EQ(b.capacity, 0);
    b.StoreByte(x);
    EXPECT_EQ(b.capacity, 2);
    b.Empty();
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.growthFactor, 2.0f);
}

TEST(StoreBuffer, FailedGetsLeaveCursorAndDestination) {
    CStoreBuffer b;
    const unsigned char raw[] = {7, 8, 9};
    b.StoreBuffer(raw, 3);
    int v = 1234;
    // Three bytes cannot fill a four-byte value. The read takes none of them, so the GetByte below
    // still gets the first byte, 7.
    EXPECT_FALSE(b.GetLong(v));
    EXPECT_EQ(v, 1234);
    unsigned char c;
    ASSERT_TRUE(b.GetByte(c));
    EXPECT_EQ(c, 7);
    double d = 5.0;
    EXPECT_FALSE(b.GetDouble(d));
    EXPECT_EQ(d, 5.0);
    // A null destination skips the bytes but reports false.
    EXPECT_FALSE(b.GetBuffer(nullptr, 1));
    EXPECT_EQ(b.readPos, 2);
    // One byte is left and two are asked for, so the cursor stays put, unlike the null read above,
    // which moved it from 1 to 2.
    EXPECT_FALSE(b.GetBuffer(&c, 2));
    EXPECT_EQ(b.readPos, 2);
    EXPECT_EQ(b.PrepareReadAccess(2), nullptr);
}

TEST(StoreBuffer, OverLongStringsStayInStep) {
    // A 600-character header read with 511 keeps 511 and skips the rest with its terminator.
    CStoreBuffer b;
    std::string header(600, 'h');
    b.StoreStringLine(header.c_str());
    int after = 77;
    b.StoreLong(after);
    char dst[512];
    ASSERT_TRUE(b.GetString(dst, 511));
    EXPECT_EQ(strlen(dst), 511u);
    // The cursor has passed 600 characters and the line feed, 601 bytes in all, so the long behind
    // them reads correctly.
    EXPECT_EQ(b.readPos, 601);
    int v = 0;
    ASSERT_TRUE(b.GetLong(v));
    EXPECT_EQ(v, 77);

    // Exactly max characters read whole.
    CStoreBuffer e;
    e.StoreString("abcd");
    char four[5];
    // The terminator after the fourth character must be consumed too, or the next read would see
    // it as an empty string.
    ASSERT_TRUE(e.GetString(four, 4));
    EXPECT_STREQ(four, "abcd");
    EXPECT_EQ(e.BytesLeft(), 0);

    // No terminator: false, cursor at the end.
    CStoreBuffer n;
    n.StoreBuffer("abcdef", 6);
    EXPECT_FALSE(n.GetString(four, 4));
    EXPECT_EQ(n.readPos, 6);
    n.SetReadPos(0);
    EXPECT_FALSE(n.GetString(dst, 100));
    EXPECT_FALSE(n.GetString(static_cast<char*>(nullptr), 4));
    MyString m;
    n.SetReadPos(0);
    // The MyString form also reports the missing terminator as false, but still hands over the
    // text it found.
    EXPECT_FALSE(n.GetString(m));
    EXPECT_EQ(m.Compare("abcdef"), 0);
}

TEST(StoreBuffer, BufferToBuffer) {
    CStoreBuffer src, dst;
    src.StoreBuffer("xyz", 3);
    EXPECT_TRUE(dst.StoreBuffer(src));
    EXPECT_EQ(Bytes(dst), V({'x', 'y', 'z'}));
    // Fewer bytes behind the cursor than the source holds: those are appended, false.
    src.SetReadPos(1);
    EXPECT_FALSE(dst.StoreBuffer(src));
    EXPECT_EQ(Bytes(dst), V({'x', 'y', 'z', 'y', 'z'}));
    CStoreBuffer empty;
    EXPECT_TRUE(dst.StoreBuffer(empty));

    CStoreBuffer out;
    // With the cursor at 1, GetBuffer without a size wants all three bytes and copies nothing,
    // while StoreBuffer above appended the two that were left.
    src.SetReadPos(1);
    EXPECT_FALSE(src.GetBuffer(out));  // whole length after one byte was read
    EXPECT_EQ(out.length, 0);
    src.SetReadPos(0);
    EXPECT_TRUE(src.GetBuffer(out));
    EXPECT_EQ(Bytes(out), V({'x', 'y', 'z'}));
    src.SetReadPos(1);
    // An explicit size reads from the cursor and appends, so out keeps its earlier x, y, z and
    // gains y, z.
    EXPECT_TRUE(src.GetBuffer(out, 2));
    EXPECT_EQ(Bytes(out), V({'x', 'y', 'z', 'y', 'z'}));

    // Appending a buffer to itself doubles it.
    CStoreBuffer self;
    self.StoreBuffer("ab", 2);
    // Source and destination share one block here. If growing moves it, the copy must not go on
    // reading from the old address.
    EXPECT_TRUE(self.StoreBuffer(self));
    EXPECT_EQ(Bytes(self), V({'a', 'b', 'a', 'b'}));
}

TEST(StoreBuffer, Args) {
    CStoreBuffer b;
    CArg l, f, t, bo, bad;
    l.kind = CArg::kLong;
    l.longValue = -2;
    f.kind = CArg::kFloat;
    f.floatValue = 1.0f;
    t.kind = CArg::kText;
    strcpy(t.text, "abc");
    bo.kind = CArg::kBool;
    bo.boolValue = true;
    bad.kind = 5;
    ASSERT_TRUE(b.StoreArg(l) && b.StoreArg(f) && b.StoreArg(t) && b.StoreArg(bo));
    EXPECT_FALSE(b.StoreArg(bad));
    // Only the values are stored, not their kinds: four bytes each for long and float, the text
    // with its terminator, and one byte for the bool.
    EXPECT_EQ(Bytes(b),
              V({0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 'a', 'b', 'c', 0x00, 0x01}));
    // A field filled to the brim stores only 63 characters.
    CArg full;
    full.kind = CArg::kText;
    // Filling the whole field leaves no terminator in it, so the store has to limit the length
    // itself: 63 characters plus the terminator it adds make 64 bytes.
    memset(full.text, 'w', sizeof(full.text));
    CStoreBuffer fb;
    ASSERT_TRUE(fb.StoreArg(full));
    EXPECT_EQ(fb.length, 64);

    CArg r;
    // The reader must set kind before each GetArg, since it alone decides how many bytes are taken
    // and which field receives them.
    r.kind = CArg::kLong;
    ASSERT_TRUE(b.GetArg(r));
    EXPECT_EQ(r.longValue, -2);
    r.kind = CArg::kFloat;
    ASSERT_TRUE(b.GetArg(r));
    EXPECT_EQ(r.floatValue, 1.0f);
    r.kind = CArg::kText;
    ASSERT_TRUE(b.GetArg(r));
    EXPECT_STREQ(r.text, "abc");
    r.kind = CArg::kBool;
    ASSERT_TRUE(b.GetArg(r));
    EXPECT_TRUE(r.boolValue);
    r.kind = 0;
    EXPECT_FALSE(b.GetArg(r));

    // A 20-character text, then a 100-character one kept as 63 plus the terminator.
    CStoreBuffer texts;
    std::string twenty(20, 'a'), hundred(100, 'b');
    texts.StoreString(twenty.c_str());
    texts.StoreString(hundred.c_str());
    int tail = 9;
    texts.StoreLong(tail);
    CArg a;
    a.kind = CArg::kText;
    ASSERT_TRUE(texts.GetArg(a));
    EXPECT_EQ(std::string(a.text), twenty);
    ASSERT_TRUE(texts.GetArg(a));
    EXPECT_EQ(std::string(a.text), std::string(63, 'b'));
    int v = 0;
    // The 37 dropped characters and the terminator were skipped as well; otherwise this long would
    // be built from the letter b.
    ASSERT_TRUE(texts.GetLong(v));
    EXPECT_EQ(v, 9);
    a.kind = 5;
    EXPECT_FALSE(texts.GetArg(a));
}

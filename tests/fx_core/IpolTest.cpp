/*
 * Tests the keyframe curve CIpol from adding keys through evaluation to saving and loading.
 * Compute maps the given time into the curve by scale, offset and loop mode, finds the surrounding
 * keys, blends them by the interpolation mode and leaves the answer in result and reverse. Because
 * those fields persist between calls, several tests plant a marker value in result to prove that a
 * call left it alone. The storage tests build byte records by hand, so that counts and lengths
 * that do not match can be fed to Load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fx/core/Ipol.h"
#include "fx/core/StoreBuffer.h"

namespace {

// Keys (0, 0) and (2, 10).
void TwoKeys(CIpol& c, int loop) {
    c.AddKey1f(0.0f, 0.0f);
    c.AddKey1f(2.0f, 10.0f);
    c.loopMode = loop;
}

// Copies the bytes as the host holds them, so the records match the expected little-endian layout
// on a little-endian machine.
void PutLong(std::vector<unsigned char>& b, int v) {
    unsigned char raw[4];
    memcpy(raw, &v, 4);
    b.insert(b.end(), raw, raw + 4);
}
void PutFloat(std::vector<unsigned char>& b, float v) {
    unsigned char raw[4];
    memcpy(raw, &v, 4);
    b.insert(b.end(), raw, raw + 4);
}

void Fill(CStoreBuffer& buf, const std::vector<unsigned char>& bytes) {
    buf.Empty();
    buf.StoreBuffer(bytes.data(), int(bytes.size()));
    // Puts the read position at the start, so that Load begins with the first byte just stored.
    buf.SetReadPos(0);
}

}  // namespace

TEST(Ipol, LoopModesOnTwoKeys) {
    struct Case {
        int loop;
        float time, value;
        bool reverse;
    } cases[] = {
        {IPOL_LOOP, 3.0f, 5.0f, false},
        {IPOL_LOOP, 0.5f, 2.5f, false},
        {IPOL_ONCE, 3.0f, 10.0f - 0.0005f, false},
        {IPOL_ONCE, -1.0f, 0.0f, false},
        {IPOL_PINGPONG, 1.0f, 5.0f, false},
        {IPOL_PINGPONG, 3.0f, 5.0f, true},             // going back at time 1
        {IPOL_PINGPONG, 0.0f, 10.0f - 0.0005f, true},  // e = 0 maps to the end
        {7, 3.0f, 10.0f - 0.0005f, false},             // unknown loop modes play once
    };
    for (const Case& c : cases) {
        // A new curve for each case keeps result and reverse from carrying over.
        CIpol curve;
        TwoKeys(curve, c.loop);
        ASSERT_TRUE(curve.Compute(c.time));
        // The curve rises by 5 per unit of time. Looping maps time 3 to 1, giving 5. Playing once
        // stops 0.0001 before the end, giving 1.9999 * 5 = 9.9995. Ping-pong at time 3 is on its
        // way back at 4 - 3 = 1, giving 5 again.
        EXPECT_NEAR(curve.result[0], c.value, 1e-3) << c.loop << " at " << c.time;
        EXPECT_EQ(curve.reverse, c.reverse) << c.loop << " at " << c.time;
        EXPECT_EQ(curve.result[1], 0.0f);
    }
}

TEST(Ipol, TimeScaleOffsetAndSingleKey) {
    CIpol c;
    c.AddKey1f(0.0f, 0.0f);
    c.AddKey1f(1.0f, 8.0f);
    c.timeScale = 2.0f;
    // A scale of 2 stretches the curve, so time 1 is read at 0.5 and gives 4.
    ASSERT_TRUE(c.Compute(1.0f));
    EXPECT_FLOAT_EQ(c.result[0], 4.0f);  // the curve lasts two seconds

    CIpol o;
    TwoKeys(o, IPOL_ONCE);
    // The offset acts as a share of the curve's length: 0.5 of two seconds starts it at time 1.
    o.SetTimeOffset(0.5f);
    o.SetTimeOffset(1.5f);  // ignored
    EXPECT_EQ(o.timeOffset, 0.5f);
    ASSERT_TRUE(o.Compute(0.0f));
    EXPECT_FLOAT_EQ(o.result[0], 5.0f);  // evaluated at time 1

    CIpol one;
    one.AddKey2f(0.0f, 3.0f, 4.0f);
    one.result[0] = 42.0f;
    // A single key leaves nothing to blend, so the call succeeds without touching result.
    EXPECT_TRUE(one.Compute(0.5f));
    EXPECT_EQ(one.result[0], 42.0f);

    // A first key after time 0 is refused.
    CIpol late;
    late.AddKey1f(0.5f, 1.0f);
    late.AddKey1f(1.0f, 2.0f);
    EXPECT_FALSE(late.Compute(0.75f));
}

TEST(Ipol, InterpolationModes) {
    CIpol c;
    c.AddKey1f(0.0f, 0.0f);
    c.AddKey1f(1.0f, 10.0f);
    c.AddKey1f(2.0f, 20.0f);
    c.AddKey1f(3.0f, 60.0f);
    c.loopMode = IPOL_ONCE;

    c.ipolMode = IPOL_STEP;
    c.Compute(1.5f);
    // Step mode holds the key before the time, here the one at time 1.
    EXPECT_FLOAT_EQ(c.result[0], 10.0f);

    c.ipolMode = IPOL_SMOOTH;  // h = 0.25: h00 = 0.84375, h01 = 0.15625
    c.Compute(1.25f);
    // h01 = 3h^2 - 2h^3 = 0.1875 - 0.03125 = 0.15625, so the result is 11.5625, less than the 12.5
    // of a linear blend.
    EXPECT_NEAR(c.result[0], 0.84375 * 10 + 0.15625 * 20, 1e-4);

    // Catmull-Rom on equal spacing: 0.5 * (2 P1 + (P2 - P0) h + (2P0 - 5P1 + 4P2 - P3) h^2 +
    // (-P0 + 3P1 - 3P2 + P3) h^3), here P0..P3 = 0, 10, 20, 60 at h = 0.5.
    c.ipolMode = IPOL_CUBIC;
    c.Compute(1.5f);
    double h = 0.5, p0 = 0, p1 = 10, p2 = 20, p3 = 60;
    double cr = 0.5 * (2 * p1 + (p2 - p0) * h + (2 * p0 - 5 * p1 + 4 * p2 - p3) * h * h +
                       (-p0 + 3 * p1 - 3 * p2 + p3) * h * h * h);
    // The formula gives 0.5 * (20 + 10 - 7.5 + 3.75) = 13.125.
    EXPECT_NEAR(c.result[0], cr, 1e-4);
    // The first segment mirrors the missing P0: P0 = P1 at t0 = t1 - 1, so with unit spacing
    // T1 = (P2 - P0) / 2 = 5 and T2 = (P3 - P1) / 2 = 10 (P3 = the key at time 2).
    c.Compute(0.5f);
    double hh = 0.5, T1 = 5.0, T2 = 10.0;
    double expected = (3 * hh * hh - 2 * hh * hh * hh) * 10 +
                      (hh * hh * hh - 2 * hh * hh + hh) * T1 + (hh * hh * hh - hh * hh) * T2;
    // At the midpoint this is 5 + 0.125 * 5 - 0.125 * 10 = 4.375.
    EXPECT_NEAR(c.result[0], expected, 1e-4);

    c.ipolMode = 9;  // unknown mode leaves result
    c.result[0] = -1.0f;
    EXPECT_TRUE(c.Compute(1.5f));
    EXPECT_EQ(c.result[0], -1.0f);

    // Equal key times in cubic mode give finite values.
    CIpol eq;
    eq.AddKey1f(0.0f, 0.0f);
    eq.AddKey1f(0.0f, 5.0f);
    eq.AddKey1f(1.0f, 10.0f);
    eq.ipolMode = IPOL_CUBIC;
    eq.Compute(0.5f);
    // Tangents depend on the time between keys, so a zero distance could otherwise lead to
    // infinity or NaN.
    EXPECT_TRUE(std::isfinite(eq.result[0]));
}

TEST(Ipol, SlerpModeBlendsQuaternionKeys) {
    // Keys hold (x, y, z, w): rotations about z by 0 and by pi/2.
    CIpol c;
    c.AddKey4f(0.0f, 0, 0, 0, 1);
    // A quaternion holds half the angle, so pi/2 is stored as the sine and cosine of pi/4.
    // Halfway, the half angle is pi/8 and z is 0.3827, where a plain linear blend would give
    // 0.3536.
    c.AddKey4f(1.0f, 0, 0, std::sin(0.7853982f), std::cos(0.7853982f));
    c.ipolMode = IPOL_SLERP;
    c.loopMode = IPOL_ONCE;
    c.Compute(0.5f);
    EXPECT_NEAR(c.result[2], std::sin(0.3926991), 1e-5);
    EXPECT_NEAR(c.result[3], std::cos(0.3926991), 1e-5);
}

TEST(Ipol, LargeEndTimeStopsTheSearchAtTheLastKey) {
    CIpol c;
    c.AddKey1f(0.0f, 0.0f);
    c.AddKey1f(4096.0f, 1.0f);
    c.loopMode = IPOL_ONCE;
    // Floats just below 4096 are about 0.00024 apart, so subtracting 0.0001 has no effect. The
    // time then equals the last key's time, and the search must not run on past it.
    ASSERT_TRUE(c.Compute(5000.0f));  // end - 0.0001 rounds back to 4096
    EXPECT_NEAR(c.result[0], 1.0f, 1e-6);
}

TEST(Ipol, KeyStorageGrowthDeleteAndClone) {
    CIpol c;
    for (int i = 0; i < 8; ++i) c.AddKey1f(float(i), float(i));
    EXPECT_EQ(c.capacity, 8);
    c.AddKey1f(8.0f, 8.0f);
    EXPECT_EQ(c.capacity, 16);
    EXPECT_EQ(c.numKeys, 9);
    EXPECT_EQ(c.keys[8].value[0], 8.0f);

    CIpol d;
    d.AddKey1f(0.0f, 0.0f);
    d.AddKey1f(1.0f, 1.0f);
    d.AddKey1f(2.0f, 2.0f);
    d.DeleteKey(0);
    ASSERT_EQ(d.numKeys, 2);
    EXPECT_EQ(d.capacity, 7);
    // Compute refuses a curve whose first key lies after time 0, so the new first key is moved
    // there. Later keys keep their times.
    EXPECT_EQ(d.keys[0].time, 0.0f);  // the former second key moved to time 0
    EXPECT_EQ(d.keys[0].value[0], 1.0f);
    EXPECT_EQ(d.keys[1].time, 2.0f);
    d.DeleteKey(5);  // ignored
    d.DeleteKey(-1);
    EXPECT_EQ(d.numKeys, 2);
    d.DeleteKey(1);
    // Setting a mode other than the default makes the reset by the last deletion visible.
    d.ipolMode = IPOL_STEP;
    d.DeleteKey(0);  // the only key: Destroy
    EXPECT_EQ(d.numKeys, 0);
    EXPECT_EQ(d.keys, nullptr);
    EXPECT_EQ(d.ipolMode, IPOL_LINEAR);

    CIpol src, dst;
    src.AddKey3f(0.0f, 1, 2, 3);
    src.AddKey3f(1.0f, 4, 5, 6);
    src.keys[1].count = 7;  // not 1-4: skipped
    src.AddKey2f(2.0f, 7, 8);
    src.ipolMode = IPOL_CUBIC;
    src.timeScale = 3.0f;
    src.timeOffset = 0.25f;
    // Clone copies the modes and the time scale but not the time offset. The dimension ends up as
    // 2, that of the last key copied, although the first key was added with three values.
    ASSERT_TRUE(src.Clone(&dst));
    EXPECT_EQ(dst.numKeys, 2);
    EXPECT_EQ(dst.dimension, 2);
    EXPECT_EQ(dst.ipolMode, IPOL_CUBIC);
    EXPECT_EQ(dst.timeScale, 3.0f);
    EXPECT_EQ(dst.timeOffset, 0.0f);
    EXPECT_EQ(dst.keys[1].value[1], 8.0f);
}

TEST(Ipol, SaveWritesTheRecordByteForByte) {
    CIpol c;
    c.AddKey2f(0.0f, 1.0f, 2.0f);
    c.AddKey2f(0.5f, 3.0f, 4.0f);
    c.ipolMode = IPOL_SMOOTH;
    c.loopMode = IPOL_PINGPONG;
    CStoreBuffer buf;
    ASSERT_TRUE(c.Save(buf));
    // The record is 44 bytes: five header fields of 4 bytes, then for each of the two keys a time
    // and D = 2 values.
    const unsigned char expected[] = {
        3, 0, 0,    0,    2, 0, 0,    0,                        // modes
        0, 0, 0x80, 0x3F,                                       // scale 1.0
        2, 0, 0,    0,    2, 0, 0,    0,                        // N, D
        0, 0, 0,    0,    0, 0, 0x80, 0x3F, 0, 0, 0,    0x40,   // 0.0: 1.0, 2.0
        0, 0, 0,    0x3F, 0, 0, 0x40, 0x40, 0, 0, 0x80, 0x40};  // 0.5: 3.0, 4.0
    ASSERT_EQ(buf.length, int(sizeof(expected)));
    EXPECT_EQ(memcmp(buf.data, expected, sizeof(expected)), 0);

    CIpol back;
    ASSERT_TRUE(back.Load(buf));
    EXPECT_EQ(buf.BytesLeft(), 0);
    EXPECT_EQ(back.numKeys, 2);
    EXPECT_EQ(back.dimension, 2);
    EXPECT_EQ(back.keys[1].count, 2);
    EXPECT_EQ(back.keys[1].time, 0.5f);
    EXPECT_EQ(back.keys[1].value[1], 4.0f);
    // Components beyond the stored dimension are not in the record and read as zero.
    EXPECT_EQ(back.keys[1].value[2], 0.0f);
    EXPECT_EQ(back.loopMode, IPOL_PINGPONG);
}

TEST(Ipol, LoadRefusesBadCountsAndDimensionsBeforeAllocating) {
    struct Case {
        int n, d, keyBytes;
        bool ok;
    } cases[] = {
        {-1, 1, 0, false},
        {0x7fffffff, 1, 64, false},  // would be gigabytes
        {0x40000000, 4, 64, false},  // 24 * N overflows 32 bits
        {2, 0, 16, false},
        {2, 5, 64, false},
        {1, -3, 64, false},
        {2, 1, 16, true},
        {2, 1, 15, false},  // one byte short
        {0, 0, 0, true},    // a curve that never had keys
        {0, 4, 0, true},
    };
    // A key takes 4 * (1 + D) bytes in the record, so two keys of dimension 1 need exactly 16.
    // With N = 0x40000000, 24 * N is a multiple of 2^32 and would wrap to zero in 32 bits, so a
    // check on the wrapped product would let it through.
    for (const Case& c : cases) {
        std::vector<unsigned char> b;
        PutLong(b, 1);
        PutLong(b, 1);
        PutFloat(b, 1.0f);
        PutLong(b, c.n);
        PutLong(b, c.d);
        for (int i = 0; i < c.keyBytes; ++i) b.push_back(0);
        CStoreBuffer buf;
        Fill(buf, b);
        CIpol curve;
        EXPECT_EQ(curve.Load(buf), c.ok) << c.n << " x " << c.d;
        if (!c.ok) {
            // A refused load must leave no key storage behind.
            EXPECT_EQ(curve.keys, nullptr);
        }
    }
    // Truncated in the header.
    std::vector<unsigned char> b;
    // Eight bytes cover the two modes and nothing of the remaining header.
    PutLong(b, 1);
    PutLong(b, 1);
    CStoreBuffer buf;
    Fill(buf, b);
    CIpol curve;
    EXPECT_FALSE(curve.Load(buf));
}

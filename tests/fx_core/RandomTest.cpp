#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fx/core/Random.h"
#include "fx/core/VectorRandomDeviant.h"

namespace {

// The POSIX definition: X(n+1) = (0x5DEECE66D X(n) + 0xB) mod 2^48, srand48 seeds
// X = (seed << 16) | 0x330E, lrand48 returns the high 31 bits.
struct Lrand48 {
    uint64_t x;
    explicit Lrand48(long seed) : x(((uint64_t(uint32_t(seed)) << 16) | 0x330E)) {}
    long Next() {
        x = (0x5DEECE66Dull * x + 0xBull) & ((1ull << 48) - 1);
        return long(x >> 17);
    }
};

}  // namespace

TEST(RandomDraws, FollowThePosixGenerator) {
    for (long seed : {0L, 1L, 12345L, 0x7fffffffL}) {
        srand48(seed);
        Lrand48 ref(seed);
        for (int i = 0; i < 1000; ++i) {
            long r = ref.Next();
            float expected = float(r) * (1.0f / 2147483648.0f);
            if (i % 2) {
                ASSERT_EQ(RandFloat(), expected);
            } else {
                ASSERT_EQ(RandSymmetric(), 2.0f * expected - 1.0f);
            }
        }
    }
    // First value after srand48(0), from the definition worked by hand:
    // X0 = 0x330E, X1 = 0x5DEECE66D * 0x330E + 0xB mod 2^48 = 0x2BBB62DC5101 -> >>17 = 366850414.
    Lrand48 zero(0);
    EXPECT_EQ(zero.Next(), 366850414L);
}

TEST(RandomDraws, VectorRandomDeviantTurnsByTheAngle) {
    srand48(42);
    Lrand48 ref(42);
    const float angle = 0.3f;
    for (int i = 0; i < 100; ++i) {
        // up = 0 and direction (1, 0, 0): the axis is direction x (0, 1, 0) = (0, 0, 1), spun
        // about x by the drawn angle phi to (0, -sin phi, cos phi).
        vector3 dir(1, 0, 0);
        vector3 out = VectorRandomDeviant(angle, dir, vector3(0, 0, 0));
        double phi = double(float(ref.Next()) * (1.0f / 2147483648.0f) * 6.2831855f);
        double ux = 0, uy = -std::sin(phi), uz = std::cos(phi);
        // Direction turned by angle about u (Rodrigues with u perpendicular to it).
        double c = std::cos(angle), s = std::sin(angle);
        double ex = c * 1 + s * (uy * 0 - uz * 0), ey = s * (uz * 1 - ux * 0),
               ez = s * (ux * 0 - uy * 1);
        EXPECT_NEAR(out.x, ex, 1e-5);
        EXPECT_NEAR(out.y, ey, 1e-5);
        EXPECT_NEAR(out.z, ez, 1e-5);
    }
    // A given up axis is used; the result keeps the angle to the direction.
    srand48(7);
    vector3 dir(0, 0, 1);
    for (int i = 0; i < 50; ++i) {
        vector3 out = VectorRandomDeviant(0.5f, dir, vector3(1, 0, 0));
        EXPECT_NEAR(out.dot(dir), std::cos(0.5), 1e-5);
        EXPECT_NEAR(out.len(), 1.0f, 1e-5);
    }
}

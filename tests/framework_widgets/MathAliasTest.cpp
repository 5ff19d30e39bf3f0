// The framework math and keyframe curve against their effects-engine twins and hand-computed
// values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "framework/math/Ipol.h"
#include "framework/math/Matrix33.h"
#include "framework/math/Matrix44.h"
#include "framework/math/MyQuaternion.h"
#include "framework/math/Vector3.h"
#include "fx/core/Ipol.h"

namespace {

// One implementation: the framework names are the engine's types.
static_assert(std::is_same<Vector3, vector3>::value, "Vector3 shares vector3");
static_assert(std::is_same<Matrix33, matrix33>::value, "Matrix33 shares matrix33");
static_assert(std::is_same<Matrix44, matrix44>::value, "Matrix44 shares matrix44");
static_assert(std::is_same<MyQuaternion, quaternion>::value, "MyQuaternion shares quaternion");

bool sameBits(const float* a, const float* b, int n) {
    return std::memcmp(a, b, sizeof(float) * static_cast<std::size_t>(n)) == 0;
}

TEST(FrameworkMath, ConstantsAreTheTwinsValues) {
    EXPECT_EQ(Matrix33::EPSILON, 1e-6f);
    EXPECT_EQ(Matrix33::ms_fSvdEpsilon, 1e-4f);
    EXPECT_EQ(Matrix33::ms_iSvdMaxIterations, 32);
    EXPECT_EQ(MyQuaternion::ms_fEpsilon, 1e-3f);
    EXPECT_TRUE(MyQuaternion::IDENTITY == MyQuaternion(1, 0, 0, 0));
    EXPECT_TRUE(Matrix33::IDENTITY == Matrix33(1, 0, 0, 0, 1, 0, 0, 0, 1));
    Vector3 tiny(0.0005f, 0.0f, 0.0f);
    tiny.normalize();
    EXPECT_TRUE(tiny == Vector3(0, 1, 0));
}

TEST(FrameworkMath, SlerpHalfwayBetweenRotationsIsTheHalfAngle) {
    // About z: 0 and 90 degrees; halfway is 45 degrees: (cos 22.5, 0, 0, sin 22.5).
    MyQuaternion a, b, q;
    a.FromAngleAxis(0.0f, Vector3(0, 0, 1));
    b.FromAngleAxis(static_cast<float>(M_PI / 2), Vector3(0, 0, 1));
    q.Slerp(0.5f, a, b);
    EXPECT_NEAR(q.w, std::cos(M_PI / 8), 1e-6);
    EXPECT_NEAR(q.z, std::sin(M_PI / 8), 1e-6);
    EXPECT_NEAR(q.x, 0.0, 1e-7);
}

// Fills both curves with the same keys.
void addKeys(CIpol& c, Ipol& f, int n, int dim, bool equalTimes) {
    float t = 0.0f;
    for (int i = 0; i < n; ++i) {
        float v[4];
        for (float& x : v) x = static_cast<float>(drand48() * 4.0 - 2.0);
        if (i > 0 && !(equalTimes && i == 2)) t += static_cast<float>(0.1 + drand48());
        switch (dim) {
            case 1:
                c.AddKey1f(t, v[0]);
                f.AddKey1f(t, v[0]);
                break;
            case 2:
                c.AddKey2f(t, v[0], v[1]);
                f.AddKey2f(t, v[0], v[1]);
                break;
            case 3:
                c.AddKey3f(t, v[0], v[1], v[2]);
                f.AddKey3f(t, v[0], v[1], v[2]);
                break;
            default:
                c.AddKey4f(t, v[0], v[1], v[2], v[3]);
                f.AddKey4f(t, v[0], v[1], v[2], v[3]);
                break;
        }
    }
}

TEST(FrameworkIpol, EveryModeAndLoopIsBitIdenticalToTheEngineCurve) {
    srand48(7);
    for (int mode = IPOL_STEP; mode <= IPOL_CUBIC; ++mode) {
        for (int loop = IPOL_ONCE; loop <= IPOL_PINGPONG; ++loop) {
            for (int dim = 1; dim <= 4; ++dim) {
                CIpol c;
                Ipol f;
                addKeys(c, f, 6, dim, mode == IPOL_CUBIC);
                c.ipolMode = f.ipolMode = mode;
                c.loopMode = f.loopMode = loop;
                c.timeScale = f.timeScale = 1.5f;
                c.SetTimeOffset(0.25f);
                f.SetTimeOffset(0.25f);
                EXPECT_EQ(f.dimension, c.dimension);
                for (float t = -1.0f; t < 20.0f; t += 0.173f) {
                    bool rc = c.Compute(t);
                    bool rf = f.Compute(t);
                    ASSERT_EQ(rf, rc);
                    ASSERT_TRUE(sameBits(f.result, c.result, 4))
                        << "mode " << mode << " loop " << loop << " dim " << dim << " t " << t;
                    ASSERT_EQ(f.elapsedTime, c.elapsedTime);
                    ASSERT_EQ(f.reverse, c.reverse);
                    for (float r : f.result) ASSERT_TRUE(std::isfinite(r));
                }
            }
        }
    }
}

TEST(FrameworkIpol, LinearLoopingThreeValueCurveAtItsMiddle) {
    Ipol f;
    f.AddKey3f(0.0f, 1.0f, 1.0f, 1.0f);
    f.AddKey3f(1.5f, 0.0f, 1.0f, 0.5f);
    f.ipolMode = IPOL_LINEAR;
    f.loopMode = IPOL_LOOP;
    ASSERT_TRUE(f.Compute(0.75f));
    EXPECT_FLOAT_EQ(f.result[0], 0.5f);
    EXPECT_FLOAT_EQ(f.result[1], 1.0f);
    EXPECT_FLOAT_EQ(f.result[2], 0.75f);
    EXPECT_EQ(f.dimension, 3);
    // The defaults: linear, looping, time scale 1.
    Ipol fresh;
    EXPECT_EQ(fresh.ipolMode, IPOL_LINEAR);
    EXPECT_EQ(fresh.loopMode, IPOL_LOOP);
    EXPECT_EQ(fresh.timeScale, 1.0f);
}

TEST(FrameworkIpol, LongCurvesAndEqualCubicKeysStayInsideTheirKeys) {
    // At 4096 s, end - 0.0001 rounds back to the end: the search must stop at the last key.
    Ipol f;
    f.AddKey1f(0.0f, 0.0f);
    f.AddKey1f(2048.0f, 2.0f);
    f.AddKey1f(4096.0f, 4.0f);
    f.loopMode = IPOL_ONCE;
    ASSERT_TRUE(f.Compute(4096.0f));
    EXPECT_NEAR(f.result[0], 4.0f, 1e-3f);

    Ipol cubic;
    cubic.ipolMode = IPOL_CUBIC;
    cubic.AddKey1f(0.0f, 1.0f);
    cubic.AddKey1f(0.0f, 2.0f);
    cubic.AddKey1f(1.0f, 3.0f);
    cubic.AddKey1f(1.0f, 5.0f);
    for (float t = 0.0f; t < 2.0f; t += 0.125f) {
        ASSERT_TRUE(cubic.Compute(t));
        ASSERT_TRUE(std::isfinite(cubic.result[0])) << t;
    }
}

TEST(FrameworkIpol, CloneCopiesTheCurveAndRefusesNull) {
    Ipol a, b;
    a.ipolMode = IPOL_SMOOTH;
    a.loopMode = IPOL_PINGPONG;
    a.AddKey2f(0.0f, 1.0f, 2.0f);
    a.AddKey2f(2.0f, 3.0f, 4.0f);
    ASSERT_TRUE(a.Clone(&b));
    EXPECT_EQ(b.numKeys, 2);
    EXPECT_EQ(b.ipolMode, IPOL_SMOOTH);
    EXPECT_EQ(b.loopMode, IPOL_PINGPONG);
    a.Compute(0.5f);
    b.Compute(0.5f);
    EXPECT_TRUE(sameBits(a.result, b.result, 4));
    EXPECT_FALSE(a.Clone(nullptr));
    a.DeleteKey(0);
    a.Destroy();
    EXPECT_EQ(a.numKeys, 0);
}

}  // namespace

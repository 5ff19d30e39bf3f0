// The framework math and keyframe curve (the effects engine's types under the framework's
// names) against hand-computed values.
#include <gtest/gtest.h>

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

// Every mode and loop through the framework curve, on keys 0, 10, 20, 60 at 0..3 s, against
// hand-computed values: smooth at h = 0.25 is 0.84375 x 10 + 0.15625 x 20; cubic at 1.5 s is
// the Catmull-Rom value 0.5 x (2 x 10 + 20 x 0.5 - 30 x 0.25 + 30 x 0.125) = 13.125; a
// ping-pong curve 1.5 s past its end is back at 1.5 s; a curve played once stops just
// before its end (3 s - 0.0001 s: 60 - 0.004).
TEST(FrameworkIpol, EveryModeAndLoopGivesTheHandComputedValue) {
    struct Case {
        int mode, loop;
        float time, value;
        bool reverse;
    } cases[] = {
        {IPOL_STEP, IPOL_ONCE, 1.5f, 10.0f, false},
        {IPOL_LINEAR, IPOL_ONCE, 1.25f, 12.5f, false},
        {IPOL_SMOOTH, IPOL_ONCE, 1.25f, 11.5625f, false},
        {IPOL_CUBIC, IPOL_ONCE, 1.5f, 13.125f, false},
        {IPOL_LINEAR, IPOL_ONCE, 5.0f, 59.996f, false},
        {IPOL_LINEAR, IPOL_LOOP, 4.5f, 15.0f, false},
        {IPOL_STEP, IPOL_LOOP, 3.5f, 0.0f, false},
        {IPOL_LINEAR, IPOL_PINGPONG, 4.5f, 15.0f, true},
        {IPOL_LINEAR, IPOL_PINGPONG, 1.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        Ipol f;
        f.AddKey1f(0.0f, 0.0f);
        f.AddKey1f(1.0f, 10.0f);
        f.AddKey1f(2.0f, 20.0f);
        f.AddKey1f(3.0f, 60.0f);
        f.ipolMode = c.mode;
        f.loopMode = c.loop;
        ASSERT_TRUE(f.Compute(c.time));
        EXPECT_NEAR(f.result[0], c.value, 1e-3) << c.mode << "/" << c.loop << " at " << c.time;
        EXPECT_EQ(f.reverse, c.reverse) << c.mode << "/" << c.loop << " at " << c.time;
        EXPECT_EQ(f.dimension, 1);
    }
    // Slerp on quaternion keys (x, y, z, w) about z by 0 and by 90 degrees: halfway is
    // 45 degrees, (0, 0, sin 22.5, cos 22.5).
    Ipol q;
    q.AddKey4f(0.0f, 0, 0, 0, 1);
    q.AddKey4f(1.0f, 0, 0, std::sin(0.7853982f), std::cos(0.7853982f));
    q.ipolMode = IPOL_SLERP;
    q.loopMode = IPOL_ONCE;
    ASSERT_TRUE(q.Compute(0.5f));
    EXPECT_NEAR(q.result[2], std::sin(M_PI / 8), 1e-5);
    EXPECT_NEAR(q.result[3], std::cos(M_PI / 8), 1e-5);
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

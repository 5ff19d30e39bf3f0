#include <gtest/gtest.h>

#include <cmath>

#include "fx/core/Quaternion.h"
#include "tests/fx_core/TestMath.h"

namespace {
const double kPi = 3.14159265358979323846;

void ExpectQuat(const quaternion& q, double w, double x, double y, double z, double tol = 1e-6) {
    EXPECT_NEAR(q.w, w, tol);
    EXPECT_NEAR(q.x, x, tol);
    EXPECT_NEAR(q.y, y, tol);
    EXPECT_NEAR(q.z, z, tol);
}
}  // namespace

TEST(Quaternion, MatrixAndVectorProductMatchRodrigues) {
    fxtest::Rng rng(11);
    for (int i = 0; i < 200; ++i) {
        double ax = rng.Range(-1, 1), ay = rng.Range(-1, 1), az = rng.Range(-1, 1);
        double a = rng.Range(-3.1f, 3.1f);
        vector3 axis{float(ax), float(ay), float(az)};
        axis.normalize();
        quaternion q;
        float angle = float(a);
        q.FromAngleAxis(angle, axis);
        matrix33 m, ref = fxtest::Rodrigues(ax, ay, az, a);
        q.ToRotationMatrix(m);
        ASSERT_LE(fxtest::MaxDiff(m, ref), 3e-6);
        vector3 v(rng.Range(-5, 5), rng.Range(-5, 5), rng.Range(-5, 5));
        EXPECT_TRUE((q * v).isequal(ref * v, 3e-5f));

        // Products compose like matrices.
        quaternion p;
        p.SetRotateX(0.4f);
        matrix33 pm, pq;
        p.ToRotationMatrix(pm);
        (p * q).ToRotationMatrix(pq);
        EXPECT_LE(fxtest::MaxDiff(pq, pm * m), 3e-6);

        // From the matrix back, up to sign.
        quaternion back;
        back.FromRotationMatrix(m);
        float s = back.Dot(q) < 0 ? -1.0f : 1.0f;
        ExpectQuat(back * s, q.w, q.x, q.y, q.z, 2e-5);
        matrix44 m44;
        q.ToRotationMatrix(m44);
        EXPECT_EQ(m44.m[3][3], 1.0f);
        EXPECT_EQ(m44.m[0][3], 0.0f);
        back.FromRotationMatrix(m44);
        s = back.Dot(q) < 0 ? -1.0f : 1.0f;
        ExpectQuat(back * s, q.w, q.x, q.y, q.z, 2e-5);
    }
}

TEST(Quaternion, SetRotateXYZIsYawPitchRollInverse) {
    quaternion q;
    q.SetRotateXYZ(0.3f, -1.1f, 0.8f);
    matrix33 m;
    q.ToRotationMatrix(m);
    matrix33 ref = fxtest::Rodrigues(0, 1, 0, -1.1) *
                   (fxtest::Rodrigues(1, 0, 0, 0.3) * fxtest::Rodrigues(0, 0, 1, 0.8));
    EXPECT_LE(fxtest::MaxDiff(m, ref), 3e-6);
    float yaw, pitch, roll;
    q.ToYawPitchRoll(yaw, pitch, roll, false, true);
    EXPECT_NEAR(yaw, -1.1, 1e-5);  // radians are never wrapped
    EXPECT_NEAR(pitch, 0.3, 1e-5);
    EXPECT_NEAR(roll, 0.8, 1e-5);
    q.ToYawPitchRoll(yaw, pitch, roll, true, true);
    EXPECT_NEAR(yaw, 360.0 - 1.1 * 180.0 / kPi, 1e-3);
    EXPECT_NEAR(pitch, 0.3 * 180.0 / kPi, 1e-3);
}

TEST(Quaternion, GetRotationToAndYaw) {
    vector3 from(0, 0, 1), to(1, 0, 0);
    quaternion q;
    q.GetRotationTo(from, to);
    ExpectQuat(q, 0.70710677, 0, 0.70710677, 0);
    float yaw, pitch, roll;
    q.ToYawPitchRoll(yaw, pitch, roll, true, true);
    EXPECT_NEAR(yaw, 90.0f, 1e-4);
    EXPECT_NEAR(pitch, 0.0f, 1e-4);
    EXPECT_NEAR(roll, 0.0f, 1e-4);

    // The play layer's aim: yaw = atan2(dx, dy) in [0, 360) in all four quadrants.
    const float dirs[][2] = {{1, 2}, {-1, 2}, {-3, -1}, {2, -5}, {-1, 0}, {0, 1}};
    for (const auto& d : dirs) {
        vector3 f(0, 0, 1), t(d[0], 0, d[1]);
        q.GetRotationTo(f, t);
        q.ToYawPitchRoll(yaw, pitch, roll, true, true);
        double expected = std::atan2(d[0], d[1]) * 180.0 / kPi;
        if (expected < 0) expected += 360.0;
        EXPECT_NEAR(yaw, expected, 2e-3) << d[0] << "," << d[1];
        EXPECT_GE(yaw, 0.0f);
        EXPECT_LT(yaw, 360.0f);
    }

    // Equal directions, and a zero target that first becomes (0, 1, 0).
    vector3 a(0, 2, 0), b(0, 5, 0);
    q.GetRotationTo(a, b);
    EXPECT_EQ(q, quaternion::IDENTITY);
    EXPECT_EQ(a, vector3(0, 1, 0));
    vector3 c(0, 3, 0), zero(0, 0, 0);
    q.GetRotationTo(c, zero);
    EXPECT_EQ(zero, vector3(0, 1, 0));
    EXPECT_EQ(q, quaternion::IDENTITY);

    // Enemy movement: (0, 1, 0) onto (1, 0, 0) is a quarter turn about -z.
    vector3 up(0, 1, 0), right(1, 0, 0);
    q.GetRotationTo(up, right);
    EXPECT_TRUE((q * vector3(0, 3, 0)).isequal(vector3(3, 0, 0), 1e-5f));
    EXPECT_TRUE((q * vector3(1, 0, 0)).isequal(vector3(0, -1, 0), 1e-5f));
}

TEST(Quaternion, GetRotationToOppositeDirectionsIsAHalfTurn) {
    // dx = 0, dy < 0 from the collision code: a half turn, yaw 180, never NaN.
    vector3 from(0, 0, 1), to(0, 0, -1);
    quaternion q;
    q.GetRotationTo(from, to);
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
                std::isfinite(q.z));
    EXPECT_NEAR(q.Norm(), 1.0f, 1e-6);
    EXPECT_TRUE((q * from).isequal(to, 1e-6f));
    float yaw, pitch, roll;
    q.ToYawPitchRoll(yaw, pitch, roll, true, true);
    EXPECT_NEAR(yaw, 180.0f, 1e-3);

    const vector3 others[] = {{1, 0, 0}, {0, 1, 0}, {0.6f, -0.8f, 0}, {1, 2, 3}};
    for (vector3 f : others) {
        vector3 t = -f;
        q.GetRotationTo(f, t);
        EXPECT_TRUE((q * f).isequal(t, 1e-5f));
        EXPECT_NEAR(q.w, 0.0f, 1e-6);
    }
}

TEST(Quaternion, WrapEndsOnEdgeValuesAndNonFiniteAngles) {
    // A quaternion whose YXZ yaw is a tiny negative angle: -0.00001 degrees ends as 0.
    quaternion q;
    q.SetRotateY(-0.00001f * float(kPi) / 180.0f);
    float yaw, pitch, roll;
    q.ToYawPitchRoll(yaw, pitch, roll, true, true);
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LT(yaw, 360.0f);
    EXPECT_TRUE(yaw == 0.0f || yaw > 359.99f);

    // NaN components must not hang the wrap loop.
    quaternion bad(NAN, 0, 0, 0);
    bad.ToYawPitchRoll(yaw, pitch, roll, true, true);
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LT(yaw, 360.0f);
}

TEST(Quaternion, SlerpMatchesTheClosedForm) {
    // Between rotations about one axis by a0 and a1, slerp gives the rotation by the lerped angle.
    vector3 axis(1, 2, -2);
    axis.normalize();
    float a0 = 0.2f, a1 = 2.4f;
    quaternion p, q, r;
    p.FromAngleAxis(a0, axis);
    q.FromAngleAxis(a1, axis);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        r.Slerp(t, p, q);
        double a = a0 + t * (a1 - a0);
        ExpectQuat(r, std::cos(a / 2), std::sin(a / 2) * axis.x, std::sin(a / 2) * axis.y,
                   std::sin(a / 2) * axis.z, 2e-6);
    }
    // Below the epsilon it returns p for every t.
    quaternion near;
    float tiny = 0.0005f;
    near.FromAngleAxis(tiny, axis);
    r.Slerp(0.7f, quaternion::IDENTITY, near);
    EXPECT_EQ(r, quaternion::IDENTITY);
    // A dot product rounded just above 1 is clamped instead of giving NaN.
    quaternion big(1.0000001f, 0, 0, 0);
    r.Slerp(0.5f, big, big);
    EXPECT_FALSE(std::isnan(r.w));

    // Extra spins: one spin adds a full turn of the 4-sphere half-way.
    r.SlerpExtraSpins(0.0f, p, q, 1);
    ExpectQuat(r, p.w, p.x, p.y, p.z, 1e-6);
    r.SlerpExtraSpins(1.0f, p, q, 1);
    ExpectQuat(r, -q.w, -q.x, -q.y, -q.z, 1e-5);
}

TEST(Quaternion, SquadAndIntermediateInterpolateEnds) {
    quaternion q0, q1, q2, a, b, r;
    q0.SetRotateZ(0.1f);
    q1.SetRotateZ(0.6f);
    q2.SetRotateZ(1.5f);
    r.Intermediate(q0, q1, q2, a, b);
    // Rotations about one axis commute, so a and b stay on the axis.
    EXPECT_NEAR(a.x, 0.0f, 1e-6);
    EXPECT_NEAR(b.y, 0.0f, 1e-6);
    EXPECT_NEAR(a.Norm(), 1.0f, 1e-5);
    r.Squad(0.0f, q0, a, b, q2);
    ExpectQuat(r, q0.w, q0.x, q0.y, q0.z, 1e-5);
    r.Squad(1.0f, q0, a, b, q2);
    ExpectQuat(r, q2.w, q2.x, q2.y, q2.z, 1e-5);
    // Exp and Log are inverse on unit quaternions.
    quaternion l = q1.Log(), e = l.Exp();
    ExpectQuat(e, q1.w, q1.x, q1.y, q1.z, 1e-6);
    EXPECT_NEAR(l.z, 0.3f, 1e-6);
}

TEST(Quaternion, DegenerateValues) {
    quaternion z(0, 0, 0, 0);
    z.Normalize();
    EXPECT_EQ(z, quaternion::IDENTITY);
    EXPECT_EQ(quaternion::ZERO.Inverse(), quaternion::ZERO);
    quaternion q(2, 0, 0, 0);
    ExpectQuat(q.Inverse(), 0.5, 0, 0, 0);
    EXPECT_EQ(quaternion(1, 2, 3, 4).UnitInverse(), quaternion(1, -2, -3, -4));
    EXPECT_FLOAT_EQ(quaternion(1, 2, 3, 4).Norm(), 30.0f);
    EXPECT_FLOAT_EQ(quaternion(0, 3, 0, 4).Magnitude(), 5.0f);
    float angle;
    vector3 axis;
    quaternion::IDENTITY.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, vector3(1, 0, 0));
    // Hamilton product by hand: i * j = k.
    EXPECT_EQ(quaternion(0, 1, 0, 0) * quaternion(0, 0, 1, 0), quaternion(0, 0, 0, 1));
}

/*
 * Checks the vector, matrix and box types against values worked out by hand and against
 * fxtest::Rodrigues, which builds rotations in double precision independently of the matrix code.
 * The product tests use small whole numbers and so can compare exactly, while rotations are
 * compared within a tolerance. The Euler tests walk kOrders, a table pairing the From and To
 * methods of an axis order, so one loop body serves all six orders. Unlocked angles are read back
 * and compared directly; locked ones are compared through the rebuilt matrix, because their angles
 * are not unique.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fx/core/BBox3.h"
#include "fx/core/Matrix33.h"
#include "fx/core/Matrix44.h"
#include "fx/core/Vector3.h"
#include "tests/fx_core/TestMath.h"

using fxtest::Rodrigues;

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(Vector3, NormalizeFallsBackToUpForTinyVectors) {
    // The rows bracket the cut-off: a length of 0.001 still falls back to (0, 1, 0), while 0.0011
    // is normalized. The third row has length of about 0.0007, so it falls back although two
    // components are non-zero. The last row is the ordinary case, 3-4-5 scaled to unit length.
    struct Case {
        vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 1, 0}},
        {{0, 0, 0.001f}, {0, 1, 0}},
        {{0.0005f, 0, -0.0005f}, {0, 1, 0}},
        {{0, 0, 0.0011f}, {0, 0, 1}},
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
    };
    for (const Case& c : cases) {
        vector3 v = c.in;
        v.normalize();
        EXPECT_NEAR(v.x, c.out.x, 1e-6f);
        EXPECT_NEAR(v.y, c.out.y, 1e-6f);
        EXPECT_NEAR(v.z, c.out.z, 1e-6f);
    }
}

TEST(Matrix33, ProductsFollowRowMajorColumnVectorConvention) {
    // The last element is 10 rather than 9 to keep the matrix invertible: 1*(50-48) - 2*(40-42) +
    // 3*(32-35) = -3, whereas 9 would give 0.
    matrix33 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    matrix33 b(2, 0, 1, 0, 1, 0, 1, 0, 3);
    // Worked out by hand.
    EXPECT_EQ(a * b, matrix33(5, 2, 10, 14, 5, 22, 24, 8, 37));
    vector3 v(1, -1, 2);
    // The matrix is not symmetric, so the two operand orders give different vectors. The first
    // component is 1*1 - 1*2 + 2*3 = 5 here and 1*1 - 1*4 + 2*7 = 11 for v * a.
    vector3 mv = a * v;  // rows . v
    vector3 vm = v * a;  // v . columns
    EXPECT_EQ(mv, vector3(5, 11, 19));
    EXPECT_EQ(vm, vector3(11, 13, 17));
    EXPECT_EQ(a.GetColumn(2), vector3(3, 6, 10));
    EXPECT_EQ(a.Transpose(), matrix33(1, 4, 7, 2, 5, 8, 3, 6, 10));
    EXPECT_EQ(-a + a, matrix33::ZERO);
    EXPECT_EQ(2.0f * b, b * 2.0f);
    matrix33 t;
    matrix33::TensorProduct(vector3(1, 2, 3), vector3(4, 5, 6), t);
    // Element [i][j] is the first vector's i-th component times the second's j-th, so row 1 is 2 *
    // (4, 5, 6). Swapped arguments would give the transpose.
    EXPECT_EQ(t, matrix33(4, 5, 6, 8, 10, 12, 12, 15, 18));
}

TEST(Matrix33, DeterminantAndInverseAgainstHandValues) {
    matrix33 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    EXPECT_FLOAT_EQ(a.Determinant(), -3.0f);
    matrix33 inv;
    ASSERT_TRUE(a.Inverse(inv, 1e-6f));
    // inverse = adj / det, adjugate by hand: [[2,4,-3],[2,-11,6],[-3,6,-3]].
    matrix33 expected(-2.0f / 3, -4.0f / 3, 1, -2.0f / 3, 11.0f / 3, -2, 1, -2, 1);
    EXPECT_MAT_NEAR(inv, expected, 1e-5);
    EXPECT_MAT_NEAR(a.Inverse(1e-6f), expected, 1e-5);
    EXPECT_MAT_NEAR(a * inv, matrix33::IDENTITY, 1e-5);

    // |det| equal to the tolerance fails and leaves the adjugate.
    matrix33 d(2, 0, 0, 0, 2, 0, 0, 0, 2);
    matrix33 adj;
    // The determinant is 2*2*2 = 8, so a tolerance of 8 rejects it and adj keeps the undivided 4s.
    // With 7.9 the division goes ahead and gives 4 / 8 = 0.5.
    EXPECT_FALSE(d.Inverse(adj, 8.0f));
    EXPECT_EQ(adj, matrix33(4, 0, 0, 0, 4, 0, 0, 0, 4));
    EXPECT_TRUE(d.Inverse(adj, 7.9f));
    EXPECT_EQ(adj, matrix33(0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f));

    // The returning form gives ZERO for a singular matrix, never the adjugate.
    EXPECT_EQ(matrix33(1, 2, 3, 2, 4, 6, 0, 1, 1).Inverse(1e-6f), matrix33::ZERO);
    EXPECT_EQ(matrix33::ZERO.Inverse(1e-6f), matrix33::ZERO);
}

TEST(Matrix33, AxisAngleMatchesRodrigues) {
    const double axes[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}, {-0.3, 0.5, -0.8}};
    const double angles[] = {0.3, -1.2, 2.5, 3.0};
    for (const auto& ax : axes) {
        for (double a : angles) {
            vector3 axis{float(ax[0]), float(ax[1]), float(ax[2])};
            axis.normalize();
            matrix33 m;
            m.FromAxisAngle(axis, float(a));
            // Rodrigues gets the raw axis because it divides by the length itself; FromAxisAngle
            // is given the unit vector made above.
            EXPECT_MAT_NEAR(m, Rodrigues(ax[0], ax[1], ax[2], a), 2e-6);
            vector3 back;
            float angle;
            m.ToAxisAngle(back, angle);
            // The axis comes back flipped for negative angles.
            double sign = a < 0 ? -1.0 : 1.0;
            // Turning by a about k is the same rotation as turning by -a about -k, and the angle
            // is reported as non-negative. So -1.2 comes back as 1.2 with the opposite axis.
            EXPECT_NEAR(angle, std::fabs(a), 1e-4);
            EXPECT_NEAR(back.x, sign * axis.x, 1e-3);
            EXPECT_NEAR(back.y, sign * axis.y, 1e-3);
            EXPECT_NEAR(back.z, sign * axis.z, 1e-3);
        }
    }
}

TEST(Matrix33, AxisAngleDegenerateCases) {
    vector3 axis;
    float angle;
    // With no rotation the matrix holds no axis, so a fixed (1, 0, 0) is expected alongside the
    // zero angle.
    matrix33::IDENTITY.ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, vector3(1, 0, 0));

    // A half turn about z has trace -1, and (trace - 1) / 2 = -1 is the cosine of pi.
    matrix33(-1, 0, 0, 0, -1, 0, 0, 0, 1).ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle, kPi, 1e-6);
    EXPECT_NEAR(axis.x, 0, 1e-6);
    EXPECT_NEAR(axis.y, 0, 1e-6);
    EXPECT_NEAR(axis.z, 1, 1e-6);

    // Half turns about each axis family, from the Rodrigues matrix.
    const double axes[][3] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& ax : axes) {
        Rodrigues(ax[0], ax[1], ax[2], kPi).ToAxisAngle(axis, angle);
        double n = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
        EXPECT_NEAR(angle, kPi, 1e-3);
        // At a half turn k and -k produce the same matrix, so the sign of the returned axis
        // carries no meaning. The absolute dot product accepts both directions and is 1 when they
        // lie on one line.
        EXPECT_NEAR(
            std::fabs(axis.dot(vector3(float(ax[0] / n), float(ax[1] / n), float(ax[2] / n)))), 1.0,
            1e-3);
    }
}

namespace {

using From = void (matrix33::*)(float, float, float);
using To = bool (matrix33::*)(float&, float&, float&) const;

// One axis order with its pair of conversions. The letters in axes must follow the order of the
// matrix product, leftmost factor first, since the reference product is built from them.
struct Order {
    const char* name;
    char axes[3];
    From from;
    To to;
};

// The name, the letters and both member pointers of a row have to agree; a From paired with
// another order's To would break the round trip.
const Order kOrders[] = {
    {"XYZ", {'X', 'Y', 'Z'}, &matrix33::FromEulerAnglesXYZ, &matrix33::ToEulerAnglesXYZ},
    {"XZY", {'X', 'Z', 'Y'}, &matrix33::FromEulerAnglesXZY, &matrix33::ToEulerAnglesXZY},
    {"YXZ", {'Y', 'X', 'Z'}, &matrix33::FromEulerAnglesYXZ, &matrix33::ToEulerAnglesYXZ},
    {"YZX", {'Y', 'Z', 'X'}, &matrix33::FromEulerAnglesYZX, &matrix33::ToEulerAnglesYZX},
    {"ZXY", {'Z', 'X', 'Y'}, &matrix33::FromEulerAnglesZXY, &matrix33::ToEulerAnglesZXY},
    {"ZYX", {'Z', 'Y', 'X'}, &matrix33::FromEulerAnglesZYX, &matrix33::ToEulerAnglesZYX},
};

// The comparisons turn the letter into a unit axis, so 'Y' gives (0, 1, 0). Another letter would
// give a zero axis, and Rodrigues would divide by zero length.
matrix33 Elementary(char axis, double a) {
    return Rodrigues(axis == 'X', axis == 'Y', axis == 'Z', a);
}

}  // namespace

TEST(Matrix33, EulerAnglesRoundTripInAllSixOrders) {
    fxtest::Rng rng(7);
    for (const Order& o : kOrders) {
        for (int i = 0; i < 200; ++i) {
            // The middle angle stays inside pi/2 and the outer ones inside pi. Within those ranges
            // the three angles are unique, so the ones read back can be compared with the ones put
            // in.
            float a1 = rng.Range(-3.1f, 3.1f), a2 = rng.Range(-1.5f, 1.5f),
                  a3 = rng.Range(-3.1f, 3.1f);
            matrix33 m;
            (m.*o.from)(a1, a2, a3);
            // The product of the elementary rotations about the named axes, in that order.
            matrix33 ref =
                Elementary(o.axes[0], a1) * (Elementary(o.axes[1], a2) * Elementary(o.axes[2], a3));
            ASSERT_LE(fxtest::MaxDiff(m, ref), 2e-6) << o.name;
            float b1, b2, b3;
            ASSERT_TRUE((m.*o.to)(b1, b2, b3)) << o.name;
            // Near 1.5 the cosine of the middle angle falls to about 0.07, which magnifies matrix
            // rounding in the extracted angles. These bounds are therefore wider than the matrix
            // bound.
            EXPECT_NEAR(b1, a1, 2e-3) << o.name;
            EXPECT_NEAR(b2, a2, 2e-3) << o.name;
            EXPECT_NEAR(b3, a3, 2e-3) << o.name;
        }
    }
}

// With the middle angle at plus or minus pi/2 the first and third axes fall on one line, and only
// the sum or difference of their angles is defined. The To methods then return false, report the
// third angle as 0 and put the whole turn into the first. For a1 = 0.4 and a3 = 1.1 that is 1.5 or
// -0.7, depending on order and sign, so the test compares matrices and not angles.
TEST(Matrix33, EulerGimbalLockRebuildsTheMatrix) {
    for (const Order& o : kOrders) {
        for (double middle : {kPi / 2, -kPi / 2}) {
            for (double a1 : {0.4, -2.0}) {
                for (double a3 : {0.0, 1.1}) {
                    matrix33 ref = Elementary(o.axes[0], a1) *
                                   (Elementary(o.axes[1], middle) * Elementary(o.axes[2], a3));
                    float b1, b2, b3;
                    EXPECT_FALSE((ref.*o.to)(b1, b2, b3)) << o.name;
                    EXPECT_EQ(b3, 0.0f) << o.name;
                    EXPECT_NEAR(std::fabs(b2), kPi / 2, 1e-6) << o.name;
                    matrix33 rebuilt;
                    (rebuilt.*o.from)(b1, b2, b3);
                    EXPECT_LE(fxtest::MaxDiff(rebuilt, ref), 1e-5)
                        << o.name << " middle " << middle << " a1 " << a1 << " a3 " << a3;
                }
            }
        }
    }
    // YXZ locked at +pi/2: a1 = atan2(m01, m00).
    matrix33 m;
    m.FromEulerAnglesYXZ(0.7f, float(kPi / 2), 0.0f);
    float y, x, z;
    EXPECT_FALSE(m.ToEulerAnglesYXZ(y, x, z));
    // With the third angle 0 and the middle one pi/2, the first row is (cos y, sin y, 0), so atan2
    // of its first two elements recovers 0.7.
    EXPECT_NEAR(y, std::atan2(m.m[0][1], m.m[0][0]), 1e-6);
    EXPECT_NEAR(y, 0.7, 1e-5);
}

TEST(Matrix44, ConcatenateIsThisTimesOther) {
    matrix44 a(1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1);
    matrix44 b(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1);
    // The first row is (1, 2, 0, 0) * b = (2, 6, 0, 0), and the translation in the last row is
    // scaled to (6, 12, 20). The reverse product would start with (2, 4, 0, 0) and leave the
    // translation at (3, 4, 5).
    EXPECT_EQ(a.concatenate(b), matrix44(2, 6, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 6, 12, 20, 1));
    EXPECT_EQ(a.concatenate(matrix44::IDENTITY), a);
    EXPECT_EQ(a.concatenate(matrix44::ZERO), matrix44::ZERO);
}

TEST(BBox3, CornersAndGrow) {
    bbox3 box(vector3(-1, -2, -3), vector3(1, 2, 3));
    // The corner order is fixed: indices 0 to 3 lie at minimum z and 4 to 7 at maximum z, with
    // index 0 the minimum corner and index 4 the maximum.
    const vector3 expected[8] = {{-1, -2, -3}, {-1, 2, -3}, {1, 2, -3},  {1, -2, -3},
                                 {1, 2, 3},    {-1, 2, 3},  {-1, -2, 3}, {1, -2, 3}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(box.vCorners[i], expected[i]) << i;

    // A box inside changes nothing but still rebuilds stale corners.
    box.vCorners[4] = vector3(9, 9, 9);
    box.grow(bbox3(vector3(0, 0, 0), vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(box.vMin, vector3(-1, -2, -3));
    EXPECT_EQ(box.vMax, vector3(1, 2, 3));
    EXPECT_EQ(box.vCorners[4], vector3(1, 2, 3));

    // Each component grows separately: only x extends the minimum and only y the maximum. Corner 2
    // takes maximum x, maximum y and minimum z, hence (1, 7, -3).
    box.grow(bbox3(vector3(-5, 0, 0), vector3(0, 7, 0)));
    EXPECT_EQ(box.vMin, vector3(-5, -2, -3));
    EXPECT_EQ(box.vMax, vector3(1, 7, 3));
    EXPECT_EQ(box.vCorners[2], vector3(1, 7, -3));
}

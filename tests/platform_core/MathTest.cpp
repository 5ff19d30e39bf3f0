/*
 * Checks matrices, affine transforms, rectangles and geometry parsing against values worked out by
 * hand. The conventions the rest of the code builds on are pinned here: positive angles turn
 * clockwise with y up, a product applies its right factor first, and rectangles include their
 * edges. Failure is covered too: a failed inverse leaves its output alone, and text without enough
 * numbers reads as zeros.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/AffineTransform.h"
#include "platform/math/GeometryParse.h"
#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"

namespace eng {
namespace {

void expectNear(const Vec2& got, const Vec2& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

TEST(CoreMat4Test, RotationIsClockwiseInDegrees) {
    expectNear(Mat4::rotationZ(90).transformPoint({1, 0}), {0, -1});
    expectNear(Mat4::rotationZ(90).transformPoint({0, 1}), {1, 0});
    expectNear(Mat4::rotationZ(-45).transformPoint({1, 0}), {std::sqrt(0.5f), std::sqrt(0.5f)});
}

TEST(CoreMat4Test, ProductAppliesTheRightFactorFirst) {
    // Scale by 2, then move by (10, 0): (1, 1) -> (2, 2) -> (12, 2).
    Mat4 m = Mat4::translation(10, 0) * Mat4::scale(2, 2);
    // The opposite order would move first and give (22, 2).
    expectNear(m.transformPoint({1, 1}), {12, 2});
    // Column-major layout as GL reads it: the translation sits in m[12], m[13].
    EXPECT_FLOAT_EQ(m.m[12], 10.0f);
    EXPECT_FLOAT_EQ(m.m[0], 2.0f);
}

TEST(CoreMat4Test, InverseUndoesAndSingularFails) {
    Mat4 m = Mat4::translation(5, -3) * Mat4::rotationZ(30) * Mat4::scale(2, 0.5f);
    Mat4 inv;
    ASSERT_TRUE(m.inverse(inv));
    Mat4 id = m * inv;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Mat4::IDENTITY.m[i], 1e-5f) << i;
    expectNear(inv.transformPoint(m.transformPoint({7, 9})), {7, 9});

    Mat4 singular = Mat4::scale(0, 1);
    // Holds a recognisable value, so a failing inverse that wrote to its output would show.
    Mat4 untouched = Mat4::translation(1, 2);
    EXPECT_FALSE(singular.inverse(untouched));
    EXPECT_EQ(untouched, Mat4::translation(1, 2));
    // This form cannot report failure, so a singular matrix gives the identity.
    EXPECT_TRUE(singular.getInversed().isIdentity());
}

TEST(CoreMat4Test, OrthoMapsTheWindowOntoClipSpace) {
    Mat4 p = Mat4::ortho(0, 768, 0, 1024, -1024, 1024);
    expectNear(p.transformPoint({0, 0}), {-1, -1});
    expectNear(p.transformPoint({768, 1024}), {1, 1});
    expectNear(p.transformPoint({384, 512}), {0, 0});
    // With w = 1 this is a point at the highest z of the range. It lands on -1, the near side of
    // GL clip space, so a larger z is closer to the viewer.
    float x = 0, y = 0, z = 1024, w = 1;
    p.transformVector(x, y, z, w);
    EXPECT_NEAR(z, -1.0f, 1e-6f);
}

TEST(CoreAffineTransformTest, ConcatInvertAndRectBounds) {
    Mat4 m = Mat4::translation(3, 4) * Mat4::rotationZ(90);
    AffineTransform t = AffineTransform::fromMat4(m);
    // (1, 0) turns to (0, -1), then moves by (3, 4) to (3, 3).
    expectNear(t.applyToPoint({1, 0}), {3, 3});
    expectNear(t.invert().applyToPoint({3, 3}), {1, 0});
    AffineTransform twice = t.concat(t);  // t after t
    expectNear(twice.applyToPoint({1, 0}), t.applyToPoint(t.applyToPoint({1, 0})));
    // A 2x1 rectangle turned a quarter clockwise becomes 1x2 below its origin.
    Rect r = AffineTransform::fromMat4(Mat4::rotationZ(90)).applyToRect(Rect(0, 0, 2, 1));
    // The corners (2, 0) and (0, 1) go to (0, -2) and (1, 0), so the bounds run from 0 to 1 in x
    // and from -2 to 0 in y.
    EXPECT_NEAR(r.origin.x, 0, 1e-5f);
    EXPECT_NEAR(r.origin.y, -2, 1e-5f);
    EXPECT_NEAR(r.size.width, 1, 1e-5f);
    EXPECT_NEAR(r.size.height, 2, 1e-5f);
}

TEST(CoreRectTest, EdgesCountAsInside) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    // Sharing just the corner point (40, 60) is enough to intersect.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 60, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

TEST(CoreGeometryParseTest, ReadsPropertyListForms) {
    struct Case {
        const char* text;
        float x, y;
    };
    const Case points[] = {
        {"{1,2}", 1, 2},         {"{ -3.5 , 4e1 }", -3.5f, 40},
        {"{0.25,-0}", 0.25f, 0}, {"", 0, 0},
        {"{1}", 0, 0},           {"{a,b}", 0, 0},
        {"{1,2", 1, 2},  // The closing brace is not needed to read two numbers.
    };
    // Reading is all or nothing: "{1}" gives (0, 0), not (1, 0).
    for (const Case& c : points) {
        Vec2 p = pointFromString(c.text);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    }
    EXPECT_EQ(sizeFromString("{64, 32}"), Size(64, 32));
    EXPECT_EQ(rectFromString("{{2,4},{64,32}}"), Rect(2, 4, 64, 32));
    EXPECT_EQ(rectFromString("{{2,4},{64}}"), Rect());
}

}  // namespace
}  // namespace eng

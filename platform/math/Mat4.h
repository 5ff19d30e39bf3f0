#pragma once

#include "platform/math/Vec2.h"

namespace eng {

// A 4x4 float matrix stored column-major as GL expects: m[col * 4 + row]. Points are column
// vectors, so `a * b` applies b first, then a.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Mat4() = default;

    static Mat4 identity() { return Mat4(); }
    static Mat4 translation(float x, float y, float z = 0.0f);
    // Rotation about +z by `degrees`, clockwise-positive on a y-up screen (the scene
    // graph's convention): (1, 0) rotated by 90 becomes (0, -1).
    static Mat4 rotationZ(float degrees);
    static Mat4 scale(float sx, float sy, float sz = 1.0f);
    // Orthographic projection mapping the box onto clip space -1..1.
    static Mat4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Mat4 operator*(const Mat4& o) const;
    Mat4& operator*=(const Mat4& o) { return *this = *this * o; }
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }
    bool isIdentity() const { return *this == Mat4(); }

    // The inverse, or false (and `out` untouched) when the matrix is singular.
    bool inverse(Mat4& out) const;
    // The inverse, or the identity when the matrix is singular.
    Mat4 getInversed() const;

    // Transforms the point (x, y, 0, 1) and returns its x, y.
    Vec2 transformPoint(const Vec2& p) const;
    // Transforms (x, y, z, w) in place.
    void transformVector(float& x, float& y, float& z, float& w) const;

    float get(int row, int col) const { return m[col * 4 + row]; }
    void set(int row, int col, float v) { m[col * 4 + row] = v; }

    static const Mat4 IDENTITY;
};

}  // namespace eng

/*
 * Converts 2D affine maps to and from 4x4 matrices, and combines, inverts and applies them to
 * rectangles.
 */
#include "platform/math/AffineTransform.h"

#include <algorithm>

namespace eng {

const AffineTransform AffineTransform::IDENTITY{};

AffineTransform AffineTransform::fromMat4(const Mat4& m) {
    AffineTransform t;
    // The matrix is stored by columns: 0 and 1 are the x axis, 4 and 5 the y axis, 12 and 13 the
    // translation. The other elements are dropped.
    t.a = m.m[0];
    t.b = m.m[1];
    t.c = m.m[4];
    t.d = m.m[5];
    t.tx = m.m[12];
    t.ty = m.m[13];
    return t;
}

Mat4 AffineTransform::toMat4() const {
    Mat4 m;
    m.m[0] = a;
    m.m[1] = b;
    m.m[4] = c;
    m.m[5] = d;
    m.m[12] = tx;
    m.m[13] = ty;
    return m;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since under rotation or skew any of them can be the extreme
    // one.
    Vec2 p[4] = {applyToPoint({r.getMinX(), r.getMinY()}), applyToPoint({r.getMaxX(), r.getMinY()}),
                 applyToPoint({r.getMinX(), r.getMaxY()}),
                 applyToPoint({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& f) const {
    AffineTransform r;
    r.a = a * f.a + c * f.b;
    r.b = b * f.a + d * f.b;
    r.c = a * f.c + c * f.d;
    r.d = b * f.c + d * f.d;
    // The translation of `f` passes through this map's linear part: scaling by 2 after a move of 3
    // gives 6.
    r.tx = a * f.tx + c * f.ty + tx;
    r.ty = b * f.tx + d * f.ty + ty;
    return r;
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the identity is returned instead.
    if (det == 0.0f) return AffineTransform();
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation in the inverted axes: scale 2 with tx 6 gives -3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace eng

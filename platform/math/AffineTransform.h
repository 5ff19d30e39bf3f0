#pragma once

#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace eng {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static AffineTransform fromMat4(const Mat4& m);
    Mat4 toMat4() const;

    Vec2 applyToPoint(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The axis-aligned bounds of the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
    // this after `first`: applies `first`, then this.
    AffineTransform concat(const AffineTransform& first) const;
    AffineTransform invert() const;

    static const AffineTransform IDENTITY;
};

}  // namespace eng

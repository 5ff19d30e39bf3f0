/*
 * Combines a Vec2 origin and a Size into a box whose far edges are computed on each call, not
 * stored. The containment, overlap and union code works from those edges and so expects a width
 * and height that are not negative. Equality is exact, with no tolerance.
 */
#pragma once

#include <algorithm>

#include "platform/math/Size.h"
#include "platform/math/Vec2.h"

namespace eng {

// An axis-aligned rectangle: origin at the bottom-left corner, size towards +x and +y.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    void setRect(float x, float y, float w, float h) {
        origin.set(x, y);
        size.setSize(w, h);
    }
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    bool containsPoint(const Vec2& p) const {
        // A zero-size rectangle still contains its own origin; one with a negative width or height
        // contains nothing.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True when the rectangles overlap or touch.
    bool intersectsRect(const Rect& r) const {
        // Boxes are apart only if one ends strictly before the other begins: (0, 0, 10, 10) and
        // (10, 0, 5, 5) share the edge x = 10 and so intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Builds the bounding box of both, gaps included: (0, 0, 2, 2) with (5, 5, 1, 1) gives (0, 0,
    // 6, 6). A zero-size rectangle is not neutral, since its origin still stretches the result.
    Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX());
        float minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX());
        float maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace eng

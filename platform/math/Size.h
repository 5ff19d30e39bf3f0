/*
 * Holds a pair of extents with component-wise arithmetic and converts to and from Vec2, so that
 * sizes can take part in vector maths. Nothing clamps the values, so a subtraction can leave a
 * negative extent.
 */
#pragma once

#include "platform/math/Vec2.h"

namespace eng {

// A width and height in points (or pixels where a caller says so).
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit, so a vector becomes a size only where the code says so; the opposite conversion
    // below is implicit.
    explicit constexpr Size(const Vec2& v) : width(v.x), height(v.y) {}

    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    // The tolerance is absolute and applies to each side separately, whereas operator== needs
    // exact equality.
    bool equals(const Size& o, float epsilon = 1e-5f) const {
        return std::fabs(width - o.width) <= epsilon && std::fabs(height - o.height) <= epsilon;
    }
    constexpr operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace eng

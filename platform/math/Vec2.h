/*
 * Supplies the two-component value type that Size and Rect build on, with arithmetic, lengths,
 * angles and named anchor constants. Most operations return a new value; set, normalize and the
 * compound operators change the object itself. Angles are in radians and grow counter-clockwise.
 */
#pragma once

#include <cmath>

namespace eng {

// A point or vector in points.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    void set(float xx, float yy) {
        x = xx;
        y = yy;
    }
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    // The tolerance is absolute, so it suits small values: from 128 upwards neighbouring floats
    // lie more than 1e-5 apart, and the test becomes an exact one.
    bool equals(const Vec2& o, float epsilon = 1e-5f) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }

    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z component of the 3D cross product. It is positive when `o` lies counter-clockwise of
    // this vector: (1, 0) with (0, 1) gives 1, and swapping them gives -1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Avoids the square root, which is enough for comparing lengths as long as the other side is
    // squared too.
    float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    float getLength() const { return length(); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float getDistance(const Vec2& o) const { return distance(o); }
    float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        float len = length();
        // The test keeps a zero length from becoming a divisor, which would fill the result with
        // NaN.
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }
    // Angle from the +x axis, radians, counter-clockwise.
    float getAngle() const { return std::atan2(y, x); }
    // The unit vector for an angle, the reverse of getAngle: 0 gives (1, 0).
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
    // `t` is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 overshoots to (15,
    // 30).
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    // Anchors are fractions of a node's size, with (0, 0) at the bottom left and (1, 1) at the top
    // right.
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return {v.x * s, v.y * s}; }

// Defined after the struct because a constexpr object needs a complete type; `inline` lets each
// including source share one definition.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ONE{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

}  // namespace eng

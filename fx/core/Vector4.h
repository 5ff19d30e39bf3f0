#pragma once

#include <cmath>

// The small companions of vector3: two and four floats, and an RGBA colour (components 0-1).
struct vector2 {
    float x, y;
    vector2() : x(0.0f), y(0.0f) {}
    vector2(float ax, float ay) : x(ax), y(ay) {}
    bool operator==(const vector2& v) const { return x == v.x && y == v.y; }
};

struct vector4 {
    float x, y, z, w;
    vector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    vector4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    // True when every component differs by no more than the tolerance.
    bool isequal(const vector4& v, float tolerance) const {
        return fabsf(x - v.x) <= tolerance && fabsf(y - v.y) <= tolerance &&
               fabsf(z - v.z) <= tolerance && fabsf(w - v.w) <= tolerance;
    }
    bool operator==(const vector4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
};

struct color4 {
    float r, g, b, a;
    color4() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    color4(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    bool operator==(const color4& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
};

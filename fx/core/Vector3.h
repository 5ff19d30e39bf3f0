#pragma once

#include <cmath>

// Three-component float vector of the effects engine. Plain value type; every operation but
// normalize() is inline.
class vector3 {
  public:
    float x, y, z;

    vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    vector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    void set(float ax, float ay, float az) {
        x = ax;
        y = ay;
        z = az;
    }
    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }

    float lensquared() const { return x * x + y * y + z * z; }
    float len() const { return sqrtf(lensquared()); }
    float dot(const vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    vector3 cross(const vector3& v) const {
        return vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }

    // Divides by the length; a vector of length 0.001 or less becomes (0, 1, 0).
    void normalize();

    // A vector at right angles to this one: this × (1, 0, 0), or this × (0, 1, 0) when the first
    // is (nearly) zero. Not normalised.
    vector3 perpendicular() const {
        vector3 u = cross(vector3(1.0f, 0.0f, 0.0f));
        if (u.lensquared() < 1e-12f) u = cross(vector3(0.0f, 1.0f, 0.0f));
        return u;
    }

    bool isequal(const vector3& v, float tolerance) const {
        return fabsf(x - v.x) <= tolerance && fabsf(y - v.y) <= tolerance &&
               fabsf(z - v.z) <= tolerance;
    }

    vector3 operator-() const { return vector3(-x, -y, -z); }
    vector3 operator+(const vector3& v) const { return vector3(x + v.x, y + v.y, z + v.z); }
    vector3 operator-(const vector3& v) const { return vector3(x - v.x, y - v.y, z - v.z); }
    vector3 operator*(float s) const { return vector3(x * s, y * s, z * s); }
    vector3 operator/(float s) const { return vector3(x / s, y / s, z / s); }
    vector3& operator+=(const vector3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    vector3& operator-=(const vector3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    bool operator==(const vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const vector3& v) const { return !(*this == v); }
};

inline vector3 operator*(float s, const vector3& v) { return v * s; }

/*
 * Implements rotation arithmetic on quaternions: conversion to and from matrices, axes and angles,
 * products, and interpolation. The matrix44, axes and yaw-pitch-roll forms go through the matrix33
 * conversions. Exp and Log serve Intermediate, whose control values feed Squad, and Squad is built
 * from three Slerp calls. The matrix and interpolation formulas expect unit length and do not
 * enforce it, so Normalize has to come first where rounding has built up.
 */
#include "fx/core/Quaternion.h"

#include <cmath>

const quaternion quaternion::IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);
const quaternion quaternion::ZERO(0.0f, 0.0f, 0.0f, 0.0f);
const float quaternion::ms_fEpsilon = 1e-3f;

namespace {

const float kPi = 3.1415927f;

// Rounding can push the dot product of two unit quaternions slightly past 1, where acosf returns
// NaN.
float ClampUnit(float v) { return v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v); }

// Brings a degree angle into [0, 360). A non-finite angle gives 0 so the caller never hangs.
float WrapDegrees(float a) {
    if (!std::isfinite(a)) return 0.0f;
    // Large angles are reduced first, since subtracting 360 from a huge float may not change it
    // and the loop would not end. 1000 becomes 280.
    if (fabsf(a) > 720.0f) a = fmodf(a, 360.0f);
    // A tiny negative angle plus 360 rounds to exactly 360, so a second pass is needed to turn it
    // into 0.
    for (;;) {
        if (a < 0.0f)
            a += 360.0f;
        else if (a > 360.0f)
            a -= 360.0f;
        else if (a == 360.0f)
            a = 0.0f;
        if (a >= 0.0f && a < 360.0f) return a;
    }
}

}  // namespace

void quaternion::FromRotationMatrix(const matrix33& m) {
    float trace = m.m[0][0] + m.m[1][1] + m.m[2][2];
    if (trace > 0.0f) {
        // For a rotation matrix r is 2w and m[2][1] - m[1][2] is 4wx, so multiplying by 0.5 / r,
        // which is 1 / (4w), recovers x.
        float r = sqrtf(trace + 1.0f);
        w = 0.5f * r;
        r = 0.5f / r;
        x = (m.m[2][1] - m.m[1][2]) * r;
        y = (m.m[0][2] - m.m[2][0]) * r;
        z = (m.m[1][0] - m.m[0][1]) * r;
        return;
    }
    static const int next[3] = {1, 2, 0};
    // With w small, the largest diagonal entry picks the component to divide by, which keeps the
    // root away from 0. A half turn about x has diagonal (1, -1, -1): i is 0, r is 2, x is 1 and
    // the rest are 0.
    int i = m.m[1][1] > m.m[0][0] ? 1 : 0;
    if (m.m[2][2] > m.m[i][i]) i = 2;
    int j = next[i], k = next[j];
    float r = sqrtf(m.m[i][i] - m.m[j][j] - m.m[k][k] + 1.0f);
    float* v[3] = {&x, &y, &z};
    *v[i] = 0.5f * r;
    r = 0.5f / r;
    w = (m.m[k][j] - m.m[j][k]) * r;
    *v[j] = (m.m[j][i] + m.m[i][j]) * r;
    *v[k] = (m.m[k][i] + m.m[i][k]) * r;
}

void quaternion::FromRotationMatrix(const matrix44& m) {
    matrix33 r(m.m[0][0], m.m[0][1], m.m[0][2], m.m[1][0], m.m[1][1], m.m[1][2], m.m[2][0],
               m.m[2][1], m.m[2][2]);
    FromRotationMatrix(r);
}

void quaternion::ToRotationMatrix(matrix33& m) const {
    m.m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.m[0][1] = 2.0f * (x * y - w * z);
    m.m[0][2] = 2.0f * (x * z + w * y);
    m.m[1][0] = 2.0f * (x * y + w * z);
    m.m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m.m[1][2] = 2.0f * (y * z - w * x);
    m.m[2][0] = 2.0f * (x * z - w * y);
    m.m[2][1] = 2.0f * (y * z + w * x);
    m.m[2][2] = 1.0f - 2.0f * (x * x + y * y);
}

void quaternion::ToRotationMatrix(matrix44& m) const {
    matrix33 r;
    ToRotationMatrix(r);
    m = matrix44::ZERO;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = r.m[i][j];
    m.m[3][3] = 1.0f;
}

void quaternion::FromAngleAxis(const float& angle, const vector3& axis) {
    // The angle is in radians and the axis must have unit length. A quarter turn about z gives w
    // and z of about 0.7071.
    float h = 0.5f * angle, s = sinf(h);
    w = cosf(h);
    x = s * axis.x;
    y = s * axis.y;
    z = s * axis.z;
}

void quaternion::ToAngleAxis(float& angle, vector3& axis) const {
    float sq = x * x + y * y + z * z;
    if (sq > 0.0f) {
        angle = 2.0f * acosf(ClampUnit(w));
        float inv = 1.0f / sqrtf(sq);
        axis = vector3(x * inv, y * inv, z * inv);
    } else {
        angle = 0.0f;
        axis = vector3(1.0f, 0.0f, 0.0f);
    }
}

void quaternion::FromAxes(const vector3* axes) { FromAxes(axes[0], axes[1], axes[2]); }

void quaternion::FromAxes(const vector3& xAxis, const vector3& yAxis, const vector3& zAxis) {
    matrix33 m;
    m.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(m);
}

void quaternion::ToAxes(vector3* axes) const { ToAxes(axes[0], axes[1], axes[2]); }

void quaternion::ToAxes(vector3& xAxis, vector3& yAxis, vector3& zAxis) const {
    matrix33 m;
    ToRotationMatrix(m);
    xAxis = m.GetColumn(0);
    yAxis = m.GetColumn(1);
    zAxis = m.GetColumn(2);
}

void quaternion::SetRotateX(float a) { *this = quaternion(cosf(0.5f * a), sinf(0.5f * a), 0, 0); }
void quaternion::SetRotateY(float a) { *this = quaternion(cosf(0.5f * a), 0, sinf(0.5f * a), 0); }
void quaternion::SetRotateZ(float a) { *this = quaternion(cosf(0.5f * a), 0, 0, sinf(0.5f * a)); }

void quaternion::SetRotateXYZ(float ax, float ay, float az) {
    quaternion qx, qz;
    // The product is y * x * z, which turns a column vector about z first, then x, then y; another
    // order gives another rotation.
    SetRotateY(ay);
    qx.SetRotateX(ax);
    qz.SetRotateZ(az);
    *this *= qx;
    *this *= qz;
}

void quaternion::ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool degrees,
                                bool wrap) const {
    matrix33 m;
    ToRotationMatrix(m);
    m.ToEulerAnglesYXZ(yaw, pitch, roll);
    if (!degrees) return;
    const float toDeg = 57.29578f;
    yaw *= toDeg;
    pitch *= toDeg;
    roll *= toDeg;
    if (!wrap) return;
    yaw = WrapDegrees(yaw);
    pitch = WrapDegrees(pitch);
    roll = WrapDegrees(roll);
}

void quaternion::GetRotationTo(vector3& from, vector3& to) {
    // The caller's vectors are normalized in place.
    from.normalize();
    to.normalize();
    float d = from.dot(to);
    if (d >= 1.0f) {
        *this = IDENTITY;
        return;
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about an axis at right angles to from.
        vector3 axis = from.perpendicular();
        axis.normalize();
        *this = quaternion(0.0f, axis.x, axis.y, axis.z);
        return;
    }
    // s is twice the cosine of the half angle, and the cross product is as long as the sine of the
    // full angle, so dividing by s leaves the sine of the half angle. From x to y: d = 0, s =
    // 1.4142, w = z = 0.7071.
    float s = sqrtf((1.0f + d) * 2.0f), inv = 1.0f / s;
    vector3 c = from.cross(to);
    *this = quaternion(0.5f * s, c.x * inv, c.y * inv, c.z * inv);
}

quaternion& quaternion::operator*=(const quaternion& q) {
    *this = *this * q;
    return *this;
}

quaternion quaternion::operator*(const quaternion& q) const {
    return quaternion(w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
                      w * q.y + y * q.w + z * q.x - x * q.z, w * q.z + z * q.w + x * q.y - y * q.x);
}

quaternion quaternion::operator+(const quaternion& q) const {
    return quaternion(w + q.w, x + q.x, y + q.y, z + q.z);
}

quaternion quaternion::operator-(const quaternion& q) const {
    return quaternion(w - q.w, x - q.x, y - q.y, z - q.z);
}

void quaternion::Scale(float s) {
    w *= s;
    x *= s;
    y *= s;
    z *= s;
}

float quaternion::Magnitude() const {
    float n = Norm();
    return n > 0.0f ? sqrtf(n) : 0.0f;
}

void quaternion::Normalize() {
    float n = Norm();
    float len = n > 0.0f ? sqrtf(n) : 0.0f;
    if (len > 0.0f)
        Scale(1.0f / len);
    else
        *this = IDENTITY;
}

quaternion quaternion::Inverse() const {
    float n = Norm();
    if (!(n > 0.0f)) return ZERO;
    float inv = 1.0f / n;
    return quaternion(w * inv, -x * inv, -y * inv, -z * inv);
}

quaternion quaternion::Exp() const {
    float a = sqrtf(x * x + y * y + z * z), s = sinf(a);
    quaternion r(cosf(a), x, y, z);
    // s / a tends to 1 as a nears 0, so there the vector is kept as it is and 0 / 0 is avoided.
    if (fabsf(s) >= ms_fEpsilon) {
        float k = s / a;
        r.x *= k;
        r.y *= k;
        r.z *= k;
    }
    return r;
}

quaternion quaternion::Log() const {
    quaternion r(0.0f, x, y, z);
    if (fabsf(w) < 1.0f) {
        float a = acosf(w), s = sinf(a);
        if (fabsf(s) >= ms_fEpsilon) {
            float k = a / s;
            r.x *= k;
            r.y *= k;
            r.z *= k;
        }
    }
    return r;
}

void quaternion::Slerp(float t, const quaternion& p, const quaternion& q) {
    float a = acosf(ClampUnit(p.Dot(q)));
    if (fabsf(a) < ms_fEpsilon) {
        *this = p;
        return;
    }
    float inv = 1.0f / sinf(a);
    float k0 = sinf((1.0f - t) * a) * inv, k1 = sinf(t * a) * inv;
    *this = p * k0 + q * k1;
}

void quaternion::SlerpExtraSpins(float t, const quaternion& p, const quaternion& q, int spins) {
    float a = acosf(ClampUnit(p.Dot(q)));
    if (fabsf(a) < ms_fEpsilon) {
        *this = p;
        return;
    }
    float phi = static_cast<float>(spins) * kPi * t, inv = 1.0f / sinf(a);
    // At t = 1 the weights are 0 and 1 or -1, so an odd spins value ends at -q, which is the same
    // rotation as q.
    float k0 = sinf((1.0f - t) * a - phi) * inv, k1 = sinf(t * a + phi) * inv;
    *this = p * k0 + q * k1;
}

void quaternion::Intermediate(const quaternion& q0, const quaternion& q1, const quaternion& q2,
                              quaternion& a, quaternion& b) {
    quaternion p0 = q0.UnitInverse() * q1, p1 = q1.UnitInverse() * q2;
    quaternion l0 = p0.Log(), l1 = p1.Log();
    // For evenly spaced keys l0 equals l1, so g is 0 and both a and b equal q1.
    quaternion g(0.0f, 0.25f * (l0.x - l1.x), 0.25f * (l0.y - l1.y), 0.25f * (l0.z - l1.z));
    quaternion ng(0.0f, -g.x, -g.y, -g.z);
    // a is written before q1 is read again, so the two must not be the same object.
    a = q1 * g.Exp();
    b = q1 * ng.Exp();
}

void quaternion::Squad(float t, const quaternion& p, const quaternion& a, const quaternion& b,
                       const quaternion& q) {
    quaternion k0, k1;
    k0.Slerp(t, p, q);
    k1.Slerp(t, a, b);
    // The weight 2t(1 - t) is 0 at both ends, so the curve passes through p and q, and it peaks at
    // 0.5 for t = 0.5.
    Slerp(2.0f * t * (1.0f - t), k0, k1);
}

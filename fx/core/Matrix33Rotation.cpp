// Axis-angle and Euler-angle conversions of matrix33.
#include <cmath>

#include "fx/core/Matrix33.h"

namespace {

const float kPi = 3.1415927f;
const float kHalfPi = 1.5707964f;

// Rounding can push a sine or cosine slightly past 1, where asinf and acosf would return NaN.
float Clamp1(float v) { return v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v); }

matrix33 Elementary(char axis, float a) {
    return axis == 'X' ? RotationX(a) : (axis == 'Y' ? RotationY(a) : RotationZ(a));
}

// The angle of an elementary rotation about the given axis.
float AngleOf(char axis, const matrix33& R) {
    // Each pair is the sine and the cosine, at the places where FromAxisAngle puts them for that
    // axis.
    if (axis == 'X') return atan2f(R.m[2][1], R.m[1][1]);
    if (axis == 'Y') return atan2f(R.m[0][2], R.m[0][0]);
    return atan2f(R.m[1][0], R.m[0][0]);
}

// Gimbal lock: with a3 = 0 the matrix is R_A(a1) R_B(a2), so R_A(a1) = M R_B(a2)^T.
float LockedFirstAngle(const matrix33& M, char a, char b, float a2) {
    return AngleOf(a, M * Elementary(b, a2).Transpose());
}

// Shared shape of the six conversions: a2 = asin(s); a1 = atan2(n1, d1); a3 = atan2(n3, d3).
bool ToEuler(const matrix33& M, char a, char b, float s, float n1, float d1, float n3, float d3,
             float& a1, float& a2, float& a3) {
    a2 = asinf(Clamp1(s));
    if (a2 > -kHalfPi && a2 < kHalfPi) {
        a1 = atan2f(n1, d1);
        a3 = atan2f(n3, d3);
        return true;
    }
    // At 90 degrees cos(a2) vanishes and the first and third turns share one axis, so only their
    // combination is known. It all goes into a1, and false tells the caller that the split is not
    // unique.
    a3 = 0.0f;
    a1 = LockedFirstAngle(M, a, b, a2);
    return false;
}

}  // namespace

void matrix33::ToAxisAngle(vector3& axis, float& angle) const {
    float trace = m[0][0] + m[1][1] + m[2][2];
    // The trace of a rotation is 1 + 2 cos(angle). A quarter turn about Z has trace 1, which gives
    // acosf(0).
    angle = acosf(Clamp1((trace - 1.0f) * 0.5f));
    if (!(angle > 0.0f)) {
        // Without a turn every axis fits, so X is chosen.
        axis = vector3(1.0f, 0.0f, 0.0f);
    } else if (angle < kPi) {
        // These differences equal 2 sin(angle) times the axis, and normalising removes the factor.
        axis = vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalize();
    } else if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        float x = sqrtf(fmaxf(m[0][0] - m[1][1] - m[2][2] + 1.0f, 0.0f)) * 0.5f;
        axis = vector3(x, m[0][1] / (2.0f * x), m[0][2] / (2.0f * x));
    } else if (m[1][1] > m[0][0] && m[1][1] >= m[2][2]) {
        float y = sqrtf(fmaxf(m[1][1] - m[0][0] - m[2][2] + 1.0f, 0.0f)) * 0.5f;
        axis = vector3(m[0][1] / (2.0f * y), y, m[1][2] / (2.0f * y));
    } else {
        float z = sqrtf(fmaxf(m[2][2] - m[0][0] - m[1][1] + 1.0f, 0.0f)) * 0.5f;
        axis = vector3(m[0][2] / (2.0f * z), m[1][2] / (2.0f * z), z);
    }
}

// Rodrigues' formula. The axis must have unit length, as it is not normalised here.
void matrix33::FromAxisAngle(const vector3& axis, float angle) {
    float c = cosf(angle), s = sinf(angle), k = 1.0f - c;
    float x = axis.x, y = axis.y, z = axis.z;
    m[0][0] = c + k * x * x;
    m[0][1] = k * x * y - s * z;
    m[0][2] = k * x * z + s * y;
    m[1][0] = k * x * y + s * z;
    m[1][1] = c + k * y * y;
    m[1][2] = k * y * z - s * x;
    m[2][0] = k * x * z - s * y;
    m[2][1] = k * y * z + s * x;
    m[2][2] = c + k * z * z;
}

// Multiplying out the XYZ product gives m[0][2] = sin(a2), m[1][2] = -sin(a1) cos(a2) and m[0][1]
// = -cos(a2) sin(a3), hence the signs. The other five orders follow the same pattern.
bool matrix33::ToEulerAnglesXYZ(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'X', 'Y', m[0][2], -m[1][2], m[2][2], -m[0][1], m[0][0], a1, a2, a3);
}
bool matrix33::ToEulerAnglesXZY(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'X', 'Z', -m[0][1], m[2][1], m[1][1], m[0][2], m[0][0], a1, a2, a3);
}
bool matrix33::ToEulerAnglesYXZ(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'Y', 'X', -m[1][2], m[0][2], m[2][2], m[1][0], m[1][1], a1, a2, a3);
}
bool matrix33::ToEulerAnglesYZX(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'Y', 'Z', m[1][0], -m[2][0], m[0][0], -m[1][2], m[1][1], a1, a2, a3);
}
bool matrix33::ToEulerAnglesZXY(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'Z', 'X', m[2][1], -m[0][1], m[1][1], -m[2][0], m[2][2], a1, a2, a3);
}
bool matrix33::ToEulerAnglesZYX(float& a1, float& a2, float& a3) const {
    return ToEuler(*this, 'Z', 'Y', -m[2][0], m[1][0], m[0][0], m[2][1], m[2][2], a1, a2, a3);
}

// Angles are numbered by their place in the product, not by axis: a2 turns about Y here but about
// Z in XZY. Each order must match its ToEulerAngles partner.
void matrix33::FromEulerAnglesXYZ(float a1, float a2, float a3) {
    *this = RotationX(a1) * (RotationY(a2) * RotationZ(a3));
}
void matrix33::FromEulerAnglesXZY(float a1, float a2, float a3) {
    *this = RotationX(a1) * (RotationZ(a2) * RotationY(a3));
}
void matrix33::FromEulerAnglesYXZ(float a1, float a2, float a3) {
    *this = RotationY(a1) * (RotationX(a2) * RotationZ(a3));
}
void matrix33::FromEulerAnglesYZX(float a1, float a2, float a3) {
    *this = RotationY(a1) * (RotationZ(a2) * RotationX(a3));
}
void matrix33::FromEulerAnglesZXY(float a1, float a2, float a3) {
    *this = RotationZ(a1) * (RotationX(a2) * RotationY(a3));
}
void matrix33::FromEulerAnglesZYX(float a1, float a2, float a3) {
    *this = RotationZ(a1) * (RotationY(a2) * RotationX(a3));
}

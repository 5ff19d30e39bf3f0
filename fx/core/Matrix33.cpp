/*
 * Supplies the constants, arithmetic, inverse and elementary rotations of the 3x3 matrix. The
 * operators build their result in a separate matrix, so an operand may also be the assignment
 * target, as in A = A * B; the functions with an out parameter write straight into it.
 */
#include "fx/core/Matrix33.h"

#include <cmath>
#include <cstring>

// These constants are set by a constructor that is not constexpr, so a global object in another
// source file must not count on them during its own initialisation.
const matrix33 matrix33::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0);
const matrix33 matrix33::IDENTITY(1, 0, 0, 0, 1, 0, 0, 0, 1);
const float matrix33::EPSILON = 1e-6f;
const float matrix33::ms_fSvdEpsilon = 1e-4f;
const int matrix33::ms_iSvdMaxIterations = 32;

matrix33::matrix33(const float (*rows)[3]) { memcpy(m, rows, sizeof(m)); }

matrix33::matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                   float m21, float m22) {
    m[0][0] = m00;
    m[0][1] = m01;
    m[0][2] = m02;
    m[1][0] = m10;
    m[1][1] = m11;
    m[1][2] = m12;
    m[2][0] = m20;
    m[2][1] = m21;
    m[2][2] = m22;
}

// Compares exactly, without a tolerance: 0 equals -0, and a matrix holding a NaN differs even from
// itself.
bool matrix33::operator==(const matrix33& o) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c]) return false;
    return true;
}

matrix33 matrix33::operator+(const matrix33& o) const {
    matrix33 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] + o.m[r][c];
    return out;
}

matrix33 matrix33::operator-(const matrix33& o) const {
    matrix33 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] - o.m[r][c];
    return out;
}

matrix33 matrix33::operator-() const {
    matrix33 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = -m[r][c];
    return out;
}

matrix33 matrix33::operator*(const matrix33& o) const {
    matrix33 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return out;
}

vector3 matrix33::operator*(const vector3& v) const {
    return vector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                   m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

matrix33 matrix33::operator*(float s) const {
    matrix33 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] * s;
    return out;
}

// Gives the same vector as M.Transpose() * v, which for a pure rotation is the inverse rotation.
vector3 operator*(const vector3& v, const matrix33& M) {
    return vector3(v.x * M.m[0][0] + v.y * M.m[1][0] + v.z * M.m[2][0],
                   v.x * M.m[0][1] + v.y * M.m[1][1] + v.z * M.m[2][1],
                   v.x * M.m[0][2] + v.y * M.m[1][2] + v.z * M.m[2][2]);
}

matrix33 operator*(float s, const matrix33& M) { return M * s; }

matrix33 matrix33::Transpose() const {
    return matrix33(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2],
                    m[2][2]);
}

float matrix33::Determinant() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) +
           m[0][1] * (m[1][2] * m[2][0] - m[1][0] * m[2][2]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// out must not be this matrix, since its entries are written while the source is still being read.
// The tolerance applies to the plain determinant and so depends on scale: a diagonal of three
// 0.005 entries has determinant 1.25e-7 and is refused by the default.
bool matrix33::Inverse(matrix33& out, float tolerance) const {
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Row 0 times the first adjugate column is the determinant, so the cofactors already computed
    // are reused.
    float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    if (fabsf(det) <= tolerance) return false;
    float inv = 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] *= inv;
    return true;
}

matrix33 matrix33::Inverse(float tolerance) const {
    matrix33 out = ZERO;
    if (!Inverse(out, tolerance)) return ZERO;
    return out;
}

// Row r is v scaled by u[r]: (1, 2, 3) and (4, 5, 6) give (8, 10, 12) as row 1.
void matrix33::TensorProduct(const vector3& u, const vector3& v, matrix33& out) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = u[r] * v[c];
}

// A quarter turn takes y to z here, z to x in RotationY and x to y in RotationZ; the signs of s
// follow from that cycle.
matrix33 RotationX(float a) {
    float c = cosf(a), s = sinf(a);
    return matrix33(1, 0, 0, 0, c, -s, 0, s, c);
}

matrix33 RotationY(float a) {
    float c = cosf(a), s = sinf(a);
    return matrix33(c, 0, s, 0, 1, 0, -s, 0, c);
}

matrix33 RotationZ(float a) {
    float c = cosf(a), s = sinf(a);
    return matrix33(c, -s, 0, s, c, 0, 0, 0, 1);
}

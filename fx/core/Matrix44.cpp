/*
 * Defines the constants, the element-wise constructor, the product and the exact comparison of
 * matrix44.
 */
#include "fx/core/Matrix44.h"

const matrix44 matrix44::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
const matrix44 matrix44::IDENTITY(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

matrix44::matrix44(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                   float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                   float m32, float m33) {
    const float v[16] = {m00, m01, m02, m03, m10, m11, m12, m13,
                         m20, m21, m22, m23, m30, m31, m32, m33};
    // Values arrive row by row: v[6] goes to m[1][2].
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = v[i];
}

matrix44 matrix44::concatenate(const matrix44& other) const {
    // The product is built in a separate matrix, so both operands stay intact while they are read,
    // even when they are the same object.
    matrix44 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[r][k] * other.m[k][c];
            out.m[r][c] = sum;
        }
    return out;
}

// Entries are compared without tolerance; 0 equals -0, and a NaN entry makes the result false.
bool matrix44::operator==(const matrix44& o) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c]) return false;
    return true;
}

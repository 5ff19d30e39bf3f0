#pragma once

// 4x4 float matrix, row-major (m[row][col]). A rotation sits in the upper-left 3x3 block with
// the layout of matrix33.
class matrix44 {
  public:
    float m[4][4];

    static const matrix44 ZERO;
    static const matrix44 IDENTITY;

    matrix44() {}  // entries unset
    matrix44(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23, float m30, float m31, float m32,
             float m33);

    float* operator[](int r) { return m[r]; }
    const float* operator[](int r) const { return m[r]; }

    // this x other.
    matrix44 concatenate(const matrix44& other) const;
    matrix44 operator*(const matrix44& other) const { return concatenate(other); }
    bool operator==(const matrix44& o) const;
};

#pragma once

#include "fx/core/Vector3.h"

// 3x3 float matrix, stored row-major (m[row][col]); vectors are columns, so M * v transforms v.
// Rotations are right-handed; angles in radians.
class matrix33 {
  public:
    float m[3][3];

    static const matrix33 ZERO;
    static const matrix33 IDENTITY;
    static const float EPSILON;         // Householder threshold of Tridiagonal
    static const float ms_fSvdEpsilon;  // singular value decomposition tolerance
    static const int ms_iSvdMaxIterations;

    matrix33() {}  // entries unset
    explicit matrix33(const float (*rows)[3]);
    matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
             float m22);

    float* operator[](int r) { return m[r]; }
    const float* operator[](int r) const { return m[r]; }
    operator float*() { return &m[0][0]; }

    vector3 GetColumn(int c) const { return vector3(m[0][c], m[1][c], m[2][c]); }
    void SetColumn(int c, const vector3& v) {
        m[0][c] = v.x;
        m[1][c] = v.y;
        m[2][c] = v.z;
    }
    // The three vectors become columns 0, 1 and 2.
    void FromAxes(const vector3& x, const vector3& y, const vector3& z) {
        SetColumn(0, x);
        SetColumn(1, y);
        SetColumn(2, z);
    }

    bool operator==(const matrix33& o) const;
    bool operator!=(const matrix33& o) const { return !(*this == o); }
    matrix33 operator+(const matrix33& o) const;
    matrix33 operator-(const matrix33& o) const;
    matrix33 operator-() const;
    matrix33 operator*(const matrix33& o) const;  // this x other
    vector3 operator*(const vector3& v) const;    // M v
    matrix33 operator*(float s) const;

    matrix33 Transpose() const;
    float Determinant() const;
    // Adjugate / det. When |det| <= tolerance it returns false and leaves the adjugate in out.
    bool Inverse(matrix33& out, float tolerance = 1e-6f) const;
    // The inverse, or ZERO when the matrix is singular within the tolerance (so the failure can
    // be told apart from a result).
    matrix33 Inverse(float tolerance = 1e-6f) const;

    // Gram-Schmidt on the columns, in place.
    void Orthonormalize();
    // this = Q diag(D) U with Q orthonormal (det +1) and U unit upper triangular (u01, u02, u12).
    void QDUDecomposition(matrix33& Q, vector3& D, vector3& U) const;
    // this = L diag(S) R with L and R orthogonal and S >= 0.
    void SingularValueDecomposition(matrix33& L, vector3& S, matrix33& R) const;
    // Sets this to L diag(S) R.
    void SingularValueComposition(const matrix33& L, const vector3& S, const matrix33& R);
    // The largest singular value.
    float SpectralNorm() const;

    void ToAxisAngle(vector3& axis, float& angle) const;
    void FromAxisAngle(const vector3& axis, float angle);

    // Euler angles in the order of the name: this = R_A(a1) R_B(a2) R_C(a3). The To forms return
    // false in gimbal lock (|a2| = pi/2) and then give a3 = 0 and an a1 that rebuilds the matrix.
    bool ToEulerAnglesXYZ(float& a1, float& a2, float& a3) const;
    bool ToEulerAnglesXZY(float& a1, float& a2, float& a3) const;
    bool ToEulerAnglesYXZ(float& a1, float& a2, float& a3) const;
    bool ToEulerAnglesYZX(float& a1, float& a2, float& a3) const;
    bool ToEulerAnglesZXY(float& a1, float& a2, float& a3) const;
    bool ToEulerAnglesZYX(float& a1, float& a2, float& a3) const;
    void FromEulerAnglesXYZ(float a1, float a2, float a3);
    void FromEulerAnglesXZY(float a1, float a2, float a3);
    void FromEulerAnglesYXZ(float a1, float a2, float a3);
    void FromEulerAnglesYZX(float a1, float a2, float a3);
    void FromEulerAnglesZXY(float a1, float a2, float a3);
    void FromEulerAnglesZYX(float a1, float a2, float a3);

    // Symmetric eigen-solve. Tridiagonal overwrites this with the Householder matrix;
    // QLAlgorithm accumulates the rotations into the columns of this and returns false when an
    // index needs all 32 passes.
    void Tridiagonal(float* diag, float* subdiag);
    bool QLAlgorithm(float* diag, float* subdiag);
    void EigenSolveSymmetric(float* values, vector3* vectors) const;

    // Largest root of x^3 + c2 x^2 + c1 x + c0 (coeff = c0, c1, c2).
    static float MaxCubicRoot(const float* coeff);
    static void TensorProduct(const vector3& u, const vector3& v, matrix33& out);
    static void Bidiagonalize(matrix33& A, matrix33& L, matrix33& R);
    static void GolubKahanStep(matrix33& A, matrix33& L, matrix33& R);
};

vector3 operator*(const vector3& v, const matrix33& M);  // row vector: v^T M
matrix33 operator*(float s, const matrix33& M);

// Elementary right-handed rotations.
matrix33 RotationX(float a);
matrix33 RotationY(float a);
matrix33 RotationZ(float a);

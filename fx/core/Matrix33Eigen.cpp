// Symmetric eigen-solve of matrix33: Householder tridiagonalisation, then implicit QL.
#include <cmath>

#include "fx/core/Matrix33.h"

// Reads only the upper triangle and takes the lower one as its mirror. On return *this holds the
// orthogonal Q with A = Q T Q^T, where T is the tridiagonal matrix made of diag and the first two
// subdiag entries.
void matrix33::Tridiagonal(float* diag, float* subdiag) {
    float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][1], e = m[1][2], f = m[2][2];
    diag[0] = a;
    subdiag[2] = 0.0f;
    if (fabsf(c) >= EPSILON) {
        float len = sqrtf(b * b + c * c);
        // With (b, c) at unit length, the reflection turns row 0 into (a, len, 0). For b = 3, c =
        // 4, d = 1, e = 0, f = 2: len = 5, q = 0.8, diag = (a, 1.64, 1.36), so the trace is kept.
        b /= len;
        c /= len;
        float q = 2.0f * b * e + c * (f - d);
        diag[1] = d + c * q;
        diag[2] = f - c * q;
        subdiag[0] = len;
        subdiag[1] = e - b * q;
        *this = matrix33(1, 0, 0, 0, b, c, 0, c, -b);
    } else {
        diag[1] = d;
        diag[2] = f;
        subdiag[0] = b;
        subdiag[1] = e;
        *this = IDENTITY;
    }
}

bool matrix33::QLAlgorithm(float* diag, float* subdiag) {
    for (int l = 0; l < 3; ++l) {
        int iter = 0;
        for (;;) {
            int mm = l;
            for (; mm < 2; ++mm) {
                float dd = fabsf(diag[mm]) + fabsf(diag[mm + 1]);
                // An entry counts as zero once adding it no longer changes the float sum of its
                // diagonal neighbours.
                if (fabsf(subdiag[mm]) + dd == dd) break;
            }
            if (mm == l) break;
            if (iter++ == 32) return false;
            float g = (diag[l + 1] - diag[l]) / (2.0f * subdiag[l]);
            float r = sqrtf(g * g + 1.0f);
            // r takes the sign of g, so the divisor is at least 1 in size and nothing cancels.
            g = diag[mm] - diag[l] + subdiag[l] / (g + (g < 0.0f ? -r : r));
            float s = 1.0f, c = 1.0f, p = 0.0f;
            for (int i = mm - 1; i >= l; --i) {
                float f = s * subdiag[i], b = c * subdiag[i];
                if (fabsf(f) >= fabsf(g)) {
                    float t = g / f;
                    r = sqrtf(t * t + 1.0f);
                    subdiag[i + 1] = f * r;
                    s = 1.0f / r;
                    c = t * s;
                } else {
                    float t = f / g;
                    r = sqrtf(t * t + 1.0f);
                    subdiag[i + 1] = g * r;
                    c = 1.0f / r;
                    s = t * c;
                }
                g = diag[i + 1] - p;
                r = (diag[i] - g) * s + 2.0f * c * b;
                p = s * r;
                diag[i + 1] = g + p;
                g = c * r - b;
                // The columns of m get the same rotation, so column i ends up as the eigenvector
                // of diag[i].
                for (int k = 0; k < 3; ++k) {
                    float x = m[k][i], y = m[k][i + 1];
                    m[k][i] = c * x - s * y;
                    m[k][i + 1] = s * x + c * y;
                }
            }
            diag[l] -= p;
            subdiag[l] = g;
            subdiag[mm] = 0.0f;
        }
    }
    return true;
}

void matrix33::EigenSolveSymmetric(float* values, vector3* vectors) const {
    matrix33 work = *this;
    float subdiag[3];
    work.Tridiagonal(values, subdiag);
    work.QLAlgorithm(values, subdiag);
    for (int i = 0; i < 3; ++i) vectors[i] = work.GetColumn(i);
    // The Householder reflection has determinant -1. Negating one vector makes the triple
    // right-handed, and it remains an eigenvector of the same value.
    if (vectors[0].dot(vectors[1].cross(vectors[2])) < 0.0f) vectors[2] = -vectors[2];
}

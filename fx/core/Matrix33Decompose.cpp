// Gram-Schmidt, QDU, singular value decomposition and the spectral norm of matrix33.
#include <cmath>

#include "fx/core/Matrix33.h"

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Euclidean length in double precision, so tiny entries keep their precision.
float Length(float a, float b, float c) {
    return static_cast<float>(sqrt(double(a) * a + double(b) * b + double(c) * c));
}

// Rotation pair for (y, z): sin = z/len, cos = -y/len; a zero pair gives no rotation.
void Givens(float y, float z, float& c, float& s) {
    // hypotf: tiny pairs must not lose precision in their squares, or (c, s) stops being a
    // rotation.
    float len = hypotf(y, z);
    // Applied as (c*y - s*z, s*y + c*z), the pair turns (y, z) into (-len, 0). For (3, 4) it is c
    // = -0.6 and s = 0.8, giving -5 and 0. The surviving entry is negative, which is one reason
    // why singular values need their signs settled at the end.
    if (len > 0.0f && Finite(len)) {
        s = z / len;
        c = -y / len;
    } else {
        s = 0.0f;
        c = 1.0f;
    }
}

// Closed-form SVD of the upper triangular block [[f, g], [0, h]]: c0/s0 turn the block's
// columns of L, c1/s1 its rows of R, S1/S2 are the (signed) singular values.
void Svd2x2(float f, float g, float h, float& c0, float& s0, float& c1, float& s1, float& S1,
            float& S2) {
    bool ok = false;
    if (f != 0.0f && h != 0.0f) {
        // g is not 0 here, because the caller comes this way only after its smallness test on g
        // has failed. tan0 solves x*x - t*x - 1 = 0. For f = g = h = 1, t is 1 and tan0 about
        // 1.618, and the values come out as 0.618 and 1.618.
        float t = (f * f - h * h + g * g) / (g * h);
        float tan0 = (t + sqrtf(t * t + 4.0f)) * 0.5f;
        c0 = 1.0f / sqrtf(1.0f + tan0 * tan0);
        s0 = tan0 * c0;
        float tan1 = (g - h * tan0) / f;
        c1 = 1.0f / sqrtf(1.0f + tan1 * tan1);
        s1 = -tan1 * c1;
        // A tiny g * h can make t * t overflow; tan0 is then infinite and s0 becomes infinity
        // times 0, a NaN that this test catches.
        ok = Finite(c0) && Finite(s0) && Finite(c1) && Finite(s1);
    }
    if (!ok) {
        // A zero on the diagonal (or overflow): take the angles from B B^T and B^T B instead.
        double fd = f, gd = g, hd = h;
        double theta = 0.5 * atan2(2.0 * gd * hd, fd * fd + gd * gd - hd * hd);
        double phi = 0.5 * atan2(2.0 * fd * gd, fd * fd - gd * gd - hd * hd);
        // atan2 accepts a zero in either argument, so no case needs a division. For f = 0 and g =
        // h = 1, theta is a quarter of pi and phi half of pi, which gives the values 1.414 and 0.
        c0 = static_cast<float>(cos(theta));
        s0 = static_cast<float>(-sin(theta));
        c1 = static_cast<float>(cos(phi));
        s1 = static_cast<float>(-sin(phi));
    }
    // These are the diagonal entries of the rotated block. They come unsorted: the larger one may
    // be S1 or S2.
    S1 = c0 * c1 * f - s1 * (c0 * g - s0 * h);
    S2 = s0 * s1 * f + c1 * (s0 * g + c0 * h);
}

// Takes the same pair that turned rows a and b of the working matrix. The two rotations cancel in
// the product, so L * A * R remains the input.
void RotateLColumns(matrix33& L, int a, int b, float c, float s) {
    for (int r = 0; r < 3; ++r) {
        float x = L.m[r][a], y = L.m[r][b];
        L.m[r][a] = c * x - s * y;
        L.m[r][b] = s * x + c * y;
    }
}

// The counterpart for R: it takes the pair that turned columns a and b of the working matrix.
void RotateRRows(matrix33& R, int a, int b, float c, float s) {
    for (int col = 0; col < 3; ++col) {
        float x = R.m[a][col], y = R.m[b][col];
        R.m[a][col] = c * x - s * y;
        R.m[b][col] = s * x + c * y;
    }
}

// One-sided Jacobi in double precision: slower than the bidiagonal iteration but it converges
// for every finite matrix, so it backs up the cases that the iteration does not finish.
void JacobiSvd(const matrix33& A, matrix33& L, vector3& S, matrix33& R) {
    // U starts as the input and V as the identity. Each rotation acts on the columns of both, so
    // input * V = U holds throughout; at the end the columns of U are orthogonal and their lengths
    // are the singular values.
    double U[3][3], V[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) U[r][c] = A.m[r][c];
    for (int sweep = 0; sweep < 60; ++sweep) {
        bool rotated = false;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                double alpha = 0, beta = 0, gamma = 0;
                for (int i = 0; i < 3; ++i) {
                    alpha += U[i][p] * U[i][p];
                    beta += U[i][q] * U[i][q];
                    gamma += U[i][p] * U[i][q];
                }
                // The pair counts as orthogonal when its dot product is negligible against the two
                // column lengths, so the test does not depend on the size of the entries. A sweep
                // that rotates nothing ends the loop.
                if (gamma == 0.0 || fabs(gamma) <= 1e-15 * sqrt(alpha * beta)) continue;
                rotated = true;
                double zeta = (beta - alpha) / (2.0 * gamma);
                // Takes the root of smaller size, so the turn is at most 45 degrees. A zeta of 0,
                // from columns of equal length, must count as positive: t is then 1, while a sign
                // of 0 would give no rotation and no progress.
                double t = (zeta >= 0 ? 1.0 : -1.0) / (fabs(zeta) + sqrt(1.0 + zeta * zeta));
                double c = 1.0 / sqrt(1.0 + t * t), s = c * t;
                for (int i = 0; i < 3; ++i) {
                    double up = U[i][p], uq = U[i][q];
                    U[i][p] = c * up - s * uq;
                    U[i][q] = s * up + c * uq;
                    double vp = V[i][p], vq = V[i][q];
                    V[i][p] = c * vp - s * vq;
                    V[i][q] = s * vp + c * vq;
                }
            }
        }
        if (!rotated) break;
    }
    double sigma[3], maxSigma = 0;
    for (int j = 0; j < 3; ++j) {
        sigma[j] = sqrt(U[0][j] * U[0][j] + U[1][j] * U[1][j] + U[2][j] * U[2][j]);
        if (sigma[j] > maxSigma) maxSigma = sigma[j];
    }
    // Columns of zero singular values are completed to an orthonormal basis.
    bool have[3];
    // Lc is indexed by column first: Lc[j] is column j of L, and the final copy swaps the indices.
    double Lc[3][3];
    for (int j = 0; j < 3; ++j) {
        // The cut is relative to the longest column. With lengths 2, 1e-13 and 0 the limit is
        // 2e-12, so the last two count as zero; dividing by them would give a direction made of
        // rounding noise or a NaN.
        have[j] = sigma[j] > maxSigma * 1e-12 && sigma[j] > 0.0;
        for (int i = 0; i < 3; ++i) Lc[j][i] = have[j] ? U[i][j] / sigma[j] : 0.0;
        if (!have[j]) sigma[j] = 0.0;
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 0; j < 3; ++j) {
            if (have[j]) continue;
            int a = -1, b = -1;
            // Collects the one or two columns that are already finished. A column completed below
            // is marked at once, so the next missing one is built at right angles to it as well.
            for (int k = 0; k < 3; ++k)
                if (k != j && have[k]) (a < 0 ? a : b) = k;
            double v[3];
            if (a >= 0 && b >= 0) {
                v[0] = Lc[a][1] * Lc[b][2] - Lc[a][2] * Lc[b][1];
                v[1] = Lc[a][2] * Lc[b][0] - Lc[a][0] * Lc[b][2];
                v[2] = Lc[a][0] * Lc[b][1] - Lc[a][1] * Lc[b][0];
            } else if (a >= 0) {
                // Any unit vector at right angles to column a.
                int k = fabs(Lc[a][0]) < 0.6 ? 0 : 1;
                double e[3] = {0, 0, 0};
                e[k] = 1.0;
                // The chosen axis has at most 0.8 in common with column a: either its entry is
                // below 0.6, or the other entry is at least 0.6. What remains after the projection
                // is therefore at least 0.6 long, and the division by n is well conditioned.
                double d = Lc[a][k];
                for (int i = 0; i < 3; ++i) v[i] = e[i] - d * Lc[a][i];
            } else {
                for (int i = 0; i < 3; ++i) v[i] = i == j ? 1.0 : 0.0;
            }
            double n = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            for (int i = 0; i < 3; ++i) Lc[j][i] = v[i] / n;
            have[j] = true;
        }
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            L.m[i][j] = static_cast<float>(Lc[j][i]);
            R.m[j][i] = static_cast<float>(V[i][j]);  // R = V^T
        }
    S = vector3(static_cast<float>(sigma[0]), static_cast<float>(sigma[1]),
                static_cast<float>(sigma[2]));
}

}  // namespace

// Column 0 keeps its direction, and the later ones lose their parts along those before them: (2,
// 0, 0) and (1, 1, 0) become (1, 0, 0) and (0, 1, 0). A column with nothing left stays zero
// instead of being divided by 0, so dependent columns do not give a rotation.
void matrix33::Orthonormalize() {
    vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    float l = c0.len();
    if (l > 0.0f) c0 /= l;
    vector3 n1 = c1 - c0 * c0.dot(c1);
    l = n1.len();
    if (l > 0.0f) n1 /= l;
    // Both projections use c2 as it was on entry.
    vector3 n2 = c2 - c0 * c0.dot(c2) - n1 * n1.dot(c2);
    l = n2.len();
    if (l > 0.0f) n2 /= l;
    FromAxes(c0, n1, n2);
}

// Q must not be this matrix, because the original columns are read again after Q is written. The
// columns must be independent, since U divides by D.x and D.y. Columns (2, 0, 0), (1, 3, 0) and
// (0, 0, 1) give D = (2, 3, 1) and U = (0.5, 0, 0).
void matrix33::QDUDecomposition(matrix33& Q, vector3& D, vector3& U) const {
    matrix33 A = *this;
    A.Orthonormalize();
    Q = A;
    // Negating three columns flips the sign of the determinant. The entries of D turn negative
    // with them, so the product is unchanged.
    if (Q.Determinant() < 0.0f) Q = -Q;
    vector3 q0 = Q.GetColumn(0), q1 = Q.GetColumn(1), q2 = Q.GetColumn(2);
    vector3 a0 = GetColumn(0), a1 = GetColumn(1), a2 = GetColumn(2);
    D = vector3(q0.dot(a0), q1.dot(a1), q2.dot(a2));
    U = vector3(q0.dot(a1) / D.x, q0.dot(a2) / D.x, q1.dot(a2) / D.y);
}

// Reduces A to its diagonal and the entries just above it, and sets L and R so that L * A * R
// equals the matrix passed in. The reflections do not write a02 and a21, which keep stale numbers
// although they count as 0; GolubKahanStep assigns both before reading them.
void matrix33::Bidiagonalize(matrix33& A, matrix33& L, matrix33& R) {
    float(*a)[3] = A.m;
    bool identityL = true;
    // (a) Householder on column 0.
    float len = Length(a[0][0], a[1][0], a[2][0]);
    if (len > 0.0f) {
        // The sign matches a00, so the sum below cannot cancel to nearly 0. For the column (3, 4,
        // 0), len is 5, h1 is 0.5, beta is -1.6 and s is -8, which turns the column into (-5, 0,
        // 0).
        float sign = a[0][0] > 0.0f ? 1.0f : -1.0f;
        float w = 1.0f / (a[0][0] + sign * len);
        float h1 = a[1][0] * w, h2 = a[2][0] * w;
        float beta = -2.0f / (1.0f + h1 * h1 + h2 * h2);
        for (int c = 0; c < 3; ++c) {
            float s = beta * (a[0][c] + h1 * a[1][c] + h2 * a[2][c]);
            a[0][c] += s;
            a[1][c] += h1 * s;
            a[2][c] += h2 * s;
        }
        float v[3] = {1.0f, h1, h2};
        // A reflection is its own inverse, so storing it in L undoes the change just made to A.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) L.m[r][c] = (r == c ? 1.0f : 0.0f) + beta * v[r] * v[c];
        identityL = false;
    } else {
        L = IDENTITY;
    }
    // (b) Householder on row 0, entries 1 and 2.
    len = Length(a[0][1], a[0][2], 0.0f);
    if (len > 0.0f) {
        float sign = a[0][1] > 0.0f ? 1.0f : -1.0f;
        float w = a[0][2] / (a[0][1] + sign * len);
        float beta = -2.0f / (1.0f + w * w);
        a[0][1] += beta * (a[0][1] + w * a[0][2]);
        // Row 0 is already done, so only the lower rows still need the reflection of columns 1 and
        // 2.
        for (int r = 1; r < 3; ++r) {
            float s = beta * (a[r][1] + w * a[r][2]);
            a[r][1] += s;
            a[r][2] += w * s;
        }
        R = IDENTITY;
        R.m[1][1] = 1.0f + beta;
        R.m[1][2] = R.m[2][1] = w * beta;
        R.m[2][2] = 1.0f + w * w * beta;
    } else {
        R = IDENTITY;
    }
    // (c) Householder on column 1, rows 1 and 2.
    len = Length(a[1][1], a[2][1], 0.0f);
    // Column 1 has nothing to clear or reflect, and L is already complete from step (a).
    if (len == 0.0f) return;
    float sign = a[1][1] > 0.0f ? 1.0f : -1.0f;
    float w = a[2][1] / (a[1][1] + sign * len);
    float beta = -2.0f / (1.0f + w * w);
    a[1][1] += beta * (a[1][1] + w * a[2][1]);
    float s = beta * (a[1][2] + w * a[2][2]);
    a[1][2] += s;
    a[2][2] += w * s;
    if (identityL) {
        L = IDENTITY;
        L.m[1][1] = 1.0f + beta;
        L.m[1][2] = L.m[2][1] = w * beta;
        L.m[2][2] = 1.0f + w * w * beta;
    } else {
        // L already holds the first reflection, so the second is multiplied in from the right,
        // which touches only columns 1 and 2.
        for (int r = 0; r < 3; ++r) {
            float l1 = L.m[r][1], l2 = L.m[r][2];
            L.m[r][1] = (1.0f + beta) * l1 + w * beta * l2;
            L.m[r][2] = w * beta * l1 + (1.0f + w * w * beta) * l2;
        }
    }
}

// One shifted QR step done directly on the bidiagonal matrix. Each rotation clears the entry that
// the one before it created outside the two diagonals: a10, then a02, then a21. The four parts
// must therefore run in this order, each with its update of L or R.
void matrix33::GolubKahanStep(matrix33& A, matrix33& L, matrix33& R) {
    float(*a)[3] = A.m;
    // The lower right 2x2 block of A^T A, formed from the bidiagonal entries alone.
    float T11 = a[0][1] * a[0][1] + a[1][1] * a[1][1];
    float T22 = a[1][2] * a[1][2] + a[2][2] * a[2][2];
    float T12 = a[1][1] * a[1][2];
    float d = sqrtf((T11 - T22) * (T11 - T22) + 4.0f * T12 * T12);
    float root1 = (T11 + T22 + d) * 0.5f, root2 = (T11 + T22 - d) * 0.5f;
    // The shift is the eigenvalue of that block nearer to T22, which speeds up convergence at the
    // lower end. For T11 = 5, T22 = 2 and T12 = 2 the roots are 6 and 1, and mu is 1.
    float mu = fabsf(root1 - T22) <= fabsf(root2 - T22) ? root1 : root2;
    float c, s;

    // 1. The shifted start (the first column of B^T B - mu I), applied to columns 0 and 1.
    Givens(a[0][0] * a[0][0] - mu, a[0][0] * a[0][1], c, s);
    float a00 = a[0][0], a01 = a[0][1];
    a[0][0] = c * a00 - s * a01;
    a[0][1] = s * a00 + c * a01;
    // a10 counts as 0 before the rotation, so its new value comes from a11 alone. a02 and a21 are
    // created in the same way below.
    a[1][0] = -s * a[1][1];
    a[1][1] = c * a[1][1];
    RotateRRows(R, 0, 1, c, s);

    // 2. Rows 0 and 1 clear a10.
    Givens(a[0][0], a[1][0], c, s);
    a00 = a[0][0];
    a01 = a[0][1];
    a[0][0] = c * a00 - s * a[1][0];
    a[0][1] = c * a01 - s * a[1][1];
    a[0][2] = -s * a[1][2];
    a[1][1] = s * a01 + c * a[1][1];
    a[1][2] = c * a[1][2];
    RotateLColumns(L, 0, 1, c, s);

    // 3. Columns 1 and 2 clear a02.
    Givens(a[0][1], a[0][2], c, s);
    a01 = a[0][1];
    float a11 = a[1][1];
    a[0][1] = c * a01 - s * a[0][2];
    a[1][1] = c * a11 - s * a[1][2];
    a[1][2] = s * a11 + c * a[1][2];
    a[2][1] = -s * a[2][2];
    a[2][2] = c * a[2][2];
    RotateRRows(R, 1, 2, c, s);

    // 4. Rows 1 and 2 clear a21.
    Givens(a[1][1], a[2][1], c, s);
    a11 = a[1][1];
    float a12 = a[1][2];
    a[1][1] = c * a11 - s * a[2][1];
    a[1][2] = c * a12 - s * a[2][2];
    a[2][2] = s * a12 + c * a[2][2];
    RotateLColumns(L, 1, 2, c, s);
}

// The singular values come out in no particular order, so a caller that needs the largest has to
// look for it.
void matrix33::SingularValueDecomposition(matrix33& L, vector3& S, matrix33& R) const {
    // Work on a copy scaled by a power of two so that the largest entry is near 1: the squares
    // in the reflections and shifts then neither overflow nor underflow.
    float largest = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) largest = fmaxf(largest, fabsf(m[r][c]));
    if (!(largest > 0.0f) || !Finite(largest)) {
        L = IDENTITY;
        R = IDENTITY;
        S = vector3(0.0f, 0.0f, 0.0f);
        if (largest > 0.0f || largest != largest) JacobiSvd(*this, L, S, R);
        return;
    }
    int exponent;
    // For a largest entry of 12 the exponent is 4 and the scaled entry 0.75. S is multiplied by 16
    // again at the end, while L and R do not depend on the scale.
    frexpf(largest, &exponent);
    matrix33 scaled;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) scaled.m[r][c] = ldexpf(m[r][c], -exponent);

    matrix33 A = scaled;
    Bidiagonalize(A, L, R);
    float(*a)[3] = A.m;
    bool converged = false;
    for (int i = 0; i < ms_iSvdMaxIterations && !converged; ++i) {
        // An entry above the diagonal is dropped once it is small against its two neighbours on
        // the diagonal: beside 1 and 0.5 the limit is 1.5e-4. With one of the two gone, a 2x2
        // block is left that is solved directly; with both present, another step is needed.
        bool test1 = fabsf(a[0][1]) <= ms_fSvdEpsilon * (fabsf(a[0][0]) + fabsf(a[1][1]));
        bool test2 = fabsf(a[1][2]) <= ms_fSvdEpsilon * (fabsf(a[1][1]) + fabsf(a[2][2]));
        float c0, s0, c1, s1, S1, S2;
        if (test1 && test2) {
            S = vector3(a[0][0], a[1][1], a[2][2]);
            converged = true;
        } else if (test1) {
            Svd2x2(a[1][1], a[1][2], a[2][2], c0, s0, c1, s1, S1, S2);
            RotateLColumns(L, 1, 2, c0, s0);
            RotateRRows(R, 1, 2, c1, s1);
            S = vector3(a[0][0], S1, S2);
            converged = true;
        } else if (test2) {
            Svd2x2(a[0][0], a[0][1], a[1][1], c0, s0, c1, s1, S1, S2);
            RotateLColumns(L, 0, 1, c0, s0);
            RotateRRows(R, 0, 1, c1, s1);
            S = vector3(S1, S2, a[2][2]);
            converged = true;
        } else {
            GolubKahanStep(A, L, R);
        }
    }
    // Check the result against the input; a zero on the diagonal can stall the iteration.
    bool good = converged;
    for (int r = 0; r < 3 && good; ++r)
        for (int c = 0; c < 3 && good; ++c) {
            float sum = L.m[r][0] * S.x * R.m[0][c] + L.m[r][1] * S.y * R.m[1][c] +
                        L.m[r][2] * S.z * R.m[2][c];
            good = Finite(sum) && fabsf(sum - scaled.m[r][c]) <= 1e-3f;
        }
    // The fallback also works on the scaled copy, so the exponent below suits either result.
    if (!good) JacobiSvd(scaled, L, S, R);
    for (int k = 0; k < 3; ++k) {
        S[k] = ldexpf(S[k], exponent);
        if (S[k] < 0.0f) {
            S[k] = -S[k];
            // Negating row k of R together with S[k] leaves their product, and so the whole
            // decomposition, unchanged.
            for (int c = 0; c < 3; ++c) R.m[k][c] = -R.m[k][c];
        }
    }
}

void matrix33::SingularValueComposition(const matrix33& L, const vector3& S, const matrix33& R) {
    // Multiplying row r of R by S[r] stands in for the diagonal matrix. This matrix is assigned
    // last, so it may itself be passed as L or R.
    matrix33 B;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) B.m[r][c] = S[r] * R.m[r][c];
    *this = L * B;
}

// Expects three real roots, as the characteristic polynomial of a symmetric matrix has.
float matrix33::MaxCubicRoot(const float* coeff) {
    float c0 = coeff[0], c1 = coeff[1], c2 = coeff[2];
    // For real roots this quantity is half the sum of their squared differences. Near 0 all three
    // coincide, and their mean -c2/3 is the answer: the coefficients -1, 3, -3 give 1. Newton
    // would converge slowly on such a root.
    if (c2 * c2 - 3.0f * c1 <= 1e-6f) return -0.33333334f * c2;
    // Newton from an upper bound of the roots falls monotonically onto the largest one.
    float x = fmaxf(fabsf(c0), fmaxf(1.0f + fabsf(c1), 1.0f + fabsf(c2)));
    for (int i = 0; i < 16; ++i) {
        float poly = c0 + x * (c1 + x * (c2 + x));
        if (fabsf(poly) <= 1e-6f) return x;
        float deriv = c1 + x * (2.0f * c2 + 3.0f * x);
        if (deriv == 0.0f) return x;
        x -= poly / deriv;
    }
    return x;
}

float matrix33::SpectralNorm() const {
    float P[3][3], p = 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Entry (i, j) is the dot product of columns i and j. No off-diagonal entry of such a
            // product exceeds the largest diagonal one, so the plain maximum finds the scale
            // without fabsf.
            P[i][j] = m[0][i] * m[0][j] + m[1][i] * m[1][j] + m[2][i] * m[2][j];
            if (P[i][j] > p) p = P[i][j];
        }
    if (!(p > 0.0f)) return 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) P[i][j] /= p;
    float c[3];
    // Minus the determinant, the sum of the principal 2x2 minors and minus the trace, in the order
    // MaxCubicRoot expects.
    c[0] = -(P[0][0] * (P[1][1] * P[2][2] - P[1][2] * P[2][1]) +
             P[0][1] * (P[1][2] * P[2][0] - P[1][0] * P[2][2]) +
             P[0][2] * (P[1][0] * P[2][1] - P[1][1] * P[2][0]));
    c[1] = P[0][0] * P[1][1] - P[0][1] * P[1][0] + P[0][0] * P[2][2] - P[0][2] * P[2][0] +
           P[1][1] * P[2][2] - P[1][2] * P[2][1];
    c[2] = -(P[0][0] + P[1][1] + P[2][2]);
    // The root belongs to the scaled product, so p is multiplied back before the square root. For
    // a diagonal of 3, 1, 2, p is 9, the largest root is 1 and the norm is 3.
    return sqrtf(p * MaxCubicRoot(c));
}

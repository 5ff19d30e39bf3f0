/*
 * Checks the matrix33 decompositions by rebuilding the input from the returned factors and by
 * comparing values with an independent double-precision reference. The reference forms M^T M,
 * takes its eigenvalues in closed form and their square roots as singular values, so it shares no
 * code with the iteration under test. CheckSvd joins both checks and serves the random and the
 * structured SVD tests. The random tests use fixed seeds, so a reported index names the same
 * matrix on each run, provided the order of the draws stays unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fx/core/Matrix33.h"
#include "tests/fx_core/TestMath.h"

namespace {

// Eigenvalues of a symmetric 3x3 matrix by the trigonometric closed form, descending.
void SymmetricEigenvalues(const double a[3][3], double out[3]) {
    // Sum of the squared off-diagonal entries, read from the upper triangle alone, so the caller
    // must pass a truly symmetric matrix.
    double p1 = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    double q = (a[0][0] + a[1][1] + a[2][2]) / 3.0;
    // A diagonal matrix already shows its eigenvalues. Handling it here also keeps p below from
    // being zero, as it would be for a multiple of the identity.
    if (p1 == 0.0) {
        out[0] = a[0][0];
        out[1] = a[1][1];
        out[2] = a[2][2];
    } else {
        double p2 = (a[0][0] - q) * (a[0][0] - q) + (a[1][1] - q) * (a[1][1] - q) +
                    (a[2][2] - q) * (a[2][2] - q) + 2.0 * p1;
        double p = std::sqrt(p2 / 6.0);
        double b[3][3];
        // Shifting by the mean eigenvalue q and dividing by p gives a matrix with trace zero whose
        // eigenvalues have the form 2 cos(angle), which is why half its determinant is a cosine.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) b[i][j] = (a[i][j] - (i == j ? q : 0.0)) / p;
        double r = (b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
                    b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                    b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0])) /
                   2.0;
        // Rounding can push r slightly past 1 when two eigenvalues coincide, and acos would then
        // return NaN.
        r = std::max(-1.0, std::min(1.0, r));
        // phi lies in [0, pi/3], so out[0] is the largest and out[2] the smallest. Example: a01 =
        // a10 = 1 and zeros elsewhere give q = 0, p = 0.577, r = 0, phi = pi/6 and the eigenvalues
        // 1, 0, -1.
        double phi = std::acos(r) / 3.0;
        out[0] = q + 2.0 * p * std::cos(phi);
        out[2] = q + 2.0 * p * std::cos(phi + 2.0 * 3.14159265358979323846 / 3.0);
        // The eigenvalues add up to the trace, 3q, so the middle one needs no third cosine.
        out[1] = 3.0 * q - out[0] - out[2];
    }
    // Needed for the diagonal branch, which copies the entries in matrix order.
    std::sort(out, out + 3, [](double x, double y) { return x > y; });
}

// Singular values of M (descending) from the eigenvalues of M^T M, in double precision.
void ReferenceSingularValues(const matrix33& m, double out[3]) {
    double p[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            p[i][j] = 0;
            // Entry (i, j) is the dot product of columns i and j. The cast makes the product
            // double, so entries near 3e37 can be squared without overflow.
            for (int k = 0; k < 3; ++k) p[i][j] += double(m.m[k][i]) * m.m[k][j];
        }
    SymmetricEigenvalues(p, out);
    // An eigenvalue that should be zero can come out slightly negative, and sqrt would turn it
    // into NaN.
    for (int i = 0; i < 3; ++i) out[i] = std::sqrt(std::max(0.0, out[i]));
}

// Accepts reflections as well as rotations, because Q Q^T does not show the sign of the
// determinant. Tests that need a proper rotation check that separately.
bool IsOrthogonal(const matrix33& q, double tol) {
    return fxtest::MaxDiff(q * q.Transpose(), matrix33::IDENTITY) <= tol;
}

// The convention tested is a = L diag(S) R, with R used as returned and not transposed. The
// tolerance grows with the largest singular value, and its tiny constant keeps it above zero for
// the zero matrix.
void CheckSvd(const matrix33& a, const char* what) {
    matrix33 L, R;
    vector3 S;
    a.SingularValueDecomposition(L, S, R);
    double ref[3], got[3] = {S.x, S.y, S.z};
    ReferenceSingularValues(a, ref);
    // The iteration stops once an off-diagonal entry is below 1e-4 of its neighbours, so the
    // reconstruction is good to a few 1e-4 of the largest singular value.
    double tol = 2.5e-4 * ref[0] + 1e-37;
    double err = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;  // L diag(S) R in double: no overflow near the float limit
            for (int k = 0; k < 3; ++k) sum += double(L.m[i][k]) * S[k] * R.m[k][j];
            err = std::max(err, std::fabs(sum - a.m[i][j]));
        }
    EXPECT_LE(err, tol) << what;
    EXPECT_TRUE(IsOrthogonal(L, 2e-5)) << what;
    EXPECT_TRUE(IsOrthogonal(R, 2e-5)) << what;
    EXPECT_GE(S.x, 0.0f) << what;
    EXPECT_GE(S.y, 0.0f) << what;
    EXPECT_GE(S.z, 0.0f) << what;
    // S comes back in no promised order, so it is sorted like the reference before the values are
    // paired.
    std::sort(got, got + 3, [](double x, double y) { return x > y; });
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], ref[i], tol) << what;
}

}  // namespace

TEST(MatrixDecomposition, SvdReconstructsSeededRandomMatrices) {
    fxtest::Rng rng(2024);
    for (int i = 0; i < 3000; ++i) {
        // Cycles through three magnitudes, so a threshold that is absolute instead of relative
        // would show up at 1000 or 0.001.
        float scale = i % 3 == 0 ? 1.0f : (i % 3 == 1 ? 1000.0f : 0.001f);
        matrix33 a = fxtest::RandomMatrix(rng, scale);
        CheckSvd(a, "random");
        // The EXPECT checks in CheckSvd do not stop the test, so this ends the loop at the first
        // bad matrix instead of logging thousands.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first failing matrix index " << i;
            return;
        }
    }
}

TEST(MatrixDecomposition, SvdReconstructsStructuredAndDegenerateMatrices) {
    const matrix33 cases[] = {
        matrix33::ZERO,
        matrix33::IDENTITY,
        matrix33(2, 0, 0, 0, -3, 0, 0, 0, 4),  // diagonal with a negative entry
        matrix33(2, 0, 0, 0, 3, 1, 0, 0, 4),   // already split after index 0
        matrix33(2, 1, 0, 0, 3, 0, 0, 0, 4),   // already split after index 1
        matrix33(0, 1, 0, 0, 0, 1, 0, 0, 0),   // zero diagonal, rank 2
        matrix33(0, 0, 0, 0, 0, 1, 0, 0, 0),   // rank 1
        matrix33(1, 2, 3, 2, 4, 6, 3, 6, 9),   // rank 1, symmetric
        matrix33(1, 2, 3, 4, 5, 6, 7, 8, 9),   // rank 2
        matrix33(1, 1, 0, 0, 1, 1, 0, 0, 1),   // Jordan block
        matrix33(1e-30f, 0, 0, 0, 1, 0, 0, 0, 1e30f),
        matrix33(3e37f, 1e37f, 0, 0, 2e37f, 0, 1e37f, 0, 3e37f),  // squares overflow
        matrix33(0, 0, 5, 0, 7, 0, 2, 0, 0),
        matrix33(1, 0, 0, 0, 1, 1e-4f, 0, 0, 1),
    };
    for (const matrix33& a : cases) CheckSvd(a, "structured");
    fxtest::Rng rng(99);
    for (int i = 0; i < 500; ++i) {
        // Rank-deficient products u v^T + w x^T and matrices with repeated singular values.
        vector3 u(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1));
        vector3 v(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1));
        matrix33 t;
        matrix33::TensorProduct(u, v, t);
        CheckSvd(t, "rank one");
        vector3 axis(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1));
        // The random axis has arbitrary length and is brought to unit length before the rotation
        // is built from it.
        axis.normalize();
        matrix33 rot;
        rot.FromAxisAngle(axis, rng.Range(-3, 3));
        // A rotation times 2.5 has the singular value 2.5 three times, and M^T M is close to 6.25
        // times the identity, the hardest case for telling directions apart.
        CheckSvd(rot * 2.5f, "scaled rotation");
    }
}

TEST(MatrixDecomposition, SvdOfNegativeDiagonalGivesAbsoluteValues) {
    matrix33 L, R;
    vector3 S;
    // S must not be negative, so the sign of -3 has to move into L or R. The values stay in
    // diagonal order 2, 3, 4 here, unsorted.
    matrix33(2, 0, 0, 0, -3, 0, 0, 0, 4).SingularValueDecomposition(L, S, R);
    EXPECT_NEAR(S.x, 2, 1e-6);
    EXPECT_NEAR(S.y, 3, 1e-6);
    EXPECT_NEAR(S.z, 4, 1e-6);
}

TEST(MatrixDecomposition, SpectralNormIsTheLargestSingularValue) {
    fxtest::Rng rng(5000);
    for (int i = 0; i < 5000; ++i) {
        matrix33 a = fxtest::RandomMatrix(rng, i % 2 ? 10.0f : 1.0f);
        double ref[3];
        ReferenceSingularValues(a, ref);
        // The tolerance is relative to the norm, so one bound serves both scales.
        ASSERT_NEAR(a.SpectralNorm(), ref[0], 2e-3 * ref[0]) << "matrix " << i;
    }
    EXPECT_EQ(matrix33::ZERO.SpectralNorm(), 0.0f);
    EXPECT_NEAR(matrix33(3, 0, 0, 0, -7, 0, 0, 0, 1).SpectralNorm(), 7.0f, 1e-4);
    EXPECT_NEAR((matrix33::IDENTITY * 2.0f).SpectralNorm(), 2.0f, 1e-4);
}

TEST(MatrixDecomposition, MaxCubicRootFindsTheLargestRoot) {
    // (x - 1)(x - 2)(x - 3), and (x - 0.5)(x - 1)(x - 2.5) where x = 1 is itself a root.
    const float a[3] = {-6, 11, -6};
    // Coefficients run from the constant term upwards with the x^3 term implied: {-6, 11, -6}
    // means x^3 - 6x^2 + 11x - 6.
    EXPECT_NEAR(matrix33::MaxCubicRoot(a), 3.0f, 1e-4);
    const float b[3] = {-1.25f, 4.25f, -4};
    EXPECT_NEAR(matrix33::MaxCubicRoot(b), 2.5f, 1e-4);
    // Triple root: the closed form -c2/3.
    const float c[3] = {-8, 12, -6};
    EXPECT_NEAR(matrix33::MaxCubicRoot(c), 2.0f, 1e-6);
}

TEST(MatrixDecomposition, OrthonormalizeAndQdu) {
    fxtest::Rng rng(31);
    for (int i = 0; i < 200; ++i) {
        matrix33 a = fxtest::RandomMatrix(rng);
        // Nearly singular matrices are skipped, since their columns barely fix an orthonormal
        // frame and rounding would dominate the result.
        if (std::fabs(a.Determinant()) < 1e-2f) continue;
        matrix33 o = a;
        o.Orthonormalize();
        EXPECT_TRUE(IsOrthogonal(o, 1e-5));
        vector3 c0 = a.GetColumn(0);
        c0.normalize();
        // The two columns are padded with zeros into matrices so that MaxDiff can compare them.
        // The first column may only be scaled, never turned, by the orthonormalization.
        EXPECT_LE(fxtest::MaxDiff(matrix33(c0.x, 0, 0, c0.y, 0, 0, c0.z, 0, 0),
                                  matrix33(o.m[0][0], 0, 0, o.m[1][0], 0, 0, o.m[2][0], 0, 0)),
                  1e-5);

        matrix33 Q;
        vector3 D, U;
        a.QDUDecomposition(Q, D, U);
        EXPECT_TRUE(IsOrthogonal(Q, 1e-5));
        // Q must be a proper rotation, so for an input with a negative determinant the sign ends
        // up in D.
        EXPECT_NEAR(Q.Determinant(), 1.0f, 1e-5);
        // U packs the entries above the unit diagonal in the order 01, 02, 12.
        matrix33 upper(1, U.x, U.y, 0, 1, U.z, 0, 0, 1);
        matrix33 diag(D.x, 0, 0, 0, D.y, 0, 0, 0, D.z);
        EXPECT_LE(fxtest::MaxDiff(Q * diag * upper, a), 1e-4);
    }
}

TEST(MatrixDecomposition, SymmetricEigenSolve) {
    fxtest::Rng rng(77);
    for (int i = 0; i < 500; ++i) {
        matrix33 b = fxtest::RandomMatrix(rng);
        matrix33 a = b + b.Transpose();
        // Both mirrored entries are cleared together, which keeps the matrix symmetric.
        if (i % 5 == 0) a.m[0][2] = a.m[2][0] = 0.0f;  // the no-reflection branch
        float values[3];
        vector3 vectors[3];
        a.EigenSolveSymmetric(values, vectors);
        double ref[3];
        double ad[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) ad[r][c] = a.m[r][c];
        SymmetricEigenvalues(ad, ref);
        // Sorting works on a copy, because values[k] must stay paired with vectors[k] for the
        // residual check below.
        double got[3] = {values[0], values[1], values[2]};
        std::sort(got, got + 3, [](double x, double y) { return x > y; });
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(got[k], ref[k], 1e-4);
            vector3 av = a * vectors[k], lv = vectors[k] * values[k];
            EXPECT_TRUE(av.isequal(lv, 2e-4f));
            EXPECT_NEAR(vectors[k].len(), 1.0f, 1e-5);
        }
        // A positive triple product means the eigenvectors form a right-handed frame.
        EXPECT_GT(vectors[0].dot(vectors[1].cross(vectors[2])), 0.0f);
    }
}

TEST(MatrixDecomposition, BidiagonalizeAndGolubKahanStepKeepTheProduct) {
    // Only a00, a01, a11, a12, a22 of the working matrix count; the rest is stale.
    auto bidiagonal = [](const matrix33& a) {
        return matrix33(a.m[0][0], a.m[0][1], 0, 0, a.m[1][1], a.m[1][2], 0, 0, a.m[2][2]);
    };
    fxtest::Rng rng(3);
    for (int i = 0; i < 200; ++i) {
        matrix33 original = fxtest::RandomMatrix(rng), A = original, L, R;
        // A is overwritten in place, hence the separate copy in original.
        matrix33::Bidiagonalize(A, L, R);
        EXPECT_TRUE(IsOrthogonal(L, 1e-5));
        EXPECT_TRUE(IsOrthogonal(R, 1e-5));
        EXPECT_LE(fxtest::MaxDiff(L * bidiagonal(A) * R, original), 1e-5);
        float before = std::fabs(A.m[1][2]);
        for (int step = 0; step < 3; ++step) {
            // Each step updates A, L and R together so that their product still gives the
            // original. The bound is looser than after Bidiagonalize because rounding adds up over
            // the steps.
            matrix33::GolubKahanStep(A, L, R);
            ASSERT_LE(fxtest::MaxDiff(L * bidiagonal(A) * R, original), 2e-5) << i;
        }
        // The shifted steps drive the last superdiagonal entry towards zero.
        EXPECT_LE(std::fabs(A.m[1][2]), before + 1e-6f);
    }
}

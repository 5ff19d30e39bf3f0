#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "fx/core/Matrix33.h"

// Independent references for the math tests, computed in double precision.
namespace fxtest {

// Rodrigues: R = I cos a + sin a [k]x + (1 - cos a) k k^T for a unit axis k.
inline matrix33 Rodrigues(double kx, double ky, double kz, double a) {
    double n = std::sqrt(kx * kx + ky * ky + kz * kz);
    kx /= n;
    ky /= n;
    kz /= n;
    double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    double r[3][3] = {{c + t * kx * kx, t * kx * ky - s * kz, t * kx * kz + s * ky},
                      {t * kx * ky + s * kz, c + t * ky * ky, t * ky * kz - s * kx},
                      {t * kx * kz - s * ky, t * ky * kz + s * kx, c + t * kz * kz}};
    matrix33 m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = static_cast<float>(r[i][j]);
    return m;
}

inline double MaxDiff(const matrix33& a, const matrix33& b) {
    double d = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) d = std::fmax(d, std::fabs(double(a.m[i][j]) - b.m[i][j]));
    return d;
}

inline double MaxAbs(const matrix33& a) {
    double d = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) d = std::fmax(d, std::fabs(double(a.m[i][j])));
    return d;
}

// Deterministic generator for test data (not the one under test).
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 2654435761u + 1) {}
    double Next() {  // [0, 1)
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return double(s >> 11) / 9007199254740992.0;
    }
    float Range(float lo, float hi) { return static_cast<float>(lo + (hi - lo) * Next()); }
};

inline matrix33 RandomMatrix(Rng& r, float scale = 1.0f) {
    matrix33 m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = r.Range(-scale, scale);
    return m;
}

}  // namespace fxtest

#define EXPECT_MAT_NEAR(a, b, tol) EXPECT_LE(fxtest::MaxDiff((a), (b)), (tol))

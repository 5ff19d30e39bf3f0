#pragma once

#include <cstdlib>

// Random draws of the effects engine, all from the process-wide lrand48 generator (seeded once
// at launch). Every use makes its own draw.

// lrand48() converted to float and scaled by 2^-31: uniform in [0, 1). The float conversion
// rounds the top draws up to 2^31, so 1.0 itself can come out (2^-25 of the time).
inline float RandFloat() { return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f); }

// 2r - 1: uniform in [-1, 1).
inline float RandSymmetric() { return 2.0f * RandFloat() - 1.0f; }

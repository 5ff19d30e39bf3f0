#pragma once

#include "framework/math/Vector3.h"
#include "fx/core/Matrix33.h"

// The framework's 3x3 matrix: the effects engine's matrix (row-major, column vectors,
// right-handed rotations in radians) under the framework's name, with the same constants
// (EPSILON 1e-6, SVD tolerance 1e-4 and 32 iterations) and one shared implementation.
using Matrix33 = matrix33;

#pragma once

#include "fx/core/Matrix44.h"

// The framework's 4x4 matrix (row-major): the effects engine's matrix under the framework's
// name. The framework itself only uses ZERO, IDENTITY and the quaternion conversions.
using Matrix44 = matrix44;

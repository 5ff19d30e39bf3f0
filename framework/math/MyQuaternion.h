#pragma once

#include "framework/math/Matrix33.h"
#include "framework/math/Matrix44.h"
#include "framework/math/Vector3.h"
#include "fx/core/Quaternion.h"

// The framework's rotation quaternion (w, x, y, z): the effects engine's quaternion under the
// framework's name, with the same epsilon (1e-3) and one shared implementation, so Slerp,
// Squad, the Euler conversions and the rest are bit-identical to the engine's.
using MyQuaternion = quaternion;

#pragma once

#include "fx/core/Vector3.h"

// The direction turned by `angle` (radians) away from itself, about an axis that is `up` (or,
// when up is zero, a vector at right angles to direction) spun about direction by a random
// angle in [0, 2 pi). Makes one lrand48 draw.
vector3 VectorRandomDeviant(float angle, const vector3& direction, vector3 up);

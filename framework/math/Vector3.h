#pragma once

#include "fx/core/Vector3.h"

// The framework's 3-D vector. It is the effects engine's vector itself, so both compute with
// one implementation and give bit-identical results.
using Vector3 = vector3;

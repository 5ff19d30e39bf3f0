#pragma once

#include "fx/core/Vector3.h"

// A line segment from start to end (points), the argument of the hit queries.
struct line3 {
    vector3 start;
    vector3 end;
};

#pragma once

#include "fx/core/Vector3.h"

// Axis-aligned box with its eight corners kept in this order (x, y, z):
// 0 min min min, 1 min max min, 2 max max min, 3 max min min,
// 4 max max max, 5 min max max, 6 min min max, 7 max min max.
class bbox3 {
  public:
    vector3 vMin;
    vector3 vMax;
    vector3 vCorners[8];

    bbox3() {}
    bbox3(const vector3& mn, const vector3& mx) : vMin(mn), vMax(mx) { UpdateCorners(); }

    // Widens this box to hold the other one, then rebuilds the corners.
    void grow(const bbox3& other);
    void UpdateCorners();
};

#include "fx/core/Vector3.h"

void vector3::normalize() {
    float l = len();
    if (l > 0.001f) {
        x /= l;
        y /= l;
        z /= l;
    } else {
        // Callers rely on a usable direction for (near) zero vectors.
        x = 0.0f;
        y = 1.0f;
        z = 0.0f;
    }
}

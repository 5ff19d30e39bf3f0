/*
 * Tilts a direction by a fixed angle towards a random side, spinning the tilt axis about the
 * direction first.
 */
#include "fx/core/VectorRandomDeviant.h"

#include "fx/core/Quaternion.h"
#include "fx/core/Random.h"

vector3 VectorRandomDeviant(float angle, const vector3& direction, vector3 up) {
    vector3 u = up;
    if (u.x == 0.0f && u.y == 0.0f && u.z == 0.0f) {
        u = direction.cross(vector3(1.0f, 0.0f, 0.0f));
        // A direction along x makes the first product zero, so y takes over.
        if (u.lensquared() < 1e-12f) u = direction.cross(vector3(0.0f, 1.0f, 0.0f));
    }
    quaternion q;
    float spin = RandFloat() * 6.2831855f;
    q.FromAngleAxis(spin, direction);
    u = q * u;
    q.FromAngleAxis(angle, u);
    return q * direction;
}

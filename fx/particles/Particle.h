#pragma once

#include "fx/core/Quaternion.h"
#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"

// One particle: 21 floats of plain data, copied whole when particles move in the pool.
struct CParticle {
    vector3 position;                                // relative to origin, or in the system's space
    vector3 velocity{0.0f, 0.0f, 1.0f};              // points per second
    vector3 origin;                                  // the system's world position at emission
    quaternion orientation{1.0f, 0.0f, 0.0f, 0.0f};  // the system's rotation at emission
    float size = 1.0f;                               // half the edge of the drawn quad, points
    float angle = 0.0f;                              // texture rotation, degrees
    color4 color{1.0f, 1.0f, 1.0f, 1.0f};            // 0-1 per channel
    float timeToLive = 10.0f;                        // seconds left
    float spin = 0.0f;                               // degrees per second (rotation affector)
};

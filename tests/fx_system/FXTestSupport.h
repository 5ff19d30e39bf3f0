#pragma once

#include <gtest/gtest.h>

#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXObjectAffector.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"
#include "fx/system/FXSystemStage.h"

namespace fxtest {

// A system at a chosen world position with one stage; objects are added switched on at
// object-space positions, so their world position is the system's plus theirs.
struct OneStage {
    CFXSystemObject system;
    CFXSystemStage* stage;

    explicit OneStage(const vector3& at = vector3()) {
        system.SetPosWorldSpace(at);
        stage = system.NewFXStage();
    }
    CFXStageObject* Add(const vector3& objectPosition, const vector3& velocity = vector3()) {
        CFXStageObject* o = stage->AddParticleSystem(false);
        o->worldObject->objectPosition = objectPosition;
        o->worldObject->objectMatrixDirty = true;
        o->worldObject->SetEnabled(true);
        o->velocity = velocity;
        return o;
    }
    template <typename T>
    T* AddAffector(int type) {
        return static_cast<T*>(stage->AddAffector(type));
    }
};

// Draw k (0-based) of a sequence seeded with `seed`, as the effects engine scales it.
inline float NthDraw(long seed, int k) {
    srand48(seed);
    long v = 0;
    for (int i = 0; i <= k; ++i) v = lrand48();
    return static_cast<float>(v) * (1.0f / 2147483648.0f);
}

inline void ExpectVec(const vector3& v, float x, float y, float z, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Turns the system to face the screen (camera right +x, up +y, looking along +z) and plays
// it from the start.
inline void PlayFacingTheScreen(CFXSystemObject& fx) {
    fx.cameraRight = vector3(1, 0, 0);
    fx.cameraUp = vector3(0, 1, 0);
    fx.cameraView = vector3(0, 0, 1);
    fx.Restart(true);
    fx.Play();
}

}  // namespace fxtest

// Stage objects: their initial motion and its random draws, the normal of the spread, the
// restore at the end of play, the camera copy and the property rules.
#include <gtest/gtest.h>

#include <cmath>

#include "fx/core/ObjectProperties.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/math/Mat4.h"
#include "tests/fx_system/FXTestSupport.h"

namespace {

using fxtest::OneStage;

TEST(FXStageObject, DefaultsAndWorldObjectSetUp) {
    OneStage s(vector3(40, 50, 0));
    CFXStageObject* o = s.stage->AddParticleSystem(false);
    EXPECT_STREQ(o->Name, "obj");
    EXPECT_EQ(o->Direction, vector3(0, 1, 0));
    EXPECT_EQ(o->directionNormal, vector3(0, 0, -1));
    ASSERT_NE(o->GetParticleSystem(), nullptr);
    EXPECT_EQ(o->GetParticleSystem()->GetMaxParticles(), 100);
    EXPECT_EQ(o->worldObject->parent, &s.system);
    // The object starts at object-space zero under the system, so its world position is the
    // system's own.
    EXPECT_EQ(o->worldObject->position, vector3(40, 50, 0));
    EXPECT_FALSE(o->worldObject->bEnabled);
}

TEST(FXStageObject, NoSpreadGivesSpeedTimesDirectionWithoutDrawing) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3());
    o->Direction = vector3(0, 0, 1);
    o->SetInitVelocity(3.0f);
    // NthDraw reseeds the shared generator, so it has to run before the srand48 below; called
    // after it, it would move the sequence that BeginPlay is about to use.
    const float next = fxtest::NthDraw(5, 0);
    srand48(5);
    o->BeginPlay();
    EXPECT_EQ(o->velocity, vector3(0, 0, 3));
    // Had BeginPlay drawn even once, this call would return draw 1 of the seed instead of draw 0.
    EXPECT_EQ(static_cast<float>(lrand48()) * (1.0f / 2147483648.0f), next);
}

// A spread makes three draws: the fraction of the angle, the azimuth (inside the deviation),
// then the speed.
TEST(FXStageObject, SpreadDrawsAngleFractionAzimuthThenSpeed) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3());
    o->SetInitAngle(40.0f);
    o->SetInitVelocity(2.0f, 6.0f);
    // Draw 1, the azimuth, is not computed here: it turns the velocity around Direction and
    // changes neither its length nor its angle to Direction. Draw 3 is the first one BeginPlay
    // must leave unused.
    const float r0 = fxtest::NthDraw(9, 0);
    const float r2 = fxtest::NthDraw(9, 2);
    const float r3 = fxtest::NthDraw(9, 3);
    srand48(9);
    o->BeginPlay();
    // The speed is linear between the two limits: a draw of 0.5 gives 2 + 0.5 * 4 = 4.
    const float speed = 2.0f + r2 * 4.0f;
    EXPECT_NEAR(o->velocity.len(), speed, 1e-4f);
    // Direction has unit length, so dividing the dot product by the speed alone gives the cosine.
    const float turned = acosf(o->velocity.dot(o->Direction) / o->velocity.len());
    EXPECT_NEAR(turned, 40.0f * 0.017453292f * r0, 1e-3f);
    EXPECT_EQ(static_cast<float>(lrand48()) * (1.0f / 2147483648.0f), r3);
}

TEST(FXStageObject, InitDirectionAndItsNormal) {
    struct Case {
        vector3 in, direction, normal;
    } cases[] = {
        {vector3(0, 5, 0), vector3(0, 1, 0), vector3(0, 0, -1)},
        {vector3(1, 0, 0), vector3(1, 0, 0), vector3(0, 0, 1)},
        {vector3(0, 0, 0), vector3(0, 1, 0), vector3(0, 0, -1)},
        {vector3(0, 3, 4), vector3(0, 0.6f, 0.8f), vector3(0, 0.8f, -0.6f)},
    };
    // Input of any length comes out as a unit vector, and zero falls back to straight up. The
    // normal is a unit vector at right angles to it: (0, 3, 4) has length 5 and gives (0, 0.6,
    // 0.8), whose dot product with (0, 0.8, -0.6) is 0.48 - 0.48 = 0.
    for (const Case& c : cases) {
        CFXStageObject o;
        o.SetInitDirection(c.in);
        fxtest::ExpectVec(o.Direction, c.direction.x, c.direction.y, c.direction.z);
        fxtest::ExpectVec(o.directionNormal, c.normal.x, c.normal.y, c.normal.z);
    }
}

TEST(FXStageObject, EndPlayPutsTheObjectBackExactly) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3(1.25f, -3.5f, 0.1f));
    o->SetInitVelocity(7.0f);
    s.stage->BeginPlay();
    o->angularVelocity = vector3(10, 20, 30);
    o->angles = vector3(10, 20, 30);
    o->displacement = vector3(0.3f, 0, 0);
    for (int i = 0; i < 5; ++i) s.stage->ApplyMotion(0.1f);
    // Makes sure there is something to restore: the velocity alone lifts the object by 7 * 0.1 in
    // each of the five steps, 3.5 in all.
    EXPECT_NE(o->worldObject->objectPosition, vector3(1.25f, -3.5f, 0.1f));
    EXPECT_FALSE(o->worldObject->objectRotation == quaternion());
    o->EndPlay();
    // Compared without a tolerance, because undoing the steps in floats could leave a rounding
    // error; the start has to come back as the same value.
    EXPECT_EQ(o->worldObject->objectPosition, vector3(1.25f, -3.5f, 0.1f));
    EXPECT_EQ(o->worldObject->objectRotation, quaternion());
}

TEST(FXStageObject, SwitchedOffObjectDrawsNothingAndCopiesNoCamera) {
    OneStage s;
    CFXStageObject* o = s.stage->AddParticleSystem(false);
    // Non-zero camera vectors, so that a copy into the particle system would show up against the
    // zeros expected below.
    s.system.cameraRight = vector3(1, 0, 0);
    s.system.cameraUp = vector3(0, 1, 0);
    // Null node and renderer: reaching the drawing would crash.
    o->Render(nullptr, nullptr, eng::Mat4(), 0);
    o->Render();
    EXPECT_EQ(o->GetParticleSystem()->cameraRight, vector3());
    EXPECT_EQ(o->GetParticleSystem()->scaledUp, vector3());
}

TEST(FXStageObject, PropertiesKeepTheirRules) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3());
    o->Duration = 4.0f;
    CObjectProperties props;
    o->GetObjectProperties(&props);
    // A negative duration is refused and the old 4 stays. The angle row is in degrees but stored
    // in radians, and the direction is normalised on the way in.
    props.SetValF("Object", "Duration", -2.0f);
    props.SetValF("Object", "Delay Enable", 0.5f);
    props.SetValF("Velocity", "Angle", 90.0f);
    props.SetValVec3("Velocity", "Direction", vector3(2, 0, 0));
    props.SetValVec3("Object", "Position", vector3(5, 6, 7));
    props.SetValS("Events", "TagName", "Boom");
    o->SetObjectProperties(&props, false);
    EXPECT_FLOAT_EQ(o->Duration, 4.0f);
    EXPECT_FLOAT_EQ(o->delayEnable, 0.5f);
    EXPECT_NEAR(o->Angle, 1.5707963f, 1e-6f);
    EXPECT_EQ(o->Direction, vector3(1, 0, 0));
    EXPECT_EQ(o->initialPosition, vector3(5, 6, 7));
    EXPECT_STREQ(o->TagName, "Boom");

    // With `all`, the "Object" rows are read back modified or not; the others only when
    // modified.
    CObjectProperties snapshot;
    // Nothing in the snapshot is marked modified, so whatever the last call restores comes from
    // `all`: the delay returns to the 0 recorded here, while the speed, a row outside "Object",
    // keeps its 9.
    o->GetObjectProperties(&snapshot);
    o->delayDisable = 9.0f;
    o->MinSpeed = 9.0f;
    o->SetObjectProperties(&snapshot, true);
    EXPECT_FLOAT_EQ(o->delayDisable, 0.0f);
    EXPECT_FLOAT_EQ(o->MinSpeed, 9.0f);
}

TEST(FXStageObject, ScalingReachesTheParticleSystem) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3());
    o->SetScaleParticleSize(2.0f, 0.25f);
    // The factor multiplies the scales already set, so width and height keep their proportion: 2 *
    // 3 = 6 and 0.25 * 3 = 0.75.
    o->ScaleFXSystem(3.0f);
    EXPECT_FLOAT_EQ(o->GetParticleSystem()->particleSizeScaleX, 6.0f);
    EXPECT_FLOAT_EQ(o->GetParticleSystem()->particleSizeScaleY, 0.75f);
}

}  // namespace

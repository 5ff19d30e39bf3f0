// Stages: switching their objects on and off by delay, duration and events, the ending
// phase, motion, and the factories.
#include <gtest/gtest.h>

#include <cmath>

#include "fx/core/ObjectProperties.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXBounceAffectors.h"
#include "fx/system/FXOrbitAffectors.h"
#include "fx/system/FXSinkAffectors.h"
#include "tests/fx_system/FXTestSupport.h"

namespace {

using fxtest::OneStage;

CFXStageObject* AddOff(OneStage& s) { return s.stage->AddParticleSystem(false); }

TEST(FXStage, WithoutObjectsTheEndingPhaseEndsAtOnce) {
    OneStage s;
    s.stage->BeginPlay();
    EXPECT_EQ(s.stage->Tick(0.1f), 1);  // normal phase
    s.stage->EndPlay(false);
    EXPECT_TRUE(s.stage->ending);
    EXPECT_EQ(s.stage->Tick(0.1f), 0);
}

TEST(FXStage, DelayEnableSwitchesOnThenTicksFromTheNextFrame) {
    OneStage s;
    s.stage->Duration = 5.0f;
    CFXStageObject* o = AddOff(s);
    o->delayEnable = 0.25f;
    s.stage->BeginPlay();
    const float dt = 0.0625f;
    for (int frame = 1; frame <= 3; ++frame) {
        s.stage->Tick(dt);
        EXPECT_FALSE(o->worldObject->bEnabled) << frame;
    }
    s.stage->Tick(dt);  // elapsed 0.25
    EXPECT_TRUE(o->worldObject->bEnabled);
    EXPECT_EQ(o->enabledTime, 0.0f);
    s.stage->Tick(dt);
    EXPECT_EQ(o->enabledTime, dt);
}

// A: on from frame 1, ticked from frame 2, Duration 1 and Delay Disable 0.5 at 0.125 s frames:
// its on time before frame k is (k - 2) / 8, so the disable delay starts in frame 11 (on time
// 1.125 > 1) and it goes off in frame 15 (1.625 - 1 > 0.5), firing its event at B, which
// comes after A and so is switched on in that same frame.
TEST(FXStage, DurationDisableDelayAndOnDisableEvent) {
    OneStage s;
    s.stage->Duration = 10.0f;
    CFXStageObject* a = AddOff(s);
    a->Duration = 1.0f;
    a->delayDisable = 0.5f;
    a->OnDisable = true;
    std::snprintf(a->EventName, sizeof(a->EventName), "Boom");
    a->SetInitVelocity(8.0f);
    CFXStageObject* b = AddOff(s);
    b->EnabledByEvent = true;
    b->DerivePos = true;
    std::snprintf(b->TagName, sizeof(b->TagName), "bOOm");
    CFXStageObject* c = AddOff(s);  // wrong tag: stays off
    c->EnabledByEvent = true;
    std::snprintf(c->TagName, sizeof(c->TagName), "other");
    s.stage->BeginPlay();
    for (int k = 1; k <= 16; ++k) {
        s.stage->Tick(0.125f);
        const bool started = k >= 11;
        EXPECT_EQ(a->disableStarted, started) << k;
        EXPECT_EQ(a->GetParticleSystem()->emissionStopped, started) << k;
        EXPECT_EQ(a->worldObject->bEnabled, k < 15) << k;
        EXPECT_EQ(b->triggered, k >= 15) << k;
        EXPECT_EQ(b->worldObject->bEnabled, k >= 15) << k;  // later in the array: same frame
        EXPECT_FALSE(c->worldObject->bEnabled);
        if (k == 15) {
            EXPECT_EQ(b->worldObject->objectPosition, a->worldObject->objectPosition);
        }
    }
    // A has gone off after running: it is not switched on again.
    for (int k = 0; k < 10; ++k) s.stage->Tick(0.125f);
    EXPECT_FALSE(a->worldObject->bEnabled);
}

TEST(FXStage, ObjectDurationZeroIsNeverSwitchedOffInTheNormalPhase) {
    OneStage s;
    s.stage->Duration = -1.0f;
    CFXStageObject* o = AddOff(s);
    s.stage->BeginPlay();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(s.stage->Tick(0.1f), 1);
    EXPECT_TRUE(o->worldObject->bEnabled);
}

// Endless stage ended softly: t counts from the reset elapsed time 0.
TEST(FXStage, EndingPhaseHonoursTheDisableDelay) {
    OneStage s;
    s.stage->Duration = -1.0f;
    CFXStageObject* o = AddOff(s);
    o->delayDisable = 0.25f;
    s.stage->BeginPlay();
    s.stage->Tick(0.125f);
    s.stage->EndPlay(false);
    EXPECT_EQ(s.stage->elapsed, 0.0f);
    EXPECT_TRUE(o->GetParticleSystem()->emissionStopped);
    EXPECT_EQ(s.stage->Tick(0.125f), 1);  // t 0.125
    EXPECT_EQ(s.stage->Tick(0.125f), 1);  // t 0.25: not yet past
    EXPECT_EQ(s.stage->Tick(0.125f), 0);  // t 0.375
    EXPECT_FALSE(o->worldObject->bEnabled);
}

TEST(FXStage, MotionMovesByVelocityAndDisplacementAndWrapsAngles) {
    OneStage s;
    CFXStageObject* o = s.Add(vector3(1, 2, 3), vector3(10, 0, -4));
    o->displacement = vector3(0, 1, 0);
    o->angles = vector3(450, -90, 720);
    o->angularVelocity = vector3(1, 0, 0);
    s.stage->ApplyMotion(0.5f);
    fxtest::ExpectVec(o->worldObject->objectPosition, 6, 3, 1);
    quaternion want;
    want.SetRotateXYZ(90 * 0.017453292f, 270 * 0.017453292f, 0.0f);
    EXPECT_NEAR(o->worldObject->objectRotation.Dot(want), 1.0f, 1e-5f);
    EXPECT_EQ(o->angles, vector3(450, -90, 720));  // the stored angles are not wrapped
}

TEST(FXStage, AffectorsAreNamedCountedAndSizedFromTheOwner) {
    OneStage s;
    s.stage->AddParticleSystem(false);  // box of the system: -14.5 .. 14.5
    EXPECT_EQ(s.stage->AddAffector(12), nullptr);
    CFXObjectAffector* v1 = s.stage->AddAffector(FX_AFFECTOR_VORTEX);
    CFXObjectAffector* v2 = s.stage->AddAffector(FX_AFFECTOR_VORTEX);
    EXPECT_STREQ(v1->GetName(), "Vortex1");
    EXPECT_STREQ(v2->GetName(), "Vortex2");
    EXPECT_EQ(v1->id, 1u);
    EXPECT_EQ(v2->id, 2u);
    EXPECT_EQ(v2->owner, &s.system);
    EXPECT_EQ(s.stage->GetAffectorByID(2), v2);
    auto* rect = static_cast<CFXRectangleBounceAffector*>(
        s.stage->AddAffector(FX_AFFECTOR_RECTANGLE_BOUNCE));
    EXPECT_EQ(rect->RectSize, vector2(29, 29));
    auto* sphere =
        static_cast<CFXSphereSinkAffector*>(s.stage->AddAffector(FX_AFFECTOR_SPHERE_SINK));
    EXPECT_FLOAT_EQ(sphere->SphereRadius, 14.5f);
    auto* box = static_cast<CFXBoxSinkAffector*>(s.stage->AddAffector(FX_AFFECTOR_BOX_SINK));
    EXPECT_EQ(box->BoxSize, vector3(29, 29, 29));
    EXPECT_STREQ(box->GetName(), "BoxSink5");
}

TEST(FXStage, DestroyObjectMovesTheLastIntoTheGap) {
    OneStage s;
    CFXStageObject* a = AddOff(s);
    CFXStageObject* b = AddOff(s);
    CFXStageObject* c = AddOff(s);
    c->worldObject->objectPosition = vector3(30, 0, 0);
    s.system.RecalcBBox();
    EXPECT_FLOAT_EQ(s.system.bbox.vMax.x, 44.5f);
    s.stage->DestroyObject(a);
    ASSERT_EQ(s.stage->GetObjectCount(), 2);
    EXPECT_EQ(s.stage->GetObject(0), c);
    EXPECT_EQ(s.stage->GetObject(1), b);
    s.stage->DestroyObject(c);
    EXPECT_FLOAT_EQ(s.system.bbox.vMax.x, 14.5f);  // recomputed
    CFXStageObject stray;
    s.stage->DestroyObject(&stray);  // not in the stage: nothing
    EXPECT_EQ(s.stage->GetObjectCount(), 1);
}

TEST(FXStage, EnableClearsEmissionStopUnlessEnding) {
    OneStage s;
    CFXStageObject* o = AddOff(s);
    o->GetParticleSystem()->emissionStopped = true;
    s.stage->Enable(true);
    EXPECT_TRUE(o->worldObject->bEnabled);
    EXPECT_FALSE(o->GetParticleSystem()->emissionStopped);
    s.stage->EndPlay(false);
    s.stage->Enable(true);
    EXPECT_TRUE(o->GetParticleSystem()->emissionStopped);
    // A stage that is on hands its new objects over switched on.
    EXPECT_TRUE(s.stage->AddParticleSystem(false)->worldObject->bEnabled);
}

TEST(FXStage, SinkSwitchesOffForGood) {
    OneStage s;
    s.stage->Duration = -1.0f;
    CFXStageObject* o = AddOff(s);
    o->SetInitVelocity(10.0f);  // up through the plane y = 1
    auto* sink = static_cast<CFXPlaneSinkAffector*>(s.stage->AddAffector(FX_AFFECTOR_PLANE_SINK));
    sink->Position = vector3(0, 1, 0);
    s.stage->BeginPlay();
    for (int i = 0; i < 30; ++i) s.stage->Tick(0.05f);
    EXPECT_TRUE(o->finished);
    EXPECT_FALSE(o->worldObject->bEnabled);
    EXPECT_LE(o->worldObject->objectPosition.y, 1.5f + 1e-4f);
}

TEST(FXStage, PropertyClamps) {
    OneStage s;
    CObjectProperties props;
    s.stage->AddParticleSystem(false);
    s.stage->GetObjectProperties(&props);
    EXPECT_EQ(props.GetValI("FXStage", "Objects"), 1);
    props.SetValF("FXStage", "Duration", -3.0f);
    props.SetValF("FXStage", "Delay", -1.0f);
    s.stage->SetObjectProperties(&props, false);
    EXPECT_FLOAT_EQ(s.stage->Duration, -1.0f);
    EXPECT_FLOAT_EQ(s.stage->Delay, 0.0f);
}

}  // namespace

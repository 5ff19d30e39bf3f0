// The twelve object affectors against values worked out by hand from their definitions, and
// the on/off clock they share.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "fx/core/ObjectProperties.h"
#include "fx/core/StoreBuffer.h"
#include "fx/system/FXBounceAffectors.h"
#include "fx/system/FXMotionAffectors.h"
#include "fx/system/FXOrbitAffectors.h"
#include "fx/system/FXSinkAffectors.h"
#include "tests/fx_system/FXTestSupport.h"

namespace {

using fxtest::OneStage;

// What one object should hold after a single trigger. By default nothing has moved and the object
// is still on; on = false also means that finished is expected to be set.
struct Expect {
    vector3 velocity, displacement, angles;
    bool on = true;
};

// One row of the table. objectAt is an offset from systemAt, not a world position: with the system
// at (5, 0, 0) and the object at (2, 0, 0), the object stands at (7, 0, 0).
struct Case {
    const char* what;
    vector3 systemAt;
    vector3 objectAt;
    vector3 velocity;
    float dt;
    // Runs after the object has been put on the stage, so it can reach it as objects[0].
    std::function<void(OneStage&)> setup;
    Expect want;
};

// Expects this velocity, with displacement and angles still zero.
Expect V(float x, float y, float z) {
    Expect e;
    e.velocity = vector3(x, y, z);
    return e;
}
// For affectors that move the object through its displacement and leave the velocity alone.
Expect D(float x, float y, float z, const vector3& v = vector3()) {
    Expect e;
    e.velocity = v;
    e.displacement = vector3(x, y, z);
    return e;
}
// Expects the object to be killed, with its velocity untouched.
Expect Off(const vector3& v = vector3()) {
    Expect e;
    e.velocity = v;
    e.on = false;
    return e;
}

// 30 * 0.1 is the strength times dt, and the 0.1 in the divisor is epsilon. The result is about
// 0.73 radians, or 42 degrees, and holds just for a distance of 2 and a dt of 0.1, so both vortex
// tests must keep to those.
const float kTheta = 3.0f / 4.1f;  // vortex: 30 * 0.1 / (2^2 + 0.1) radians

// Rows lean on the affectors' default settings wherever their setup sets nothing, so a changed
// default shows up here as a wrong number. The first row, for example, needs a default force of
// (0, -10, 0): over 0.5 s it adds -5 to the y velocity.
std::vector<Case> Cases() {
    const vector3 zero;
    // In the orbit rows the offset (3, 4, 0) has length 5, so the divisor is 5 + 25 + 0.1 = 30.1,
    // and the factor 5 is the default strength 10 times dt 0.5. For (300, 400, 0) the divisor is
    // 500 + 250000, with epsilon too small to matter.
    return {
        {"linear force ADD: v + F dt", zero, zero, vector3(1, 0, 0), 0.5f,
         [](OneStage& s) { s.AddAffector<CFXLinearForceAffector>(0); }, V(1, -5, 0)},
        {"linear force AVERAGE: (v + F) / 2 whatever dt", zero, zero, zero, 0.01f,
         [](OneStage& s) {
             // (0 - 10) / 2 = -5. With a dt of 0.01, adding force times dt would give just -0.1,
             // so the two modes can't be mixed up.
             s.AddAffector<CFXLinearForceAffector>(0)->SetForceApplication(
                 FORCE_APPLICATION_AVERAGE);
         },
         V(0, -5, 0)},
        {"rotation: angles += angular velocity dt", zero, zero, zero, 0.5f,
         [](OneStage& s) {
             auto* a = s.AddAffector<CFXRotationAffector>(1);
             // Start and end of each range are equal, which takes the random draw out of the
             // result.
             a->RangeStart = a->RangeEnd = vector3(10, 20, 30);
             a->SpeedRangeStart = a->SpeedRangeEnd = vector3(90, 0, -45);
             // Gives the object its starting angles and turning speed, which the trigger then
             // builds on.
             a->InitFXObject(s.stage->objects[0]);
         },
         [] {
             // 10 + 90 * 0.5 = 55, 20 + 0 = 20 and 30 - 45 * 0.5 = 7.5.
             Expect e;
             e.angles = vector3(55, 20, 7.5f);
             return e;
         }()},
        {"random displace on a line of zero length: P1 dt", zero, zero, zero, 0.5f,
         [](OneStage& s) {
             // A line point is P1 plus a random share of P2. With P2 zero the draw drops out, and
             // P1 * 0.5 gives (1, 2, 3).
             auto* a = s.AddAffector<CFXRandomDisplaceAffector>(2);
             a->RandomSpace = AFFECTOR_RANDOM_LINE;
             a->P1 = vector3(2, 4, 6);
             a->P2 = vector3();
         },
         D(1, 2, 3)},
        {"plane bounce: crossing reverses and halves the normal part", vector3(0, 5, 0),
         vector3(0, 1, 0), vector3(0, -20, 0), 0.1f,
         [](OneStage& s) { s.AddAffector<CFXPlaneBounceAffector>(3); }, V(0, 10, 0)},
        {"plane bounce: no crossing in this frame", zero, vector3(0, 1, 0), vector3(0, -5, 0), 0.1f,
         [](OneStage& s) { s.AddAffector<CFXPlaneBounceAffector>(3); }, V(0, -5, 0)},
        {"plane bounce: friction on the tangential part above the cutoff", zero, vector3(0, 1, 0),
         vector3(4, -20, 0), 0.1f,
         [](OneStage& s) {
             // The step of -20 * 0.1 = -2 takes the object from 1 above the plane to 1 below it.
             // The normal part -20 turns into 10, and the tangential 4 is scaled by 1 - 0.5 to 2.
             auto* a = s.AddAffector<CFXPlaneBounceAffector>(3);
             a->SetFriction(0.5f);
             a->SetCutoff(3.0f);  // |vt|^2 = 16 > 9
         },
         V(2, 10, 0)},
        {"plane bounce: tangential part at the cutoff keeps its speed", zero, vector3(0, 1, 0),
         vector3(4, -20, 0), 0.1f,
         [](OneStage& s) {
             // Here 16 > 16 is false, so friction is left out and the 4 survives. The comparison
             // has to stay strict.
             auto* a = s.AddAffector<CFXPlaneBounceAffector>(3);
             a->SetFriction(0.5f);
             a->SetCutoff(4.0f);
         },
         V(4, 10, 0)},
        {"rectangle bounce: hit inside the rectangle", zero, vector3(0.5f, 1, 0.5f),
         vector3(0, -20, 0), 0.1f,
         [](OneStage& s) {
             // A size of 2 by 2 reaches 1 to each side of the centre, so the crossing at x = 0.5,
             // z = 0.5 is a hit.
             s.AddAffector<CFXRectangleBounceAffector>(4)->SetRectSize(vector2(2, 2));
         },
         V(0, 10, 0)},
        {"rectangle bounce: crossing outside the rectangle", zero, vector3(3, 1, 0),
         vector3(0, -20, 0), 0.1f,
         [](OneStage& s) {
             // The object crosses the same plane, but at x = 3, beyond the half size of 1, so it
             // flies on unchanged.
             s.AddAffector<CFXRectangleBounceAffector>(4)->SetRectSize(vector2(2, 2));
         },
         V(0, -20, 0)},
        {"sphere bounce: entering bounces off the surface normal", zero, vector3(0, 3, 0),
         vector3(0, -20, 0), 0.1f,
         [](OneStage& s) { s.AddAffector<CFXSphereBounceAffector>(5)->SetRadius(2.0f); },
         V(0, 10, 0)},
        {"sphere bounce: at the centre the normal is +y and inward motion turns back",
         vector3(7, 7, 7), zero, vector3(1, -5, 0), 0.1f,
         [](OneStage& s) { s.AddAffector<CFXSphereBounceAffector>(5)->SetRadius(2.0f); },
         V(1, 5, 0)},
        {"plane sink: on the Direction side is inside and killed", vector3(0, -1, 0),
         vector3(0, 1.5f, 0), zero, 0.1f,
         [](OneStage& s) { s.AddAffector<CFXPlaneSinkAffector>(6); }, Off()},
        {"plane sink: below the plane stays", zero, vector3(0, -1, 0), zero, 0.1f,
         [](OneStage& s) { s.AddAffector<CFXPlaneSinkAffector>(6); }, V(0, 0, 0)},
        {"box sink: a corner counts as inside", zero, vector3(1, 1, 1), zero, 0.1f,
         [](OneStage& s) { s.AddAffector<CFXBoxSinkAffector>(7)->SetSize(2, 2, 2); }, Off()},
        {"box sink: just outside stays", zero, vector3(1.01f, 0, 0), zero, 0.1f,
         [](OneStage& s) { s.AddAffector<CFXBoxSinkAffector>(7)->SetSize(2, 2, 2); }, V(0, 0, 0)},
        {"sphere sink, kill outside: outside is killed", zero, vector3(3, 0, 0), zero, 0.1f,
         [](OneStage& s) {
             // Distance 3 against radius 2. With KillInside false the test is turned round and the
             // object outside goes.
             auto* a = s.AddAffector<CFXSphereSinkAffector>(8);
             a->SetRadius(2.0f);
             a->SetKillInside(false);
         },
         Off()},
        {"sphere sink, kill outside: inside stays", zero, vector3(1, 0, 0), zero, 0.1f,
         [](OneStage& s) {
             // The same sink with the object at distance 1, which must now survive.
             auto* a = s.AddAffector<CFXSphereSinkAffector>(8);
             a->SetRadius(2.0f);
             a->SetKillInside(false);
         },
         V(0, 0, 0)},
        {"orbit point: v += D k / (|D| + d^2 + eps)", vector3(10, 0, 0), vector3(3, 4, 0), zero,
         0.5f, [](OneStage& s) { s.AddAffector<CFXOrbitPointAffector>(9); },
         V(-3 * 5 / 30.1f, -4 * 5 / 30.1f, 0)},
        {"orbit point: beyond MaxRadius nothing", zero, vector3(3, 4, 0), zero, 0.5f,
         [](OneStage& s) { s.AddAffector<CFXOrbitPointAffector>(9)->SetMaxRadius(4.0f); },
         V(0, 0, 0)},
        {"orbit point: MaxRadius 1e15 is unlimited", zero, vector3(300, 400, 0), zero, 0.5f,
         [](OneStage& s) { s.AddAffector<CFXOrbitPointAffector>(9)->SetMaxRadius(1e15f); },
         V(-300 * 5 / 250500.0f, -400 * 5 / 250500.0f, 0)},
        {"orbit point: epsilon 0 at the centre is skipped, not NaN", zero, zero, zero, 0.5f,
         [](OneStage& s) { s.AddAffector<CFXOrbitPointAffector>(9)->SetEpsilon(0.0f); },
         V(0, 0, 0)},
        {"orbit line: pulled towards the nearest point of the axis", zero, vector3(3, 7, 4), zero,
         0.5f, [](OneStage& s) { s.AddAffector<CFXOrbitLineAffector>(10); },
         V(-3 * 5 / 30.1f, 0, -4 * 5 / 30.1f)},
        {"vortex: turned about +y by k / (d^2 + eps) through the displacement", vector3(5, 0, 0),
         vector3(2, 0, 0), zero, 0.1f, [](OneStage& s) { s.AddAffector<CFXVortexAffector>(11); },
         D(2 * (cosf(kTheta) - 1), 0, -2 * sinf(kTheta))},
        {"vortex: an object on the centre is left alone", zero, zero, zero, 0.1f,
         [](OneStage& s) { s.AddAffector<CFXVortexAffector>(11); }, D(0, 0, 0)},
    };
}

TEST(FXAffectors, EachTypeMatchesItsClosedForm) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A new stage for each row, so no affector or object carries over to the next.
        OneStage s(c.systemAt);
        // The object has to be added before setup runs, because the rotation row reads it from the
        // stage.
        CFXStageObject* o = s.Add(c.objectAt, c.velocity);
        c.setup(s);
        s.stage->TriggerAffectors(c.dt);
        fxtest::ExpectVec(o->velocity, c.want.velocity.x, c.want.velocity.y, c.want.velocity.z,
                          1e-4f);
        fxtest::ExpectVec(o->displacement, c.want.displacement.x, c.want.displacement.y,
                          c.want.displacement.z, 1e-4f);
        fxtest::ExpectVec(o->angles, c.want.angles.x, c.want.angles.y, c.want.angles.z, 1e-4f);
        EXPECT_EQ(o->worldObject->bEnabled, c.want.on);
        // A kill shows in two places, the world object's enabled flag and the stage object's
        // finished flag, and they have to agree.
        EXPECT_EQ(o->finished, !c.want.on);
        // Catches the NaN that 0 / 0 would give in the orbit row with epsilon 0 on the centre,
        // should its skip be lost.
        EXPECT_TRUE(std::isfinite(o->velocity.x) && std::isfinite(o->displacement.x));
    }
}

TEST(FXAffectors, VortexDisplacementPutsTheObjectOnTheTurnedPoint) {
    OneStage s(vector3(5, 0, 0));
    CFXStageObject* o = s.Add(vector3(2, 0, 0));
    s.AddAffector<CFXVortexAffector>(11);
    s.stage->TriggerAffectors(0.1f);
    // The trigger leaves the world position at (7, 0, 0), so the displacement is added by hand.
    // The sum is about (6.49, 0, -1.34).
    const vector3 p = o->worldObject->GetPosition() + o->displacement;
    // Still 2 from the centre (5, 0, 0), turned by theta about +y.
    fxtest::ExpectVec(p, 5 + 2 * cosf(kTheta), 0, -2 * sinf(kTheta), 1e-4f);
}

TEST(FXAffectors, RandomSpacesDrawInOrder) {
    struct Space {
        int space;
        // Their meaning depends on the space: start and offset for a line, two corners for a box,
        // centre and size for a rectangle, centre and radii for a sphere.
        vector3 p1, p2;
        // Takes four draws whatever the space; a lambda leaves unnamed those its space doesn't
        // use.
        std::function<vector3(float, float, float, float)> want;
    } spaces[] = {
        {AFFECTOR_RANDOM_LINE, vector3(1, 2, 3), vector3(4, 0, -2),
         [](float r, float, float, float) { return vector3(1 + 4 * r, 2, 3 - 2 * r); }},
        {AFFECTOR_RANDOM_BOX, vector3(-1, 0, 2), vector3(1, 10, 4),
         [](float a, float b, float c, float) { return vector3(-1 + 2 * a, 10 * b, 2 + 2 * c); }},
        {AFFECTOR_RANDOM_RECTANGLE, vector3(1, 5, 2), vector3(20, 10, 0),
         [](float a, float b, float, float) {
             // The rectangle lies flat at the height of P1, so the second size, P2.y = 10, spreads
             // along z.
             return vector3(1 + (a - 0.5f) * 20, 5, 2 + (b - 0.5f) * 10);
         }},
        {AFFECTOR_RANDOM_SPHERE, vector3(1, 1, 1), vector3(5, 3, 0),
         [](float a, float b, float c, float d) {
             // Three draws give the direction and the fourth the radius, from P2.y = 3 up to P2.x
             // = 5. Drawing the radius first would give other points for the same seed.
             vector3 u(a - 0.5f, b - 0.5f, c - 0.5f);
             u = u / u.len();
             return vector3(1, 1, 1) + u * (3 + d * 2);
         }},
    };
    for (const Space& sp : spaces) {
        SCOPED_TRACE(sp.space);
        CFXRandomDisplaceAffector a;
        a.RandomSpace = sp.space;
        a.P1 = sp.p1;
        a.P2 = sp.p2;
        // The expected draws are fetched before seeding, so whatever NthDraw does to the shared
        // generator can't shift the sequence tested below.
        const float r[4] = {fxtest::NthDraw(11, 0), fxtest::NthDraw(11, 1), fxtest::NthDraw(11, 2),
                            fxtest::NthDraw(11, 3)};
        // Must stay right before GenerateRandomVector, since any draw in between would move its
        // numbers along by one.
        srand48(11);
        vector3 v;
        a.GenerateRandomVector(v);
        const vector3 w = sp.want(r[0], r[1], r[2], r[3]);
        fxtest::ExpectVec(v, w.x, w.y, w.z, 1e-4f);
    }
    CFXRandomDisplaceAffector unknown;
    unknown.RandomSpace = 9;
    // Filled beforehand to show that an unknown space leaves the vector as it was. A caller has to
    // give it a value first.
    vector3 v(7, 8, 9);
    unknown.GenerateRandomVector(v);
    EXPECT_EQ(v, vector3(7, 8, 9));
}

TEST(FXAffectors, TestingKindsSkipSwitchedOffAndIgnoringObjectsOrbitsDoNot) {
    OneStage s;
    CFXStageObject* off = s.Add(vector3(3, 4, 0));
    off->worldObject->SetEnabled(false);
    CFXStageObject* ignoring = s.Add(vector3(3, 4, 0));
    ignoring->IgnoreAffectors = true;
    s.AddAffector<CFXLinearForceAffector>(0);
    s.stage->TriggerAffectors(1.0f);
    EXPECT_EQ(off->velocity, vector3());
    EXPECT_EQ(ignoring->velocity, vector3());
    // Takes the linear force away so that the second trigger shows the orbit affector alone.
    s.stage->RemoveAllAffectors();
    s.AddAffector<CFXOrbitPointAffector>(9);
    s.stage->TriggerAffectors(1.0f);
    // The pull is about -3 * 10 / 30.1, or -1, along x. The default linear force has no x part, so
    // it couldn't cause this.
    EXPECT_LT(off->velocity.x, 0.0f);
    EXPECT_LT(ignoring->velocity.x, 0.0f);
}

// Start 1 s, on 2 s, off 3 s: on exactly while (t - 1) mod 5 < 2, switching in the frame
// whose countdown reaches 0.
TEST(FXAffectors, StartDurationAndRepeatClock) {
    CFXLinearForceAffector a;
    a.SetDuration(2.0f);
    a.SetRepeatDelay(3.0f);
    a.SetStartTime(1.0f);
    // A quarter is exact in binary, so t and the countdowns pick up no rounding error and the
    // switch can be pinned to a single frame.
    const float dt = 0.25f;
    // 60 steps make 15 s: the delay of 1 s and then 2.8 cycles of 5 s.
    for (int n = 1; n <= 60; ++n) {
        // The clock has to run without objects too, so a null list must be accepted here.
        a.AffectFXObjects(nullptr, dt);
        const float t = n * dt;
        // On from t = 1 to 2.75, off from 3 to 5.75, and on again at 6.
        const bool want = t >= 1.0f && fmodf(t - 1.0f, 5.0f) < 2.0f;
        ASSERT_EQ(a.GetEnabled(), want) << "t = " << t;
    }
}

TEST(FXAffectors, ZeroMaximaMeanForeverAndNeverAgain) {
    // No duration is set, so it must still be on after 50 s.
    CFXLinearForceAffector always;
    always.SetStartTime(0.0f);
    for (int i = 0; i < 100; ++i) always.AffectFXObjects(nullptr, 0.5f);
    EXPECT_TRUE(always.GetEnabled());

    // Has a duration but no repeat delay: it goes off after 1 s and has to stay off for the other
    // 49.
    CFXLinearForceAffector once;
    once.SetDuration(1.0f);
    once.SetStartTime(0.0f);
    for (int i = 0; i < 100; ++i) once.AffectFXObjects(nullptr, 0.5f);
    EXPECT_FALSE(once.GetEnabled());
}

TEST(FXAffectors, FactoryTypesAndUnknownNumbers) {
    for (int t = 0; t < FX_AFFECTOR_TYPE_COUNT; ++t) {
        CFXObjectAffector* a = CreateFXObjectAffector(t);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetType(), t);
        // The factory hands over ownership, so each affector is deleted here through the base
        // pointer.
        delete a;
    }
    // The first number after the twelve types 0 to 11. Adding a type means moving this check
    // along.
    EXPECT_EQ(CreateFXObjectAffector(12), nullptr);
    EXPECT_EQ(CreateFXObjectAffector(-1), nullptr);
}

TEST(FXAffectors, PropertiesGoThroughTheSetters) {
    CFXPlaneBounceAffector a;
    CObjectProperties props;
    a.GetProperties(&props);
    props.SetValF("Bounce", "Friction", 0.25f);
    props.SetValVec3("Bounce", "PlaneDirection", vector3(0, 0, 3));
    props.SetValF("Affector", "StartTime", 2.0f);
    a.SetProperties(&props);
    // Friction is stored as its complement, 1 - 0.25.
    EXPECT_FLOAT_EQ(a.oneMinusFriction, 0.75f);
    EXPECT_EQ(a.PlaneDirection, vector3(0, 0, 1));  // normalised by the setter
    EXPECT_FALSE(a.GetEnabled());                   // a start delay switches it off
    EXPECT_FLOAT_EQ(a.startCountdown, 2.0f);
}

}  // namespace

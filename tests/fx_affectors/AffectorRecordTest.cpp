// Creation, timing, records, properties and scaling of all 29 affector types.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fx/core/ObjectProperties.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/affectors/AvoidAffectors.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/PairwiseAffectors.h"
#include "fx/particles/affectors/RandomAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"
#include "fx/particles/affectors/SpeedAffectors.h"
#include "tests/fx_affectors/AffectorTestSupport.h"

namespace {

using afftest::As;
using afftest::Make;

// Runs the same checks over each affector type number: creation, switching on and off by time, the
// saved record, the editor's property table and scaling. Affectors come from Make or from a
// particle system, are changed through fields, setters or a property table, and are then compared
// with what a save, a load or a second table gives back. Two tables carry the per-type knowledge:
// the record sizes, indexed by type number, and the editor rows, each with a function that reads
// the field it drives. A new type, field or row has to be entered there too, or the size and count
// checks fail.
std::vector<unsigned char> Bytes(const CStoreBuffer& b) {
    return std::vector<unsigned char>(b.data, b.data + b.length);
}

// Bytes of the base record: name "N" + 0, hidden flag, seven floats.
constexpr int kBaseRecordBytes = 2 + 1 + 7 * 4;

// Fields after the base record, in bytes, by type (from the record layout).
const int kOwnBytes[PARTICLE_AFFECTOR_TYPE_COUNT] = {
    16,     16, 13 + 12, 13 + 12, 13 + 4, 24 + 12, 24 + 20, 24 + 4, 24 + 12, 24 + 20,
    24 + 4, 12, 24,      36,      0,      36,      12,      12,     12,      28,
    28,     28, 28 + 24, 16,      20,     20,      16,      12,     32};

// A new affector starts enabled and with its hidden-in-editor flag set, whatever its type.
TEST(AffectorFactory, EveryTypeNumberAndNothingElse) {
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        auto a = Make(t);
        ASSERT_NE(a, nullptr) << t;
        EXPECT_EQ(a->GetType(), t);
        EXPECT_TRUE(a->GetEnabled());
        EXPECT_TRUE(a->bHiddenEd);
    }
    // Covers both sides of the valid range, including the first number past its end. The smallest
    // int is written as a difference because 2147483648 does not fit an int, so its negative
    // cannot be written directly.
    for (int t : {-1, -29, static_cast<int>(PARTICLE_AFFECTOR_TYPE_COUNT), 1000, -2147483647 - 1})
        EXPECT_EQ(NewParticleAffectorOfType(t), nullptr) << t;
}

TEST(AffectorFactory, TheSystemNamesSizesAndCountsThem) {
    CParticleSystem ps;
    // The size must be set before the affectors are added, since the system gives it to them as it
    // creates them.
    ps.SetSize(40, 20, 30);
    CParticleAffector* fader = ps.AddAffector(PARTICLE_AFFECTOR_COLOR_FADER);
    ASSERT_NE(fader, nullptr) << afftest::kNotWired;
    // The name is the type's name plus a number that counts over the whole system, not per type:
    // the box sink comes second and becomes BoxSink2, though it is the first of its kind.
    EXPECT_STREQ(fader->GetName(), "ColorFader1");
    auto* box = As<CBoxSinkAffector>(ps.AddAffector(PARTICLE_AFFECTOR_BOX_SINK));
    EXPECT_STREQ(box->GetName(), "BoxSink2");
    EXPECT_EQ(box->id, 2);
    EXPECT_EQ(box->GetSize(), vector3(40, 20, 30));
    EXPECT_EQ(As<CSphereSinkAffector>(ps.AddAffector(PARTICLE_AFFECTOR_SPHERE_SINK))->radius, 20);
    EXPECT_EQ(As<CSphereBounceAffector>(ps.AddAffector(PARTICLE_AFFECTOR_SPHERE_BOUNCE))->radius,
              20);
    EXPECT_EQ(As<CSphereAvoidAffector>(ps.AddAffector(PARTICLE_AFFECTOR_SPHERE_AVOID))->radius, 20);
    // The rectangle lies flat in the system's box: it takes the x and z extents, 40 and 30, and
    // leaves out the height of 20.
    EXPECT_EQ(
        As<CRectangleBounceAffector>(ps.AddAffector(PARTICLE_AFFECTOR_RECTANGLE_BOUNCE))->rectSize,
        vector2(40, 30));
    EXPECT_EQ(
        As<CRectangleAvoidAffector>(ps.AddAffector(PARTICLE_AFFECTOR_RECTANGLE_AVOID))->rectSize,
        vector2(40, 30));
    // A plane has no extent to take from the system. It is the eighth affector added, which gives
    // it the 8 in its name.
    auto* plane = As<CPlaneAvoidAffector>(ps.AddAffector(PARTICLE_AFFECTOR_PLANE_AVOID));
    EXPECT_EQ(plane->direction, vector3(0, 1, 0));  // keeps its defaults
    EXPECT_STREQ(plane->GetName(), "PlaneAvoid8");
    EXPECT_EQ(ps.AddAffector(PARTICLE_AFFECTOR_TYPE_COUNT), nullptr);
    EXPECT_EQ(ps.AddAffector(-1), nullptr);
    // The two refused types must neither add an entry nor use up a place in the count.
    EXPECT_EQ(ps.GetAffectorCount(), 8);
}

// Every concrete step runs the timing first: a start time of 0.25 s keeps the affector off
// for the first 0.125 s step and switches it on in the second; a 0.25 s duration then ends.
TEST(AffectorTiming, EveryTypeTimesItself) {
    // The times here are multiples of an eighth, which floats hold exactly, so the sums reach 0.25
    // without rounding and the switch falls on a known step.
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        SCOPED_TRACE(t);
        afftest::Pool pool;
        // One moving particle gives the affectors something to work on, so the timing is checked
        // on a step that is not empty.
        pool.Add(vector3(1, 2, 3), vector3(1, 0, 0));
        auto a = Make(t);
        a->SetStartTime(0.25f);
        a->SetDuration(0.25f, 0.25f);
        a->SetRepeatDelay(0.0f, 0.0f);
        // Setting a start time above zero switches the affector off at once, before any step has
        // run.
        EXPECT_FALSE(a->GetEnabled());
        a->AffectParticles(&pool.ps, 0.125f);
        EXPECT_FALSE(a->GetEnabled());
        // 0.125 + 0.125 reaches the start time of 0.25, so the affector comes on within this step.
        a->AffectParticles(&pool.ps, 0.125f);
        EXPECT_TRUE(a->GetEnabled());
        // The step in which it comes on counts at its full length.
        EXPECT_FLOAT_EQ(a->lastStep, 0.125f);
        // Two more steps of 0.125 use up the duration of 0.25.
        a->AffectParticles(&pool.ps, 0.125f);
        a->AffectParticles(&pool.ps, 0.125f);
        EXPECT_FALSE(a->GetEnabled());  // no repeat delay: off for good
        // Even a step far longer than the start time and duration together must not bring it back.
        a->AffectParticles(&pool.ps, 10.0f);
        EXPECT_FALSE(a->GetEnabled());
    }
}

// Saves an affector, loads it into a new one of the same type and saves that again. Name, start
// time and repeat delay are changed from their defaults first, so a load that left them alone
// would be noticed.
TEST(AffectorRecord, EveryTypeSavesLoadsAndRejectsEveryTruncation) {
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        SCOPED_TRACE(t);
        auto a = Make(t);
        a->SetName("N");
        a->SetStartTime(0.5f);
        a->SetRepeatDelay(1.0f, 1.0f);
        CStoreBuffer out;
        ASSERT_TRUE(a->Save(out));
        // A colour fader, for example, gives 31 base bytes plus 16 of its own, 47 in all. A speed
        // limit gives 31 alone.
        EXPECT_EQ(out.length, kBaseRecordBytes + kOwnBytes[t]);

        // Cuts the record at each length from 0 to one byte short, so the end falls inside and
        // between fields. Load has to report each of these, which means that no read may go
        // unchecked, the last one included.
        for (int cut = 0; cut < out.length; ++cut) {
            CStoreBuffer in;
            in.StoreBuffer(out.data, cut);
            // A new object for each cut, so nothing that a failed load may have filled in carries
            // over.
            auto b = Make(t);
            EXPECT_FALSE(b->Load(in)) << "cut at " << cut;
        }
        CStoreBuffer in;
        in.StoreBuffer(out.data, out.length);
        auto b = Make(t);
        ASSERT_TRUE(b->Load(in));
        // Load must use up the whole record, because records can follow one another in a buffer
        // and the next one starts where this one stops.
        EXPECT_EQ(in.BytesLeft(), 0);
        EXPECT_STREQ(b->GetName(), "N");
        CStoreBuffer again;
        ASSERT_TRUE(b->Save(again));
        // Comparing the bytes covers the fields that have no check of their own here.
        EXPECT_EQ(Bytes(again), Bytes(out));
    }
}

TEST(AffectorRecord, LoadedValuesAreUsedAsStored) {
    // A plane sink's direction is not normalised on load, the damp cutoffs derive their
    // squares, the bounce its friction factor and cutoff square.
    auto sink = Make(PARTICLE_AFFECTOR_PLANE_SINK);
    // Written to the field directly and not through the property table, so a vector of length 3
    // reaches the record.
    As<CPlaneSinkAffector>(sink.get())->direction = vector3(0, 3, 0);
    auto damp = Make(PARTICLE_AFFECTOR_DAMP_VELOCITY);
    // Setting the fields directly leaves the stored squares out of date in this object. The loaded
    // one must therefore work them out from the cutoffs it reads.
    As<CDampVelocityAffector>(damp.get())->lowCutoff = 5;
    As<CDampVelocityAffector>(damp.get())->highCutoff = 7;
    auto bounce = Make(PARTICLE_AFFECTOR_PLANE_BOUNCE);
    As<CParticleBounceAffector>(bounce.get())->friction = 0.25f;
    As<CParticleBounceAffector>(bounce.get())->cutoff = 3;
    CStoreBuffer b;
    // Three records go into one buffer, one after the other. A record is read without a search for
    // its start, so the loads below must follow the same order.
    ASSERT_TRUE(sink->Save(b) && damp->Save(b) && bounce->Save(b));
    auto sink2 = Make(PARTICLE_AFFECTOR_PLANE_SINK);
    auto damp2 = Make(PARTICLE_AFFECTOR_DAMP_VELOCITY);
    auto bounce2 = Make(PARTICLE_AFFECTOR_PLANE_BOUNCE);
    ASSERT_TRUE(sink2->Load(b) && damp2->Load(b) && bounce2->Load(b));
    EXPECT_EQ(As<CPlaneSinkAffector>(sink2.get())->direction, vector3(0, 3, 0));
    // The cutoffs 5 and 7 give squares of 25 and 49.
    EXPECT_EQ(As<CDampVelocityAffector>(damp2.get())->lowCutoffSquared, 25);
    EXPECT_EQ(As<CDampVelocityAffector>(damp2.get())->highCutoffSquared, 49);
    // The factor is one minus the friction, 1 - 0.25 = 0.75, and the cutoff of 3 gives 9.
    EXPECT_EQ(As<CParticleBounceAffector>(bounce2.get())->frictionFactor, 0.75f);
    EXPECT_EQ(As<CParticleBounceAffector>(bounce2.get())->cutoffSquared, 9);
}

// The speed limit's record is the base record alone (the layout files rely on), so its
// limits are not carried: a loaded one has the class defaults.
TEST(AffectorRecord, SpeedLimitKeepsItsLimitsOutOfTheFile) {
    auto a = Make(PARTICLE_AFFECTOR_SPEED_LIMIT);
    // Both limits are moved off their defaults, so the values after loading show whether the
    // record carried them.
    As<CSpeedLimitAffector>(a.get())->SetMinSpeed(2);
    As<CSpeedLimitAffector>(a.get())->SetMaxSpeed(4);
    CStoreBuffer b;
    ASSERT_TRUE(a->Save(b));
    auto base = Make(PARTICLE_AFFECTOR_COLOR_FADER);
    CStoreBuffer c;
    base->Save(c);
    // A colour fader's record is the base plus four floats, 16 bytes. Taking those off leaves the
    // length of the base record without writing that number here.
    EXPECT_EQ(b.length, c.length - 16);
    auto loaded = Make(PARTICLE_AFFECTOR_SPEED_LIMIT);
    ASSERT_TRUE(loaded->Load(b));
    // The values 2 and 4 set above are lost on the way: the loaded affector has 0.1 and 10.
    EXPECT_EQ(As<CSpeedLimitAffector>(loaded.get())->GetMinSpeed(), 0.1f);
    EXPECT_EQ(As<CSpeedLimitAffector>(loaded.get())->GetMaxSpeed(), 10.0f);
}

// Builds a sphere sink's record by hand, because the aim is a name longer than the one an affector
// keeps. The order of the calls is the record's layout: name, hidden flag, seven base floats,
// position, kill-inside flag, radius. Changing that layout means changing this test as well.
TEST(AffectorRecord, OverlongNameIsCutAndTheRestSkipped) {
    auto a = Make(PARTICLE_AFFECTOR_SPHERE_SINK);
    const std::string longName(70, 'x');
    CStoreBuffer b;
    b.StoreString(longName.c_str());
    b.StoreBool(false);
    for (int i = 0; i < 7; ++i) b.StoreFloat(0.0f);
    b.StoreFloat(1);
    b.StoreFloat(2);
    b.StoreFloat(3);
    b.StoreBool(false);
    b.StoreFloat(42);
    ASSERT_TRUE(a->Load(b));
    // Of the 70 characters 47 are kept.
    EXPECT_EQ(std::strlen(a->GetName()), 47u);
    // The right radius and position prove that the other 23 characters were read past. If they had
    // been left in the buffer, the later fields would have been taken from the middle of the name.
    EXPECT_EQ(As<CSphereSinkAffector>(a.get())->radius, 42);
    EXPECT_EQ(As<CSphereSinkAffector>(a.get())->position, vector3(1, 2, 3));
}

// A field's value as floats: a bool or enumeration as 0, 1, ..., vectors and colours by
// component.
std::vector<float> Floats(bool v) { return {v ? 1.0f : 0.0f}; }
// Serves the choice fields as well as plain integers. The compiler picks among these overloads by
// the member's type, so a row in the table below does not have to state it.
std::vector<float> Floats(int v) { return {static_cast<float>(v)}; }
std::vector<float> Floats(float v) { return {v}; }
std::vector<float> Floats(const vector2& v) { return {v.x, v.y}; }
std::vector<float> Floats(const vector3& v) { return {v.x, v.y, v.z}; }
// Components come in the order r, g, b, a, the order in which the tests list the wanted values.
std::vector<float> Floats(const color4& v) { return {v.r, v.g, v.b, v.a}; }

// An editor row after the six of the base ("Object"/"bHiddenEd" and the five "Affector"
// timing rows) and the field it must drive.
struct Row {
    // The type number selects the rows a test uses for one affector. Rows of one type must keep
    // the editor's order, since they are compared by index.
    int type;
    const char* category;
    const char* name;
    // A plain function pointer is enough, because the lambdas that fill it capture nothing.
    std::vector<float> (*field)(CParticleAffector*);
};
// Builds one row, with a lambda that casts the affector to its class and reads the member. The
// cast is not checked at run time, so the type and the class given must belong together. The
// member is named in code and not as text, so renaming a field breaks the build here instead of
// leaving a stale row.
#define ROW(type, Class, category, name, member)                                        \
    Row {                                                                               \
        PARTICLE_AFFECTOR_##type, category, name,                                       \
            [](CParticleAffector* a) { return Floats(static_cast<Class*>(a)->member); } \
    }
// Every type's rows in the order the editor shows them.
const Row kRows[] = {
    ROW(COLOR_FADER, CColorFaderAffector, "Color Fader", "R adjust", redAdjust),
    ROW(COLOR_FADER, CColorFaderAffector, "Color Fader", "G adjust", greenAdjust),
    ROW(COLOR_FADER, CColorFaderAffector, "Color Fader", "B adjust", blueAdjust),
    ROW(COLOR_FADER, CColorFaderAffector, "Color Fader", "A adjust", alphaAdjust),
    ROW(LINEAR_FORCE, CLinearForceAffector, "Linear Force", "ForceVector", forceVector),
    ROW(LINEAR_FORCE, CLinearForceAffector, "Linear Force", "ForceApply", forceApplication),
    ROW(PLANE_SINK, CPlaneSinkAffector, "Sink", "bKillInside", killInside),
    ROW(PLANE_SINK, CPlaneSinkAffector, "Sink", "Position", position),
    ROW(PLANE_SINK, CPlaneSinkAffector, "Sink", "Direction", direction),
    ROW(BOX_SINK, CBoxSinkAffector, "Sink", "bKillInside", killInside),
    ROW(BOX_SINK, CBoxSinkAffector, "Sink", "Position", position),
    ROW(BOX_SINK, CBoxSinkAffector, "Sink", "BoxSize", size),
    ROW(SPHERE_SINK, CSphereSinkAffector, "Sink", "bKillInside", killInside),
    ROW(SPHERE_SINK, CSphereSinkAffector, "Sink", "Position", position),
    ROW(SPHERE_SINK, CSphereSinkAffector, "Sink", "SphereRadius", radius),
    ROW(PLANE_BOUNCE, CPlaneBounceAffector, "Bounce", "Friction", friction),
    ROW(PLANE_BOUNCE, CPlaneBounceAffector, "Bounce", "Resilience", resilience),
    ROW(PLANE_BOUNCE, CPlaneBounceAffector, "Bounce", "Cutoff", cutoff),
    ROW(PLANE_BOUNCE, CPlaneBounceAffector, "Bounce", "Position", position),
    ROW(PLANE_BOUNCE, CPlaneBounceAffector, "Bounce", "PlaneDirection", direction),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "Friction", friction),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "Resilience", resilience),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "Cutoff", cutoff),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "Position", position),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "PlaneDirection", direction),
    ROW(RECTANGLE_BOUNCE, CRectangleBounceAffector, "Bounce", "RectSize", rectSize),
    ROW(SPHERE_BOUNCE, CSphereBounceAffector, "Bounce", "Friction", friction),
    ROW(SPHERE_BOUNCE, CSphereBounceAffector, "Bounce", "Resilience", resilience),
    ROW(SPHERE_BOUNCE, CSphereBounceAffector, "Bounce", "Cutoff", cutoff),
    ROW(SPHERE_BOUNCE, CSphereBounceAffector, "Bounce", "Position", position),
    ROW(SPHERE_BOUNCE, CSphereBounceAffector, "Bounce", "SphereRadius", radius),
    ROW(PLANE_AVOID, CPlaneAvoidAffector, "Avoid", "Magnitude", magnitude),
    ROW(PLANE_AVOID, CPlaneAvoidAffector, "Avoid", "Epsilon", epsilon),
    ROW(PLANE_AVOID, CPlaneAvoidAffector, "Avoid", "LookAhead", lookAhead),
    ROW(PLANE_AVOID, CPlaneAvoidAffector, "Avoid", "Position", position),
    ROW(PLANE_AVOID, CPlaneAvoidAffector, "Avoid", "PlaneDirection", direction),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "Magnitude", magnitude),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "Epsilon", epsilon),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "LookAhead", lookAhead),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "Position", position),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "PlaneDirection", direction),
    ROW(RECTANGLE_AVOID, CRectangleAvoidAffector, "Avoid", "RectSize", rectSize),
    ROW(SPHERE_AVOID, CSphereAvoidAffector, "Avoid", "Magnitude", magnitude),
    ROW(SPHERE_AVOID, CSphereAvoidAffector, "Avoid", "Epsilon", epsilon),
    ROW(SPHERE_AVOID, CSphereAvoidAffector, "Avoid", "LookAhead", lookAhead),
    ROW(SPHERE_AVOID, CSphereAvoidAffector, "Avoid", "Position", position),
    ROW(SPHERE_AVOID, CSphereAvoidAffector, "Avoid", "SphereRadius", radius),
    ROW(PARTICLE_SIZE, CParticleSizeAffector, "ParticleSize Adjust", "Adjust", sizeAdjust),
    ROW(PARTICLE_SIZE, CParticleSizeAffector, "ParticleSize Adjust", "MinSize", minSize),
    ROW(PARTICLE_SIZE, CParticleSizeAffector, "ParticleSize Adjust", "MaxSize", maxSize),
    ROW(ORBIT_POINT, COrbitPointAffector, "Orbit", "Center", orbitCenter),
    ROW(ORBIT_POINT, COrbitPointAffector, "Orbit", "Magnitude", magnitude),
    ROW(ORBIT_POINT, COrbitPointAffector, "Orbit", "MaxRadius", maxRadius),
    ROW(ORBIT_POINT, COrbitPointAffector, "Orbit", "Epsilon", epsilon),
    ROW(ORBIT_LINE, COrbitLineAffector, "Orbit", "Center", orbitCenter),
    ROW(ORBIT_LINE, COrbitLineAffector, "Orbit", "Magnitude", magnitude),
    ROW(ORBIT_LINE, COrbitLineAffector, "Orbit", "MaxRadius", maxRadius),
    ROW(ORBIT_LINE, COrbitLineAffector, "Orbit", "Epsilon", epsilon),
    ROW(ORBIT_LINE, COrbitLineAffector, "Orbit", "Axis", orbitAxis),
    ROW(SPEED_LIMIT, CSpeedLimitAffector, "Speed Limit", "MinSpeed", minSpeed),
    ROW(SPEED_LIMIT, CSpeedLimitAffector, "Speed Limit", "MaxSpeed", maxSpeed),
    ROW(VORTEX, CVortexAffector, "Vortex", "Center", vortexCenter),
    ROW(VORTEX, CVortexAffector, "Vortex", "Axis", vortexAxis),
    ROW(VORTEX, CVortexAffector, "Vortex", "Magnitude", magnitude),
    ROW(VORTEX, CVortexAffector, "Vortex", "MaxRadius", maxRadius),
    ROW(VORTEX, CVortexAffector, "Vortex", "Epsilon", epsilon),
    ROW(FOLLOW_PARTICLE, CFollowParticleAffector, "InterParticleForce", "Magnitude", magnitude),
    ROW(FOLLOW_PARTICLE, CFollowParticleAffector, "InterParticleForce", "MaxRadius", maxRadius),
    ROW(FOLLOW_PARTICLE, CFollowParticleAffector, "InterParticleForce", "Epsilon", epsilon),
    ROW(PARTICLE_GRAVITATE, CParticleGravitateAffector, "InterParticleForce", "Magnitude",
        magnitude),
    ROW(PARTICLE_GRAVITATE, CParticleGravitateAffector, "InterParticleForce", "MaxRadius",
        maxRadius),
    ROW(PARTICLE_GRAVITATE, CParticleGravitateAffector, "InterParticleForce", "Epsilon", epsilon),
    ROW(MATCH_VELOCITY, CMatchVelocityAffector, "InterParticleForce", "Magnitude", magnitude),
    ROW(MATCH_VELOCITY, CMatchVelocityAffector, "InterParticleForce", "MaxRadius", maxRadius),
    ROW(MATCH_VELOCITY, CMatchVelocityAffector, "InterParticleForce", "Epsilon", epsilon),
    ROW(RANDOM_DISPLACE, CRandomDisplaceAffector, "RandomSpace", "SpaceType", randomSpace),
    ROW(RANDOM_DISPLACE, CRandomDisplaceAffector, "RandomSpace", "P1", p1),
    ROW(RANDOM_DISPLACE, CRandomDisplaceAffector, "RandomSpace", "P2", p2),
    ROW(RANDOM_ACCEL, CRandomAccelAffector, "RandomSpace", "SpaceType", randomSpace),
    ROW(RANDOM_ACCEL, CRandomAccelAffector, "RandomSpace", "P1", p1),
    ROW(RANDOM_ACCEL, CRandomAccelAffector, "RandomSpace", "P2", p2),
    ROW(RANDOM_VELOCITY, CRandomVelocityAffector, "RandomSpace", "SpaceType", randomSpace),
    ROW(RANDOM_VELOCITY, CRandomVelocityAffector, "RandomSpace", "P1", p1),
    ROW(RANDOM_VELOCITY, CRandomVelocityAffector, "RandomSpace", "P2", p2),
    ROW(JET, CJetAffector, "RandomSpace", "SpaceType", randomSpace),
    ROW(JET, CJetAffector, "RandomSpace", "P1", p1),
    ROW(JET, CJetAffector, "RandomSpace", "P2", p2),
    ROW(JET, CJetAffector, "Jet", "Center", jetCenter),
    ROW(JET, CJetAffector, "Jet", "Magnitude", magnitude),
    ROW(JET, CJetAffector, "Jet", "MaxRadius", maxRadius),
    ROW(JET, CJetAffector, "Jet", "Epsilon", epsilon),
    ROW(TARGET_VELOCITY, CTargetVelocityAffector, "Target", "Velocity", targetVelocity),
    ROW(TARGET_VELOCITY, CTargetVelocityAffector, "Target", "Scale", scale),
    ROW(TARGET_COLOR, CTargetColorAffector, "Target", "Color", targetColor),
    ROW(TARGET_COLOR, CTargetColorAffector, "Target", "Scale", scale),
    ROW(DAMP_VELOCITY, CDampVelocityAffector, "DampVelocity", "Damping", damping),
    ROW(DAMP_VELOCITY, CDampVelocityAffector, "DampVelocity", "LowCutoff", lowCutoff),
    ROW(DAMP_VELOCITY, CDampVelocityAffector, "DampVelocity", "HighCutoff", highCutoff),
    ROW(ROTATION, CParticleRotationAffector, "Rotation", "SpeedRangeStart",
        rotationSpeedRangeStart),
    ROW(ROTATION, CParticleRotationAffector, "Rotation", "SpeedRangeEnd", rotationSpeedRangeEnd),
    ROW(ROTATION, CParticleRotationAffector, "Rotation", "RangeStart", rotationRangeStart),
    ROW(ROTATION, CParticleRotationAffector, "Rotation", "RangeEnd", rotationRangeEnd),
    ROW(PARTICLE_SPEED, CParticleSpeedAffector, "ParticleSpeed Adjust", "Adjust", speedAdjust),
    ROW(PARTICLE_SPEED, CParticleSpeedAffector, "ParticleSpeed Adjust", "MinSpeed", minSpeed),
    ROW(PARTICLE_SPEED, CParticleSpeedAffector, "ParticleSpeed Adjust", "MaxSpeed", maxSpeed),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Center", explosionCenter),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Magnitude", magnitude),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Velocity", velocity),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Sharpness", sharpness),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Age", age),
    ROW(EXPLOSION, CExplosionAffector, "Explosion", "Epsilon", epsilon),
};
#undef ROW

// Changes one row to a value of its own, applies the table and reads that row's field:
// it must hold the value set, and the fields of the type's other rows must not move.
TEST(AffectorProperties, EveryRowDrivesTheFieldItNames) {
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        // Pointers into the static table are enough: the table outlives the test, and their order
        // stays that of the table.
        std::vector<const Row*> rows;
        for (const Row& r : kRows)
            if (r.type == t) rows.push_back(&r);
        auto shown = Make(t);
        CObjectProperties order;
        shown->GetProperties(&order);
        // Six base rows come first, so a colour fader with its four rows shows ten. The check is
        // fatal because the loop below indexes by this count. It also catches a row added to the
        // editor but not to the table above.
        ASSERT_EQ(order.GetCount(), 6 + static_cast<int>(rows.size())) << t;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_STREQ(order.GetPropertyCategory(6 + int(i)), rows[i]->category) << t;
            EXPECT_STREQ(order.GetPropertyName(6 + int(i)), rows[i]->name) << t;
        }

        for (const Row* row : rows) {
            SCOPED_TRACE(std::string(row->category) + "/" + row->name);
            // Starts from a new affector for each row, so a change made for one row cannot hide or
            // cause a change in another.
            auto a = Make(t);
            // Remembers the type's own fields before the change; later the untouched ones are
            // compared with these values.
            std::vector<std::vector<float>> before;
            for (const Row* r : rows) before.push_back(r->field(a.get()));
            CObjectProperties props;
            a->GetProperties(&props);
            // Points into the table itself. The wanted value must therefore be taken from it
            // before a SetVal call changes the entry.
            CObjectProperty* p = props.FindProperty(row->category, row->name);
            ASSERT_NE(p, nullptr);
            std::vector<float> want;
            switch (p->type) {
                case PROPERTY_BOOL:
                    // Turns the flag over, so the result differs from the start whichever default
                    // the type has.
                    want = {p->intValue ? 0.0f : 1.0f};
                    props.SetValB(row->category, row->name, !p->intValue);
                    break;
                case PROPERTY_FLOAT:
                    // The same float goes into the table and into the comparison, so exact
                    // equality can be asked for.
                    want = {p->floatValue + 0.5f};
                    props.SetValF(row->category, row->name, want[0]);
                    break;
                case PROPERTY_VEC2:
                    props.SetValVec2(row->category, row->name, vector2(2.5f, 3.5f));
                    want = {2.5f, 3.5f};
                    break;
                case PROPERTY_VEC3: {
                    // A unit vector other than the current one, so that the rows that
                    // normalise keep it as set.
                    const bool z = props.GetValVec3(row->category, row->name) == vector3(0, 0, 1);
                    props.SetValVec3(row->category, row->name,
                                     z ? vector3(1, 0, 0) : vector3(0, 0, 1));
                    want = z ? std::vector<float>{1, 0, 0} : std::vector<float>{0, 0, 1};
                    break;
                }
                case PROPERTY_COLOR:
                    // These components are exact in binary, so they come back without rounding.
                    props.SetValColor(row->category, row->name, color4(0.25f, 0.5f, 0.75f, 0));
                    want = {0.25f, 0.5f, 0.75f, 0.0f};
                    break;
                case PROPERTY_ENUM: {
                    // Takes the next choice and wraps after the last one, so the index stays valid
                    // and differs from the current one as long as there are at least two choices.
                    // With three choices, 2 would give (2 + 1) % 3 = 0.
                    const int next = (p->intValue + 1) % p->choices.Count();
                    props.SetValEnum(row->category, row->name, next);
                    want = {static_cast<float>(next)};
                    break;
                }
                default:
                    // A row of a new kind has to be given a case here. FAIL leaves the test at
                    // once, so no comparison runs with an empty wanted value.
                    FAIL() << "unexpected row type " << p->type;
            }
            // Hands over the whole table, although only one row in it was changed.
            a->SetProperties(&props);
            // A new random space (box to rectangle here) brings its own points:
            // (0, 0, 0) and (20, 20, 0).
            const bool newSpace = std::string(row->name) == "SpaceType";
            // Goes through all rows of the type, not just the changed one. This is how a row wired
            // to a neighbour's field shows up: its own field stays put and another one moves.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::string other = rows[i]->name;
                if (rows[i] == row)
                    EXPECT_EQ(rows[i]->field(a.get()), want);
                else if (newSpace && other == "P1")
                    EXPECT_EQ(rows[i]->field(a.get()), (std::vector<float>{0, 0, 0}));
                else if (newSpace && other == "P2")
                    EXPECT_EQ(rows[i]->field(a.get()), (std::vector<float>{20, 20, 0}));
                else
                    EXPECT_EQ(rows[i]->field(a.get()), before[i]) << other << " moved";
            }
        }
    }
}

// Changes every row of a type's table, applies the table and reads it again: each changed
// value must come back, so every row shows the field it
// drives (base rows included).
TEST(AffectorProperties, EveryTypeReadsEachChangedRowBack) {
    // Changes all rows of one table together, where the test before changes one at a time. It
    // therefore also shows whether one row's setter undoes what another row has set.
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        SCOPED_TRACE(t);
        auto a = Make(t);
        CObjectProperties props;
        a->GetProperties(&props);
        // Starts at row 0, so the six base rows are included; they have no entry in the table of
        // fields.
        for (int i = 0; i < props.GetCount(); ++i) {
            const char* c = props.GetPropertyCategory(i);
            const char* n = props.GetPropertyName(i);
            CObjectProperty* p = props.GetProperty(i);
            switch (p->type) {
                case PROPERTY_BOOL:
                    props.SetValB(c, n, !p->intValue);
                    break;
                case PROPERTY_FLOAT:
                    props.SetValF(c, n, p->floatValue + 0.5f);
                    break;
                case PROPERTY_VEC2:
                    props.SetValVec2(c, n, vector2(2.5f, 3.5f));
                    break;
                case PROPERTY_VEC3: {
                    // Unit vectors, so the rows that normalise keep them as set.
                    const vector3 v = props.GetValVec3(c, n) == vector3(0, 0, 1) ? vector3(1, 0, 0)
                                                                                 : vector3(0, 0, 1);
                    props.SetValVec3(c, n, v);
                    break;
                }
                case PROPERTY_COLOR:
                    props.SetValColor(c, n, color4(0.25f, 0.5f, 0.75f, 0));
                    break;
                case PROPERTY_ENUM:
                    // Steps to the next choice and wraps to 0 after the last.
                    props.SetValEnum(c, n, (p->intValue + 1) % p->choices.Count());
                    break;
                default:
                    // Reports the row but goes on, so the other rows of the type are still
                    // checked.
                    ADD_FAILURE() << "unexpected row type " << p->type;
                    break;
            }
            // A value equal to the old one would make the read-back below prove nothing, so the
            // table itself must confirm that the row changed.
            EXPECT_TRUE(props.IsModified(c, n)) << c << "/" << n;
        }
        // For the random types this sets a new space together with both points. The new space
        // brings points of its own, yet the ones from the table must be there at the end, so they
        // have to be applied after the space.
        a->SetProperties(&props);
        // Read into a second table, since the first one would only return the values that were put
        // into it.
        CObjectProperties back;
        a->GetProperties(&back);
        // Fatal, because the loop reads both tables with the same index.
        ASSERT_EQ(back.GetCount(), props.GetCount());
        for (int i = 0; i < props.GetCount(); ++i) {
            const CObjectProperty* want = props.GetProperty(i);
            const CObjectProperty* got = back.GetProperty(i);
            SCOPED_TRACE(std::string(want->category) + "/" + want->name);
            EXPECT_EQ(got->intValue, want->intValue);
            EXPECT_EQ(got->floatValue, want->floatValue);
            // Compares all four components whatever the row's type; the ones a type does not use
            // must agree as well.
            for (int k = 0; k < 4; ++k) EXPECT_EQ(got->vec[k], want->vec[k]);
        }
        a->GetProperties(nullptr);  // a null table does nothing
        a->SetProperties(nullptr);
    }
}

// Changes values through the table where the affector must do more than store them: derive a
// second value, bring a vector to unit length, or turn a choice's name into its number.
TEST(AffectorProperties, SettersRunThroughTheirRules) {
    CObjectProperties props;
    auto bounce = Make(PARTICLE_AFFECTOR_RECTANGLE_BOUNCE);
    bounce->GetProperties(&props);
    props.SetValF("Bounce", "Friction", 0.5f);
    props.SetValF("Bounce", "Cutoff", 2.0f);
    props.SetValVec3("Bounce", "PlaneDirection", vector3(0, 0, 2));
    props.SetValVec2("Bounce", "RectSize", vector2(3, 4));
    bounce->SetProperties(&props);
    auto* rb = As<CRectangleBounceAffector>(bounce.get());
    // Derived values must follow the edited ones: 1 - 0.5 = 0.5 for the friction and 2 * 2 = 4 for
    // the cutoff.
    EXPECT_EQ(rb->frictionFactor, 0.5f);
    EXPECT_EQ(rb->cutoffSquared, 4.0f);
    // The direction (0, 0, 2) was set through the table and comes back at unit length. A direction
    // loaded from a plane sink's record is kept as it is.
    EXPECT_EQ(rb->direction, vector3(0, 0, 1));
    EXPECT_EQ(rb->rectSize, vector2(3, 4));

    CObjectProperties rp;
    auto rnd = Make(PARTICLE_AFFECTOR_JET);
    rnd->GetProperties(&rp);
    EXPECT_EQ(rp.GetValEnumI("RandomSpace", "SpaceType"), 1);
    // Chooses by number; the linear force further down chooses by name.
    rp.SetValEnum("RandomSpace", "SpaceType", 3);
    rp.SetValF("Jet", "MaxRadius", 7.0f);
    rnd->SetProperties(&rp);
    EXPECT_EQ(As<CJetAffector>(rnd.get())->GetRandomSpace(), 3);
    EXPECT_EQ(As<CJetAffector>(rnd.get())->GetP2(), vector3(5, 10, 0));  // sphere defaults
    // The random space rows and the jet's own rows sit in one table, and both groups must be
    // applied by the single call.
    EXPECT_EQ(As<CJetAffector>(rnd.get())->GetMaxRadius(), 7.0f);

    CObjectProperties lp;
    auto line = Make(PARTICLE_AFFECTOR_ORBIT_LINE);
    line->GetProperties(&lp);
    lp.SetValVec3("Orbit", "Axis", vector3(3, 0, 0));
    line->SetProperties(&lp);
    // An axis of length 3 is brought to length 1, as the bounce direction is.
    EXPECT_EQ(As<COrbitLineAffector>(line.get())->orbitAxis, vector3(1, 0, 0));

    CObjectProperties fp;
    auto force = Make(PARTICLE_AFFECTOR_LINEAR_FORCE);
    force->GetProperties(&fp);
    EXPECT_STREQ(fp.GetValEnum("Linear Force", "ForceApply"), "ADD");
    fp.SetValEnum("Linear Force", "ForceApply", "AVERAGE");
    force->SetProperties(&fp);
    // The name AVERAGE stands for choice 0, which is what the field holds.
    EXPECT_EQ(As<CLinearForceAffector>(force.get())->forceApplication, 0);

    CObjectProperties dp;
    auto damp = Make(PARTICLE_AFFECTOR_DAMP_VELOCITY);
    damp->GetProperties(&dp);
    dp.SetValF("DampVelocity", "HighCutoff", 3.0f);
    damp->SetProperties(&dp);
    // An edited cutoff of 3 must renew the square the affector keeps beside it: 9.
    EXPECT_EQ(As<CDampVelocityAffector>(damp.get())->highCutoffSquared, 9.0f);

    CObjectProperties sp;
    auto limit = Make(PARTICLE_AFFECTOR_SPEED_LIMIT);
    limit->GetProperties(&sp);
    sp.SetValF("Speed Limit", "MaxSpeed", 4.0f);
    limit->SetProperties(&sp);
    EXPECT_EQ(As<CSpeedLimitAffector>(limit.get())->GetMaxSpeed(), 4.0f);
}

// Scales one affector of several kinds. Sizes, positions and radii follow the factor, while
// magnitudes and axes must keep their values.
TEST(AffectorScaling, LengthsScaleAndRatesDoNot) {
    auto box = Make(PARTICLE_AFFECTOR_BOX_SINK);
    As<CBoxSinkAffector>(box.get())->position = vector3(1, 2, 3);
    box->ScaleParticleSystem(2);
    // The default box of 10 on each side doubles to 20, and the position is scaled about the
    // origin.
    EXPECT_EQ(As<CBoxSinkAffector>(box.get())->size, vector3(20, 20, 20));
    EXPECT_EQ(As<CBoxSinkAffector>(box.get())->position, vector3(2, 4, 6));

    auto rect = Make(PARTICLE_AFFECTOR_RECTANGLE_AVOID);
    rect->ScaleParticleSystem(0.5f);
    // Half of the default 10 by 10. The magnitude is a strength and not a length, so it stays at
    // 500.
    EXPECT_EQ(As<CRectangleAvoidAffector>(rect.get())->rectSize, vector2(5, 5));
    EXPECT_EQ(As<CRectangleAvoidAffector>(rect.get())->magnitude, 500.0f);

    auto jet = Make(PARTICLE_AFFECTOR_JET);
    jet->ScaleParticleSystem(2);
    auto* j = As<CJetAffector>(jet.get());
    // The radius doubles from 100 to 200, while the magnitude below stays at 100.
    EXPECT_EQ(j->maxRadius, 200.0f);
    EXPECT_EQ(j->p1, vector3(-10, -10, -10));
    EXPECT_EQ(j->magnitude, 100.0f);

    auto speed = Make(PARTICLE_AFFECTOR_PARTICLE_SPEED);
    speed->ScaleParticleSystem(2);
    EXPECT_EQ(As<CParticleSpeedAffector>(speed.get())->minSpeed, 2.0f);
    EXPECT_EQ(As<CParticleSpeedAffector>(speed.get())->maxSpeed, 3.0f);  // only the minimum

    auto orbit = Make(PARTICLE_AFFECTOR_ORBIT_LINE);
    orbit->ScaleParticleSystem(3);
    EXPECT_EQ(As<COrbitLineAffector>(orbit.get())->maxRadius, 300.0f);
    // The axis gives a direction only; scaling it by 3 would spoil its unit length.
    EXPECT_EQ(As<COrbitLineAffector>(orbit.get())->orbitAxis, vector3(0, 1, 0));

    auto gravity = Make(PARTICLE_AFFECTOR_PARTICLE_GRAVITATE);
    gravity->ScaleParticleSystem(2);
    EXPECT_EQ(As<CParticleGravitateAffector>(gravity.get())->maxRadius, 200.0f);

    auto boom = Make(PARTICLE_AFFECTOR_EXPLOSION);
    boom->ScaleParticleSystem(2);
    EXPECT_EQ(As<CExplosionAffector>(boom.get())->velocity, 1.0f);
}

TEST(AffectorTiming, ExplosionAgeSurvivesARestart) {
    CParticleSystem ps;
    ps.SetMaxParticles(4, true);
    CParticleAffector* a = ps.AddAffector(PARTICLE_AFFECTOR_EXPLOSION);
    ASSERT_NE(a, nullptr) << afftest::kNotWired;
    // Four steps of 0.25 make an age of 1. The age must grow with the affector's steps and not
    // with the particles it finds.
    for (int i = 0; i < 4; ++i) ps.TriggerAffectors(0.25f);  // no particles: still ages
    EXPECT_FLOAT_EQ(As<CExplosionAffector>(a)->age, 1.0f);
    ps.Restart(true);
    ps.TriggerAffectors(0.25f);
    // The age carries on from 1 to 1.25; if the restart had set it back, it would be 0.25 here.
    EXPECT_FLOAT_EQ(As<CExplosionAffector>(a)->age, 1.25f);
}

}  // namespace

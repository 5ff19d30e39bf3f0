/*
 * Checks that values edited through a property set reach the particle system, world object and
 * emitters in the range or unit that each one stores. Each test fills a CObjectProperties from a
 * live object, overwrites some rows by group and row name, hands the set back, then reads the
 * object's own fields. The same set is refilled when a test moves on to another object.
 */
#include <gtest/gtest.h>

#include "fx/core/ObjectProperties.h"
#include "fx/particles/AreaEmitters.h"
#include "fx/particles/LineEmitter.h"
#include "fx/particles/ParticleSystem.h"

namespace {

TEST(Properties, WorldAndDisplayRowsClampOnReadBack) {
    CParticleSystem ps;
    CObjectProperties props;
    ps.GetObjectProperties(&props);
    EXPECT_EQ(props.GetPropertyFlags(0), 2);  // Name: shown only
    EXPECT_STREQ(props.GetPropertyName(0), "Name");
    EXPECT_TRUE(props.IsValid("Particle System", "ParticlesOrientation"));
    // The values from here on lie outside their ranges on purpose: -5 and -1 come back as 0, 1.5
    // as 1, and 5000 particles as 200.
    props.SetValF("Display", "CullDistance", -5.0f);
    props.SetValF("Display", "Transparency", 1.5f);
    props.SetValVec3("Movement", "Position", vector3(1, 2, 3));
    props.SetValI("Particle System", "MaxParticles", 5000);
    props.SetValF("Particle System", "InitialForwardTime", -1.0f);
    // PSysSize is the full extent of the box, so 10, 20, 30 gives a maximum corner of 5, 10, 15.
    props.SetValVec3("Particle System", "PSysSize", vector3(10, 20, 30));
    ps.SetObjectProperties(&props, false);
    EXPECT_EQ(ps.cullDistance, 0.0f);
    EXPECT_EQ(ps.transparency, 1.0f);
    EXPECT_EQ(ps.position, vector3(1, 2, 3));
    EXPECT_EQ(ps.GetMaxParticles(), 200);
    EXPECT_EQ(ps.initialForwardTime, 0.0f);
    EXPECT_EQ(ps.bbox.vMax, vector3(5, 10, 15));
}

TEST(Properties, RotationRowRoundTripsInDegrees) {
    CWorldObject o;
    o.SetRotObjectSpace(vector3(0.0f, 0.0f, 30.0f));
    CObjectProperties props;
    o.GetObjectProperties(&props);
    const vector3 r = props.GetValRot("Movement", "Rotation");
    // Near, not equal, because the angle has been through a quaternion and back.
    EXPECT_NEAR(r.z, 30.0f, 1e-3f);
    CWorldObject back;
    back.SetObjectProperties(&props, true);
    EXPECT_NEAR(back.objectRotation.z, o.objectRotation.z, 1e-5f);
    EXPECT_NEAR(back.objectRotation.w, o.objectRotation.w, 1e-5f);
}

TEST(Properties, EmitterRowsGoThroughTheSetters) {
    CParticleSystem ps;
    ps.AddEmitter(PARTICLE_EMITTER_RING);
    CObjectProperties props;
    ASSERT_TRUE(ps.GetEmitterProperties(0, &props));
    EXPECT_FALSE(ps.GetEmitterProperties(1, &props));
    EXPECT_TRUE(props.IsValid("Area Emitter", "InnerSize"));
    props.SetValF("Emitter", "Angle", 45.0f);
    // Both parts end just inside 0 to 1: -1 becomes 0.001 and 2 becomes 0.999.
    props.SetValVec2("Area Emitter", "InnerSize", vector2(-1.0f, 2.0f));
    props.SetValF("Emitter", "StartTime", 3.0f);
    ASSERT_TRUE(ps.SetEmitterProperties(0, &props));
    auto* ring = static_cast<CRingEmitter*>(ps.GetEmitter(0));
    // The row is in degrees and the field in radians, so 45 is stored as about 0.785.
    EXPECT_NEAR(ring->angle, 45.0f * 0.0174533f, 1e-6f);
    EXPECT_NEAR(ring->innerSize.x, 0.001f, 1e-6f);
    EXPECT_NEAR(ring->innerSize.y, 0.999f, 1e-6f);
    // The start time of 3 leaves the emitter switched off once the set is applied.
    EXPECT_FALSE(ring->GetEnabled());
    // A line ignores a negative constant distance.
    CLineEmitter line;
    line.GetProperties(&props);
    props.SetValF("Line", "ConstDist", -2.0f);
    props.SetValEnum("Line", "Distribution", 2);
    line.SetProperties(&props);
    EXPECT_EQ(line.constDist, 1.0f);
    EXPECT_EQ(line.distribution, 2);
}

}  // namespace

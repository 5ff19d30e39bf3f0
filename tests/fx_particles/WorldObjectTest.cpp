/*
 * Checks the base object of the effect classes: its saved record, rotation and position maths,
 * clock, and what Destroy leaves behind, followed by the fields a renderable object adds. Records
 * are laid out by hand with the RecordWriter helpers and then read by Load, so a mistake made
 * alike in Save and Load still shows. The position tests build parent chains from plain fields and
 * setters and compare GetPosition with hand-worked points or with the world matrix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/WorldObject.h"
#include "tests/fx_particles/RecordWriter.h"

namespace {

using namespace recordtest;

// Counts SetPaused calls so Restart can be seen to go through the virtual.
class PauseProbe : public CWorldObject {
  public:
    // Forwards to the base so that the probe still pauses like a plain object while it counts.
    void SetPaused(bool b) override {
        ++pausedCalls;
        lastPaused = b;
        CWorldObject::SetPaused(b);
    }
    int pausedCalls = 0;
    // Starts true, so reading false proves that a call with false has arrived.
    bool lastPaused = true;
};

vector3 Rotate(const quaternion& q, const vector3& v) { return q * v; }

TEST(WorldObject, RecordIs108BytesAndReservedFlagsAreIgnored) {
    CStoreBuffer a, b;
    WorldRecord(a, 42, 10.0f, 20.0f, false);
    WorldRecord(b, 42, 10.0f, 20.0f, true);
    // 4 for the id, 5 flags, 4 for the cull distance, 24 for two positions, 16 for a rotation, 28
    // for the parent's position and rotation, 24 for the box and 3 reserved flags make 108.
    EXPECT_EQ(a.length, 108);
    CWorldObject oa, ob;
    ASSERT_TRUE(oa.Load(a));
    ASSERT_TRUE(ob.Load(b));
    // Load has to use up the whole record, because a derived class reads its own fields from where
    // this one stops.
    EXPECT_EQ(a.BytesLeft(), 0);
    EXPECT_EQ(ob.id, 42u);
    EXPECT_TRUE(ob.bCullInFogOfWar);
    EXPECT_FLOAT_EQ(ob.cullDistance, 1500.0f);
    EXPECT_EQ(ob.position, vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(ob.bbox.vMax, vector3(5.0f, 6.0f, 7.0f));
    EXPECT_TRUE(ob.objectMatrixDirty);
    // Saving either gives the bytes of the record with the reserved flags false.
    CStoreBuffer sa, sb;
    ASSERT_TRUE(oa.Save(sa));
    ASSERT_TRUE(ob.Save(sb));
    ASSERT_EQ(sa.length, 108);
    ASSERT_EQ(sb.length, 108);
    EXPECT_EQ(0, memcmp(sa.data, a.data, 108));
    // Compared with a, not b: the reserved flags that came in as true go out as false.
    EXPECT_EQ(0, memcmp(sb.data, a.data, 108));
}

TEST(WorldObject, ShortRecordFails) {
    CStoreBuffer a;
    WorldRecord(a, 1, 0, 0);
    // Cuts off just the last reserved flag. Its value is ignored, but its byte must be there.
    a.length = 107;
    CWorldObject o;
    EXPECT_FALSE(o.Load(a));
}

TEST(WorldObject, RotationAnglesWrapIntoOneTurn) {
    CWorldObject a, b;
    // 360 and 720 wrap to 0 and -90 wraps to 270, which gives the angles of b.
    a.SetRotObjectSpace(vector3(360.0f, -90.0f, 720.0f));
    b.SetRotObjectSpace(vector3(0.0f, 270.0f, 0.0f));
    const vector3 v(1.0f, 2.0f, 3.0f);
    // Compares turned vectors, not quaternion parts, since q and -q are the same rotation.
    const vector3 ra = Rotate(a.objectRotation, v), rb = Rotate(b.objectRotation, v);
    EXPECT_NEAR(ra.x, rb.x, 1e-4f);
    EXPECT_NEAR(ra.y, rb.y, 1e-4f);
    EXPECT_NEAR(ra.z, rb.z, 1e-4f);
    // 270 degrees about y takes x onto +z (right-handed).
    const vector3 x = Rotate(b.objectRotation, vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(x.z, 1.0f, 1e-5f);
    EXPECT_TRUE(a.objectMatrixDirty);
}

TEST(WorldObject, NonFiniteAndHugeAnglesEnd) {
    CWorldObject a;
    // Floats near 1e30 are about 7.6e22 apart, so taking 360 off again and again would never
    // change the value. The wrap must end without counting on that.
    a.SetRotObjectSpace(vector3(NAN, INFINITY, 1e30f));
    EXPECT_TRUE(std::isfinite(a.objectRotation.w));
}

TEST(WorldObject, PositionWithoutParentAddsObjectPosition) {
    CWorldObject o;
    o.objectPosition = vector3(1.0f, 2.0f, 3.0f);
    o.SetPosWorldSpace(vector3(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(o.GetPosition(), vector3(11.0f, 22.0f, 33.0f));
    EXPECT_EQ(o.worldPosition, vector3(11.0f, 22.0f, 33.0f));
}

TEST(WorldObject, PositionGoesThroughTheParentChain) {
    CWorldObject root, child;
    root.SetPosWorldSpace(vector3(100.0f, 0.0f, 0.0f));
    root.SetRotObjectSpace(vector3(0.0f, 0.0f, 90.0f));  // x onto y
    child.parent = &root;
    child.parentPosition = vector3(10.0f, 0.0f, 0.0f);
    // Plain writes to parent and parentPosition raise no flag, so the matrix is marked stale by
    // hand.
    child.objectMatrixDirty = true;
    const vector3 p = child.GetPosition();
    // The child's offset of 10 along x is turned onto y by the root.
    EXPECT_NEAR(p.x, 100.0f, 1e-4f);
    EXPECT_NEAR(p.y, 10.0f, 1e-4f);
}

// The position is the translation column of the world matrix to the bit, whatever the chain:
// three levels, each turned about all three axes and offset by awkward amounts.
TEST(WorldObject, PositionIsTheWorldMatrixTranslation) {
    CWorldObject a, b, c;
    a.SetPosWorldSpace(vector3(384.3f, -512.7f, 3.1f));
    a.SetRotObjectSpace(vector3(17.0f, 211.0f, 33.3f));
    a.objectPosition = vector3(0.37f, 5.5f, -1.9f);
    b.parent = &a;
    b.parentPosition = vector3(-7.77f, 12.1f, 0.013f);
    b.parentRotation.SetRotateXYZ(0.4f, -1.3f, 2.2f);
    b.SetRotObjectSpace(vector3(95.0f, 1.5f, 300.0f));
    b.objectPosition = vector3(3.3f, -0.1f, 9.0f);
    c.parent = &b;
    c.parentPosition = vector3(1e-3f, 61.29f, -8.5f);
    c.SetRotObjectSpace(vector3(45.0f, 45.0f, 45.0f));
    c.objectPosition = vector3(-2.2f, 0.7f, 4.4f);
    for (CWorldObject* o : {&a, &b, &c}) {
        const matrix44 W = o->GetWorldMatrix();
        const vector3 p = o->GetPosition();
        // An exact compare: GetPosition has to do its float operations in an order that rounds
        // like the matrix product. Simplifying either one alone can break this.
        EXPECT_EQ(p.x, W.m[0][3]);
        EXPECT_EQ(p.y, W.m[1][3]);
        EXPECT_EQ(p.z, W.m[2][3]);
    }
}

TEST(WorldObject, DisabledTickKeepsTheClockAndRestartResetsIt) {
    PauseProbe o;
    o.Tick(0.5f);
    EXPECT_FLOAT_EQ(o.totalTime, 0.5f);
    o.SetEnabled(false);
    o.Tick(0.5f);
    EXPECT_FLOAT_EQ(o.totalTime, 0.5f);
    o.SetPaused(true);
    // SetPaused(true) was counted too, so the count is cleared to leave just the call made by
    // Restart.
    o.pausedCalls = 0;
    o.Restart(false);
    EXPECT_FLOAT_EQ(o.totalTime, 0.0f);
    EXPECT_FLOAT_EQ(o.lastStep, 0.0f);
    EXPECT_EQ(o.pausedCalls, 1);
    EXPECT_FALSE(o.lastPaused);
}

TEST(WorldObject, DestroyKeepsBoxAndKind) {
    CWorldObject o;
    o.objectType = 17;
    o.bbox = bbox3(vector3(-1, -1, -1), vector3(1, 1, 1));
    o.SetName("abc");
    o.id = 9;
    o.SetPosWorldSpace(vector3(1, 2, 3));
    o.Destroy();
    // Destroy clears the id, name and position, but code that reuses the object must set the kind
    // and box anew.
    EXPECT_EQ(o.objectType, 17);
    EXPECT_EQ(o.bbox.vMax, vector3(1, 1, 1));
    EXPECT_EQ(o.id, 0u);
    EXPECT_STREQ(o.name, "");
    EXPECT_EQ(o.position, vector3());
}

TEST(RenderableObject, RecordOrderAndTransparencyClamp) {
    CStoreBuffer b;
    WorldRecord(b, 1, 0, 0);
    // These fields follow straight after the 108 bytes of the world record.
    RenderableFields(b, true);  // transparent, unlit, cast shadows false, full bright true
    CRenderableObject o;
    ASSERT_TRUE(o.Load(b));
    EXPECT_TRUE(o.bTransparent);
    EXPECT_TRUE(o.bUnlit);
    EXPECT_FALSE(o.bCastShadows);
    EXPECT_TRUE(o.bFullBright);
    EXPECT_FLOAT_EQ(o.transparency, 0.75f);
    o.SetTransparency(1.5f);
    EXPECT_FLOAT_EQ(o.transparency, 1.0f);
    o.SetTransparency(-2.0f);
    EXPECT_FLOAT_EQ(o.transparency, 0.0f);
}

}  // namespace

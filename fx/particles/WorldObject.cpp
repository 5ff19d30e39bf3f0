/*
 * Keeps an object's placement and clock and turns them into matrices on demand. Setters and Load
 * only raise dirty flags; the Update methods rebuild a cached matrix when its flag is up, and
 * GetWorldMatrix and GetPosition refresh every link as they climb the parent chain. Load and Save
 * walk the same fields in the same order, so the two must change together.
 */
#include "fx/particles/WorldObject.h"

#include <cmath>

#include "fx/core/FixedName.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"

namespace {

// The offset sits in the fourth column, so in a product of these matrices the right-hand factor
// acts first.
matrix44 Translation(const vector3& t) {
    matrix44 m = matrix44::IDENTITY;
    m.m[0][3] = t.x;
    m.m[1][3] = t.y;
    m.m[2][3] = t.z;
    return m;
}

matrix44 Rotation(const quaternion& q) {
    matrix44 m;
    q.ToRotationMatrix(m);
    return m;
}

// Degrees into [0, 360); a value that is not finite counts as 0.
float WrapDegrees(float a) {
    if (!std::isfinite(a)) return 0.0f;
    // fmodf keeps the sign of its first argument: -450 becomes -90 here and 270 on the next line.
    a = fmodf(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which lies outside
    // the range.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

// The chain stops at the first failed read and leaves the later components as they were.
bool GetQuat(CStoreBuffer& b, quaternion& q) {
    return b.GetFloat(q.x) && b.GetFloat(q.y) && b.GetFloat(q.z) && b.GetFloat(q.w);
}

bool StoreQuat(CStoreBuffer& b, const quaternion& q) {
    return b.StoreFloat(q.x) && b.StoreFloat(q.y) && b.StoreFloat(q.z) && b.StoreFloat(q.w);
}

}  // namespace

CWorldObject::CWorldObject()
    : objectMatrix(matrix44::IDENTITY), controllersMatrix(matrix44::IDENTITY) {
    bbox = bbox3(vector3(), vector3());
}

void CWorldObject::SetName(const char* text) { CopyFixedName(name, text); }

void CWorldObject::SetRotObjectSpace(const vector3& degrees) {
    // Degrees to radians after the wrap: 450 becomes 90 and then about 1.5708.
    const float x = WrapDegrees(degrees.x) * 0.017453292f;
    const float y = WrapDegrees(degrees.y) * 0.017453292f;
    const float z = WrapDegrees(degrees.z) * 0.017453292f;
    objectRotation.SetRotateXYZ(x, y, z);
    objectMatrixDirty = true;
}

// A dirty controllers matrix is reset to identity, which is neutral in the product that
// UpdateObjectSpaceTransMatrix builds.
void CWorldObject::UpdateControllersTransMatrix() {
    if (!controllersMatrixDirty) return;
    controllersMatrix = matrix44::IDENTITY;
    controllersMatrixDirty = false;
}

// Rebuilds only when the flag is up, so code that writes objectPosition, a rotation or `parent`
// directly must also set objectMatrixDirty.
void CWorldObject::UpdateObjectSpaceTransMatrix() {
    if (!objectMatrixDirty) return;
    // This matrix is a factor of the product below and has to be current first.
    UpdateControllersTransMatrix();
    const matrix44 R = Rotation(objectRotation);
    const matrix44 T = Translation(objectPosition);
    // Without a parent these stay identity, and the stored parent position and rotation have no
    // effect.
    matrix44 Rp = matrix44::IDENTITY, Tp = matrix44::IDENTITY;
    if (parent) {
        Rp = Rotation(parentRotation);
        Tp = Translation(parentPosition);
    }
    // Read from right to left: own rotation, own offset, controllers, parent rotation, parent
    // offset. With objectPosition (10, 0, 0), parentPosition (0, 5, 0) and no rotations, the local
    // origin lands at (10, 5, 0).
    objectMatrix = Tp.concatenate(Rp).concatenate(controllersMatrix).concatenate(T).concatenate(R);
    objectMatrixDirty = false;
}

matrix44 CWorldObject::GetWorldMatrix() {
    UpdateObjectSpaceTransMatrix();
    matrix44 M = objectMatrix;
    CWorldObject* root = this;
    // A chain is a few levels deep (a stage object in its FX system); the bound only guards
    // against a parent cycle.
    for (int depth = 0; root->parent && depth < 64; ++depth) {
        root = root->parent;
        root->UpdateObjectSpaceTransMatrix();
        M = root->objectMatrix.concatenate(M);
    }
    // Only the topmost object's `position` counts; for an object without a parent that is its own.
    return Translation(root->position).concatenate(M);
}

vector3 CWorldObject::GetPosition() {
    // Only the translation column of GetWorldMatrix() is needed: the column of a product is
    // the left matrix times the right one's column, summed in the same order as
    // matrix44::concatenate, so the result is the same to the bit at a quarter of the work
    // (every affector asks for it every step).
    UpdateObjectSpaceTransMatrix();
    // The fourth entry is carried along because it multiplies each ancestor's translation column.
    float col[4] = {objectMatrix.m[0][3], objectMatrix.m[1][3], objectMatrix.m[2][3],
                    objectMatrix.m[3][3]};
    auto apply = [&col](const matrix44& m) {
        // Every row reads all four old entries of col, so the results are collected apart and
        // copied back afterwards.
        float out[4];
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m.m[r][k] * col[k];
            out[r] = sum;
        }
        for (int r = 0; r < 4; ++r) col[r] = out[r];
    };
    CWorldObject* root = this;
    for (int depth = 0; root->parent && depth < 64; ++depth) {
        root = root->parent;
        root->UpdateObjectSpaceTransMatrix();
        apply(root->objectMatrix);
    }
    apply(Translation(root->position));
    worldPosition = vector3(col[0], col[1], col[2]);
    return worldPosition;
}

// Only bEnabled stops the clock here; a disabled object also leaves its cached matrices as they
// are.
void CWorldObject::Tick(float dt) {
    if (!bEnabled) return;
    lastStep = dt;
    totalTime += dt;
    UpdateControllersTransMatrix();
    UpdateObjectSpaceTransMatrix();
}

void CWorldObject::Restart(bool) {
    lastStep = 0.0f;
    totalTime = 0.0f;
    // The call is virtual, so a subclass that overrides SetPaused also takes part in a restart.
    // bEnabled is left alone.
    SetPaused(false);
}

// Resets the object in place and frees nothing; `parent` is merely dropped because it is not
// owned. The box, the culling settings, the editor flags and objectType keep their values.
void CWorldObject::Destroy() {
    id = 0;
    parent = nullptr;
    name[0] = '\0';
    bEnabled = true;
    bPaused = false;
    lastStep = totalTime = 0.0f;
    objectMatrixDirty = controllersMatrixDirty = true;
    position = objectPosition = parentPosition = vector3();
    objectRotation = parentRotation = quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// After a failed read the fields already read keep their new values, so a false result means a
// partly loaded object. The name and the parent are not in the record.
bool CWorldObject::Load(CStoreBuffer& b) {
    bool reserved = false;
    const bool ok = b.GetULong(id) && b.GetBool(bEnabled) && b.GetBool(bHiddenEd) &&
                    b.GetBool(bIgnorePickObjEd) && b.GetBool(bCullInFogOfWar) &&
                    b.GetBool(bCullByDistance) && b.GetFloat(cullDistance) &&
                    GetVec3(b, position) && GetVec3(b, objectPosition) &&
                    GetQuat(b, objectRotation) && GetVec3(b, parentPosition) &&
                    GetQuat(b, parentRotation) && GetVec3(b, bbox.vMin) && GetVec3(b, bbox.vMax) &&
                    b.GetBool(reserved) && b.GetBool(reserved) && b.GetBool(reserved);
    // Runs after a failure too, so the corners follow whatever vMin and vMax now hold.
    bbox.UpdateCorners();
    objectMatrixDirty = controllersMatrixDirty = true;
    return ok;
}

bool CWorldObject::Save(CStoreBuffer& b) {
    // Fills the three trailing flags that Load reads and drops. Without them, everything a
    // subclass stores next would be read from the wrong place.
    const bool no = false;
    return b.StoreULong(id) && b.StoreBool(bEnabled) && b.StoreBool(bHiddenEd) &&
           b.StoreBool(bIgnorePickObjEd) && b.StoreBool(bCullInFogOfWar) &&
           b.StoreBool(bCullByDistance) && b.StoreFloat(cullDistance) && StoreVec3(b, position) &&
           StoreVec3(b, objectPosition) && StoreQuat(b, objectRotation) &&
           StoreVec3(b, parentPosition) && StoreQuat(b, parentRotation) &&
           StoreVec3(b, bbox.vMin) && StoreVec3(b, bbox.vMax) && b.StoreBool(no) &&
           b.StoreBool(no) && b.StoreBool(no);
}

// The stored order puts bCastShadows before bFullBright, unlike the declarations in the class;
// Save must match this order, not theirs.
bool CRenderableObject::Load(CStoreBuffer& b) {
    return CWorldObject::Load(b) && b.GetBool(bTransparent) && b.GetBool(bUnlit) &&
           b.GetBool(bCastShadows) && b.GetBool(bFullBright) && b.GetFloat(transparency);
}

bool CRenderableObject::Save(CStoreBuffer& b) {
    return CWorldObject::Save(b) && b.StoreBool(bTransparent) && b.StoreBool(bUnlit) &&
           b.StoreBool(bCastShadows) && b.StoreBool(bFullBright) && b.StoreFloat(transparency);
}

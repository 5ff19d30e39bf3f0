#pragma once

#include "fx/core/BBox3.h"
#include "fx/core/Matrix44.h"
#include "fx/core/Node.h"
#include "fx/core/Quaternion.h"
#include "fx/core/Vector3.h"

class CStoreBuffer;
class CMaterial;
class CObjectProperties;

// Root of the playable effects objects: name and id, enabled flag, position and rotations,
// box, cached transforms and a frame clock (seconds). Positions are in points.
class CWorldObject : public CNode {
  public:
    // objectType values
    static constexpr int kTypeParticleSystem = 4;
    static constexpr int kTypeFXSystem = 17;

    CWorldObject();
    virtual ~CWorldObject() = default;

    virtual bool Load(CStoreBuffer& buf);
    virtual bool Save(CStoreBuffer& buf);
    virtual void Destroy();
    virtual void Tick(float dt);
    // The editable rows ("Object", "Movement", "Display"); a null table does nothing. The
    // setter reads back the rows the table reports modified, or all of them.
    virtual void GetObjectProperties(CObjectProperties* props);
    virtual void SetObjectProperties(CObjectProperties* props, bool all);
    virtual void Restart(bool all);
    virtual void Render() {}
    virtual void SetEnabled(bool b) { bEnabled = b; }
    virtual void SetPaused(bool b) { bPaused = b; }

    void SetPosWorldSpace(const vector3& p) {
        position = p;
        objectMatrixDirty = true;
    }
    // Angles in degrees, each brought into [0, 360) first.
    void SetRotObjectSpace(const vector3& degrees);
    // The position in the world through the parent chain; also kept in worldPosition.
    vector3 GetPosition();
    // The whole world transform: parents' object matrices, then the root's position.
    matrix44 GetWorldMatrix();
    void UpdateObjectSpaceTransMatrix();
    void UpdateControllersTransMatrix();
    void SetName(const char* text);
    const char* GetName() const { return name; }

    char name[48] = {};
    bool bEnabled = true;
    bool bPaused = false;
    bool bHiddenEd = false;
    bool bIgnorePickObjEd = false;
    bool bCullInFogOfWar = false;
    bool bCullByDistance = true;
    float cullDistance = 2000.0f;  // points
    vector3 parentPosition;
    quaternion parentRotation;
    vector3 objectPosition;
    quaternion objectRotation;
    vector3 position;
    vector3 worldPosition;
    bbox3 bbox;
    matrix44 objectMatrix;
    matrix44 controllersMatrix;
    bool objectMatrixDirty = true;
    bool controllersMatrixDirty = true;
    float lastStep = 0.0f;   // seconds
    float totalTime = 0.0f;  // seconds
    int objectType = 0;
    unsigned int id = 0;
    CWorldObject* parent = nullptr;  // not owned
};

// Adds the display flags and a transparency (0-1).
class CRenderableObject : public CWorldObject {
  public:
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetObjectProperties(CObjectProperties* props) override;
    void SetObjectProperties(CObjectProperties* props, bool all) override;
    virtual CMaterial* GetMaterial() { return nullptr; }
    void SetTransparency(float t) { transparency = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

    bool bTransparent = false;  // additive blending when drawn
    bool bUnlit = false;
    bool bFullBright = false;
    bool bCastShadows = false;
    float transparency = 1.0f;
};

/*
 * Declares a family of affectors that switch stage objects off by where they are. The abstract
 * base keeps the side to kill and the position, and runs the loop; each derived shape answers the
 * inside test and stores, loads and edits its own dimension. A new shape needs its own IsInside,
 * and overrides of the four storage and property methods that call the base first.
 */
#pragma once

#include "fx/system/FXObjectAffector.h"

// Switches objects off for good when they are inside its shape (bKillInside) or outside it.
class CFXSinkAffector : public CFXObjectAffector {
  public:
    explicit CFXSinkAffector(int affectorType) : CFXObjectAffector(affectorType) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetKillInside(bool b) { bKillInside = b; }
    virtual bool GetKillInside() const { return bKillInside; }
    virtual void SetPosition(const vector3& p) { Position = p; }
    virtual vector3 GetPosition() const { return Position; }
    // Called for each object that is not skipped. An implementation must add the owner's position
    // to Position itself, because the base passes the object alone.
    virtual bool IsInside(CFXStageObject* object) = 0;

    // True disables what is inside; false keeps the inside and disables the rest.
    bool bKillInside = true;
    // Relative to the owner's position, so the shape moves with the system.
    vector3 Position;
};

// The half-space on the Direction side of the plane through Position, the plane included.
class CFXPlaneSinkAffector : public CFXSinkAffector {
  public:
    CFXPlaneSinkAffector() : CFXSinkAffector(FX_AFFECTOR_PLANE_SINK) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    bool IsInside(CFXStageObject* object) override;
    // Normalises d before it is kept, so GetDirection may return a different length from the one
    // passed in.
    virtual void SetDirection(const vector3& d);
    virtual vector3 GetDirection() const { return Direction; }

    vector3 Direction{0.0f, 1.0f, 0.0f};
};

// An axis-aligned box of BoxSize centred at Position, its faces included.
class CFXBoxSinkAffector : public CFXSinkAffector {
  public:
    CFXBoxSinkAffector() : CFXSinkAffector(FX_AFFECTOR_BOX_SINK) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    bool IsInside(CFXStageObject* object) override;
    virtual void SetSize(float x, float y, float z) { BoxSize = vector3(x, y, z); }
    virtual vector3 GetSize() const { return BoxSize; }

    vector3 BoxSize{10.0f, 10.0f, 10.0f};
};

// A ball of SphereRadius around Position, its surface included.
class CFXSphereSinkAffector : public CFXSinkAffector {
  public:
    CFXSphereSinkAffector() : CFXSinkAffector(FX_AFFECTOR_SPHERE_SINK) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    bool IsInside(CFXStageObject* object) override;
    virtual void SetRadius(float r) { SphereRadius = r; }
    virtual float GetRadius() const { return SphereRadius; }

    float SphereRadius = 10.0f;
};

#pragma once

#include "fx/core/Vector4.h"
#include "fx/system/FXObjectAffector.h"

// Makes objects that hit a surface bounce: the normal part of the velocity is reversed and
// scaled by Resilience, the tangential part slowed by Friction when faster than Cutoff
// (points/s).
class CFXBounceAffector : public CFXObjectAffector {
  public:
    explicit CFXBounceAffector(int affectorType) : CFXObjectAffector(affectorType) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetPosition(const vector3& p) { Position = p; }
    virtual vector3 GetPosition() const { return Position; }
    virtual void SetFriction(float f);
    virtual float GetFriction() const { return Friction; }
    virtual void SetResilience(float r) { Resilience = r; }
    virtual float GetResilience() const { return Resilience; }
    virtual void SetCutoff(float c);
    virtual float GetCutoff() const { return Cutoff; }
    virtual void BounceObject(CFXStageObject* object) = 0;

    // The bounce off a surface of unit normal n.
    void Respond(vector3& v, const vector3& n) const;

    float Friction = 0.0f;
    float Resilience = 0.5f;
    float Cutoff = 0.0f;
    vector3 Position;
    float cutoffSquared = 0.0f;
    float oneMinusFriction = 1.0f;
};

// An endless plane through Position with normal PlaneDirection.
class CFXPlaneBounceAffector : public CFXBounceAffector {
  public:
    CFXPlaneBounceAffector() : CFXBounceAffector(FX_AFFECTOR_PLANE_BOUNCE) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void BounceObject(CFXStageObject* object) override;

    virtual void SetDirection(const vector3& d);
    virtual vector3 GetDirection() const { return PlaneDirection; }

    vector3 PlaneDirection{0.0f, 1.0f, 0.0f};

  protected:
    explicit CFXPlaneBounceAffector(int affectorType) : CFXBounceAffector(affectorType) {}
    // Whether the object crosses the plane in this frame; a and b are its signed heights
    // now and after the frame.
    bool Crosses(CFXStageObject* object, const vector3& K, float& a, float& b);
};

// A rectangle of RectSize (x along x, y along z) centred at Position in the plane.
class CFXRectangleBounceAffector : public CFXPlaneBounceAffector {
  public:
    CFXRectangleBounceAffector() : CFXPlaneBounceAffector(FX_AFFECTOR_RECTANGLE_BOUNCE) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void BounceObject(CFXStageObject* object) override;

    virtual void SetRectSize(const vector2& s) { RectSize = s; }
    virtual vector2 GetRectSize() const { return RectSize; }

    vector2 RectSize{10.0f, 10.0f};
};

// A sphere of SphereRadius around Position: objects entering bounce off; objects inside
// moving inwards are turned back.
class CFXSphereBounceAffector : public CFXBounceAffector {
  public:
    CFXSphereBounceAffector() : CFXBounceAffector(FX_AFFECTOR_SPHERE_BOUNCE) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void BounceObject(CFXStageObject* object) override;

    virtual void SetRadius(float r) { SphereRadius = r; }
    virtual float GetRadius() const { return SphereRadius; }

    float SphereRadius = 10.0f;
};

#pragma once

#include "fx/system/FXObjectAffector.h"

// Pulls every object of the stage (on or off) towards Center, more weakly with distance;
// objects at or beyond MaxRadius are left alone unless MaxRadius is unlimited.
class CFXOrbitPointAffector : public CFXObjectAffector {
  public:
    CFXOrbitPointAffector() : CFXObjectAffector(FX_AFFECTOR_ORBIT_POINT) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetOrbitCenter(const vector3& c) { Center = c; }
    vector3 GetOrbitCenter() const { return Center; }
    void SetMagnitude(float m) { Magnitude = m; }
    float GetMagnitude() const { return Magnitude; }
    void SetMaxRadius(float r) { MaxRadius = r; }
    float GetMaxRadius() const { return MaxRadius; }
    void SetEpsilon(float e) { Epsilon = e; }
    float GetEpsilon() const { return Epsilon; }

    vector3 Center;
    float Magnitude = 10.0f;
    float Epsilon = 0.1f;
    float MaxRadius = 100.0f;

  protected:
    explicit CFXOrbitPointAffector(int affectorType) : CFXObjectAffector(affectorType) {}
    // The pull vector from the object at P towards the attractor (K the attractor point).
    virtual vector3 PullVector(const vector3& P, const vector3& K) const { return K - P; }
};

// As the orbit point, towards the nearest point of the line through Center along Axis.
class CFXOrbitLineAffector : public CFXOrbitPointAffector {
  public:
    CFXOrbitLineAffector() : CFXOrbitPointAffector(FX_AFFECTOR_ORBIT_LINE) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetOrbitAxis(const vector3& a);
    vector3 GetOrbitAxis() const { return Axis; }

    vector3 Axis{0.0f, 1.0f, 0.0f};

  protected:
    vector3 PullVector(const vector3& P, const vector3& K) const override;
};

// Turns every object of the stage about the axis through Center by Magnitude * dt /
// (d^2 + Epsilon) radians, through its displacement; the velocity is left as it is.
class CFXVortexAffector : public CFXObjectAffector {
  public:
    CFXVortexAffector() : CFXObjectAffector(FX_AFFECTOR_VORTEX) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetVortexCenter(const vector3& c) { Center = c; }
    vector3 GetVortexCenter() const { return Center; }
    void SetVortexAxis(const vector3& a) { Axis = a; }
    vector3 GetVortexAxis() const { return Axis; }
    void SetMagnitude(float m) { Magnitude = m; }
    float GetMagnitude() const { return Magnitude; }
    void SetMaxRadius(float r) { MaxRadius = r; }
    float GetMaxRadius() const { return MaxRadius; }
    void SetEpsilon(float e) { Epsilon = e; }
    float GetEpsilon() const { return Epsilon; }

    vector3 Center;
    vector3 Axis{0.0f, 1.0f, 0.0f};
    float Magnitude = 30.0f;
    float Epsilon = 0.1f;
    float MaxRadius = 100.0f;
};

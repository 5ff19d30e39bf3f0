#pragma once

#include "fx/particles/ParticleEmitter.h"

// The point emitter and the shapes with a size. Sizes are in points; the half-axes are
// (width/2, 0, 0), (0, height/2, 0), (0, 0, depth/2) and do not follow the direction.

class CPointEmitter : public CParticleEmitter {
  public:
    CPointEmitter() { type = PARTICLE_EMITTER_POINT; }
    int GetEmissionCount(float h) override { return GenConstantEmissionCount(h); }
    void InitParticle(CParticle* p) override;
};

class CAreaEmitter : public CParticleEmitter {
  public:
    int GetEmissionCount(float h) override { return GenConstantEmissionCount(h); }
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void SetDirection(const vector3& d) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetSize(const vector3& size);
    virtual void SetSize(float w, float h, float d) { SetSize(vector3(w, h, d)); }
    virtual void SetWidth(float w) { SetSize(vector3(w, areaSize.y, areaSize.z)); }
    virtual float GetWidth() const { return areaSize.x; }
    virtual void SetHeight(float h) { SetSize(vector3(areaSize.x, h, areaSize.z)); }
    virtual float GetHeight() const { return areaSize.y; }
    virtual void SetDepth(float d) { SetSize(vector3(areaSize.x, areaSize.y, d)); }
    virtual float GetDepth() const { return areaSize.z; }
    vector3 GetSize() const { return areaSize; }

    vector3 areaSize;
    vector3 axisX, axisY, axisZ;

  protected:
    CAreaEmitter() { InitDefaults(); }
    void InitDefaults();
    void UpdateAxes();
    // position + a·axisX + b·axisY + c·axisZ
    vector3 AxisPoint(float a, float b, float c) const {
        return position + axisX * a + axisY * b + axisZ * c;
    }
};

class CBoxEmitter : public CAreaEmitter {
  public:
    CBoxEmitter() { type = PARTICLE_EMITTER_BOX; }
    void InitParticle(CParticle* p) override;
};

class CCylinderEmitter : public CAreaEmitter {
  public:
    CCylinderEmitter() { type = PARTICLE_EMITTER_CYLINDER; }
    void InitParticle(CParticle* p) override;
};

class CEllipsoidEmitter : public CAreaEmitter {
  public:
    CEllipsoidEmitter() { type = PARTICLE_EMITTER_ELLIPSOID; }
    void InitParticle(CParticle* p) override;
};

// Particles in the shell between innerSize (fractions of the half-axes) and the surface.
class CHollowEllipsoidEmitter : public CEllipsoidEmitter {
  public:
    CHollowEllipsoidEmitter() { type = PARTICLE_EMITTER_HOLLOW_ELLIPSOID; }
    void InitParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void SetInnerSize(float x, float y, float z) { innerSize.set(x, y, z); }
    void SetInnerSizeX(float v) { innerSize.x = v; }
    void SetInnerSizeY(float v) { innerSize.y = v; }
    void SetInnerSizeZ(float v) { innerSize.z = v; }
    vector3 GetInnerSize() const { return innerSize; }

    vector3 innerSize{0.5f, 0.5f, 0.5f};
};

// A ring in the plane of axisX and axisZ, lifted by up to axisY (never below the plane).
class CRingEmitter : public CAreaEmitter {
  public:
    CRingEmitter() { type = PARTICLE_EMITTER_RING; }
    void InitParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    // Stored only when both lie strictly between 0 and 1.
    void SetInnerSize(float x, float y) {
        if (x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f) innerSize = vector2(x, y);
    }
    void SetInnerSizeX(float v) { innerSize.x = v; }
    void SetInnerSizeY(float v) { innerSize.y = v; }
    vector2 GetInnerSize() const { return innerSize; }

    vector2 innerSize{0.5f, 0.5f};
};

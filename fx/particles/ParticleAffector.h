#pragma once

#include "fx/core/Node.h"
#include "fx/core/Vector3.h"
#include "fx/particles/Particle.h"
#include "fx/particles/TimedParticleObject.h"

class CObjectProperties;
class CParticleSystem;
class CStoreBuffer;

// Affector type numbers, stored before each affector record.
enum EParticleAffectorType {
    PARTICLE_AFFECTOR_COLOR_FADER = 0,
    PARTICLE_AFFECTOR_LINEAR_FORCE,
    PARTICLE_AFFECTOR_PLANE_SINK,
    PARTICLE_AFFECTOR_BOX_SINK,
    PARTICLE_AFFECTOR_SPHERE_SINK,
    PARTICLE_AFFECTOR_PLANE_BOUNCE,
    PARTICLE_AFFECTOR_RECTANGLE_BOUNCE,
    PARTICLE_AFFECTOR_SPHERE_BOUNCE,
    PARTICLE_AFFECTOR_PLANE_AVOID,
    PARTICLE_AFFECTOR_RECTANGLE_AVOID,
    PARTICLE_AFFECTOR_SPHERE_AVOID,
    PARTICLE_AFFECTOR_PARTICLE_SIZE,
    PARTICLE_AFFECTOR_ORBIT_POINT,
    PARTICLE_AFFECTOR_ORBIT_LINE,
    PARTICLE_AFFECTOR_SPEED_LIMIT,
    PARTICLE_AFFECTOR_VORTEX,
    PARTICLE_AFFECTOR_FOLLOW_PARTICLE,
    PARTICLE_AFFECTOR_PARTICLE_GRAVITATE,
    PARTICLE_AFFECTOR_MATCH_VELOCITY,
    PARTICLE_AFFECTOR_RANDOM_DISPLACE,
    PARTICLE_AFFECTOR_RANDOM_ACCEL,
    PARTICLE_AFFECTOR_RANDOM_VELOCITY,
    PARTICLE_AFFECTOR_JET,
    PARTICLE_AFFECTOR_TARGET_VELOCITY,
    PARTICLE_AFFECTOR_TARGET_COLOR,
    PARTICLE_AFFECTOR_DAMP_VELOCITY,
    PARTICLE_AFFECTOR_ROTATION,
    PARTICLE_AFFECTOR_PARTICLE_SPEED,
    PARTICLE_AFFECTOR_EXPLOSION,
    PARTICLE_AFFECTOR_TYPE_COUNT,
};

// The default name of an affector type ("ColorFader" ... "Explosion"), null outside 0-28.
const char* GetParticleAffectorTypeName(int type);

// Changes the particles of its system while they fly. The base runs the timing: a start
// delay, then active periods and pauses of random length (seconds); an affector switched on
// in a step acts in that step, one switched off does not.
class CParticleAffector : public CNode, public CTimedParticleObject {
  public:
    virtual ~CParticleAffector() = default;

    // The timing step; concrete affectors call it first and act only when enabled afterwards.
    virtual void AffectParticles(CParticleSystem* system, float dt);
    virtual void InitParticle(CParticle*) {}
    virtual bool Load(CStoreBuffer& buf);
    virtual bool Save(CStoreBuffer& buf);
    virtual void ScaleParticleSystem(float) {}
    // "Object"/"bHiddenEd" and the "Affector" timing rows; subclasses add their own after
    // calling these. A null table does nothing.
    virtual void GetProperties(CObjectProperties* props);
    virtual void SetProperties(CObjectProperties* props);
    // Sizes a new affector from its system's box extent (points): the box sink takes the
    // extent, the sphere shapes half its largest side, the rectangles (x, z). Others ignore it.
    virtual void SizeFromSystemBox(const vector3& /*extent*/) {}
    // A duration set as one value also re-arms the clock a second time (a second draw).
    using CTimedParticleObject::SetDuration;
    void SetDuration(float d) override {
        SetDuration(d, d);
        InitDurationRepeat();
    }

    void SetName(const char* text);
    const char* GetName() const { return name; }
    int GetType() const { return type; }

    int type = 0;
    char name[48] = {};
    int id = 0;
    bool bHiddenEd = true;
    float lastStep = 0.0f;
    vector3 systemPosition;

  protected:
    explicit CParticleAffector(int affectorType)
        : CTimedParticleObject(0.0f, 0.0f, 0.0f, 0.0f), type(affectorType) {}
    // The base timing step; true when the affector then acts on the system's particles.
    bool TimingStep(CParticleSystem* system, float dt) {
        CParticleAffector::AffectParticles(system, dt);
        return enabled && system;
    }
};

// Creates the affector class of a type number with its defaults; null for a number outside
// 0-28 and for the types not built into this library.
CParticleAffector* CreateParticleAffector(int type);

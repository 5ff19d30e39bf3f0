#pragma once

#include "fx/core/Node.h"
#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"
#include "fx/particles/Particle.h"
#include "fx/particles/TimedParticleObject.h"

class CObjectProperties;
class CParticleSystem;
class CStoreBuffer;

// Emitter type numbers, stored before each emitter record.
enum EParticleEmitterType {
    PARTICLE_EMITTER_POINT = 0,
    PARTICLE_EMITTER_BOX = 1,
    PARTICLE_EMITTER_CYLINDER = 2,
    PARTICLE_EMITTER_ELLIPSOID = 3,
    PARTICLE_EMITTER_HOLLOW_ELLIPSOID = 4,
    PARTICLE_EMITTER_RING = 5,
    PARTICLE_EMITTER_LINE = 6,
    PARTICLE_EMITTER_TYPE_COUNT = 7,
};

// Creates the particles of a system. Each step the system asks GetEmissionCount(h), shares
// the free pool slots out, calls BeginEmission(final count) and InitParticle for each new
// particle. The emitter runs its own timing: a start delay, then active periods and pauses
// of random length (seconds). Angles are kept in radians; the angle accessors use degrees.
class CParticleEmitter : public CNode, public CTimedParticleObject {
  public:
    CParticleEmitter();
    virtual ~CParticleEmitter() = default;

    virtual void SetPosition(const vector3& p) { position = p; }
    virtual vector3 GetPosition() const { return position; }
    virtual void SetDirection(const vector3& d);
    virtual vector3 GetDirection() const { return direction; }
    virtual void SetParticleSize(float s) { particleSize = s; }
    virtual float GetParticleSize() const { return particleSize; }
    virtual void SetAngle(float degrees) { angle = degrees * 0.0174533f; }
    virtual float GetAngle() const { return angle * 57.2958f; }
    virtual void SetParticleVelocity(float v) { minSpeed = maxSpeed = v; }
    virtual void SetParticleVelocity(float mn, float mx) {
        minSpeed = mn;
        maxSpeed = mx;
    }
    virtual void SetMinParticleVelocity(float v) { minSpeed = v; }
    virtual void SetMaxParticleVelocity(float v) { maxSpeed = v; }
    virtual float GetParticleVelocity() const { return minSpeed; }
    virtual float GetMinParticleVelocity() const { return minSpeed; }
    virtual float GetMaxParticleVelocity() const { return maxSpeed; }
    virtual void SetEmissionRate(float r) { emissionRate = r; }
    virtual float GetEmissionRate() const { return emissionRate; }
    virtual void SetTimeToLive(float t) { minTimeToLive = maxTimeToLive = t; }
    virtual void SetTimeToLive(float mn, float mx) {
        minTimeToLive = mn;
        maxTimeToLive = mx;
    }
    virtual void SetMinTimeToLive(float t) { minTimeToLive = t; }
    virtual void SetMaxTimeToLive(float t) { maxTimeToLive = t; }
    virtual float GetTimeToLive() const { return minTimeToLive; }
    virtual float GetMinTimeToLive() const { return minTimeToLive; }
    virtual float GetMaxTimeToLive() const { return maxTimeToLive; }
    virtual void SetColor(const color4& c) { colorRangeStart = colorRangeEnd = c; }
    virtual void SetColor(const color4& start, const color4& end) {
        colorRangeStart = start;
        colorRangeEnd = end;
    }
    virtual void SetColorRangeStart(color4 c) { colorRangeStart = c; }
    virtual void SetColorRangeEnd(color4 c) { colorRangeEnd = c; }
    virtual color4 GetColor() const { return colorRangeStart; }
    virtual color4 GetColorRangeStart() const { return colorRangeStart; }
    virtual color4 GetColorRangeEnd() const { return colorRangeEnd; }

    // Particles wanted for a step of h seconds; also runs the timers.
    virtual int GetEmissionCount(float h) = 0;
    // Sets position, size, colour, velocity and life of a particle reset to the defaults.
    virtual void InitParticle(CParticle* p) = 0;
    virtual void BeginEmission(int n) {
        toEmit = n;
        emittedThisStep = 0;
    }

    virtual bool Load(CStoreBuffer& buf);
    virtual bool Save(CStoreBuffer& buf);
    virtual void ScaleParticleSystem(float f);

    // Switching on also restarts the count of emitted particles.
    void SetEnabled(bool b) override;
    virtual void Reset() { emissionRemainder = 0.0f; }
    // The editable rows; GetProperties empties the table first, SetProperties reads back the
    // rows the table reports modified.
    virtual void GetProperties(CObjectProperties* props);
    virtual void SetProperties(CObjectProperties* props);
    virtual void RenderObjectEd() {}

    virtual void GenEmissionDirection(vector3& v);
    virtual void GenEmissionVelocity(vector3& v);
    virtual float GenEmissionTTL();
    virtual void GenEmissionColor(color4& c);
    // The timing step: the whole particles due for h seconds at emissionRate.
    virtual int GenConstantEmissionCount(float h);

    void SetName(const char* text);
    const char* GetName() const { return name; }
    int GetType() const { return type; }

    // The tail every shape runs after placing the particle: size, colour, direction,
    // speed and life.
    void InitParticleCommon(CParticle* p);

    int type = 0;
    char name[48] = {};
    unsigned int id = 0;
    CParticleSystem* owner = nullptr;
    bool bHiddenEd = true;
    int toEmit = 0;
    int emittedThisStep = 0;
    int emittedTotal = 0;
    vector3 position;
    vector3 direction{0.0f, 1.0f, 0.0f};
    vector3 perpendicular{0.0f, 0.0f, -1.0f};
    float particleSize = 1.0f;
    float emissionRate = 10.0f;  // particles per second
    float angle = 0.0f;          // cone half-angle, radians
    float minSpeed = 1.0f, maxSpeed = 1.0f;
    float minTimeToLive = 5.0f, maxTimeToLive = 5.0f;
    color4 colorRangeStart{1.0f, 1.0f, 1.0f, 1.0f};
    color4 colorRangeEnd{1.0f, 1.0f, 1.0f, 1.0f};
    float emissionRemainder = 0.0f;  // fraction of a particle carried to the next step
};

// The whole particles in acc, clamped to [0, 2^31 - 1] first so that a negative, huge or NaN
// amount (rates come from files) converts safely; NaN gives 0.
unsigned int ClampedParticleCount(float acc);

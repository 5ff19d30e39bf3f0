#pragma once

#include <cstdint>

#include "fx/core/Quaternion.h"
#include "fx/core/Vector3.h"

class CFXSystemStage;
class CObjectProperties;
class CParticleSystem;
class CStoreBuffer;
class CWorldObject;

namespace eng {
class Node;
class Renderer;
struct Mat4;
}  // namespace eng

// One object of an FX stage: a world object (in practice a particle system) with the timing
// the stage switches it on and off by, its initial motion with random spread, the motion state
// the object affectors change every frame, and the event names by which one object's end
// triggers others. Times in seconds, angles as noted, lengths in points.
class CFXStageObject {
  public:
    // World-object type of a plain positioned object; such objects are never made here.
    static constexpr int kTypePlainObject = 8;

    CFXStageObject() = default;
    virtual ~CFXStageObject();
    CFXStageObject(const CFXStageObject&) = delete;
    CFXStageObject& operator=(const CFXStageObject&) = delete;

    // Takes ownership. The object is parented to the stage's system, placed at the root of
    // that system's parent chain, and switched off.
    void SetWorldObject(CWorldObject* object);
    CWorldObject* GetWorldObject() const { return worldObject; }
    // The world object as a particle system, or null.
    CParticleSystem* GetParticleSystem() const;

    void Tick(float dt);
    // Resets the motion state and the particle system and draws the initial velocity: with a
    // spread and a speed range that is three lrand48 draws (the fraction of Angle, the
    // azimuth inside VectorRandomDeviant, then the speed); none without either.
    void BeginPlay();
    void EndPlay();
    void DelayDisableStart();
    void TriggerDisable();

    void GenInitDirection(vector3& out) const;
    void GenInitVelocity(vector3& v) const;
    void SetInitDirection(const vector3& d);
    vector3 GetInitDirection() const { return Direction; }
    void SetInitAngle(float degrees) { Angle = degrees * 0.017453292f; }
    float GetInitAngle() const { return Angle * 57.29578f; }
    void SetInitVelocity(float v) { MinSpeed = MaxSpeed = v; }
    void SetInitVelocity(float mn, float mx) {
        MinSpeed = mn;
        MaxSpeed = mx;
    }
    void SetInitMinVelocity(float v) { MinSpeed = v; }
    void SetInitMaxVelocity(float v) { MaxSpeed = v; }
    float GetInitVelocity() const { return MinSpeed; }
    float GetInitMinVelocity() const { return MinSpeed; }
    float GetInitMaxVelocity() const { return MaxSpeed; }

    void Render();
    void Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                uint32_t flags);
    void SetScaleParticleSize(float x, float y);
    void ScaleFXSystem(float factor);
    void Destroy();

    void GetObjectProperties(CObjectProperties* props);
    void SetObjectProperties(CObjectProperties* props, bool all);
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf);

    void SetName(const char* text);

    CFXSystemStage* stage = nullptr;
    CWorldObject* worldObject = nullptr;  // owned
    vector3 velocity;                     // points/s
    vector3 displacement;                 // points, added on every motion step
    vector3 angles;                       // degrees
    vector3 angularVelocity;              // degrees/s
    vector3 Direction{0.0f, 1.0f, 0.0f};
    vector3 directionNormal{0.0f, 0.0f, -1.0f};
    float Angle = 0.0f;  // radians
    float MinSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    char EventName[48] = {};
    char TagName[48] = {};
    bool OnDisable = false;
    bool DerivePos = false;
    bool DeriveRot = false;
    float enabledTime = 0.0f;
    bool triggered = false;
    bool finished = false;
    bool disableStarted = false;
    vector3 initialPosition;
    quaternion initialRotation;
    char Name[48] = "obj";
    float delayEnable = 0.0f;
    float delayDisable = 0.0f;
    float Duration = 0.0f;  // 0: no limit
    bool IgnoreAffectors = false;
    bool EnabledByEvent = false;

  private:
    // The owner's camera basis into the particle system, scaled by its particle size.
    void CopyCamera(CParticleSystem* ps);
};

#pragma once

#include "fx/core/Vector3.h"

class CFXStageObject;
class CFXSystemObject;
class CFXSystemStage;
class CObjectProperties;
class CStoreBuffer;
struct CActivityClock;

// Type numbers of the object affectors, stored before each affector record.
enum EFXObjAffectorType {
    FX_AFFECTOR_LINEAR_FORCE = 0,
    FX_AFFECTOR_ROTATION = 1,
    FX_AFFECTOR_RANDOM_DISPLACE = 2,
    FX_AFFECTOR_PLANE_BOUNCE = 3,
    FX_AFFECTOR_RECTANGLE_BOUNCE = 4,
    FX_AFFECTOR_SPHERE_BOUNCE = 5,
    FX_AFFECTOR_PLANE_SINK = 6,
    FX_AFFECTOR_BOX_SINK = 7,
    FX_AFFECTOR_SPHERE_SINK = 8,
    FX_AFFECTOR_ORBIT_POINT = 9,
    FX_AFFECTOR_ORBIT_LINE = 10,
    FX_AFFECTOR_VORTEX = 11,
    FX_AFFECTOR_TYPE_COUNT = 12,
};

// Acts on the stage objects of one stage while it runs. Every affector keeps its own clock:
// a start delay, then active periods of random length (seconds) separated by random pauses.
// Positions: P of an object is its world object's world position plus its displacement; an
// affector's own point is taken relative to the owner system's world position.
class CFXObjectAffector {
  public:
    explicit CFXObjectAffector(int affectorType) : type(affectorType) {}
    virtual ~CFXObjectAffector() = default;

    virtual bool Load(CStoreBuffer& buf);
    virtual bool Save(CStoreBuffer& buf);
    // The timing step; subclasses run it first and then act only while GetEnabled().
    virtual void AffectFXObjects(CFXSystemStage* stage, float dt);
    virtual void InitFXObject(CFXStageObject*) {}
    virtual void GetProperties(CObjectProperties* props);
    virtual void SetProperties(CObjectProperties* props);

    virtual void SetEnabled(bool b);
    virtual bool GetEnabled() const { return active; }
    virtual void SetTimeSource(int s) { TimeSource = s; }
    virtual int GetTimeSource() const { return TimeSource; }
    virtual void SetStartTime(float t);
    virtual float GetStartTime() const { return StartTime; }
    virtual void SetDuration(float d);
    virtual float GetDuration() const { return DurationMin; }
    virtual void SetDuration(float mn, float mx);
    virtual void SetMinDuration(float d);
    virtual void SetMaxDuration(float d);
    virtual float GetMinDuration() const { return DurationMin; }
    virtual float GetMaxDuration() const { return DurationMax; }
    virtual void SetRepeatDelay(float d) { RepeatDelayMin = RepeatDelayMax = d; }
    virtual float GetRepeatDelay() const { return RepeatDelayMin; }
    virtual void SetRepeatDelay(float mn, float mx) {
        RepeatDelayMin = mn;
        RepeatDelayMax = mx;
    }
    virtual void SetMinRepeatDelay(float d) { RepeatDelayMin = d; }
    virtual void SetMaxRepeatDelay(float d) { RepeatDelayMax = d; }
    virtual float GetMinRepeatDelay() const { return RepeatDelayMin; }
    virtual float GetMaxRepeatDelay() const { return RepeatDelayMax; }

    void SetName(const char* text);
    const char* GetName() const { return name; }
    int GetType() const { return type; }
    // Arms the countdown of the current state: the active period, or the pause.
    void InitDurationRepeat();

    int type;
    char name[48] = {};
    unsigned int id = 0;
    CFXSystemObject* owner = nullptr;  // not owned
    bool bHiddenEd = true;
    bool active = true;
    int TimeSource = 0;  // 0 "System", 1 "Object": kept and saved only
    float StartTime = 0.0f;
    float startCountdown = 0.0f;
    float DurationMin = 0.0f;  // DurationMax 0: active for ever
    float DurationMax = 0.0f;
    float durationCountdown = 0.0f;
    float RepeatDelayMin = 0.0f;  // RepeatDelayMax 0: never active again
    float RepeatDelayMax = 0.0f;
    float repeatCountdown = 0.0f;
    float lastDt = 0.0f;

  protected:
    // The owner system's world position, or the origin without an owner.
    vector3 OwnerPosition() const;

  private:
    // The timing fields above seen as the shared on/off clock.
    CActivityClock Clock();
};

// Helpers the affectors share.
namespace fxaffect {
// P: the world object's world position plus the displacement.
vector3 ObjectPosition(CFXStageObject* object);
// True for objects the testing affectors leave alone: no world object, switched off, or
// IgnoreAffectors.
bool Skipped(const CFXStageObject* object);
// A maximum radius at or above which there is no limit (its square, in double precision, is
// at least 3.4e28).
bool Unlimited(float maxRadius);
}  // namespace fxaffect

// Creates an affector by type number; null for an unknown number.
CFXObjectAffector* CreateFXObjectAffector(int type);
// The base name the stage numbers its affectors by ("LinearForce", ...); "" when unknown.
const char* FXObjectAffectorBaseName(int type);

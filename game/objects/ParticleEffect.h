#pragma once

#include <string>

#include "framework/List.h"
#include "game/objects/GameObject.h"
#include "platform/particles/ParticleSystemQuad.h"

// The engine's quad particle system with its offset from the effect that holds it.
class ParticleSystemQuadWrapper : public eng::ParticleSystemQuad {
  public:
    // Null when the particle file cannot be read.
    static ParticleSystemQuadWrapper* create(const std::string& plistFile);

    eng::Vec2 offset;
};

// One or more engine particle systems (".plist") glued to a target object with an offset
// that may turn with it: the visible part of the fireball and the electro line. Pooled by
// the play layer per kind (kinds::ParticleEffectKind); a reused effect keeps its systems
// (IsPrecached) and only restarts them. The systems are children of the parent layer, each
// at the effect's position plus its own offset; the effect's own node draws nothing.
class ParticleEffect : public GameObject {
  public:
    static ParticleEffect* create();
    ~ParticleEffect() override;
    bool init() override;
    bool Tick(float dt) override;
    void Cleanup() override;
    void Destroy() override;
    void OnGamePaused(bool paused) override;
    void OnPositionUpdated() override;
    void OnRotationUpdated() override;

    using GameObject::Setup;
    // Sets the kind, adds `plistFile`'s system when given, then the second Setup; precached.
    virtual void Setup(eng::Node* parent, int kind, const char* plistFile, bool grouped,
                       GameObject* target, const eng::Vec2& targetDelta, int updatePriority,
                       int zOrder);
    // Resets a reused effect's systems, places it and adds the systems to the parent at
    // zOrder, zOrder + 1, ...
    virtual void Setup(eng::Node* parent, GameObject* target, const eng::Vec2& targetDelta,
                       int updatePriority, int zOrder);

    // Appends a system from the file (grouped or relative position type) at `offset`.
    void AddParticleSystem(const char* plistFile, bool grouped, const eng::Vec2& offset);
    void SetTarget(GameObject* newTarget);
    void SetTargetDeltaDist(const eng::Vec2& delta);
    void SetInheritTargetRotation(bool inherit);
    void SetInvertTargetRotation(bool invert);
    void SetRotatePositionWithTargetRotation(bool rotate);
    void UpdatePositionFromTarget();
    void SetScale(float scale);
    void SetScaleX(float scale);
    void SetScaleY(float scale);
    void Stop(bool forgetTarget);
    void Reset();
    // True when the effect holds at least one system.
    bool IsPrecached() const { return !systems.IsEmpty(); }

    List<ParticleSystemQuadWrapper*> systems;  // each retained
    GameObject* target = nullptr;              // not owned
    eng::Vec2 targetDelta;
    bool rotatePositionWithTargetRotation = false;
    bool inheritTargetRotation = false;
    bool invertTargetRotation = false;
    bool precached = false;
};

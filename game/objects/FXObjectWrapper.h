#pragma once

#include "game/objects/GameObject.h"

class CFXSystemObject;
class CParticleSystem;

// The game object that puts one effect of the effects engine on the play field: kinds 0-5
// hold a particle system (".psys"), kinds 6-47 an FX system (".fx"). Pooled by the play layer
// per kind (CreateFXObjectWrapper(kind, zOrder)); a wrapper loads its effect file on its
// first Setup and afterwards only restarts it. It has no base sprite; it adds its own node to
// the parent and draws the effect from its draw hook.
class FXObjectWrapper : public GameObject {
  public:
    // The effects are scaled by this when they are loaded.
    static constexpr float kEffectScale = 61.29f;
    // Particle-system files of kinds 0-5.
    static const char* const kParticleSystemFiles[6];
    // The effect file of a kind, or null outside 0-47.
    static const char* GetEffectFileName(int kind);

    static FXObjectWrapper* create();
    ~FXObjectWrapper() override;
    bool init() override;
    void Cleanup() override;
    bool Tick(float dt) override;
    void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;

    using GameObject::Setup;
    virtual void Setup(eng::Node* parent, int updatePriority, int zOrder, int kind);

    // The particle system's Restart(immediate); the FX system's Restart(immediate) then Play().
    void Restart(bool immediate);
    void Play();
    void Stop(bool immediate);
    void SetObjectSpaceRotation(float degrees);
    bool IsParticleSystem() const { return type >= 0 && type <= 5; }

    bool enabled = false;                       // false: neither advanced nor drawn
    bool persistent = false;                    // true: lives on when its FX system stops playing
    CParticleSystem* particleSystem = nullptr;  // owned, kinds 0-5
    CFXSystemObject* fxSystem = nullptr;        // owned, kinds 6-47
};

#pragma once

#include "game/objects/GameObject.h"

class ExplodePartsEffect;
class ParticleEffect;

// One piece of debris of an ExplodePartsEffect: it flies off with its own velocity, spins,
// falls under the effect's gravity, bounces on the effect's floor line losing speed, comes to
// rest, waits its time to live and fades out. The effect owns its parts and decides when the
// burst is over, so Tick never finishes the part itself.
class ExplodePart : public GameObject {
  public:
    static ExplodePart* create();
    bool init() override;

    using GameObject::Setup;
    // Live again: the base sprite (when there is one) on the parent at zOrder, at the owner's
    // scale and full opacity, at the owner's centre plus its scaled start offset, flying at
    // the owner's base velocity plus `speed` towards `angle`.
    virtual void Setup(eng::Node* parent, int updatePriority, int zOrder);
    // Always true.
    bool Tick(float dt) override;
    // Stops the attached effect (which forgets its target), then the base's clean-up.
    void Cleanup() override;

    // A particle effect that follows the part at the owner's scale; not owned.
    void AttachParticleEffect(ParticleEffect* effect);

    // The base sprite from an image file or a sprite frame (an engine sprite), or as a
    // two-texture sprite that uses the node's transform. False when it cannot be made.
    bool SetBaseSpriteWithFileName(const char* file);
    bool SetBaseSpriteWithSpriteFrameName(const char* frame);
    bool SetCustomSpriteWithFileName(const char* file);
    bool SetCustomSpriteWithSpriteFrameName(const char* frame);

    ExplodePartsEffect* owner = nullptr;  // not owned
    eng::Vec2 startOffset;                // from the effect's centre, before scaling
    eng::Vec2 flightVelocity;             // points per second
    float speed = 0.0f;                   // start speed, points per second
    float angle = 0.0f;                   // flight angle, degrees (90 straight up)
    int bouncesLeft = 0;
    int bounceCount = 0;
    float timeToLive = 0.0f;  // seconds until the fade starts
    bool moving = false;
    bool finished = false;
    // The sprite's opacity as a fraction (1 opaque), kept apart from the sprite's byte so that
    // a slow fade of a fraction of a step per frame still reaches 0.
    float opacity = 1.0f;
    ParticleEffect* attachedEffect = nullptr;  // not owned
};

#pragma once

#include "game/objects/GameObject.h"

class FXObjectWrapper;
class ParticleEffect;

// Every projectile: the player's bullets, missiles, homing missiles, electro line and
// fireball (types 0-4) and the enemies' and bosses' bullets and missiles (types 5-9, see
// kinds::BulletType). Pooled by the play layer: CreateBullet(type, subType) sets it up, the
// caller places it with SetPosition(x, y, true) and may change its velocity. Vertical
// speeds are multiplied by GameObject::GetVerticalSpeedFactor() when they are set.
class Bullet : public GameObject {
  public:
    static Bullet* create();
    bool init() override;
    void Cleanup() override;
    bool Tick(float dt) override;

    using GameObject::Setup;
    virtual void Setup(eng::Node* parent, int updatePriority, int type, int subType);

    // Homing steering and turning with the velocity; called by Tick.
    void Think(float dt);
    // Unless a fireball: hitPoints -= damage. True while hit points remain above 0.
    bool TakeDamage(float damage);
    bool IsPlayerBullet() const { return type < 5; }
    bool IsEnemyBullet() const { return type > 4; }
    void PlayExplodeSound();
    void PlayShieldImpactSound();

    float lastHitEffectTime = -9999.0f;
    bool fromRadialBlast = false;
    bool radialBlastOnClimb = false;
    bool weaving = false;
    float weaveAngle = 0.0f;  // degrees
    float weaveSpeed = 0.0f;  // degrees per second
    int points = 10;
    float speed = 0.0f;                  // points per second along y; negative flies down
    GameObject* homingTarget = nullptr;  // not owned
    int lifetime = -1;                   // seconds; -1 none
    float damage = 1.0f;
    float hitPoints = 1.0f;
    float trailBaseAngle = 0.0f;  // degrees
    float age = 0.0f;             // seconds since Setup
    bool rotateWithVelocity = false;
    bool blinking = false;
    float alpha = 1.0f;
    float alphaSpeed = 10.0f;  // per second
    eng::Vec2 trailOffset;
    FXObjectWrapper* trailEffect = nullptr;    // not owned: a pooled wrapper
    ParticleEffect* particleEffect = nullptr;  // not owned: a pooled effect
};

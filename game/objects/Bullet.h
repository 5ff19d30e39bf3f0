#pragma once

#include "game/objects/GameObject.h"
#include "platform/math/Color.h"

namespace eng {
class SpriteFrame;
}
class FXObjectWrapper;
class ParticleEffect;
class PlayLayer;

// Every projectile: the player's bullets, missiles, homing missiles, electro line and
// fireball (types 0-4) and the enemies' and bosses' bullets and missiles (types 5-9, see
// kinds::BulletType). Pooled by the play layer: CreateBullet(type, subType) sets it up, the
// caller places it with SetPosition(x, y, true) and may change its velocity. Vertical
// speeds are multiplied by GameObject::GetVerticalSpeedFactor() when they are set.
//
// The class is split by concern: BulletSetup.cpp (the kind table, creation, Setup, Cleanup,
// damage and sounds) and Bullet.cpp (Tick and Think: flight, homing, trails, bursts).
class Bullet : public GameObject {
  public:
    // Sub-type of a kind-table row that stands for every sub-type the type does not list.
    static constexpr int kAnySubType = -1;
    // The trail sits half the sprite's width behind the bullet (instead of a fixed offset).
    static constexpr float kTrailAtTail = -1.0e6f;
    // Speed of a weaving missile, before the vertical speed factor (points per second).
    static constexpr float kWeaveSpeed = 864.00006f;

    // One row of the kind table: the values Setup applies for a type and sub-type. Speeds are
    // points per second before the vertical speed factor, positive up.
    struct KindInfo {
        int type;
        int subType;        // kAnySubType: every sub-type the table does not list
        const char* frame;  // null: no visible sprite (electro line, fireball)
        float speed;
        float damage;
        float hitPoints;
        int points;
        bool blinks;
        bool rotateWithVelocity;
        float collisionFactor;  // slot 0 = factor x the sprite's scaled size
        float rectW, rectH;     // slot 0 of sprite-less kinds, points
        int trailKind;          // effect-wrapper kind of the exhaust trail, -1 none
        float trailBaseAngle;   // degrees
        float trailOffsetX;     // points, or kTrailAtTail
        int particleKind;       // particle-effect kind drawing a sprite-less bullet, -1 none
        int lifetime;           // seconds, -1 none
        eng::Color3B tint;
    };
    static constexpr int kKindCount = 34;
    static const KindInfo kKinds[kKindCount];
    // The row of (type, subType): the listed one, else the type's row for any sub-type; null
    // for a type outside 0-9.
    static const KindInfo* FindKind(int type, int subType);

    static Bullet* create();
    ~Bullet() override;
    bool init() override;
    void Cleanup() override;
    bool Tick(float dt) override;
    // Sprite-less kinds measure by their collision rectangle (sizes and radii).
    float GetSizeX() override;
    float GetSizeY() override;
    float GetOuterRadius() override;
    float GetInnerRadius() override;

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

  private:
    // The row's frame, looked up once per bullet (at init) and retained, so that Setup builds
    // no names; a frame missing then is looked for again.
    eng::SpriteFrame* GetKindFrame(const KindInfo& info);
    // Flight steps of Tick.
    bool BurstNearShip(PlayLayer* play);
    void Weave(float dt);
    void PlaceTrail();
    void Blink(float dt);
    // Homing: the target of this frame, chosen or dropped.
    void ChooseHomingTarget(PlayLayer* play);
    GameObject* FindEnemyToChase(PlayLayer* play);
    // Gives up this bullet's claim on the enemy it chases.
    void ReleaseHomingClaim();

    const KindInfo* kind = nullptr;                 // the row of the current life
    eng::SpriteFrame* kindFrames[kKindCount] = {};  // by row, retained once looked up
};
